/*
 * Builds the RTF export dialog and passes its clicks to the logic object, which does the table
 * work and the writing. The constructor opens the tables through m_logic first, because the option
 * groups, the business report button and the date boxes are filled from what that call read. A
 * press copies the chosen options into the logic's fields, starts the run, then reads the folder
 * back. The print date goes straight into the shared state() whenever its box changes. m_opened
 * tells whether the tables still have to be closed, which done() or else the destructor does.
 */
#include "rtf/rtfnyom.h"

#include "platform/forms/buttons.h"
#include "platform/forms/optiongroup.h"
#include "platform/text/dateformat.h"
#include "shell/menu.h"
#include "shell/openscreen.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using rtf::Document;

rtfnyom::rtfnyom(QWidget* parent) : kep1(runZoom(), parent), m_logic(this)
{
    setWindowTitle(
        u"Dokumentum készítése RTF formátumban (minden szövegszerkesztőbe beolvasható)"_s);
    setModal(false);
    // Has to come before the widgets: it sets evek, sorok, simplified() and the two period dates
    // used below. On failure the dialog is still built, with the logic's default values, and
    // nothing is left to close.
    m_opened = m_logic.open();

    auto* layout = new QVBoxLayout(this);
    // Wires the new button to press() with its document and records the pair for button(). d is
    // captured by value because the connection outlives this call.
    const auto addButton = [this](Document d, const QString& name, const QString& caption) {
        auto* b = new FocusButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, [this, d] { press(d); });
        m_buttons.emplace_back(d, b);
        return b;
    };

    layout->addWidget(
        new QLabel(u"Kiegészítő melléklet szövegének elkészítése RTF dokumentumban"_s, this));
    layout->addWidget(new QLabel(u"(minden szövegszerkesztőbe beolvasható)"_s, this));
    layout->addWidget(
        addButton(Document::Notes, u"nysz"_s, u"Szövegrész elkészítése RTF formátumban"_s));

    layout->addWidget(
        new QLabel(u"Mérleg és Eredménykimutatás nyomtatása RTF formátumú dokumentumként"_s, this));
    auto* statements = new QHBoxLayout;
    auto* statementButtons = new QVBoxLayout;
    statementButtons->addWidget(addButton(Document::CoverSheet, u"nyf"_s, u"Fedőlap"_s));
    statementButtons->addWidget(addButton(Document::BalanceSheet, u"nym"_s, u"MÉRLEG"_s));
    statementButtons->addWidget(
        addButton(Document::IncomeStatement, u"nye"_s, u"EREDMÉNYKIMUTATÁS"_s));
    statements->addLayout(statementButtons);
    m_evek = new vorlib::radio(this);
    m_evek->setObjectName(u"evek"_s);
    // The position is the value: first choice 1, second 2, as the logic's evek counts them.
    // Reordering the texts would change what gets exported; the same holds for the two groups
    // below.
    m_evek->setOptions({u"Csak a tárgyév"_s, u"Teljes (előző év, módosítás, tárgyév)"_s});
    m_evek->setValue(m_logic.evek);
    m_sorok = new vorlib::radio(this);
    m_sorok->setObjectName(u"sorok"_s);
    m_sorok->setOptions({u"Minden nem üres sor"_s, u"Csak a fősorok"_s, u"Minden sor"_s});
    m_sorok->setValue(m_logic.sorok);
    m_nyelv = new vorlib::radio(this);
    m_nyelv->setObjectName(u"nyelv"_s);
    m_nyelv->setOptions({u"magyar"_s, u"angol"_s, u"német"_s});
    m_nyelv->setValue(m_logic.nyelv);
    statements->addWidget(m_evek);
    statements->addWidget(m_sorok);
    statements->addWidget(m_nyelv);
    layout->addLayout(statements);

    layout->addWidget(new QLabel(u"Egyéb dokumentumok"_s, this));
    auto* documents = new QGridLayout;
    documents->addWidget(addButton(Document::Minutes, u"nyj"_s, u"Jegyzőkönyv"_s), 0, 0);
    documents->addWidget(addButton(Document::SoleMember, u"nyj2"_s, u"Egyszemélyes cégek hat."_s),
                         0, 1);
    documents->addWidget(
        addButton(Document::ProfitUse, u"nyj3"_s, u"Adózott eredmény felh.-ra vonatkozó hat."_s), 1,
        0);
    documents->addWidget(addButton(Document::PowerOfAttorney, u"nymegh"_s, u"Meghatalmazás"_s), 1,
                         1);
    FocusButton* uzl = addButton(Document::BusinessReport, u"uzl"_s, u"Üzleti jelentés"_s);
    // The business report is offered only when the report isn't a simplified one.
    uzl->setEnabled(!m_logic.simplified());
    documents->addWidget(uzl, 2, 0);
    layout->addLayout(documents);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(u"RTF fájl mentésének mappája:"_s, this));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(u"exphely"_s);
    m_folder->setMaxLength(200);
    m_folder->setText(m_logic.exphely());
    folderRow->addWidget(m_folder, 1);
    auto* browseButton = new FocusButton(u"Tallóz ..."_s, this);
    browseButton->setObjectName(u"talloz"_s);
    browseButton->setToolTip(u"Mentés helyének megadása"_s);
    // Click focus alone keeps the button out of the Tab order.
    browseButton->setFocusPolicy(Qt::ClickFocus);
    folderRow->addWidget(browseButton);
    layout->addLayout(folderRow);
    layout->addWidget(new QLabel(u"Szóközt ne tartalmazzon!"_s, this));
    layout->addWidget(new QLabel(u"Ha a cégnév speciális karaktereket tartalmaz (pl. &  \"), a "
                                 u"fájlnévből törölje ki ezeket!"_s,
                                 this));
    m_autoOpen = new QCheckBox(u"Dokumentum automatikus megnyitása"_s, this);
    m_autoOpen->setObjectName(u"automegnyit"_s);
    m_autoOpen->setChecked(true);
    layout->addWidget(m_autoOpen);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(u"Nyomtatás dátuma:"_s, this));
    m_date = new QDateEdit(state().nydat, this);
    m_date->setObjectName(u"nydat"_s);
    m_date->setDisplayFormat(u"yyyy.MM.dd"_s);
    m_date->setFocusPolicy(Qt::ClickFocus);
    dateRow->addWidget(m_date);
    auto* today = new FocusButton(u"Mai nap"_s, this);
    today->setObjectName(u"mainap"_s);
    auto* adoption = new FocusButton(u"Elfogadás napja"_s, this);
    adoption->setObjectName(u"elfogadas"_s);
    dateRow->addWidget(today);
    dateRow->addWidget(adoption);
    dateRow->addWidget(new QLabel(u"Dátum:"_s, this));
    // Shown for information only: the boxes are disabled and no field keeps them.
    for (const QDate& d : {m_logic.kdat(), m_logic.vdat()}) {
        auto* box = new QLineEdit(text::formatDate(d), this);
        box->setEnabled(false);
        dateRow->addWidget(box);
    }
    dateRow->addStretch();
    auto* exit = new FocusButton(u"Kilépés"_s, this);
    exit->setObjectName(u"kilepes"_s);
    dateRow->addWidget(exit);
    layout->addLayout(dateRow);

    connect(browseButton, &QPushButton::clicked, this, &rtfnyom::browse);
    connect(m_folder, &QLineEdit::editingFinished, this, &rtfnyom::folderLeft);
    // The single place where the print date is stored. The two buttons below only set the box and
    // rely on this connection.
    connect(m_date, &QDateEdit::dateChanged, this, [](QDate d) { state().nydat = d; });
    connect(today, &QPushButton::clicked, this, [this] { m_date->setDate(QDate::currentDate()); });
    connect(adoption, &QPushButton::clicked, this, [this] {
        // An adoption date that isn't filled comes back invalid and leaves the box as it was.
        const QDate a28 = m_logic.adoptionDate();
        if (a28.isValid())
            m_date->setDate(a28);
    });
    // reject() ends in done(), which closes the tables.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

rtfnyom::~rtfnyom()
{
    // Destroyed unclosed: its tables are closed all the same.
    if (m_opened)
        m_logic.close();
}

// Null only for a value outside the enum, since the constructor adds a button for each document.
FocusButton* rtfnyom::button(Document d) const
{
    for (const auto& [doc, b] : m_buttons)
        if (doc == d)
            return b;
    return nullptr;
}

void rtfnyom::press(Document d)
{
    // The rows question and the writers read the logic's fields, not the widgets, so these copies
    // must precede the run.
    m_logic.evek = m_evek->value();
    m_logic.sorok = m_sorok->value();
    m_logic.nyelv = m_nyelv->value();
    m_logic.autoOpen = m_autoOpen->isChecked();
    m_logic.press(d);
    // The run may have asked for a folder and stored it, so the box is refreshed even when no file
    // was written.
    m_folder->setText(m_logic.exphely());
}

void rtfnyom::browse()
{
    // A cancelled dialog gives an empty string and changes nothing. Otherwise the box takes the
    // stored form, which can differ from the chosen one by a final separator.
    const QString chosen = m_logic.askFolder(m_folder->text());
    if (!chosen.isEmpty())
        m_folder->setText(m_logic.setExphely(chosen));
}

void rtfnyom::folderLeft()
{
    // The box is rewritten only if storing changed the text, because setText() resets the cursor
    // and the undo history.
    const QString value = m_logic.setExphely(m_folder->text());
    if (value != m_folder->text())
        m_folder->setText(value);
}

void rtfnyom::done(int r)
{
    // Clearing the flag keeps a second done() and the destructor from closing the tables again.
    if (m_opened) {
        m_logic.close();
        m_opened = false;
    }
    kep1::done(r);
}

void registerRtfScreens()
{
    menu::registerScreen(u"rtfnyom"_s, [] { shell::openScreen<rtfnyom>(); });
}
