// Pages 1 to 5 of `k02alt2`, the depreciation policy, and the pages of plain policy texts.

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k01alt1pages.h"
#include "chapters/general/k02alt2pages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

// Joins the two hints with a line break, so they stand on separate lines of one label; pages with
// their own first line add only the Tab hint.
QString editHints()
{
    return QString::fromUtf16(chapters::kEditHint) + u'\n' + QString::fromUtf16(chapters::kTabHint);
}

// --- page 1 ---

k02alt2Page1::k02alt2Page1(k02alt2& screen) : k02alt2Page(screen, 1)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    ertcs = memo(u"ertcs"_s);
    ertcs->setHint(editHints());
    ertcs->addStandardButton([this] { return logic().standard(u"0015"_s, u'a'); });

    const QString byWear = u"az eszközök elhasználódásának ideje függvényében"_s;
    QStringList options;
    const QStringList methods{
        u"lineáris"_s, u"degresszív"_s, u"részben lineáris, részben degresszív"_s,
        u"részben lineáris, részben degresszív, részben teljesítményarányos"_s};
    // The number is filled in first, then both texts in one call, so text put in for %2 is not
    // searched for %3. For i = 1 the option starts with "2.", followed by the wear phrase and
    // "degresszív".
    for (int i = 0; i < int(methods.size()); ++i)
        options << u"%1.  %2   %3   leírást alkalmazott"_s.arg(i + 1).arg(byWear, methods.at(i));
    // These two do not fit the pattern above and are written out. An option's number is its place
    // in the list and refresh() tests for 5, so the order must stay.
    options << u"5.  egyéb   módszert alkalmazott"_s
            << u"6.  Ne szerepeljen ez a mondat a szövegben."_s;
    ertcsterv =
        new chapters::Question(u"ertcsterv"_s, u"Értékcsökkenés tervezésekor a cég"_s, options, p);
    layout->addWidget(ertcsterv);

    // The editor sits in a holder of its own so that one setVisible() on the holder takes the text
    // and its hint together. The zero margins keep it in line with the controls around it.
    other = new QWidget(p);
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->setContentsMargins(0, 0, 0, 0);
    ertcsegy = new chapters::MemoEditor(u"ertcsegy"_s, other);
    ertcsegy->setHint(u"Írja le az alkalmazott módszert!\n"_s +
                      QString::fromUtf16(chapters::kTabHint));
    otherLayout->addWidget(ertcsegy);
    layout->addWidget(other);
    reference(u"88.§ (4)"_s);
    layout->addStretch();

    // The moves are set only now because each names a control that has to exist already. The path
    // runs from the method sentence to the planning question, and from the other-method text to
    // the page's button.
    ertcs->setMoves(nullptr, ertcsterv->box());
    ertcsegy->setMoves(ertcsterv->box(), m_screen.command1());
    fields().bind(ertcsterv);
    fields().bind(ertcsegy);
    // An answer has two effects: this page shows or hides the other-method text, then the screen
    // applies its own depreciation rule.
    connect(ertcsterv, &chapters::Question::answered, this, [this] {
        refresh();
        m_screen.depreciationRule();
    });
    setFirstInput(ertcs->edit());
}

void k02alt2Page1::refresh()
{
    // Only answer 5 shows the text; any other number hides it without clearing what was written.
    other->setVisible(fields().number(u"ertcsterv"_s) == 5);
}

// --- page 2 ---

k02alt2Page2::k02alt2Page2(k02alt2& screen) : k02alt2Page(screen, 2)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    layout->addWidget(caption(p, u"Az eszközcsoportok részletezése leírási módok szerint:"_s));
    groups = list(u"tleiras"_s,
                  {chapters::editableColumn(u"linear"_s, u"Lineárisan"_s, 240),
                   chapters::editableColumn(u"degr"_s, u"Degresszíven"_s, 240),
                   chapters::editableColumn(u"telj"_s, u"Teljesítményarányosan"_s, 240)},
                  {});
    // A group is a row by any of its three columns.
    groups->setKeyFields(assetGroupKeys());
    // The grid is the first stop on the page, so there is no control above it to move to.
    groups->setMoves(nullptr, m_screen.command1());
    layout->addWidget(caption(p, QString::fromUtf16(chapters::kNewRowHint)));
    layout->addWidget(caption(p, u"Kilépés a szerkesztésből  CTRL + TAB -> billentyűkkel!"_s));
    setFirstInput(groups->grid());
}

void k02alt2Page2::entered()
{
    // The base step goes first and the rows are counted after it. An empty list has no first cell,
    // so the current cell is then left as it is.
    k02alt2Page::entered();
    TableGrid* g = groups->grid();
    if (g->model()->rowCount() > 0)
        g->setCurrentIndex(g->model()->index(0, 0));
}

void k02alt2Page2::refresh()
{
    // Column 2 below is `telj`, the third in the constructor's list; reordering the columns there
    // means changing the index here.
    groups->reload();
    // Without the performance-proportional method its column is not asked; what it holds
    // stays.
    groups->grid()->setColumnHidden(2,
                                    !assetGroupRule(fields().number(u"ertcsterv"_s)).threeColumns);
}

// --- pages of policy texts ---

k02alt2TextPage::k02alt2TextPage(k02alt2& screen, int number, const QList<Text>& list)
    : k02alt2Page(screen, number)
{
    // Works in two passes. The first creates the editors, the second links them, because a text's
    // Enter target is the editor after it, which must exist by then.
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    for (const Text& t : list) {
        QList<QWidget*> more;
        if (t.caption) {
            QLabel* c = caption(p, QString::fromUtf16(t.caption));
            layout->addWidget(c);
            more << c;
        }
        auto* m = new chapters::MemoEditor(QString::fromUtf16(t.field), p);
        // A null hint brings the default pair, while a hint that is given but empty leaves the
        // label without text, and the label is then hidden.
        m->setHint(t.hint ? QString::fromUtf16(t.hint) : editHints());
        if (m->hint()->text().isEmpty())
            m->hint()->hide();
        // The button's function keeps its own copy of the code, since `t` refers into the caller's
        // list, which need not live as long as the page.
        const QString code = QString::fromUtf16(t.code);
        m->addStandardButton([this, code] { return logic().standard(code, u'a'); });
        layout->addWidget(m);
        if (t.law) {
            QLabel* l = chapters::articleLabel(p, QString::fromUtf16(t.law));
            layout->addWidget(l);
            more << l;
        }
        // Both lists grow by one entry per text, even when it has neither caption nor law, so
        // index i means the same text in each. showText() relies on this.
        texts << m;
        extras << more;
    }
    if (number == 11)
        layout->addWidget(
            caption(p, u"Módosítsa  a szövegeket a kívánt tartalomra ( törölheti is) !"_s));
    if (number == 13) {
        // Kept from the years when the page was asked; never shown.
        QLabel* old = caption(p, u"Ismételt közzététel (2013-tól megszűnt)"_s);
        old->hide();
        layout->addWidget(old);
    }
    layout->addStretch();
    // With three texts and no flags set, text 0 has nothing above and Enter leads to text 1; text
    // 1 leads up to 0 and on to 2; text 2 leads up to 1 and on to the button. A flag replaces just
    // its own direction with the button.
    for (int i = 0; i < int(list.size()); ++i) {
        const Text& t = list.at(i);
        QWidget* button = m_screen.command1();
        QWidget* up = t.upButton ? button : (i > 0 ? texts.at(i - 1)->edit() : nullptr);
        QWidget* enter =
            !t.enterButton && i + 1 < int(list.size()) ? texts.at(i + 1)->edit() : button;
        texts.at(i)->setMoves(up, enter);
        fields().bind(texts.at(i));
    }
}

QWidget* k02alt2TextPage::firstInput() const
{
    // front() needs an element, so a page must be given at least one text.
    return texts.front()->edit();
}

void k02alt2TextPage::showText(int i, bool on)
{
    texts.at(i)->setVisible(on);
    for (QWidget* w : extras.at(i))
        w->setVisible(on);
}

// --- page 5 ---

k02alt2Page5::k02alt2Page5(k02alt2& screen) : k02alt2Page(screen, 5)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    imjteszk = new chapters::MemoEditor(u"imjteszk"_s, p);
    imjteszk->setHint(u"Illessze be a megfelelő szöveget a kész szövegbe! Végezze el a "
                      "szükséges módosításokat!\n"_s +
                      QString::fromUtf16(chapters::kTabHint));
    // The code and the count are repeated in entered(), so a change to either must be made in both
    // places.
    addSamples(imjteszk, logic(), u"0007"_s, 2);
    layout->addWidget(imjteszk, 1);
    imjteszk->setMoves(imjteszk->button(2), m_screen.command1());
    fields().bind(imjteszk);
    setFirstInput(imjteszk->edit());
}

void k02alt2Page5::entered()
{
    showSamples(imjteszk, logic(), u"0007"_s, 2);
}

} // namespace general
