/*
 * Starts a real shell window over a temporary folder, stores one client with one year of data, and
 * gives the tests SQL reads, table edits and simulated typing on top of it. Writes go through a
 * short-lived session inside edit or setRegister, while reads go through the run's own session, so
 * a test reads back what has reached the tables. SetUp has to run first, because clientFolder, the
 * default target of the reads and edits, is set there. The layout checks at the end only measure
 * and return a list of findings.
 */
#include "general_fixture.h"

#include "clients/clientpaths.h"
#include "database/createab.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "shell/foprog.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

void GeneralTest::SetUp()
{
    // The base goes first: the next line already uses folder, which this class does not declare
    // itself.
    ShellTest::SetUp();
    window = startShell(folder.path());
    ASSERT_TRUE(window);
    {
        // The braces end this session before the rest of the set-up, so the register is not held
        // open by it during the test.
        tbl::DataSession s;
        auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
        ceg.append({{u"vkod"_s, u"001"_s},
                    {u"vnev"_s, u"Próba Kft."_s},
                    {u"beszmod"_s, u"1"_s},
                    {u"emod16"_s, u"O"_s},
                    {u"mmod16"_s, u"A"_s}});
    }
    // The client and year set here must match the register row appended above and the folder made
    // below.
    RunState& st = state();
    st.pvkod = u"001"_s;
    st.pev = 2023;
    clientFolder = makeYear(2023);
    st.pkonyv = clientFolder;
    st.menutilt = false;
    window->updateMenu();
}

void GeneralTest::TearDown()
{
    // A test that stops at a failed ASSERT never reaches its close(), so screens left open are
    // deleted here, before their databases are closed. The loop walks a returned list, not Qt's
    // own.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<lapform*>(w))
            delete w;
    session().closeDatabases();
    window.reset();
    ShellTest::TearDown();
}

QString GeneralTest::makeYear(int year, const QString& beszmod, const QString& emod,
                              const QString& mmod)
{
    // The folder is the client code and the two-digit year: 2023 % 100 = 23 gives 00123, and 2005
    // gives 00105 through the zero padding.
    const QString f = folder.mkdir(u"001%1"_s.arg(year % 100, 2, 10, QChar(u'0')));
    createab(ClientYear{f, u"001"_s, year, state().pcver, state().pakonyv}, {beszmod, emod, mmod});
    return f;
}

QString GeneralTest::clientDb() const
{
    return clientDatabasePath(clientFolder);
}

void GeneralTest::edit(const QString& table, const std::function<void(tbl::WorkArea&)>& fn,
                       const QString& where)
{
    tbl::DataSession s;
    auto& a = s.use(s.openDatabase(clientDatabasePath(where.isEmpty() ? clientFolder : where),
                                   OpenMode::Shared),
                    table);
    // The first row is made current, so `fn` can replace fields of a one-record table such as
    // bemutat without looking for it.
    a.goTop();
    fn(a);
}

tbl::Cursor GeneralTest::select(const QString& sql, const QList<tbl::Value>& params)
{
    const auto db = session().openDatabase(clientDb(), OpenMode::Shared);
    return session().select(*db, sql, params);
}

tbl::Value GeneralTest::bemutat(const QString& field)
{
    // The field name becomes part of the SQL text, so it has to be a plain column name. An empty
    // table gives a default Value.
    tbl::Cursor c = select(u"SELECT "_s + field + u" FROM bemutat"_s);
    c.goTop();
    return c.eof() ? tbl::Value() : c.value(0);
}

void GeneralTest::line(const QString& kod, int amount)
{
    edit(u"merlega"_s, [&](tbl::WorkArea& a) {
        a.scan([&](tbl::WorkArea& r) {
            // The trim lets a space-padded code match. A `kod` that is not in the table changes
            // nothing and raises no failure.
            if (r.text(u"kod"_s).trimmed() == kod)
                r.replace(u"targyev"_s, amount);
            return true;
        });
    });
}

QStringList GeneralTest::ruleCodes()
{
    tbl::Cursor c = select(u"SELECT atkod FROM at WHERE ath ORDER BY atkod"_s);
    QStringList out;
    for (c.goTop(); !c.eof(); c.skip())
        out << c.value(0).toString().trimmed();
    return out;
}

QStringList GeneralTest::column(const QString& table, const QString& field)
{
    // Ordering by _r gives the rows in a fixed order, so tests can compare whole lists. The texts
    // are not trimmed here, unlike in ruleCodes.
    tbl::Cursor c = select(u"SELECT "_s + field + u" FROM "_s + table + u" ORDER BY _r"_s);
    QStringList out;
    for (c.goTop(); !c.eof(); c.skip())
        out << c.value(0).toString();
    return out;
}

bool GeneralTest::stored(const QString& lap)
{
    tbl::Cursor c = select(u"SELECT lkesz FROM kesz WHERE lap = ?"_s, {lap});
    c.goTop();
    // A missing row and a stored false both read as not done.
    return !c.eof() && c.value(0).toBool();
}

void GeneralTest::setRegister(const tbl::Fields& values)
{
    tbl::DataSession s;
    auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
    // The row is found by its position, not by its code, so a test may change vkod itself through
    // this method.
    ceg.goTop();
    ceg.replace(values);
}

general::k01alt1* GeneralTest::open()
{
    // Null when the opener fails, so callers check the result before using it.
    return activated(general::k01alt1::run());
}

general::k03taj* GeneralTest::openTaj()
{
    return activated(general::k03taj::run());
}

void GeneralTest::rows(const QString& table, const std::vector<tbl::Fields>& values,
                       const QString& folder)
{
    edit(
        table,
        [&](tbl::WorkArea& t) {
            for (const tbl::Fields& r : values)
                t.append(r);
        },
        folder);
}

qint64 GeneralTest::answer(const QString& field)
{
    // Needs a record in tajek; there is no end-of-table check as in bemutat.
    tbl::Cursor c = select(u"SELECT "_s + field + u" FROM tajek"_s);
    c.goTop();
    return c.value(0).toDecimal().toInt64();
}

void GeneralTest::pageTo(general::k01alt1* s, int n)
{
    // Every click also marks the page it leaves as done. A disabled page is skipped, so asking for
    // one ends on the page after it; a screen already at or past `n` is left alone.
    while (s->aktlap() < n)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
}

void GeneralTest::typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    // Selecting the old content makes the typed text replace it.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    QTest::keyClicks(box, text);
    // A one-digit answer box typed full leaves by itself; other boxes are left with Tab.
    if (!qobject_cast<DigitBox*>(box))
        QTest::keyClick(box, Qt::Key_Tab);
}

void GeneralTest::expectRefusals(lapform* s, const std::vector<Refusal>& cases,
                                 const std::function<qint64(const QString&)>& stored)
{
    for (const Refusal& c : cases) {
        s->setAktlap(c.page);
        auto* box = child<DigitBox>(s->page(c.page), QString::fromUtf8(c.box));
        ASSERT_TRUE(box);
        const int before = box->digit();
        dialogs.clearShown();
        // Queued before the typing, because the message comes up while the keys are still being
        // sent.
        dialogs.answer(Qt::Key_Return);
        typeInto(box, QString::fromUtf8(c.typed));
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.box;
        EXPECT_EQ(dialogs.shown()[0].caption, u"Hibás adat!"_s);
        EXPECT_EQ(dialogs.shown()[0].lines.join(u' '), QString::fromUtf8(c.message)) << c.box;
        EXPECT_EQ(s->focusWidget(), box) << c.box;
        // `before` was read from the box, so this also requires box and table to have agreed at
        // the start.
        EXPECT_EQ(stored(QString::fromUtf8(c.box)), before) << c.box;
        box->setDigit(before);
        box->clearFocus();
    }
}

QStringList GeneralTest::cutCaptions(QHeaderView* h)
{
    QFont bold = h->font();
    bold.setBold(true);
    const QFontMetrics bm(bold);
    // The style's margin counts on both sides: with a margin of 4, a caption 60 pixels wide needs
    // a section of at least 68.
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    QStringList out;
    for (int c = 0; c < h->count(); ++c) {
        const QString text = h->model()->headerData(c, Qt::Horizontal).toString();
        if (!h->isSectionHidden(c) && bm.horizontalAdvance(text) + margin > h->sectionSize(c))
            out << text;
    }
    return out;
}

QStringList GeneralTest::cutOff(lapform* s, int n)
{
    QStringList out;
    QWidget* page = s->page(n);
    auto* area = page->findChild<QScrollArea*>();
    if (!area)
        return {u"no scrolling area"_s};
    QWidget* viewport = area->viewport();
    const QScrollBar* bar = area->horizontalScrollBar();
    // The furthest x that can be brought into view. A viewport of 800 with a scroll maximum of 150
    // reaches 950; with the bar switched off it reaches just 800.
    const int reach =
        viewport->width() +
        (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : bar->maximum());
    for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || qobject_cast<QScrollBar*>(w))
            continue;
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        // Headers are measured before the skip below, since a grid is itself a scroll area and its
        // header would be passed over.
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal)
            for (const QString& text : cutCaptions(h))
                out << u"header \"%1\" cut"_s.arg(text);
        // Inside a scrolling child (a grid's cells) the child itself is what must show.
        bool scrolled = false;
        for (QWidget* p = w->parentWidget(); p && p != area->widget(); p = p->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(p);
        if (scrolled)
            continue;
        // right() is the last pixel inside, x + width - 1: in a parent 200 wide, a child at 150
        // may be 50 wide (199) but not 51 (200).
        if (w->geometry().right() >= w->parentWidget()->width())
            out << u"%1 cut by its parent"_s.arg(name);
        // This edge is one past the last pixel, so equality with `reach` still fits.
        const int right = w->mapTo(area->widget(), QPoint(w->width(), 0)).x();
        if (right > reach)
            out << u"%1 ends at %2 of %3"_s.arg(name).arg(right).arg(reach);
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w);
            l && !l->wordWrap() && !l->text().isEmpty() &&
            fm.horizontalAdvance(l->text()) > l->contentsRect().width())
            out << u"label \"%1\" cut"_s.arg(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w);
            b && !b->text().isEmpty() && b->width() < b->sizeHint().width())
            out << u"button \"%1\" cut"_s.arg(b->text());
    }
    return out;
}
