/*
 * Shows a modal dialog that prints one statement of the current client with chosen language, years
 * and rows. The constructor builds the widgets and then opens the tables; run shows the form only
 * if that succeeded. Each output button leads to press, which reads the statement version from the
 * client register, opens the matching table and hands everything to keszitLogic. Two sessions are
 * involved: the form's own one holds the client's tables until the dialog finishes, while the
 * register ceg is reached through the shared session().
 */
#include "statements/export/keszit_emtipus.h"

#include "database/createab.h"
#include "database/openercore.h"
#include "platform/forms/buttons.h"
#include "platform/forms/optiongroup.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using statements::PrintButton;

namespace {

FocusButton* printButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new FocusButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(u"Nyomtatás"_s);
    return b;
}

} // namespace

emtipus::emtipus(const QString& parameter, QWidget* parent)
    : kep1(runZoom(), parent), m_parameter(parameter), m_income(parameter == u"E"_s)
{
    setObjectName(u"emtipus"_s);
    setWindowTitle(u"Nyomtatás beállítása"_s);
    setModal(true);
    m_logic = std::make_unique<statements::keszitLogic>(m_income ? statements::Printed::Income
                                                                 : statements::Printed::Balance,
                                                        statements::PressFrom::PrintSettings, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"Állítsa be a nyomtatáshoz a lista típusát!"_s, this), 0, 0, 1, 3);
    m_what =
        new QLineEdit(m_income ? u"Eredménykimutatás nyomtatása"_s : u"Mérleg nyomtatása"_s, this);
    m_what->setReadOnly(true);
    m_what->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_what, 1, 0, 1, 3);
    m_nyelv = statements::printOptionGroup(this, u"Optiongroup2"_s,
                                           {u"magyar"_s, u"angol"_s, u"német"_s}, 1);
    // The group's value goes into PrintOptions unchanged, so the order of the captions carries the
    // meaning: 1 is the current year, 2 the full set.
    m_evek = statements::printOptionGroup(this, u"evek"_s, {u"Csak a tárgyév"_s, u"Teljes"_s}, 2);
    // Only values 1 and 2 can be chosen here; value 3, with which keszitSelects also keeps empty
    // detail rows, is not on offer.
    m_sorok =
        statements::printOptionGroup(this, u"sorok"_s, {u"Minden sor"_s, u"Csak a fősorok"_s}, 1);
    grid->addWidget(m_nyelv, 2, 0);
    grid->addWidget(m_evek, 2, 1);
    grid->addWidget(new QLabel(u"( előző év, módosítás, tárgyév )"_s, this), 3, 1);
    grid->addWidget(m_sorok, 2, 2);
    // The order must be that of PrintButton, because the array is indexed by the enum value; the
    // numbers in the object names follow another order.
    m_outputs = {printButton(this, u"Nyomtat3"_s, u"Nyomt.kép"_s),
                 printButton(this, u"Nyomtat1"_s, u"Nyomtat"_s),
                 printButton(this, u"Nyomtat2"_s, u"PDF fájl"_s)};
    m_exit = new FocusButton(u"Kilépés"_s, this);
    m_exit->setObjectName(u"Kilep2"_s);
    auto* buttons = new QHBoxLayout;
    for (FocusButton* b : m_outputs)
        buttons->addWidget(b);
    buttons->addWidget(m_exit);
    grid->addLayout(buttons, 4, 0, 1, 3);

    statements::connectOutputButtons(this, m_outputs, [this](PrintButton b) { press(b); });
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    // Tied to finished rather than to the exit button, so closing the dialog by Escape or the
    // window frame releases the tables as well.
    connect(this, &QDialog::finished, this, [this] { m_session.closeDatabases(); });

    // Has to come last: openTables presets the rows group, which must exist by then.
    m_opened = openTables();
}

emtipus::~emtipus() = default;

void emtipus::run(const QString& parameter)
{
    emtipus form(parameter, state().foablak);
    if (form.opened())
        form.exec();
}

bool emtipus::openTables()
{
    // The container and both tables are opened in one guarded step, so a failure of any of them
    // ends the opening and the form is not shown.
    if (!nyithiba([this] {
            m_db = m_session.openDatabase(containerPath(state().pkonyv));
            m_session.use(m_db, u"bemutat"_s, {}, tbl::OpenMode::Shared);
            m_session.use(m_db, u"obradat"_s, {}, tbl::OpenMode::Shared);
        }))
        return false;
    if (!cegnyit())
        return false;
    // An empty bemutat gets a blank row, so that there is a current record when press passes the
    // table to pressClient.
    tbl::WorkArea& b = m_session.area(u"bemutat"_s);
    b.goTop();
    if (b.eof())
        b.appendBlank();
    // Report kind 1 starts with main rows only (2), any other kind with value 1, the same rule as
    // in keszitPanel::setDefaults.
    const QString beszmod = session().area(u"ceg"_s).text(u"beszmod"_s);
    m_sorok->setValue(beszmod == u"1"_s ? 2 : 1);
    return true;
}

void emtipus::press(PrintButton button)
{
    // Repeated at each press, since the register must be open before its area is used below.
    if (!cegnyit())
        return;
    tbl::WorkArea& ceg = session().area(u"ceg"_s);
    // Read anew at every press. Only the table name falls back for an unknown letter; the letter
    // itself is passed on to the logic unchanged.
    const QString version = ceg.text(m_income ? u"emod16"_s : u"mmod16"_s);
    // An unknown letter prints the first version.
    const QString table = m_income
                              ? statements::incomeStatementTable(version).value_or(u"eredmko"_s)
                              : statements::balanceSheetTable(version).value_or(u"merlega"_s);
    tbl::WorkArea* statement = nullptr;
    // The table stays in the form's session, so a second press of the same version can use it
    // again. The null test guards the dereference further down.
    if (!nyithiba(
            [&] { statement = &m_session.useIfNeeded(m_db, table, {}, tbl::OpenMode::Shared); }) ||
        !statement)
        return;

    // The chapter-1 record is read, never written, by this form's prints.
    const statements::PressClient client =
        statements::pressClient(ceg, m_session.area(u"obradat"_s), m_session.area(u"bemutat"_s));
    // Positional: language, rows, years. The widgets were created with years before rows, so the
    // order here must not be copied from there.
    const statements::PrintOptions options{m_nyelv->value(), m_sorok->value(), m_evek->value()};
    m_logic->press(button, *statement, version, options, client);
}
