/*
 * Builds page 7 and keeps its fee part in step with two answers, `kedij2` and `kedij`. The
 * constructor creates the controls, binds them to the record and only then connects the answer
 * handlers. Both handlers may rewrite the fee text and then call konyvdij(), which turns the
 * stored answers into what is shown. `m_kedij` remembers the last `kedij` answer, so that only a
 * real change replaces the text. entered() settles visibility each time the page comes to the
 * front, and refresh() brings `m_kedij` and the list back in line with the record.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k01alt1pages.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

k01alt1Page7::k01alt1Page7(k01alt1& screen) : k01alt1Page(screen, 7)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    kedij2 = new chapters::Question(
        u"kedij2"_s, u"Könyvvizsgáló által felszámított díjak megadása"_s,
        {u"1.  Ft-ban  (éves beszámoló)"_s, u"2.  %-ban  (egyszerűsített éves beszámoló)"_s}, p);
    layout->addWidget(kedij2);

    // One parent for the sentence and its amount lets konyvdij() and entered() hide them together.
    auditFee = new QWidget(p);
    auto* fee = new QHBoxLayout(auditFee);
    fee->setContentsMargins(0, 0, 0, 0);
    fee->addWidget(new QLabel(
        u"Az üzleti évről szóló beszámoló könyvvizsgálatáért a könyvvizsgáló"_s, auditFee));
    kdij = new AmountBox(10, 0, auditFee);
    kdij->setObjectName(u"kdij"_s);
    fee->addWidget(kdij);
    fee->addWidget(new QLabel(u"Ft + áfa díjat számított fel."_s, auditFee));
    fee->addStretch();
    layout->addWidget(auditFee);

    kedij = new chapters::Question(
        u"kedij"_s, u"Könyvvizsgálatért felszámolt díjon kívül egyéb díj fizetése történt?"_s,
        {u"1.  Igen"_s, u"2.  Nem"_s, u"3.  Ne szerepeljen a szövegben."_s}, p);
    layout->addWidget(kedij);

    // The fees' caption, amount header and total follow the two answers (konyvdij());
    // Down on the last row is the only way to add a fee.
    chapters::ListTexts feeTexts;
    feeTexts.captionLine = true;
    feeTexts.totalCaption = u"Összesen:"_s;
    feeTexts.totalWidth = 11; // a digit wider than a fee
    feeTexts.enterAppends = false;
    // The amount column starts without a header; konyvdij() supplies it through setCaptions().
    fees = boundList(chapters::ListRows::plain(u"konyvdij"_s, {u"nev"_s}),
                     {chapters::editableColumn(u"nev"_s, u"Szolgáltatás megnevezése"_s, 380),
                      chapters::editableColumn(u"dij"_s, QString(), 170)},
                     {{u"dij"_s, u"konyvdij_osszesen"_s}}, feeTexts);
    fees->setObjectName(u"konyvdij_tabla"_s);
    fees->caption()->setObjectName(u"konyvdij_felirat"_s);

    kedijsz = new chapters::MemoEditor(u"kedijsz"_s, p);
    kedijsz->addStandardButton([this] { return feeTextForOtherFees(fields().number(u"kedij"_s)); });
    layout->addWidget(kedijsz);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(u"Mérlegkészítés pénzneme: "_s, p), 0, 0);
    penznem = textBox(p, u"penznem"_s, 10);
    grid->addWidget(penznem, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(u"Mérlegkészítés időpontja:"_s, p), 1, 0);
    merldat = new DateBox(p);
    merldat->setObjectName(u"merldat"_s);
    grid->addWidget(merldat, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    kolthasz = new chapters::MemoEditor(u"kolthasz"_s, p);
    kolthasz->setHint(QString::fromUtf16(chapters::kEditHint));
    kolthasz->addStandardButton([this] { return logic().standard(u"0014"_s, u'a'); });
    layout->addWidget(kolthasz);
    layout->addWidget(new QLabel(u"88.§ (8)    96.§ (5)    3. § (6) 1.    16.§ (5)"_s, p), 0,
                      Qt::AlignRight);

    // The forward step is worked out at the time of the move, because the answers decide whether
    // `kedijsz` is shown; when it is hidden, the focus goes on to `penznem`. The cast gives both
    // branches one pointer type.
    fees->list()->setMoves(kedij->box(), [this]() -> QWidget* {
        return kedijsz->isVisible() ? static_cast<QWidget*>(kedijsz->edit()) : penznem;
    });
    kedijsz->setMoves(kedij->box(), penznem);
    kolthasz->setMoves(merldat, m_screen.command1());

    chapters::RecordFields& f = fields();
    f.bind(kedij2);
    f.bindAmount(kdij, u"kdij"_s);
    f.bind(kedij);
    f.bind(kedijsz);
    f.bind(penznem, u"penznem"_s);
    f.bindDate(merldat, u"merldat"_s);
    f.bind(kolthasz);

    // Read before the handlers are connected, so the first answer is compared with the stored one
    // and not with 0.
    m_kedij = f.number(u"kedij"_s);
    connect(kedij2, &chapters::Question::answered, this, [this](int, bool byClick) {
        // Only a chosen option writes the fee text; a typed answer leaves it.
        if (byClick) {
            kedijsz->setText(feeTextForUnitClick(fields().number(u"kedij"_s)));
            fields().store(u"kedijsz"_s, kedijsz->text());
        }
        konyvdij();
    });
    connect(kedij, &chapters::Question::answered, this, [this](int n) {
        // The same answer given again keeps a text the user has edited. With 1 remembered, another
        // 1 changes nothing, while a 2 replaces and stores the text and is remembered in turn.
        if (n != m_kedij) {
            kedijsz->setText(feeTextForOtherFees(n));
            fields().store(u"kedijsz"_s, kedijsz->text());
        }
        m_kedij = n;
        konyvdij();
    });
}

// isVisibleTo() asks whether the question would show once the page does, so the result is right
// even while the page is still hidden; isVisible() would be false then.
QWidget* k01alt1Page7::firstInput() const
{
    return kedij2->isVisibleTo(widget()) ? static_cast<QWidget*>(kedij2->box()) : penznem;
}

// Takes both answers from the record and not as arguments, so entered() can call it too. The
// record must hold the new answer before this runs.
void k01alt1Page7::konyvdij()
{
    const FeeView v = feeRule(fields().number(u"kedij2"_s), fields().number(u"kedij"_s));
    auditFee->setVisible(v.auditFee);
    fees->setVisible(v.list);
    fees->setTotalsShown(v.total);
    kedijsz->setVisible(v.text);
    fees->setCaptions(v.caption, v.header);
}

void k01alt1Page7::entered()
{
    // Only 2 counts as not audited; an unanswered 0 leaves the fee part in place.
    const bool audited = fields().number(u"beszell"_s) != 2;
    if (audited) {
        konyvdij();
    } else {
        auditFee->hide();
        fees->hide();
        kedijsz->hide();
    }
    kedij2->setVisible(audited);
    kedij->setVisible(audited);
    // Called last, when the visibility that firstInput() depends on is settled.
    PageKit::entered();
}

void k01alt1Page7::refresh()
{
    // The record can change without an answer being given here; with an old value kept, the next
    // answer would be compared wrongly.
    m_kedij = fields().number(u"kedij"_s);
    fees->list()->reload();
}

} // namespace general
