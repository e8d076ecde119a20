// The cover sheet driven with keys and clicks on a created client.

#include "clients_fixture.h"
#include "database/takeover.h"
#include "dbfwriter.h"
#include "filing/k00obr.h"
#include "filing/screens.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/table/error.h"
#include "platform/text/codepage.h"
#include "relayout.h"
#include "shell/menu.h"
#include "shell/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using filing::CoverRecord;

namespace {

// Drives the cover-sheet screen through its widgets and checks its working record and the tables
// it leaves on disk. A test calls open() first, which creates the client and its year and
// publishes both in the run state, where the argument-less k00obr::run() finds them. The helpers
// type, choose and click then act on widgets by object name, while rec, marked and tab read the
// live screen. After close() and a round of events, obradat, pageDone and storedDump read the
// stored tables in sessions of their own. Answers to a dialog must be queued on the
// DialogResponder before the action that raises it.
class CoverSheet : public ClientsTest
{
protected:
    /// The open client `code` in 2023, registered with these fields.
    void open(const tbl::Fields& more = {}, const QString& code = u"001"_s)
    {
        // These defaults are part of the expectations: 12345676112 must appear on the sheet as
        // 12345676-1-12, and report kind "1" with versions "A" and "O" leads to the codes M_28 and
        // Ek_38. Changing a value here shifts the expected results of many tests.
        tbl::Fields fields{{u"adoszam"_s, u"12345676112"_s},
                           {u"cegjegy"_s, u"0109123456"_s},
                           {u"ksh"_s, u"12345676692311301"_s},
                           {u"irszam"_s, u"1111"_s},
                           {u"varos"_s, u"Budapest"_s},
                           {u"kozter"_s, u"Fő"_s},
                           {u"jelleg"_s, u"utca"_s},
                           {u"hsz"_s, u"1"_s},
                           {u"beszmod"_s, u"1"_s},
                           {u"mmod16"_s, u"A"_s},
                           {u"emod16"_s, u"O"_s}};
        // A field in `more` overrides the default of the same name, otherwise it is appended, so
        // each name occurs once in the list. For example, adoszam replaces the default tax number,
        // while ktip, which has no default, is added at the end.
        for (const auto& f : more) {
            bool replaced = false;
            for (auto& g : fields)
                if (g.first == f.first) {
                    g.second = f.second;
                    replaced = true;
                }
            if (!replaced)
                fields.push_back(f);
        }
        addClient(code, u"Teszt Kft"_s, fields);
        // The screen is told which client and year to open through the run state alone. The key
        // from makeYear goes both to the state and to `year`, so the stored-value helpers look at
        // the same year as the screen.
        RunState& st = state();
        st.pvkod = code;
        st.pev = 2023;
        st.pkonyv = year = makeYear(code, 2023);
    }

    // Changes the register behind the screen's back, as if it had been edited elsewhere. It always
    // writes to the row of client 001, so it suits tests that open the default client. The order
    // on vkod has to be set before the seek, which looks the code up in that order.
    void setInRegister(const QString& field, const tbl::Value& value) const
    {
        tbl::DataSession s;
        auto& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        ceg.setOrder(u"vkod"_s);
        ceg.seek(u"001"_s);
        ceg.replace(field, value);
    }

    // Matches the class as well as the object name. A miss records a test failure and returns null
    // instead of stopping, so type, choose and click test the pointer again before they use it.
    template <class W = QWidget> static W* w(k00obr* s, const QString& name)
    {
        W* found = s->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    /// Types into a box as the user does and leaves it with Tab.
    static void type(k00obr* s, const QString& field, const QString& keys)
    {
        auto* box = w<InputBox>(s, field);
        // A fatal assertion leaves only this helper: the calling test carries on and reports its
        // own failures too.
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // The old content is selected and deleted first, otherwise the new keys would be added to
        // what the box already holds. The tests read the record straight after this helper, so
        // leaving the box with Tab belongs to the entry.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    /// Chooses entry `n` (from 1) of a list.
    static void choose(k00obr* s, const QString& field, int n)
    {
        auto* c = w<vorlib::ocombo>(s, field);
        ASSERT_NE(c, nullptr);
        c->setFocus();
        // List entries count from 1 as on the form, the combo's indexes from 0: choose(s, "l1401",
        // 7) selects index 6, whose text is "7 fő együttesen".
        c->setCurrentIndex(n - 1);
    }
    static void click(k00obr* s, const QString& button)
    {
        auto* b = w<QPushButton>(s, button);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Uses isHidden, which reports the label's own state and not that of its page. A mark can
    // therefore be checked after the screen has moved on, as with pl35201 of page 6 when page 7 is
    // already current.
    static bool marked(k00obr* s, const QString& name)
    {
        auto* m = s->findChild<QLabel*>(name);
        EXPECT_NE(m, nullptr) << name.toStdString();
        return m && !m->isHidden();
    }
    // Pages are numbered from 1 and tabs from 0, so page 5 is tab 4. The direct tabTextColor calls
    // in the tests need the same shift.
    static QString tab(k00obr* s, int n) { return s->lp()->tabText(n - 1); }
    // Reads the open screen's record, not the box on the form, so it shows what the screen's rules
    // have made of an entry before the sheet is closed.
    static QString rec(k00obr* s, const QString& field) { return s->logic().record().text(field); }
    // Gives one entry per dialog in the order shown. A dialog without lines gives an empty string,
    // so the list keeps the same length as the number of dialogs.
    static QStringList firstLines(const DialogResponder& r)
    {
        QStringList out;
        for (const ShownDialog& d : r.shown())
            out << d.lines.value(0);
        return out;
    }
    // Reads the stored row of the year that open() made. It is meant for use after the screen has
    // closed, when the derived codes have been written.
    tbl::Value obradat(const QString& field) const { return rowValue(year, u"obradat"_s, field); }
    /// The stored completion flag of a page ("U01" ... "U09", "U00").
    bool pageDone(const char* lap) const
    {
        tbl::DataSession t;
        auto db = t.openDatabase(clientDatabasePath(year), tbl::OpenMode::Shared);
        auto& kesz = t.use(db, u"kesz"_s, {}, tbl::OpenMode::Shared);
        kesz.setOrder(u"lap"_s);
        // A page with no row in the table counts as not done, and the flag is read only when the
        // seek has landed on a row.
        return kesz.seek(QString::fromLatin1(lap)) && kesz.logical(u"lkesz"_s);
    }

    /// Every row of a table as text, sorted: what a closing may change.
    static QStringList dump(tbl::WorkArea& a)
    {
        QStringList out;
        a.scan([&](tbl::WorkArea& row) {
            out << dumpRow(row);
            return true;
        });
        // Sorting makes the comparison independent of row order: two dumps differ only when the
        // content of some row differs.
        out.sort();
        return out;
    }
    // Joins every value of the row, so a change in any field shows up, including fields that no
    // test names.
    static QString dumpRow(const tbl::WorkArea& row)
    {
        QStringList values;
        const tbl::Record record = row.record();
        for (const tbl::Value& v : record.values())
            values << v.toString();
        return values.join(u'|');
    }
    /// The stored cover-sheet tables, the chapter-1 record, the completion rows and the
    /// client's register row.
    QStringList storedDump() const
    {
        // The sections and their order must match screenDump line for line, because the tests
        // compare the two as whole lists. Of the register only the row of client 001 is taken.
        tbl::DataSession t;
        auto db = t.openDatabase(clientDatabasePath(year), tbl::OpenMode::Shared);
        QStringList out;
        for (const char* table : {"obradat", "obradat2", "bemutat", "kesz"})
            out << QString::fromLatin1(table)
                << dump(t.use(db, QString::fromLatin1(table), {}, tbl::OpenMode::Shared));
        auto& ceg = t.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        ceg.setOrder(u"vkod"_s);
        EXPECT_TRUE(ceg.seek(u"001"_s));
        return out << u"ceg"_s << dumpRow(ceg);
    }
    /// The same, from the open screen's own tables.
    static QStringList screenDump(k00obr* s)
    {
        // Mirrors storedDump from the work areas the screen itself holds open, so it can be taken
        // in the middle of a session. A table added to one of the two dumps has to be added to the
        // other in the same place.
        filing::k00obrLogic& l = s->logic();
        return QStringList{u"obradat"_s}
               << dump(l.record().obradat()) << u"obradat2"_s << dump(l.record().obradat2())
               << u"bemutat"_s << dump(l.bemutat()) << u"kesz"_s << dump(l.kesz()) << u"ceg"_s
               << dumpRow(l.ceg());
    }

    // Key of the client year under test, set by open(). obradat, pageDone and storedDump depend on
    // it, so they mean nothing before open() has run.
    QString year;
};

TEST_F(CoverSheet, OpensOnTheRegistersCompanyAndClosesWithItsVersionsAndCodes)
{
    // Each row reads from left to right as the life of one sheet: what the register holds, what
    // the opening presets from it, what the closing derives, and what goes back to the register.
    // Only the micro row comes back changed, its report kind going in as "2" and out as "1".
    const struct
    {
        const char* code;
        const char *mmod16, *emod16, *beszmod; ///< the register's versions and report kind
        const char *a20, *a21, *a23;           ///< page 5 as the opening presets it
        const char *a001, *a002, *a171;        ///< what the closing derives
        const char *mmod16After, *emod16After, *beszmodAfter;
    } cases[] = {
        {"001", "A", "O", "1", "Egyszerűsített éves beszámoló", "Sztv. szerinti",
         "Összköltség eljárással", "M_28", "Ek_38", "- 2023.12.31", "A", "O", "1"},
        {"002", "B", "F", "2", "Éves beszámoló", "Sztv. szerinti", "Forgalmi költség eljárással",
         "M_32", "Ek_61", "- 2023.12.31", "B", "F", "2"},
        // A micro register row: regulation 2, whose report is always the simplified one.
        {"003", "M", "M", "2", "Egyszerűsített éves beszámoló", "Mikrogazdálkodó",
         "Mikrogazdálkodó", "M_57", "Ek_58", "", "M", "M", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        // Every case is a client of its own, so nothing stored by one can affect the next. open()
        // also moves the run state and `year` on to the new client.
        open({{u"mmod16"_s, QString::fromLatin1(c.mmod16)},
              {u"emod16"_s, QString::fromLatin1(c.emod16)},
              {u"beszmod"_s, QString::fromLatin1(c.beszmod)}},
             code);
        DialogResponder r;
        QPointer<k00obr> s = k00obr::run();
        ASSERT_TRUE(s);
        EXPECT_TRUE(state().menutilt);
        // No answer is queued, because a first opening has nothing to ask. The dialogs' first
        // lines are printed if one appears after all.
        EXPECT_TRUE(r.shown().empty()) << firstLines(r).join(u'|').toStdString();
        // The register holds bare digits and the sheet groups them: the tax number as 8-1-2, the
        // company number as 2-2-6, the statistical number as 8-4-3-2. So 12345676692311301 becomes
        // 12345676-6923-113-01.
        EXPECT_EQ(rec(s, u"a010"_s), u"12345676-1-12"_s);
        EXPECT_EQ(rec(s, u"a020"_s), u"01-09-123456"_s);
        EXPECT_EQ(rec(s, u"a040"_s), u"12345676-6923-113-01"_s);
        EXPECT_EQ(rec(s, u"a030"_s), u"Teszt Kft"_s);
        EXPECT_EQ(w<InputBox>(s, u"a072"_s)->value(), u"Budapest"_s);
        // The seat's town also becomes the town of the signature line on a new sheet, so it is
        // checked in both places.
        EXPECT_EQ(rec(s, u"a4002"_s), u"Budapest"_s);
        EXPECT_EQ(rec(s, u"a20"_s), QString::fromUtf8(c.a20));
        EXPECT_EQ(rec(s, u"a21"_s), QString::fromUtf8(c.a21));
        EXPECT_EQ(rec(s, u"a23"_s), QString::fromUtf8(c.a23));
        s->close();
        // The screen disappears through the event loop, so the pending events must run before the
        // QPointer can be expected to be null and the stored values can be read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(s);
        EXPECT_FALSE(state().menutilt);
        EXPECT_EQ(obradat(u"a001"_s).toString(), QString::fromLatin1(c.a001));
        EXPECT_EQ(obradat(u"a002"_s).toString(), QString::fromLatin1(c.a002));
        EXPECT_EQ(obradat(u"a171"_s).toString(), QString::fromLatin1(c.a171));
        EXPECT_EQ(cegField(code, u"mmod16"_s).toString(), QString::fromLatin1(c.mmod16After));
        EXPECT_EQ(cegField(code, u"emod16"_s).toString(), QString::fromLatin1(c.emod16After));
        EXPECT_EQ(cegField(code, u"beszmod"_s).toString(), QString::fromLatin1(c.beszmodAfter));
    }
}

TEST_F(CoverSheet, AMicroClientHidesWhatItHasNotAndKeepsTheAuditFlag)
{
    open({{u"mmod16"_s, u"M"_s}, {u"emod16"_s, u"M"_s}, {u"beszmod"_s, u"2"_s}});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    // Version "M" in the register selects regulation 2, and the locked and hidden controls checked
    // below follow from that choice.
    EXPECT_EQ(s->logic().record().number(u"l17"_s), 2);
    // The micro regulation locks the report type and hides the version and closed years.
    EXPECT_FALSE(w<QWidget>(s, u"l20"_s)->isEnabled());
    EXPECT_TRUE(w<QWidget>(s, u"l22"_s)->isHidden());
    EXPECT_TRUE(w<QWidget>(s, u"l31"_s)->isHidden());
    // The new record says "no audit" while the chapter-1 record says audited: audited wins.
    EXPECT_EQ(s->logic().record().number(u"l381"_s), 1);
    // Entry 2 means no audit and sets the logical field a382 along with it. The closing then
    // carries the choice into the chapter-1 row, where beszell must be 2.
    choose(s, u"l381"_s, 2);
    EXPECT_TRUE(s->logic().record().logical(u"a382"_s));
    s->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(s);
    EXPECT_EQ(rowValue(year, u"bemutat"_s, u"beszell"_s).toDecimal(), tbl::Decimal(2));
}

TEST_F(CoverSheet, UnsettledFormCodesWarnOnEveryWayOutAndKeepPageFiveFlagged)
{
    // An annual report with a micro income statement settles no income-statement code.
    open({{u"beszmod"_s, u"2"_s}, {u"emod16"_s, u"M"_s}});
    // The same client is opened again for each way out. That works because the codes stay
    // unsettled, so every round starts from the same faulty combination.
    const std::pair<const char*, std::function<void(k00obr*)>> ways[] = {
        {"Kilépés", [](k00obr* s) { click(s, u"ki"_s); }},
        {"Esc", // where the user presses it: on the input that has the focus
         [](k00obr* s) {
             // Activating the window and running the events lets the focus settle. The key is then
             // sent to the focused input, so the test also covers Escape finding its way from
             // there up to the screen.
             s->activateWindow();
             QCoreApplication::processEvents();
             QWidget* focus = s->focusWidget();
             EXPECT_NE(focus, nullptr);
             QTest::keyClick(focus ? focus : s, Qt::Key_Escape);
         }},
        {"close box", [](k00obr* s) { s->close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        DialogResponder r;
        QPointer<k00obr> s = k00obr::run();
        ASSERT_TRUE(s);
        // The register's report kind and the list on the form count differently: kind "2", the
        // annual report, is entry 1, and kind "1", the simplified one, is entry 2. Entry 3 of l23
        // is the micro income statement.
        EXPECT_EQ(s->logic().record().number(u"l20"_s), 1);
        EXPECT_EQ(s->logic().record().number(u"l23"_s), 3);
        EXPECT_TRUE(s->flagged(5));
        EXPECT_EQ(tab(s, 5), u"!  5.oldal"_s);
        EXPECT_TRUE(s->captionBold(5));
        EXPECT_FALSE(s->captionBold(1));
        EXPECT_EQ(s->lp()->tabBar()->tabTextColor(4), QColor(Qt::red));
        // The warning comes up while leave(s) is still running, so its answer has to be waiting
        // beforehand.
        r.answer(Qt::Key_Return);
        leave(s);
        QCoreApplication::processEvents();
        EXPECT_FALSE(s) << "the screen stayed open";
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az OBR űrlapkód nem állapítható meg:"_s);
        EXPECT_TRUE(
            r.shown().at(0).lines.value(1).contains(u"mikrogazdálkodói eredménykimutatás"_s))
            << r.shown().at(0).lines.value(1).toStdString();
        // The rest of the closing went through; the codes stay as they were.
        EXPECT_EQ(obradat(u"a001"_s).toString(), QString());
        EXPECT_EQ(obradat(u"a002"_s).toString(), QString());
        EXPECT_EQ(obradat(u"a171"_s).toString(), u"- 2023.12.31"_s);
        EXPECT_FALSE(pageDone("U05"));
        EXPECT_FALSE(state().menutilt);
    }
    // Mended on page 5, the flag goes and the closing settles the codes.
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(5);
    // Entry 2 is the total-cost income statement, which does fit an annual report. The closing can
    // then derive M_51 and Ek_59, and the register's emod16 turns from "M" into "O" while beszmod
    // stays "2".
    choose(s, u"l23"_s, 2);
    EXPECT_FALSE(s->flagged(5));
    EXPECT_FALSE(s->captionBold(5));
    s->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(s);
    EXPECT_TRUE(r.shown().empty()) << firstLines(r).join(u'|').toStdString();
    EXPECT_EQ(obradat(u"a001"_s).toString(), u"M_51"_s);
    EXPECT_EQ(obradat(u"a002"_s).toString(), u"Ek_59"_s);
    EXPECT_EQ(cegField(u"001"_s, u"emod16"_s).toString(), u"O"_s);
    EXPECT_EQ(cegField(u"001"_s, u"beszmod"_s).toString(), u"2"_s);
}

TEST_F(CoverSheet, AClosingThatFailsHalfWayChangesNothing)
{
    open();
    // Each round makes the closing fail at another of the tables it writes, so that a failure
    // after earlier writes has to undo those as well.
    for (const char* failAt : {"obradat", "bemutat", "kesz", "ceg"}) {
        SCOPED_TRACE(failAt);
        DialogResponder r;
        QPointer<k00obr> s = k00obr::run();
        ASSERT_TRUE(s);
        // What the closing would store: the income statement by function (its code and the
        // register's version), page 1 done, the period in the chapter-1 record.
        choose(s, u"l23"_s, 1);
        // Page 1 still has blank required fields, so Command1 asks whether to go on, and "Igen"
        // marks the page done.
        r.click(u"Igen"_s);
        click(s, u"Command1"_s);
        ASSERT_TRUE(s->k(1));
        // Taken after the edits and before the closing. The edits themselves are to survive a
        // failed closing; only what the closing would add must be missing afterwards.
        const QStringList before = screenDump(s);
        // The hook is called with a table's name during the closing, and throwing from it stands
        // for a disk error at that table. It refers to the loop variable, which is fine as the
        // screen is gone before the round ends.
        s->logic().setClosingHook([&](const QString& table) {
            if (table == QLatin1String(failAt))
                throw tbl::Error(tbl::Error::Kind::Io, u"disk full"_s);
        });
        r.answer(Qt::Key_Return);
        s->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(s) << "a failed closing still lets the user out";
        // The last dialog is taken, because the question about page 1 is in the same list before
        // it.
        EXPECT_EQ(r.shown().back().lines.value(0), shell::kOpenFailed);
        // Joined into one text so that a failure prints the differing rows in full.
        EXPECT_EQ(storedDump().join(u'\n').toStdString(), before.join(u'\n').toStdString());
    }
    // Without the failure the same closing stores all of it.
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    choose(s, u"l23"_s, 1);
    const QStringList before = screenDump(s);
    s->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(s);
    // Counterpart of the loop: it proves that the dumps do notice a successful closing, without
    // which the equality above would say little. With income statement entry 1 the code is Ek_41
    // instead of the Ek_38 that the untouched client gets.
    EXPECT_NE(storedDump().join(u'\n').toStdString(), before.join(u'\n').toStdString());
    EXPECT_EQ(obradat(u"a002"_s).toString(), u"Ek_41"_s);
    EXPECT_EQ(cegField(u"001"_s, u"emod16"_s).toString(), u"F"_s);
}

TEST_F(CoverSheet, TheSignatoryCountEnablesPagesAndClearsSignatoriesAbove)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->pageEnabled(2));
    // The number in a signatory field is one higher than the signatory's: a1402.. is the first,
    // a1403.. the second, a1407.. the sixth. A count of 7 therefore shows a1407.., and a count of
    // 4, which ends at a1405.., clears it.
    choose(s, u"l1401"_s, 7);
    EXPECT_TRUE(s->pageEnabled(2));
    EXPECT_TRUE(s->pageEnabled(3));
    EXPECT_FALSE(s->pageEnabled(4));
    EXPECT_EQ(rec(s, u"a1401"_s), u"7 fő együttesen"_s);
    // A shown signatory without a country is domestic.
    EXPECT_EQ(rec(s, u"a140705"_s), u"Magyarország"_s);
    EXPECT_FALSE(w<QWidget>(s, u"a140705"_s)->isEnabled());
    type(s, u"a140702"_s, u"Kovacs"_s);
    EXPECT_EQ(rec(s, u"a140702"_s), u"Kovacs"_s);
    // Lowering the count empties the name and the country of the signatories above it, so nobody
    // beyond the count stays in the record unseen.
    choose(s, u"l1401"_s, 4);
    EXPECT_FALSE(s->pageEnabled(3));
    EXPECT_EQ(rec(s, u"a140702"_s), QString());
    EXPECT_EQ(rec(s, u"a140705"_s), QString());
    EXPECT_EQ(s->logic().record().number(u"l140700"_s), 1); // the kind stays

    // Paging skips the disabled pages: 1 -> 2 -> 5.
    r.click(u"Igen"_s); // page 1 has blank required fields: go on
    click(s, u"Command1"_s);
    EXPECT_EQ(s->aktlap(), 2);
    EXPECT_TRUE(s->k(1));
    // Command2 moves on without marking the page done and asks nothing, unlike Command1. Pages 3
    // and 4 are disabled by the count of 4, so page 5 comes next.
    click(s, u"Command2"_s);
    EXPECT_EQ(s->aktlap(), 5);
    EXPECT_FALSE(s->k(2));
    EXPECT_EQ(s->focusWidget(), w<QWidget>(s, u"a15"_s));
}

TEST_F(CoverSheet, APageWithFaultsAsksBeforeItIsDone)
{
    // Only the eighth digit differs from the fixture's number: 6 there, 8 here.
    open({{u"adoszam"_s, u"12345678112"_s}}); // a wrong check digit in the register
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    // The wrong number alone does not flag the page at opening. The flag comes with the check that
    // Command1 runs.
    EXPECT_EQ(tab(s, 1), u"1.oldal"_s);
    r.click(u"Nem"_s);
    click(s, u"Command1"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az oldal hiányosan/hibásan van kitöltve"_s);
    EXPECT_EQ(s->aktlap(), 1);
    EXPECT_EQ(tab(s, 1), u"!  1.oldal"_s);
    EXPECT_FALSE(s->k(1));
    // A field can have two marks, pa010 for a blank value and p2a010 for a wrong one. A filled but
    // wrong tax number must show only the second.
    EXPECT_TRUE(marked(s, u"p2a010"_s));   // "Hibás adószám!"
    EXPECT_FALSE(marked(s, u"pa010"_s));   // it is not blank
    EXPECT_TRUE(marked(s, u"pa140202"_s)); // the first signatory's family name
    EXPECT_FALSE(marked(s, u"pa076"_s));   // the building is never required
    EXPECT_TRUE(marked(s, u"pa050"_s));    // the founding date
    // The faults are still there, but "Igen" accepts them: the page counts as done, its caption
    // changes to the done form, and paging goes to page 5 because one signatory leaves pages 2 to
    // 4 disabled.
    r.click(u"Igen"_s);
    click(s, u"Command1"_s);
    EXPECT_EQ(s->aktlap(), 5);
    EXPECT_TRUE(s->k(1));
    EXPECT_EQ(tab(s, 1), u"1.o K"_s);
}

TEST_F(CoverSheet, AForeignAddressNeedsNoStreetType)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    // Calls the page's check directly, which refreshes the marks without going through the
    // question of Command1. It has to be called again after a change for these marks to follow.
    s->ellOldal(1, false);
    EXPECT_TRUE(marked(s, u"pa140209"_s));
    // Entry 2 is the foreign address: the preset country is emptied and its box opened, and the
    // country becomes required in place of the street type. Going back to entry 1 fills in
    // Magyarország and locks the box again.
    choose(s, u"l140200"_s, 2);
    EXPECT_EQ(rec(s, u"a140205"_s), QString());
    EXPECT_TRUE(w<QWidget>(s, u"a140205"_s)->isEnabled());
    s->ellOldal(1, false);
    EXPECT_FALSE(marked(s, u"pa140209"_s));
    EXPECT_TRUE(marked(s, u"pa140205"_s)); // but the country is required
    choose(s, u"l140200"_s, 1);
    EXPECT_EQ(rec(s, u"a140205"_s), u"Magyarország"_s);
    EXPECT_FALSE(w<QWidget>(s, u"a140205"_s)->isEnabled());
}

TEST_F(CoverSheet, TheSenderWithTheFirstSignatorysTaxIdMustSaySo)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    type(s, u"a140215"_s, u"8412345678"_s);
    // Entry 1 is a sender given with data of their own, as opposed to entry 3, which takes over
    // the first signatory. Only for such a sender is an equal tax number a contradiction.
    choose(s, u"l35201"_s, 1);
    EXPECT_EQ(rec(s, u"a35206"_s), u"Magyarország"_s);
    // The comparison runs when the tax number is entered, so the message appears within type() and
    // needs its answer in advance.
    r.answer(Qt::Key_Return);
    type(s, u"a35216"_s, u"8412345678"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown().at(0).lines.value(0).startsWith(u"Megegyezik"_s));
    s->setAktlap(6);
    // Restarts the count, so that the two dialogs below are those of Command1 alone.
    r.clearShown();
    // Answers are used in the order queued: Return for the message about the sender's kind, then
    // "Igen" for the question about the faulty page.
    r.answer(Qt::Key_Return).click(u"Igen"_s);
    click(s, u"Command1"_s);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown().at(0).lines.value(2),
              u"Javítsa a beszámolót beküldő személy típusát a 6. oldalon!"_s);
    EXPECT_EQ(r.shown().at(1).lines.value(0), u"Az oldal hiányosan/hibásan van kitöltve"_s);
    EXPECT_TRUE(marked(s, u"pl35201"_s));
    EXPECT_TRUE(s->k(6)); // "Igen" still marks the page done
    EXPECT_EQ(s->aktlap(), 7);

    // Kind 3 copies the first signatory and hides the block.
    choose(s, u"l35201"_s, 3);
    EXPECT_EQ(rec(s, u"a35216"_s), u"8412345678"_s);
    EXPECT_FALSE(w<QWidget>(s, u"a35203"_s)->isVisibleTo(s));
}

TEST_F(CoverSheet, NoAuditHidesTheAuditBlocksAndBlanksTheAuditor)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(8);
    choose(s, u"l381"_s, 1);
    choose(s, u"l383201"_s, 1);
    type(s, u"a383203"_s, u"Nagy"_s);
    // The clause decides both the logical field and the need for a number: entry 2 leaves a382
    // false and requires a384, entry 3 sets a382 and requires nothing in a384.
    choose(s, u"l3822"_s, 2);
    EXPECT_FALSE(s->logic().record().logical(u"a382"_s));
    s->ellOldal(8, false);
    EXPECT_TRUE(marked(s, u"pa384"_s)); // clause 2 needs the registration number
    choose(s, u"l3822"_s, 3);
    EXPECT_TRUE(s->logic().record().logical(u"a382"_s));
    s->ellOldal(8, false);
    EXPECT_FALSE(marked(s, u"pa384"_s));

    // Dropping the audit resets its details instead of only hiding them: the name is emptied, the
    // clause falls back to entry 1 with the text " -", and the country is left at its domestic
    // value.
    choose(s, u"l381"_s, 2);
    EXPECT_EQ(rec(s, u"a383203"_s), QString());
    EXPECT_EQ(rec(s, u"a383206"_s), u"Magyarország"_s);
    EXPECT_EQ(rec(s, u"a3822"_s), u" -"_s);
    EXPECT_EQ(s->logic().record().number(u"l3822"_s), 1);
    EXPECT_TRUE(s->logic().record().logical(u"a382"_s));
    // isVisibleTo also counts hidden parents. Page 8 is still the current page here, so a false
    // result comes from the audit rule and not from the tab.
    for (const char* hidden : {"l383101", "l383201", "a384", "l3822", "a383203"})
        EXPECT_FALSE(w<QWidget>(s, QString::fromLatin1(hidden))->isVisibleTo(s)) << hidden;
    s->ellOldal(8, false);
    EXPECT_FALSE(s->flagged(8) && marked(s, u"pl3822"_s));
}

TEST_F(CoverSheet, ExitWithAnAcceptanceDateSetsThePrintDate)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(5);
    // The acceptance date of page 5 is copied into a4003 as soon as it is entered, and the exit
    // button then passes the same day on to the run state as the print date.
    type(s, u"a28"_s, u"2024.05.10"_s);
    EXPECT_EQ(s->logic().record().date(u"a4003"_s), QDate(2024, 5, 10));
    click(s, u"ki"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s);
    EXPECT_EQ(state().nydat, QDate(2024, 5, 10));
}

TEST_F(CoverSheet, TheLastPageOpensTheIncomeStatementScreen)
{
    open();
    int opened = 0;
    // A counter takes the place of the income-statement screen, so the test sees that it is opened
    // exactly once without needing the screen itself.
    menu::registerScreen(u"keredmk"_s, [&] { ++opened; });
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    // On the last page there is nothing further to skip to, so the second button turns into a step
    // back. On page 8 it has its usual caption again.
    EXPECT_EQ(w<QPushButton>(s, u"Command2"_s)->text(), u"Visszalép"_s);
    click(s, u"Command2"_s);
    EXPECT_EQ(s->aktlap(), 8);
    EXPECT_FALSE(s->k(9));
    EXPECT_EQ(w<QPushButton>(s, u"Command2"_s)->text(), u"Nincs kész / Lapoz"_s);
    s->setAktlap(9);
    r.click(u"Igen"_s); // the sender's town is blank: go on anyway
    // On page 9 this button finishes the sheet: the screen closes, the next one opens, and the
    // stored code M_28 shows that the ordinary closing ran on the way.
    click(s, u"Command1"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rowValue(year, u"obradat"_s, u"a001"_s).toString(), u"M_28"_s);
}

TEST_F(CoverSheet, ChangedRegisterDataAreTakenOnlyWhenTheUserAgrees)
{
    open();
    {
        // The first opening copies the register into a new sheet and stores it. Without that
        // stored copy the later openings would have nothing to compare the register with.
        DialogResponder r;
        QPointer<k00obr> s = k00obr::run();
        ASSERT_TRUE(s);
        s->close();
        QCoreApplication::processEvents();
        ASSERT_FALSE(s);
    }
    setInRegister(u"varos"_s, u"Szeged"_s);
    {
        DialogResponder r;
        // The question is asked during the opening, so it has to be answered before run() is
        // called.
        r.click(u"Nem"_s);
        QPointer<k00obr> s = k00obr::run();
        ASSERT_TRUE(s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown().at(0).lines.value(0), u"Változtak a cég adatai a cégtörzsben."_s);
        EXPECT_EQ(rec(s, u"a072"_s), u"Budapest"_s);
        // The page-1 button takes them without asking.
        click(s, u"gceg"_s);
        // Still the one dialog from the opening: pressing the button counts as consent.
        EXPECT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(rec(s, u"a072"_s), u"Szeged"_s);
        EXPECT_EQ(w<InputBox>(s, u"a072"_s)->value(), u"Szeged"_s);
        s->close();
        QCoreApplication::processEvents();
    }
    // A new tax number is another company: copied without a question.
    setInRegister(u"adoszam"_s, u"10000001112"_s);
    setInRegister(u"vnev"_s, u"Más Kft"_s);
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(rec(s, u"a010"_s), u"10000001-1-12"_s);
    EXPECT_EQ(rec(s, u"a030"_s), u"Más Kft"_s);
}

TEST_F(CoverSheet, TheRegulationSteersPageFive)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(5);
    choose(s, u"l17"_s, 3); // liquidation
    // One reference serves for the whole test, since the screen keeps working on the same record
    // and later choices show through it.
    CoverRecord& rec3 = s->logic().record();
    // Regulation 3 fixes the rest of the page: report 13 with its text, layout 3, no version and
    // no income statement. Because these controls are locked or hidden, the page check below must
    // not ask for them.
    EXPECT_EQ(rec3.number(u"l19"_s), 13);
    EXPECT_EQ(rec3.text(u"a20"_s), u"Felszámolási zárómérleg"_s);
    EXPECT_EQ(rec3.number(u"l21"_s), 3);
    EXPECT_EQ(rec3.number(u"l22"_s), 0);
    EXPECT_EQ(rec3.number(u"l23"_s), 0);
    EXPECT_EQ(rec3.text(u"a31"_s), u"Nem"_s);
    EXPECT_FALSE(w<QWidget>(s, u"l19"_s)->isEnabled());
    EXPECT_FALSE(w<QWidget>(s, u"l23"_s)->isVisibleTo(s));
    s->ellOldal(5, false);
    EXPECT_FALSE(marked(s, u"pl19"_s));
    EXPECT_FALSE(marked(s, u"pl20"_s));

    // Going back to the accounting act does not leave the liquidation values behind but sets the
    // page from the register again: kind "1" gives entry 2 in l20, and version "A" returns to a22.
    choose(s, u"l17"_s, 1);
    EXPECT_EQ(rec3.number(u"l19"_s), 1);
    EXPECT_EQ(rec3.number(u"l20"_s), 2); // the register's report kind "1"
    EXPECT_EQ(rec3.text(u"a22"_s), u"A"_s);
    EXPECT_TRUE(w<QWidget>(s, u"l22"_s)->isVisibleTo(s));
    // The micro layout under the accounting act switches to the micro decree.
    r.answer(Qt::Key_Return);
    // The message is not a refusal: after it the screen switches l17 to 2 by itself, brings in the
    // micro income statement as entry 3 and hides the version list.
    choose(s, u"l21"_s, 2);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0),
              u"Mikrogazdálkodói beszámolóhoz a 17.pontban ki kell választani a jogszabályt!"_s);
    EXPECT_EQ(rec3.number(u"l17"_s), 2);
    EXPECT_EQ(rec3.text(u"a17"_s), filing::microDecree());
    EXPECT_EQ(rec3.number(u"l23"_s), 3);
    EXPECT_FALSE(w<QWidget>(s, u"l22"_s)->isVisibleTo(s));
    EXPECT_TRUE(w<QWidget>(s, u"l19"_s)->isEnabled());

    // An acceptance date before the period end is marked; the same day is not.
    const QDate end = rec3.date(u"a16"_s);
    ASSERT_TRUE(end.isValid());
    type(s, u"a28"_s, end.addDays(-1).toString(u"yyyy.MM.dd"_s));
    EXPECT_TRUE(marked(s, u"pa28"_s));
    type(s, u"a28"_s, end.toString(u"yyyy.MM.dd"_s));
    EXPECT_FALSE(marked(s, u"pa28"_s));
}

TEST_F(CoverSheet, CopiedBlocksAreRefreshedFromTheirSourcesOnClosing)
{
    open();
    QPointer<k00obr> s;
    {
        DialogResponder r;
        s = k00obr::run();
        ASSERT_TRUE(s);
        type(s, u"a140202"_s, u"Kiss"_s);
        type(s, u"a140215"_s, u"8400000001"_s);
        // Builds a chain of copies: the bookkeeper organisation takes the sender organisation,
        // which takes the company, and the bookkeeper person takes the sender person, who takes
        // the first signatory.
        choose(s, u"l35101"_s, 4); // the reporting company
        EXPECT_EQ(rec(s, u"a35102"_s), u"Teszt Kft"_s);
        EXPECT_EQ(rec(s, u"a35113"_s), u"12345676-1-12"_s);
        choose(s, u"l37101"_s, 5); // the sender organisation
        choose(s, u"l35201"_s, 3); // the first signatory
        choose(s, u"l37201"_s, 4); // the sender person
        EXPECT_EQ(rec(s, u"a37203"_s), u"Kiss"_s);
        // A later change of the first signatory reaches the sender and the bookkeeper.
        type(s, u"a140202"_s, u"Nagy"_s);
        // While the screen is open a copy stays as it was taken. The new name reaches it only at
        // closing.
        EXPECT_EQ(rec(s, u"a35203"_s), u"Kiss"_s);
        s->close();
        QCoreApplication::processEvents();
        ASSERT_FALSE(s);
    }
    EXPECT_EQ(obradat(u"a35203"_s).toString(), u"Nagy"_s);
    EXPECT_EQ(obradat(u"a35216"_s).toString(), u"8400000001"_s);
    // The name travels two steps, from signatory to sender to bookkeeper. The sender must be
    // refreshed before the bookkeeper, or "Kiss" would still be copied here.
    EXPECT_EQ(obradat(u"a37203"_s).toString(), u"Nagy"_s);
    EXPECT_EQ(obradat(u"a37102"_s).toString(), u"Teszt Kft"_s);
    EXPECT_EQ(obradat(u"a37105"_s).toString(), u"Budapest"_s);
}

TEST_F(CoverSheet, TheBookkeepersNameIsThePreparerUnlessItDoesNotFit)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(7);
    choose(s, u"l37201"_s, 1);
    type(s, u"a37216"_s, u"123456"_s);
    type(s, u"a37203"_s, u"Szabo"_s);
    type(s, u"a37204"_s, u"Anna"_s);
    // The preparer's name is the filled name parts joined with a space, and the preparer's number
    // follows the bookkeeper's registration number.
    EXPECT_EQ(rec(s, u"sznev"_s), u"Szabo Anna"_s);
    EXPECT_EQ(rec(s, u"szreg"_s), u"123456"_s);
    // Changing the kind keeps the registration number.
    choose(s, u"l37201"_s, 2);
    // A new kind empties the name but leaves the number, so the name has to be typed again below.
    EXPECT_EQ(rec(s, u"a37216"_s), u"123456"_s);
    EXPECT_EQ(rec(s, u"a37203"_s), QString());
    choose(s, u"l37201"_s, 1);
    // The parts joined must fit the preparer's 100 characters: nothing is cut.
    type(s, u"a37203"_s, QString(50, u'a'));
    type(s, u"a37204"_s, QString(49, u'b'));
    // 50 characters, a space and 49 more make exactly 100, the longest name that is still
    // accepted.
    const QString full = QString(50, u'a') + u' ' + QString(49, u'b');
    EXPECT_EQ(rec(s, u"sznev"_s), full);
    EXPECT_TRUE(r.shown().empty());
    r.answer(Qt::Key_Return);
    // A third part would add a space and one letter, 102 in all, so the preparer keeps the last
    // name that fitted and a message says so.
    type(s, u"a37205"_s, u"c"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown().at(0).lines.value(0).contains(u"nem fér el"_s));
    EXPECT_EQ(rec(s, u"sznev"_s), full);
    EXPECT_EQ(rec(s, u"a37205"_s), u"c"_s); // the bookkeeper keeps what was typed
}

TEST_F(CoverSheet, TheOfficeGateAloneHasAnElectronicAddress)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(6);
    EXPECT_FALSE(w<QWidget>(s, u"a3402"_s)->isVisibleTo(s));
    // Entry 2 is the only channel tried here that has an address. Changing to entry 1 must empty
    // the address as well as hide it, so that it does not remain in the record unseen.
    choose(s, u"l3401"_s, 2);
    EXPECT_TRUE(w<QWidget>(s, u"a3402"_s)->isVisibleTo(s));
    type(s, u"a3402"_s, u"KRID123"_s);
    EXPECT_EQ(rec(s, u"a3402"_s), u"KRID123"_s);
    choose(s, u"l3401"_s, 1);
    EXPECT_EQ(rec(s, u"a3402"_s), QString());
    EXPECT_EQ(rec(s, u"a3401"_s), u"Cégkapu"_s);
    EXPECT_FALSE(w<QWidget>(s, u"a3402"_s)->isVisibleTo(s));
}

TEST_F(CoverSheet, AnotherClientsSenderAndAuditAreImported)
{
    open();
    addClient(u"002"_s, u"Forrás Bt"_s);
    // The source year is made without open(), so the run state and `year` still point to client
    // 001. Its delivery channel is set to 3 just to show below that it does not come across.
    const QString source = makeYear(u"002"_s, 2023);
    setRow(source, u"obradat"_s,
           {{u"l35101"_s, 2},
            {u"a35101"_s, u"Magyarországi"_s},
            {u"a35102"_s, u"Küldő Kft"_s},
            {u"l3401"_s, 3},
            {u"l381"_s, 2},
            {u"l383101"_s, 2},
            {u"a383102"_s, u"Vizsgáló Kft"_s}});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(6);
    auto* code = w<InputBox>(s, u"vkod6"_s);
    auto* yearBox = w<InputBox>(s, u"vev6"_s);
    EXPECT_EQ(yearBox->value(), u"2023"_s);
    // Refusals, before any file is looked at.
    const std::pair<QString, QString> refused[] = {{u"002"_s, u"2015"_s},
                                                   {QString(), u"2023"_s},
                                                   {u"001"_s, u"2023"_s},
                                                   {u"009"_s, u"2023"_s}};
    // One refusal per round, in the order of the expected list: a year before 2016, no client
    // code, the sheet's own client and year, and a client that does not exist. Each adds one
    // dialog, so the list also shows that no round asked twice.
    for (const auto& [c, y] : refused) {
        code->setValue(c);
        yearBox->setValue(y);
        r.answer(Qt::Key_Return);
        click(s, u"import6"_s);
    }
    EXPECT_EQ(firstLines(r),
              (QStringList{
                  u"2016 előtti évből nem lehet importálni!"_s,
                  u"Adja meg az ügyfél kódját, akitől át szeretné venni ezeket az adatokat!"_s,
                  u"Adjon meg másik ügyfelet vagy évet, saját magától nem lehet adatot átvenni!"_s,
                  u"Az átveendő ügyfél adatai nem léteznek!"_s}));
    EXPECT_EQ(rec(s, u"a35102"_s), QString());
    r.clearShown();
    code->setValue(u"002"_s);
    yearBox->setValue(u"2023"_s);
    EXPECT_EQ(w<InputBox>(s, u"vkod8"_s)->value(), u"002"_s); // the pages share the code
    click(s, u"import6"_s);
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(rec(s, u"a35102"_s), u"Küldő Kft"_s);
    EXPECT_EQ(s->logic().record().number(u"l3401"_s), 1); // the channel is not copied
    EXPECT_TRUE(w<QWidget>(s, u"a35102"_s)->isVisibleTo(s));
    s->setAktlap(8);
    click(s, u"import8"_s);
    EXPECT_EQ(s->logic().record().number(u"l381"_s), 2);
    EXPECT_EQ(rec(s, u"a383102"_s), u"Vizsgáló Kft"_s);
    // The auditor is copied into the record with everything else, and it is the copied "no audit"
    // choice that keeps the box hidden.
    EXPECT_FALSE(w<QWidget>(s, u"a383102"_s)->isVisibleTo(s)); // no audit: hidden whole
    EXPECT_TRUE(s->logic().record().logical(u"a382"_s));
}

TEST_F(CoverSheet, AnotherClientsCoverSheetThatCannotGiveAFieldAsItIsGivesNothing)
{
    struct Case
    {
        int page;
        // Changes the source's database file in place and reports whether that worked, so a case
        // whose damage did not happen stops the test instead of passing by accident.
        std::function<bool(const QString&)> damage;
        const char16_t* fault; ///< none: the page's fields are all there, and are taken
    };
    // The first three cases cover a column that is missing, one of another type, and a number
    // column holding text. The last drops only columns that no import reads, and must go through
    // without a message.
    const Case cases[] = {
        {6, [](const QString& p) { return relayout::dropField(p, u"obradat"_s, u"a35102"_s); },
         u"obradat.a35102 hiányzik"},
        {7, [](const QString& p) { return relayout::retypeToNumber(p, u"obradat"_s, u"a37203"_s); },
         u"obradat.a37203 más típusú"},
        {8,
         [](const QString& p) { return relayout::storeText(p, u"obradat"_s, u"l381"_s, u"Nem"_s); },
         u"obradat.l381: 1 sor értéke nem szám"},
        // An older build's record without the delivery channel, which no page takes.
        {6,
         [](const QString& p) {
             for (const char* f : {"l3401", "a3401", "a3402", "a370"})
                 if (!relayout::dropField(p, u"obradat"_s, QString::fromLatin1(f)))
                     return false;
             return true;
         },
         nullptr},
    };
    open();
    addClient(u"002"_s, u"Forrás Bt"_s);
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    w<InputBox>(s, u"vkod6"_s)->setValue(u"002"_s);
    for (const Case& c : cases) {
        // The source is made anew in each round, so the damage does not add up: the last case
        // needs the column a35102 that the first one dropped.
        const QString source = makeYear(u"002"_s, 2023);
        setRow(source, u"obradat"_s,
               {{u"l35101"_s, 2},
                {u"a35102"_s, u"Küldő Kft"_s},
                {u"a35103"_s, u"Magyarország"_s},
                {u"l37201"_s, 1},
                {u"a37203"_s, u"Könyves"_s},
                {u"l381"_s, 2}});
        ASSERT_TRUE(c.damage(clientDatabasePath(source))) << c.page;
        // Taken just before the import, so the comparison covers the import alone and a refused
        // one must leave every table of the screen as it was.
        const QStringList before = screenDump(s);
        s->setAktlap(c.page);
        r.clearShown();
        r.answer(Qt::Key_Return);
        click(s, u"import%1"_s.arg(c.page));
        if (!c.fault) {
            EXPECT_TRUE(r.shown().empty()) << firstLines(r).join(u'|').toStdString();
            EXPECT_EQ(rec(s, u"a35102"_s), u"Küldő Kft"_s);
            continue;
        }
        ASSERT_EQ(r.shown().size(), 1u) << c.page;
        // All the lines are compared: the general message, the exact field with its fault, and the
        // statement that nothing was taken over.
        EXPECT_EQ(r.shown().at(0).lines,
                  (QStringList{QString::fromUtf16(kSourceFaulty), QString::fromUtf16(c.fault),
                               u"Az átvétel sikertelen!"_s}))
            << c.page;
        // Not a page of two clients: nothing of the source is taken.
        EXPECT_EQ(screenDump(s), before) << c.page;
    }
}

TEST_F(CoverSheet, TheSendersDateMayNotPrecedeTheAcceptance)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(5);
    type(s, u"a28"_s, u"2024.05.10"_s);
    s->setAktlap(9);
    EXPECT_EQ(w<DateBox>(s, u"a4003"_s)->date(), QDate(2024, 5, 10));
    // The date on page 9 follows page 5 and is locked, so it can be changed in one place only. The
    // sender's own date below may equal it, but not come before it.
    EXPECT_FALSE(w<QWidget>(s, u"a4003"_s)->isEnabled());
    type(s, u"a4103"_s, u"2024.05.09"_s);
    EXPECT_TRUE(marked(s, u"pa4103"_s));
    type(s, u"a4103"_s, u"2024.05.10"_s);
    EXPECT_FALSE(marked(s, u"pa4103"_s));
    // The box is ticked on a new sheet, so one click clears it, and a cleared box is marked.
    w<QCheckBox>(s, u"a4104"_s)->click();
    EXPECT_FALSE(s->logic().record().logical(u"a4104"_s));
    EXPECT_TRUE(marked(s, u"pa4104"_s));
}

TEST_F(CoverSheet, TheBookkeepingProgramGivesSignatorySenderBookkeeperAndAudit)
{
    // These three fields tie the client to the bookkeeping program: its folder, and the code A01
    // under which the client is looked up there.
    open({{u"ktip"_s, 2}, {u"utv"_s, u"C:\\DIZORIRI\\"_s}, {u"atkod"_s, u"A01"_s}});
    registerFilingScreens();
    const QStringList names{
        u"vkod"_s,   u"vveznev"_s,  u"vutonev"_s,  u"vorszag"_s, u"vkozter"_s,  u"vadoazon2"_s,
        u"bszerv"_s, u"bcegnev"_s,  u"badoszam"_s, u"bcegj"_s,   u"bszemely"_s, u"bkmin"_s,
        u"zszerv"_s, u"zszemely"_s, u"zorszag"_s,  u"zveznev"_s, u"zregszam"_s, u"kvizsg"_s};
    // Runs parallel to `names`, one value per column in the same order, so the two lists must be
    // changed together.
    const QStringList row{
        u"A01"_s, u"Kiss"_s,      u"Éva"_s,         QString(),         u"út"_s,     u"8400000001"_s,
        u"M"_s,   u"Küldő Kft"_s, u"10000001112"_s, u"01-09-999999"_s, u"B"_s,      u"3"_s,
        u"B"_s,   u"K"_s,         u"Ausztria"_s,    u"Huber"_s,        u"654321"_s, u"N"_s};
    QList<DbfWriter::Field> fields;
    for (const QString& n : names)
        fields.push_back({n, 'C', 30});
    DbfWriter dbf(DbfWriter::Layout::Windows, fields);
    QList<QByteArray> cells;
    // The table holds bytes in code page 1250, so the accented letters of "Éva" and "Küldő" must
    // be converted before they are written.
    for (const QString& v : row)
        cells << text::toCodePage(v, text::CodePage::Cp1250);
    dbf.addRecord(cells);
    QDir().mkpath(driveC() + u"DIZORIRI"_s);
    ASSERT_TRUE(dbf.write(driveC() + u"DIZORIRI/cegek.dbf"_s));

    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    s->setAktlap(8);
    // An audit with an auditor is set up first, so that the "N" in the imported row has something
    // to switch off.
    choose(s, u"l381"_s, 1);
    choose(s, u"l383201"_s, 1);
    s->setAktlap(1);
    r.answer(Qt::Key_Return);
    click(s, u"gkonyvelo"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az adatok átvétele megtörtént."_s);
    CoverRecord& c = s->logic().record();
    EXPECT_EQ(c.text(u"a140202"_s), u"Kiss"_s);
    EXPECT_EQ(c.text(u"a140203"_s), u"Éva"_s);
    EXPECT_EQ(c.text(u"a140205"_s), u"Magyarország"_s); // an empty country is domestic
    EXPECT_EQ(c.text(u"a140215"_s), u"8400000001"_s);
    EXPECT_EQ(w<InputBox>(s, u"a140202"_s)->value(), u"Kiss"_s);
    // The letters of the imported row become list entries: "M" for the sender organisation gives
    // 2, "B" for the sender person 3, and for the bookkeeper "B" gives 4 and "K" gives 2. The
    // plain tax number 10000001112 is grouped as on the company's own data.
    EXPECT_EQ(c.number(u"l35101"_s), 2);
    EXPECT_EQ(c.text(u"a35102"_s), u"Küldő Kft"_s);
    EXPECT_EQ(c.text(u"a35103"_s), u"Magyarország"_s);
    EXPECT_EQ(c.text(u"a35113"_s), u"10000001-1-12"_s);
    EXPECT_EQ(c.text(u"a35116"_s), u"01-09-999999"_s);
    EXPECT_EQ(c.number(u"l35201"_s), 3);
    EXPECT_EQ(c.text(u"a35217"_s), u"Munkaviszonyban álló jogtanácsos"_s);
    EXPECT_EQ(c.number(u"l37101"_s), 4);
    EXPECT_EQ(c.text(u"a37101"_s), u"Beszámolást teljesítő szervezettel megegyező"_s);
    EXPECT_EQ(c.number(u"l37201"_s), 2);
    EXPECT_EQ(c.text(u"a37206"_s), u"Ausztria"_s);
    EXPECT_EQ(c.text(u"a37203"_s), u"Huber"_s);
    EXPECT_EQ(c.text(u"a37216"_s), u"654321"_s);
    // The row has no given name for the bookkeeper, so the preparer's name is the family name
    // alone, without a trailing space.
    EXPECT_EQ(c.text(u"sznev"_s), u"Huber"_s);
    EXPECT_EQ(c.text(u"szreg"_s), u"654321"_s);
    // "N": no audit; the auditor is blanked to its kind and hidden.
    EXPECT_EQ(c.number(u"l381"_s), 2);
    EXPECT_TRUE(c.logical(u"a382"_s));
    EXPECT_FALSE(w<QWidget>(s, u"l383201"_s)->isVisibleTo(s));

    // A client the bookkeeping program does not know changes nothing.
    s->close();
    QCoreApplication::processEvents();
    // Changed only while the screen is closed, so that the next opening reads the new code.
    setInRegister(u"atkod"_s, u"B02"_s);
    r.clearShown();
    s = k00obr::run();
    ASSERT_TRUE(s);
    r.answer(Qt::Key_Return);
    click(s, u"gkonyvelo"_s);
    EXPECT_EQ(firstLines(r), QStringList{u"Nincs B02 kódú ügyfél a könyvelésben!"_s});
    EXPECT_EQ(rec(s, u"a140202"_s), u"Kiss"_s);
}

TEST_F(CoverSheet, ThePreviousYearGivesSignatoriesUpToItsCountAndMovesTheEmployees)
{
    open();
    registerFilingScreens();
    const QString previous = makeYear(u"001"_s, 2022);
    setRow(previous, u"obradat"_s,
           {{u"l1401"_s, 3},
            {u"a1401"_s, u"3 fő együttesen"_s},
            {u"a140202"_s, u"Első"_s},
            {u"a361"_s, u"12"_s},
            {u"a362"_s, u"10"_s},
            {u"l37201"_s, 1},
            {u"a37203"_s, u"Könyves"_s},
            {u"a37216"_s, u"111111"_s},
            {u"a3902"_s, u"www"_s}});
    setRow(previous, u"obradat2"_s,
           {{u"a140302"_s, u"Második"_s},
            {u"a140305"_s, u"Magyarország"_s},
            {u"a140402"_s, u"Harmadik"_s},
            {u"a140502"_s, u"Negyedik"_s}});
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    type(s, u"a140215"_s, u"8400000009"_s); // not copied over: signatory 1 gets last year's
    s->setAktlap(7);
    // This year's own figure, which the import must not overwrite.
    type(s, u"a361"_s, u"15"_s);
    s->setAktlap(1);
    click(s, u"gelozo"_s);
    EXPECT_TRUE(r.shown().empty()) << firstLines(r).join(u'|').toStdString();
    CoverRecord& c = s->logic().record();
    EXPECT_EQ(c.number(u"l1401"_s), 3);
    EXPECT_TRUE(s->pageEnabled(2));
    EXPECT_EQ(c.text(u"a140202"_s), u"Első"_s);
    EXPECT_EQ(c.text(u"a140215"_s), QString());
    EXPECT_EQ(c.text(u"a140302"_s), u"Második"_s);
    EXPECT_EQ(c.text(u"a140402"_s), u"Harmadik"_s);
    EXPECT_EQ(c.text(u"a140502"_s), QString());         // above the count
    EXPECT_EQ(c.text(u"a140405"_s), u"Magyarország"_s); // shown without a country: domestic
    EXPECT_EQ(c.text(u"a361"_s), u"15"_s);
    // Last year's figures move down one place: its 12 goes from a361 to a362 and its 10 from a362
    // to a363, while the typed 15 stays in a361.
    EXPECT_EQ(c.text(u"a362"_s), u"12"_s);
    EXPECT_EQ(c.text(u"a363"_s), u"10"_s);
    EXPECT_EQ(c.text(u"a37203"_s), u"Könyves"_s);
    EXPECT_EQ(c.text(u"sznev"_s), u"Könyves"_s);
    EXPECT_EQ(c.text(u"a3902"_s), u"www"_s);
}

TEST_F(CoverSheet, ATextWiderThanItsFieldIsRefusedNotCut)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    type(s, u"a140202"_s, u"Kiss"_s);
    r.answer(Qt::Key_Return);
    // An import or rule that brings 51 characters into a 50-character name.
    const bool stored = s->logic().change([](CoverRecord& c) {
        c.set(u"a140203"_s, u"Anna"_s);
        c.set(u"a140202"_s, QString(51, u'x'));
    });
    EXPECT_FALSE(stored);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.shown().at(0).lines.value(0).contains(u"legfeljebb 50 karakter"_s));
    // The whole change is undone: the name stays, the given name was not written either.
    EXPECT_EQ(rec(s, u"a140202"_s), u"Kiss"_s);
    EXPECT_EQ(rec(s, u"a140203"_s), QString());
}

TEST_F(CoverSheet, TheCoverSheetIsDoneWhenEveryEnabledPageIs)
{
    open();
    int opened = 0;
    menu::registerScreen(u"keredmk"_s, [&] { ++opened; });
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    // One signatory: pages 2-4 stay disabled and are never visited.
    QList<int> visited;
    // One answer for each of the six pages that will be visited, as "Igen" lets a page with blank
    // fields count as done.
    for (int i = 0; i < 6; ++i)
        r.click(u"Igen"_s);
    // Ends when the screen closes and the QPointer turns null. The limit of ten stops the loop
    // should a page fail to move on.
    while (s && visited.size() < 10) {
        visited << s->aktlap();
        click(s, u"Command1"_s);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(visited, (QList<int>{1, 5, 6, 7, 8, 9}));
    ASSERT_FALSE(s);
    EXPECT_EQ(opened, 1);
    // U00 stands for the whole sheet. It is set although pages 2 to 4 are not done, because
    // disabled pages do not count.
    for (const char* lap : {"U01", "U05", "U06", "U07", "U08", "U09", "U00"})
        EXPECT_TRUE(pageDone(lap)) << lap;
    for (const char* lap : {"U02", "U03", "U04"})
        EXPECT_FALSE(pageDone(lap)) << lap;
}

TEST_F(CoverSheet, TheFullCheckFlagsEveryFaultyPageAndLeavingClearsTheFlag)
{
    open();
    DialogResponder r;
    QPointer<k00obr> s = k00obr::run();
    ASSERT_TRUE(s);
    // Two signatories enable page 2 but not page 3, so the check has one page to flag and one to
    // pass over.
    choose(s, u"l1401"_s, 2);
    click(s, u"ellenorzes"_s);
    // A new cover sheet: the first signatory, signatory 2, the acceptance date, the sender
    // kind, the employee counts and the auditor kind are missing.
    for (int n : {1, 2, 5, 6, 7, 8})
        EXPECT_TRUE(s->flagged(n)) << n;
    EXPECT_FALSE(s->flagged(3)); // disabled: nothing on it is looked at
    EXPECT_EQ(tab(s, 2), u"!  2.oldal"_s);
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(1), QColor(Qt::red));
    // Page 2 done and left: page 1 is done too; the flag caption goes when a page is left.
    s->setAktlap(2);
    r.click(u"Igen"_s);
    click(s, u"Command1"_s);
    EXPECT_EQ(s->aktlap(), 5);
    EXPECT_TRUE(s->k(2));
    EXPECT_TRUE(s->k(1));
    EXPECT_EQ(tab(s, 2), u"2.o K"_s);
    s->setAktlap(6);
    // Leaving page 6 removes its flag although nothing on it was filled in: the flag reports the
    // last check and is not kept up to date.
    s->setAktlap(7);
    EXPECT_FALSE(s->flagged(6));
    EXPECT_EQ(tab(s, 6), u"6. oldal"_s);
}

} // namespace
