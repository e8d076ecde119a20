/*
 * Supplies the option groups and button wiring shared with the print-settings form, and the panel
 * that statement screens embed. The panel keeps no table of its own: each press asks the source
 * callback for table, version and client, adds the current option values and passes them to
 * keszitLogic. On the cash flow the rows and years groups are not created and their pointers stay
 * null, so code that uses them has to test first.
 */
#include "statements/export/keszit_panel.h"

#include "platform/forms/buttons.h"
#include "platform/forms/optiongroup.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace statements {

vorlib::radio* printOptionGroup(QWidget* parent, const QString& name, const QStringList& options,
                                int value)
{
    auto* r = new vorlib::radio(parent);
    r->setObjectName(name);
    r->setOptions(options);
    r->setValue(value);
    return r;
}

void connectOutputButtons(QObject* owner, const std::array<FocusButton*, 3>& buttons,
                          const std::function<void(PrintButton)>& press)
{
    // Each connection holds its own copy of press and of the button value, so the caller's
    // function object need not outlive this call. With owner as context, the connections end when
    // it is destroyed.
    for (PrintButton b : {PrintButton::Preview, PrintButton::Printer, PrintButton::Pdf})
        QObject::connect(buttons[size_t(b)], &QPushButton::clicked, owner,
                         [press, b] { press(b); });
}

namespace {

FocusButton* panelButton(QWidget* parent, const QString& name, const QString& caption,
                         const QString& tip)
{
    auto* b = new FocusButton(caption, parent);
    b->setObjectName(name);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

} // namespace

keszitPanel::keszitPanel(Printed what, QWidget* parent)
    : QFrame(parent), m_what(what),
      m_logic(std::make_unique<keszitLogic>(what, PressFrom::Screen, parent))
{
    setObjectName(u"keszitPanel"_s);
    const bool income = what == Printed::Income;
    const QString printTip = u"Nyomtatás"_s;
    const QString viewTip = u"Nyomtatandó szöveg megtekintése"_s;

    auto* grid = new QGridLayout(this);
    m_nyelv = printOptionGroup(this, u"Optiongroup2"_s, {u"magyar"_s, u"angol"_s, u"német"_s}, 1);
    grid->addWidget(m_nyelv, 0, 0);
    if (what != Printed::Cash) {
        // The three captions stand for the values 1, 2 and 3 that keszitSelects tests, so their
        // order must not change.
        m_sorok = printOptionGroup(
            this, u"sorok"_s, {u"Minden nem üres sor"_s, u"Csak a fősorok"_s, u"Minden sor"_s}, 1);
        m_evek = printOptionGroup(this, u"evek"_s, {u"Csak a tárgyév"_s, u"Teljes"_s}, 2);
        grid->addWidget(m_sorok, 0, 1);
        grid->addWidget(m_evek, 0, 2);
    }
    // Placed in PrintButton order for indexing. Here Nyomtat2 is the printer and Nyomtat1 the PDF
    // button, the reverse of the print-settings form, so a lookup by object name must know which
    // form it is in.
    m_outputs = {panelButton(this, u"Nykep3"_s, u"Nyom.kép"_s, viewTip),
                 panelButton(this, u"Nyomtat2"_s, u"Nyomtat"_s, printTip),
                 panelButton(this, u"Nyomtat1"_s, income ? u"Pdf fájl"_s : u"PDF fájl"_s,
                             income ? QString() : printTip)};
    m_export =
        panelButton(this, u"Nykep5"_s, u"Export EXCEL file-ba"_s, income ? QString() : viewTip);
    auto* buttons = new QHBoxLayout;
    for (FocusButton* b : m_outputs)
        buttons->addWidget(b);
    buttons->addWidget(m_export);
    grid->addLayout(buttons, 1, 0, 1, 3);

    connectOutputButtons(this, m_outputs, [this](PrintButton b) { press(b); });
    // An empty button value stands for the spreadsheet export, which has no PrintButton of its
    // own.
    connect(m_export, &QPushButton::clicked, this, [this] { press(std::nullopt); });
}

keszitPanel::~keszitPanel() = default;

void keszitPanel::setDefaults(const QString& beszmod)
{
    m_nyelv->setValue(1);
    // Report kind 1 presets main rows only; every other kind presets 1, never 3.
    if (m_sorok)
        m_sorok->setValue(beszmod == u"1"_s ? 2 : 1);
    if (m_evek)
        m_evek->setValue(2);
}

PrintOptions keszitPanel::options() const
{
    // On the cash flow the struct's own defaults, rows 1 and years 2, stand for the missing
    // groups.
    PrintOptions o;
    o.nyelv = m_nyelv->value();
    if (m_sorok)
        o.sorok = m_sorok->value();
    if (m_evek)
        o.evek = m_evek->value();
    return o;
}

void keszitPanel::press(std::optional<PrintButton> button)
{
    // Calling an empty std::function would throw, so a panel whose screen has not set source
    // ignores the press.
    if (!source)
        return;
    // Asked once per press and held to the end of it, so table, version and client come from the
    // same moment. No value or a null table ends the press without a message.
    std::optional<Source> s = source();
    if (!s || !s->table)
        return;
    if (button)
        m_logic->press(*button, *s->table, s->version, options(), s->client);
    else
        m_logic->exportPress(*s->table, s->version, options(), s->client);
}

} // namespace statements
