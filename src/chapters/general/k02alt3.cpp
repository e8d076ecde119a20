#include "chapters/general/k02alt3.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/frame/tabcaptions.h"
#include "chapters/general/k02alt3core.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/table/workarea.h"
#include "shell/state.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace general {

ChapterDef k02alt3::definition()
{
    ChapterDef d;
    d.pageCount = 9;
    d.firstPage = u"221"_s;
    d.chapterRow = u"220"_s;
    d.texts.push_back(u"13"_s);
    d.nextScreen = u"k03taj"_s;
    return d;
}

k02alt3::k02alt3(QWidget* parent) : lapform(definition(), parent)
{
    setObjectName(u"k02alt3"_s);
    setWindowTitle(u"Általános rész   3. képernyő"_s);
    m_captions = std::make_unique<chapters::TabCaptions>(this, u"%1.oldal K"_s);
    const QStringList pageNames{u"lp1"_s,    u"lp2"_s,   u"lp3"_s,   u"Page4"_s, u"Page11"_s,
                                u"Page5"_s, u"Page6"_s, u"Page7"_s, u"Page14"_s};
    for (int n = 1; n <= pageCount(); ++n)
        page(n)->setObjectName(pageNames.at(n - 1));
}

k02alt3::~k02alt3() = default;

k02alt3* k02alt3::run()
{
    return static_cast<k02alt3*>(lapform::present(new k02alt3(state().foablak.data())));
}

bool k02alt3::opening()
{
    if (!m_logic.open())
        return false;
    m_fields = new chapters::RecordFields(m_logic.area(u"bemutat"_s), this);
    buildPages();
    return true;
}

chapters::MemoEditor* k02alt3::memo(const QString& field) const
{
    return m_memos.value(field, nullptr);
}

void k02alt3::enged2()
{
    setPageEnabled(3, true);
    setPageEnabled(4, true);
}

void k02alt3::tilt2()
{
    setPageEnabled(3, false);
    setPageEnabled(4, false);
}

void k02alt3::atlep()
{
    QWidget* first = m_firstInputs.value(aktlap() - 1, nullptr);
    if (first && first->isVisibleTo(page(aktlap())) && first->isEnabled())
        first->setFocus(Qt::TabFocusReason);
    else
        lapform::atlep();
}

void k02alt3::pageActivated(int n)
{
    if (!m_fields)
        return;
    if (m_front != n) {
        leavePage(m_front);
        m_front = n;
    }
    m_captions->refresh(n);
    // On the last page the buttons name what comes after it.
    const bool last = n == pageCount();
    command1()->setText(last ? u"Kész / Következő képernyő"_s : u"Kész / Lapoz"_s);
    command2()->setText(last ? u"Nincs kész / Következő képernyő"_s : u"Nincs kész / Lapoz"_s);
}

void k02alt3::leavePage(int n)
{
    if (n != pageCount() || !m_fields)
        return;
    // A dividend typed and not yet left goes into its proposal as leaving its box would.
    for (const auto& [box, option] : {std::pair{erfn1, 3}, std::pair{erfn2, 4}}) {
        const QString field = box->objectName();
        if (box->isEnabled() && !box->overflow() &&
            box->amount() != m_fields->value(field).toDecimal()) {
            if (m_fields->store(field, box->amount()))
                writeDividend(option);
        }
    }
}

void k02alt3::saving()
{
    // The page in front is left as the screen closes, then every text still being typed
    // is stored: both before the flags and the chapter text.
    leavePage(m_front);
    if (m_fields)
        m_fields->flush();
}

bool k02alt3::chapterDone() const
{
    QList<bool> done;
    QList<bool> enabled;
    for (int n = 1; n <= pageCount(); ++n) {
        done << k(n);
        enabled << pageEnabled(n);
    }
    return chapterComplete(done, enabled);
}

void k02alt3::closing()
{
    lapform::closing();
    // The pages' boxes hold the record that now closes: they go first, so that nothing of
    // them (a box checked as it loses the focus) reaches a closed table.
    for (int n = 1; n <= pageCount(); ++n)
        qDeleteAll(page(n)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_memos.clear();
    m_firstInputs.clear();
    telter = teleg = erfelhtip = nullptr;
    melterBlock = melegBlock = nullptr;
    erfn1 = erfn2 = nullptr;
    delete m_fields;
    m_fields = nullptr;
    m_logic.close();
}

void k02alt3::showExplanations()
{
    melterBlock->setVisible(m_fields->number(u"telter"_s) != 1);
    melegBlock->setVisible(m_fields->number(u"teleg"_s) != 1);
}

void k02alt3::applyProposal(int option)
{
    Proposal before;
    before.option = m_option;
    before.erfn1 = m_fields->value(u"erfn1"_s).toDecimal().toInt64();
    before.erfn2 = m_fields->value(u"erfn2"_s).toDecimal().toInt64();
    before.erfelh = m_fields->text(u"erfelh"_s);
    // What the user typed into the proposal and has not left yet counts as his.
    if (chapters::MemoEditor* m = memo(u"erfelh"_s))
        before.erfelh = m->text();
    const Proposal after = applyOption(before, option);
    m_option = option;
    if (after.erfn1 != before.erfn1)
        m_fields->store(u"erfn1"_s, after.erfn1);
    if (after.erfn2 != before.erfn2)
        m_fields->store(u"erfn2"_s, after.erfn2);
    m_fields->store(u"erfelh"_s, after.erfelh);
    erfn1->setEnabled(dividendBoxOpen(3, option));
    erfn2->setEnabled(dividendBoxOpen(4, option));
    m_fields->load();
}

void k02alt3::writeDividend(int option)
{
    const QString field = option == 3 ? u"erfn1"_s : u"erfn2"_s;
    m_fields->store(u"erfelh"_s,
                    proposalText(option, m_fields->value(field).toDecimal().toInt64()));
    m_fields->load();
}

} // namespace general
