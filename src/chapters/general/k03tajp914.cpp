/*
 * Builds the pages for officers' pay and pensions, for loans to officers, and for free texts, and
 * keeps their totals and visibility in step with the answers. The constructors create the controls
 * and bind them to record fields. On the first two pages, a changed answer leads to refresh(),
 * which takes the visibility rules from amountBlock() or loanRule() and sets the totals again. A
 * validated amount sets only its own total. Totals are summed from the bound fields, not from the
 * text in the boxes.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k03tajpages.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace general {

namespace {

// Makes a box named after its field. The pixel width allows one extra character for each full
// three digits: width 10 gives 10 + 3 = 13 nines plus 16 pixels, width 8 gives 10 nines plus 16. A
// read-only box also refuses focus, so the keyboard passes it by.
AmountBox* amountBox(QWidget* parent, const QString& name, int width, bool readOnly = false)
{
    auto* b = new AmountBox(width, 0, parent);
    b->setObjectName(name);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(u'9') * (width + width / 3) + 16);
    if (readOnly) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    return b;
}

// Label and box are reparented to the row, so hiding the row hides both and the row owns them,
// whatever parent they were made with. A label may therefore arrive without a parent.
QWidget* amountRow(QWidget* parent, QLabel* label, AmountBox* box)
{
    auto* row = new QWidget(parent);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    label->setParent(row);
    // A common minimum width keeps the boxes of stacked rows in one column while the captions fit
    // into it.
    label->setMinimumWidth(160);
    box->setParent(row);
    l->addWidget(label);
    l->addWidget(box);
    l->addWidget(new QLabel(u"e Ft"_s, row));
    l->addStretch();
    return row;
}

} // namespace

// --- page 9 ---

k03tajOfficersPage::k03tajOfficersPage(k03taj& screen) : k03tajPage(screen, 9)
{
    QVBoxLayout* layout = column();
    // Read once: the question texts and row labels chosen from it stay as built, whereas show()
    // asks for the supervisory flag again on each refresh.
    const OfficerKind kind = logic().officers();
    jaran =
        makeBlock(u"jaran"_s, remunerationQuestion(kind),
                  {u"1.  nem vettek fel"_s, u"2.  vettek fel"_s, u"3.  A mondat ne szerepeljen."_s},
                  u"89.§ (4) a)"_s, u"igjar"_s, u"ugyvjar"_s);
    nyugdij = makeBlock(u"nyugdij"_s, pensionQuestion(kind),
                        {u"1.  nincs."_s, u"2.  van."_s, u"3.  A mondat ne szerepeljen."_s},
                        u"89.§ (4) c)"_s, u"igny"_s, u"ugyvny"_s);
    // Replaces the name makeBlock() gave the box, here "jaran_osszesen".
    jaran.total->setObjectName(u"prjar"_s);
    nyugdij.total->setObjectName(u"prny"_s);
    hint = k03tajCaption(widget(), u"A táblázatokban megjelenő vevető tisztségviselők típusát a "
                                   "cég törzsadatában kell beállítani."_s);
    hint->hide();
    // Goes through pointers to the members themselves, which must have been filled by makeBlock()
    // before this loop.
    for (AmountBlock* b : {&jaran, &nyugdij}) {
        layout->addWidget(b->question);
        layout->addWidget(b->firstRow);
        layout->addWidget(b->secondRows);
    }
    layout->addWidget(hint);
    layout->addStretch();
}

// Makes one question with its two amounts and their total, binds them and returns the block by
// value. The widgets belong to the page's widget tree, so copying the block copies only pointers
// and field names.
k03tajOfficersPage::AmountBlock
k03tajOfficersPage::makeBlock(const QString& field, const QString& text, const QStringList& options,
                              const QString& reference, const QString& first, const QString& second)
{
    QWidget* p = widget();
    AmountBlock b;
    b.firstField = first;
    b.secondField = second;
    b.question = new chapters::Question(field, text, options, p);
    b.question->layout()->addWidget(new QLabel(reference, b.question));
    b.firstLabel = new QLabel(firstOfficerLabel(logic().officers()));
    b.first = amountBox(p, first, 10);
    b.firstRow = amountRow(p, b.firstLabel, b.first);
    b.secondRows = new QWidget(p);
    auto* rows = new QVBoxLayout(b.secondRows);
    rows->setContentsMargins(0, 0, 0, 0);
    b.second = amountBox(b.secondRows, second, 10);
    rows->addWidget(amountRow(b.secondRows, new QLabel(u"Felügyelő bizottság"_s), b.second));
    auto* rule = new QFrame(b.secondRows);
    rule->setFrameShape(QFrame::HLine);
    rule->setMaximumWidth(420);
    rows->addWidget(rule);
    // Read-only and not bound: the total is shown but not stored from here, and total() fills it.
    b.total = amountBox(b.secondRows, field + u"_osszesen"_s, 10, true);
    rows->addWidget(amountRow(b.secondRows, new QLabel(u"Összesen:"_s), b.total));

    fields().bind(b.question);
    fields().bindAmount(b.first, first);
    fields().bindAmount(b.second, second);
    // Kept by field: the block is copied into its member after it is made.
    refreshOn(b.question);
    // Either amount renews the total of its own block. A field other than "jaran" is taken as
    // nyugdij, so a third block would need its own branch here.
    for (AmountBox* box : {b.first, b.second})
        connect(box, &InputBox::validated, this,
                [this, field] { total(field == u"jaran"_s ? jaran : nyugdij); });
    return b;
}

QWidget* k03tajOfficersPage::firstInput() const
{
    return jaran.question->box();
}

// Adds the two stored amounts, for example 1200 + 300 = 1500. It depends on the field names
// makeBlock() put into the block.
void k03tajOfficersPage::total(AmountBlock& b)
{
    b.total->setAmount(fields().value(b.firstField).toDecimal() +
                       fields().value(b.secondField).toDecimal());
}

void k03tajOfficersPage::show(AmountBlock& b)
{
    // The answer and the presence of a supervisory board together decide which rows show. The
    // total is set even while its row is hidden, so it is right when the row appears.
    const AmountBlockView v =
        amountBlock(fields().number(b.question->field()), logic().officers().supervisory);
    b.firstRow->setVisible(v.first);
    b.secondRows->setVisible(v.second);
    total(b);
}

void k03tajOfficersPage::refresh()
{
    show(jaran);
    show(nyugdij);
    // isVisibleTo() asks whether the row would show once the page does. isVisible() would be false
    // for both rows while the page itself is hidden, and the hint would be lost.
    hint->setVisible(jaran.firstRow->isVisibleTo(widget()) ||
                     nyugdij.firstRow->isVisibleTo(widget()));
}

// --- page 10 ---

k03tajLoansPage::k03tajLoansPage(k03taj& screen) : k03tajPage(screen, 10)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    elkolcs = question(u"elkolcs"_s, u"A társaság a vezető tisztségviselők részére"_s,
                       {u"1.  sem előleget, sem kölcsönt nem folyósított"_s,
                        u"2.  az alábbi kifizetéseket teljesítette ( táblázat kitöltése )"_s,
                        u"3.  az alábbi kifizetéseket teljesítette ( szöveges leírás )"_s,
                        u"4.  A mondat ne szerepeljen a szövegben."_s});
    reference(u"89.§ (4) b)"_s);

    auto* frame = new QFrame(p);
    frame->setObjectName(u"elkolcs_tabla"_s);
    frame->setFrameShape(QFrame::Box);
    table = frame;
    auto* grid = new QGridLayout(frame);
    const QStringList groups{u"ELŐLEG"_s, u"KÖLCSÖN"_s, u"EZEK\nKAMATA"_s};
    const QStringList heads{u"Folyósított"_s,       u"Vissza-\nfizetett"_s, u"Folyósított"_s,
                            u"Vissza-\nfizetett"_s, u"Teljes\nösszeg"_s,    u"Megfi-\nzetett"_s};
    // Each group heading spans two of the six amount columns: g = 0 covers grid columns 1 and 2, g
    // = 1 covers 3 and 4, g = 2 covers 5 and 6.
    for (int g = 0; g < 3; ++g)
        grid->addWidget(new QLabel(groups.at(g), frame), 0, 1 + 2 * g, 1, 2, Qt::AlignCenter);
    for (int c = 0; c < 6; ++c)
        grid->addWidget(new QLabel(heads.at(c), frame), 1, 1 + c, Qt::AlignCenter);
    firstLabel = new QLabel(firstOfficerLabel(logic().officers()), frame);
    grid->addWidget(firstLabel, 2, 0);
    auto* secondLabel = new QLabel(u"Felügyelő\nBizottság"_s, frame);
    auto* totalLabel = new QLabel(u"Összesen"_s, frame);
    grid->addWidget(secondLabel, 3, 0);
    grid->addWidget(totalLabel, 4, 0);
    secondRows << secondLabel << totalLabel;
    // Twelve cells fill two rows of six. For i = 8 the field is szam9, the grid row 2 + 8 / 6 = 3,
    // the grid column 1 + 8 % 6 = 3, and its total is total(2).
    for (int i = 0; i < 12; ++i) {
        const QString field = u"szam%1"_s.arg(i + 1);
        cells[i] = amountBox(frame, field, 8);
        grid->addWidget(cells[i], 2 + i / 6, 1 + i % 6);
        // The cells belong to the record behind loans(), while the question and the memo are bound
        // through fields(). total() must read from the same place.
        m_screen.loans().bindAmount(cells[i], field);
        connect(cells[i], &InputBox::validated, this, [this, i] { total(i % 6); });
        if (i >= 6)
            secondRows << cells[i];
    }
    // Nine digits against eight in the cells, because two full cells need one more: 99999999 +
    // 99999999 = 199999998. The names run on from szam13 to szam18, but these boxes are not bound.
    for (int c = 0; c < 6; ++c) {
        totals[c] = amountBox(frame, u"szam%1"_s.arg(c + 13), 9, true);
        grid->addWidget(totals[c], 4, 1 + c);
        secondRows << totals[c];
    }
    layout->addWidget(frame, 0, Qt::AlignLeft);

    notes = new QWidget(p);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    notesLayout->addWidget(new QLabel(u"Az összegeket eFt-ban adja meg!"_s, notes));
    notesLayout->addWidget(k03tajCaption(notes, u"A táblázatban megjelenő vezető tisztségviselők "
                                                "típusát a cég törzsadatában kell beállítani."_s));
    layout->addWidget(notes);

    memo = new chapters::MemoEditor(u"elkolcsm"_s, p);
    memo->setMoves(nullptr, m_screen.command1());
    layout->addWidget(memo);
    layout->addStretch();

    fields().bind(memo);
    refreshOn(elkolcs);
    setFirstInput(elkolcs->box());
}

// The column counts from 0, and the second row's field lies six further on: column 2 adds szam3
// and szam9.
void k03tajLoansPage::total(int column)
{
    const chapters::RecordFields& f = m_screen.loans();
    totals[column]->setAmount(f.value(u"szam%1"_s.arg(column + 1)).toDecimal() +
                              f.value(u"szam%1"_s.arg(column + 7)).toDecimal());
}

void k03tajLoansPage::refresh()
{
    const LoanView v = loanRule(fields().number(u"elkolcs"_s), logic().officers().supervisory);
    table->setVisible(v.table);
    // as_const keeps the loop from detaching the shared Qt list, which would copy it.
    for (QWidget* w : std::as_const(secondRows))
        w->setVisible(v.secondRows);
    notes->setVisible(v.table);
    memo->setVisible(v.memo);
    // The next page is switched on or off from this answer, so it has to be set on each refresh.
    m_screen.setPageEnabled(11, v.page11, u"Nem kell!"_s);
    for (int c = 0; c < 6; ++c)
        total(c);
}

// --- pages 11, 13 and 14 ---

k03tajMemoPage::k03tajMemoPage(k03taj& screen, int number, const QString& field,
                               const QStringList& captions, const QString& reference,
                               bool upToPaging)
    : k03tajPage(screen, number)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    for (const QString& c : captions)
        layout->addWidget(k03tajCaption(p, c));
    if (!reference.isEmpty())
        layout->addWidget(new QLabel(reference, p), 0, Qt::AlignRight);
    memo = new chapters::MemoEditor(field, p);
    // Page 13 is the one number that gets no tab hint.
    if (number != 13)
        memo->setHint(QString::fromUtf16(chapters::kTabHint));
    memo->setMoves(upToPaging ? screen.command1() : nullptr, screen.command1());
    // The stretch factor gives the memo the height the captions leave over.
    layout->addWidget(memo, 1);
    fields().bind(memo);
    setFirstInput(memo->edit());
}

} // namespace general
