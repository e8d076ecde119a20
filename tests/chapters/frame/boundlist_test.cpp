// The page kit's bound list, block and amount box on a chapter screen of their own, opened
// for real on a created client and driven with keys and clicks: every kind of list (ledger-
// bound, a movement schedule, numbered rows, plain rows) × every way a typed cell is left.

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "ledger/boundlist.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "screenkeys.h"
#include "shell/uzen.h"
#include "testchapter_fixture.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;
using chapters::BoundListWidget;
using chapters::ListRows;
using tbl::Decimal;
using tbl::OpenMode;

namespace {

const QString kBindQuestion =
    u"Szeretné a második oszlopba beírni ennek a számlának az egyenlegét?"_s;
const QString kDropQuestion = u"Az adatok automatikus (F1-mal beállított) átvételét törli?"_s;
const QString kCheck = u"Az oldal ellenőrzése:"_s;

ledger::BoundList revenue()
{
    return ledger::BoundList{u"tevbev"_s, u"83"_s, u"K"_s};
}

/// A list whose rows come with their own first row, as the informative screen's staff figures.
ledger::BoundList contributions()
{
    ledger::BoundList c{u"berlet2"_s, u"38"_s, u"T"_s};
    c.nameField = u"megn"_s;
    return c;
}

ledger::BoundList gross()
{
    ledger::BoundList s{u"befmozg"_s, u"I"_s, u"T"_s};
    s.nameField = u"eszkoz"_s;
    s.nameWidth = 40;
    s.columns = {{u"bnyit"_s, u"01"_s, u"N"_s, u"T"_s},
                 {u"bnov"_s, u"02"_s, u"F"_s, u"T"_s},
                 {u"bcsok"_s, u"03"_s, u"F"_s, u"K"_s}};
    s.movement = true;
    s.shared = true;
    return s;
}

/// The financial assets' schedule: no fourth movement, the parts where the notes have them.
ledger::BoundList financial()
{
    ledger::BoundList s = gross();
    s.prefix = u"B"_s;
    return s;
}

/// Subordinated assets: one amount bound to an account's closing balance.
ledger::BoundList subordinate()
{
    ledger::BoundList s{u"heszkoz"_s, u"15"_s, u"E"_s};
    s.nameField = u"nev"_s;
    s.nameWidth = 60;
    s.columns = {{u"osszeg"_s, u"2"_s, u"E"_s, u"T"_s}};
    return s;
}

/// A movement row of `tkod`'s letter with its closing.
tbl::Fields movementRow(const QString& tkod, const QString& name, int bnyit, int bnov = 0)
{
    return {{u"tkod"_s, tkod},   {u"mod"_s, tkod.left(1)}, {u"eszkoz"_s, name},
            {u"bnyit"_s, bnyit}, {u"bnov"_s, bnov},        {u"bzar"_s, bnyit + bnov}};
}

GridColumn editable(const char* field, const char* caption, int width = 110)
{
    return chapters::editableColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width);
}

class KitLogic : public chapters::ScreenLogic
{
public:
    KitLogic()
        : ScreenLogic({{u"merlk"_s},
                       {u"tevbev"_s, OpenMode::Exclusive, u"tkod"_s},
                       {u"befmozg"_s, OpenMode::Exclusive, u"mod"_s},
                       {u"kovet"_s, OpenMode::Exclusive},
                       {u"mkivul"_s, OpenMode::Exclusive},
                       {u"berlet2"_s, OpenMode::Exclusive, u"tkod"_s},
                       {u"ertekp"_s, OpenMode::Exclusive},
                       {u"erth"_s, OpenMode::Exclusive},
                       {u"heszkoz"_s, OpenMode::Exclusive, u"tkod"_s},
                       {u"foksz"_s, OpenMode::Shared, u"fszam"_s}},
                      chapters::ScreenTables::Register)
    {
    }
};

class KitScreen;

/// Page 1 a ledger-bound list, 2 a movement schedule, 3 numbered rows with a derived column,
/// 4 plain rows, 5 a block and a ledger-bound amount box; 6 to 9 the lists of the balance-sheet
/// notes (a schedule without its fourth column, plain rows with their own blank test, plain
/// rows with a derived closing, a bound list asking plainly), 10 a bound list of its own first
/// row in a named block (the income notes' lists), 11 none (so that every list's page has one
/// after it); each with another box below.
class KitPage : public chapters::ScreenPage<KitScreen>
{
public:
    KitPage(KitScreen& s, int n);

    /// Page 5's own check as it is left: a message with the stored amount.
    void left() override
    {
        PageKit::left();
        if (checkOnLeaving)
            uzen2(kCheck, fields().value(u"kul"_s).toString());
    }

    BoundListWidget* list = nullptr;
    chapters::Question* kivul = nullptr;
    AmountBox* kul = nullptr;
    QWidget* hint = nullptr;
    QLineEdit* other = nullptr;
    bool checkOnLeaving = false;
};

class KitScreen : public chapters::Chapter<KitScreen, KitLogic>
{
public:
    explicit KitScreen(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition()
    {
        ChapterDef d;
        d.name = u"kitproba"_s;
        d.caption = u"Lista próba"_s;
        d.pageCount = 11;
        d.firstPage = u"Z01"_s;
        d.chapterRow = u"Z00"_s;
        d.menuTick = false;
        d.records = {u"merlk"_s};
        return d;
    }
    KitPage* kitPage(int n) const { return static_cast<KitPage*>(pageObject(n)); }

protected:
    void buildPages() override
    {
        for (int n = 1; n <= 11; ++n)
            add(new KitPage(*this, n));
    }
};

KitPage::KitPage(KitScreen& s, int n) : ScreenPage(s, n)
{
    chapters::ListTexts texts;
    switch (n) {
    case 1:
        texts.bindQuestion = kBindQuestion;
        texts.pickerStart = u"9"_s;
        texts.removeButton = u"Töröl"_s;
        texts.newRowHint = true;
        list = boundList(ListRows::bound(revenue()),
                         {editable("nev", "Megnevezés", 260), editable("osszeg", "Összeg")},
                         {u"osszeg"_s}, texts);
        break;
    case 2:
        texts.clearButton = true;
        list = boundList(ListRows::bound(gross()),
                         {editable("eszkoz", "Immateriális javak", 260), editable("bnyit", "Nyitó"),
                          editable("bnov", "Növekedés"), editable("bcsok", "Csökkenés"),
                          editable("bat", "Átsorolás"),
                          GridColumn::ofField(u"bzar"_s, u"Záró"_s, 110)},
                         {u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s, u"bzar"_s}, texts);
        break;
    case 3:
        list = boundList(ListRows::numbered(u"kovet"_s, u"tkod"_s, 5, {u"nev"_s}),
                         {editable("nev", "Követelés", 200), editable("ossz1", "Eredeti"),
                          editable("ossz2", "Előző"), editable("ossz3", "Elszámolt"),
                          editable("ossz4", "Visszaírt"),
                          GridColumn::ofField(u"ossz5"_s, u"Halmozott"_s, 110)},
                         {u"ossz1"_s, u"ossz2"_s, u"ossz3"_s, u"ossz4"_s, u"ossz5"_s});
        list->derive({u"ossz2"_s, u"ossz3"_s, u"ossz4"_s}, [](tbl::WorkArea& row) {
            row.replace(u"ossz5"_s,
                        row.number(u"ossz2"_s) + row.number(u"ossz3"_s) - row.number(u"ossz4"_s));
        });
        break;
    case 4:
        texts.removeButton = u"Töröl"_s;
        list = boundList(ListRows::plain(u"mkivul"_s, {u"nev"_s}),
                         {editable("nev", "Megnevezés", 260), editable("osszeg", "Összeg")},
                         {u"osszeg"_s}, texts);
        break;
    case 6: {
        texts.clearButton = true;
        texts.newRowHint = true;
        texts.totalWidth = 9;
        texts.hintsAboveTotals = true;
        texts.buttonsTakeTab = true;
        texts.refusalsAsNotice = true;
        std::vector<chapters::ListTotal> totals;
        for (const char* f : {"bnyit", "bnov", "bcsok", "bat", "bzar"})
            totals.emplace_back(QString::fromLatin1(f), u"total_B_%1"_s.arg(totals.size() + 1));
        list = boundList(ListRows::bound(financial()),
                         {editable("eszkoz", "Befektetett pénzügyi eszközök", 260),
                          editable("bnyit", "Nyitó"), editable("bnov", "Növekedés"),
                          editable("bcsok", "Csökkenés"), editable("bat", "Átsorolás"),
                          GridColumn::ofField(u"bzar"_s, u"Záró"_s, 110)},
                         totals, texts);
        list->grid()->setColumnHidden(4, true);
        list->totalBox(u"bat"_s)->hide();
        break;
    }
    case 7: {
        ListRows sold = ListRows::plain(u"ertekp"_s, {});
        sold.blankWhen = [](const tbl::WorkArea& r) {
            return r.text(u"nev"_s).trimmed().isEmpty() ||
                   (r.number(u"raf"_s).isZero() && r.number(u"bev"_s).isZero());
        };
        texts.clearButton = true;
        list = boundList(sold,
                         {editable("nev", "Megnevezés", 260), editable("raf", "Ráfordítás"),
                          editable("bev", "Bevétel")},
                         {{u"raf"_s, u"ertekp_1"_s}, {u"bev"_s, u"ertekp_2"_s}}, texts);
        break;
    }
    case 8:
        texts.newRowHint = true;
        list = boundList(ListRows::plain(u"erth"_s, {u"nev"_s}),
                         {editable("nev", "Megnevezés", 260), editable("nyit", "Nyitó"),
                          editable("nov", "Növekedés"), editable("csok", "Csökkenés"),
                          GridColumn::ofField(u"zar"_s, u"Záró"_s, 110)},
                         {{u"nyit"_s, u"erth_1"_s},
                          {u"nov"_s, u"erth_2"_s},
                          {u"csok"_s, u"erth_3"_s},
                          {u"zar"_s, u"erth_4"_s}},
                         texts);
        list->derive({u"nyit"_s, u"nov"_s, u"csok"_s}, [](tbl::WorkArea& row) {
            row.replace(u"zar"_s,
                        row.number(u"nyit"_s) + row.number(u"nov"_s) - row.number(u"csok"_s));
        });
        break;
    case 9:
        texts.bindQuestion = kBindQuestion;
        texts.bindAsTakeOver = false;
        texts.removeButton = u"Töröl"_s;
        texts.buttonsAboveTotals = true;
        texts.nameHint.clear();
        texts.amountHint.clear();
        texts.refusalsAsNotice = true;
        list =
            boundList(ListRows::bound(subordinate()),
                      {editable("nev", "Hátrasorolt eszközök", 260), editable("osszeg", "Összeg")},
                      {{u"osszeg"_s, u"ohossz_1"_s}}, texts);
        break;
    case 5:
        kivul = question(u"kivul"_s, u"Mérlegen kívüli egyéb tételek"_s,
                         {u"1.  nincsenek"_s, u"2.  az alábbiak"_s, u"3.  Ne szerepeljen"_s});
        block(kivul, {1, 3});
        kul = amount(u"kul"_s, u"M32001"_s);
        target()->addWidget(kul);
        hint = amountHint();
        target()->addWidget(hint);
        endBlock();
        break;
    case 10:
        // The income notes' lists and the informative screen's staff figures: no name
        // take-over, the rows' own first row, Down alone adds a row, "Töröl" beside the total
        // under the screen's name for it.
        texts.nameTakeOver = false;
        texts.enterAppends = false;
        texts.removeButton = u"Töröl"_s;
        texts.removeName = u"nyomo3"_s;
        texts.buttonsBesideTotals = true;
        block(nullptr, {}, u"sajat_blokk"_s);
        list = boundList(ListRows::bound(contributions()),
                         {editable("megn", "Bérjárulékok", 260), editable("osszeg", "Összeg")},
                         {u"osszeg"_s}, texts);
        list->setFirstRows([](tbl::WorkArea& a) {
            a.append({{u"tkod"_s, u"38005"_s}, {u"megn"_s, u"Szociális hozzájárulási adó"_s}});
        });
        endBlock();
        break;
    default:
        break;
    }
    other = new QLineEdit(widget());
    other->setObjectName(u"masik"_s);
    column()->addWidget(other);
    // Enter at the start of the first cell leaves the list for the box below, as on a page.
    if (list)
        list->list()->setMoves(kivul ? static_cast<QWidget*>(kivul->box()) : nullptr, other);
    setFirstInput(list    ? static_cast<QWidget*>(list->grid())
                  : kivul ? static_cast<QWidget*>(kivul->box())
                          : other);
}

/// The cell a test types into, and what.
struct Cell
{
    int row;
    int column;
    const char* typed;
    const char* field;
};

/// A kind's list afterwards: its rows' typed and derived fields as stored, and its totals.
struct After
{
    QStringList typed;
    QStringList derived;
    std::vector<std::pair<const char*, int>> totals;
};

/// A kind of list: its page, its table (a movement schedule's letter), its derived field.
struct Kind
{
    const char* name;
    int page;
    const char* table;
    const char* letter;
    const char* derivedField;
};

/// A kind, its rows (BoundListTest::seed), the cell typed and what the list holds then.
struct KindRow
{
    Kind kind;
    Cell cell;
    After typed;
};

const std::vector<KindRow>& kinds()
{
    // The 'T' row of the shared movement table is another schedule's: no total counts it.
    // ossz5 = ossz2 + ossz3 - ossz4: 10 + 8 - 3.
    static const std::vector<KindRow> all = {
        {{"a ledger-bound list", 1, "tevbev", nullptr, nullptr},
         {0, 1, "150", "osszeg"},
         {{u"150"_s, u"200"_s}, {}, {{"osszeg", 350}}}},
        {{"a movement schedule", 2, "befmozg", "I", "bzar"},
         {0, 2, "40", "bnov"},
         {{u"40"_s, u"0"_s},
          {u"540"_s, u"1000"_s},
          {{"bnov", 40}, {"bzar", 1540}, {"bnyit", 1500}}}},
        {{"numbered rows with a derived column", 3, "kovet", nullptr, "ossz5"},
         {0, 3, "8", "ossz3"},
         {{u"8"_s, u"0"_s}, {u"15"_s, u"0"_s}, {{"ossz3", 8}, {"ossz5", 15}, {"ossz1", 1050}}}},
        {{"plain rows", 4, "mkivul", nullptr, nullptr},
         {0, 1, "30", "osszeg"},
         {{u"30"_s, u"20"_s}, {}, {{"osszeg", 50}}}},
        // The balance-sheet notes, screens 1 and 4: the schedules' parts, the securities' and
        // the revaluation's plain rows, the subordinated assets and the keyed equity lists.
        {{"a schedule without its fourth column", 6, "befmozg", "B", "bzar"},
         {0, 3, "40", "bcsok"},
         {{u"40"_s, u"0"_s},
          {u"460"_s, u"1000"_s},
          {{"bcsok", 40}, {"bzar", 1460}, {"bnyit", 1500}}}},
        {{"plain rows with their own blank test", 7, "ertekp", nullptr, nullptr},
         {0, 2, "30", "bev"},
         {{u"30"_s, u"25"_s}, {}, {{"bev", 55}, {"raf", 10}}}},
        {{"plain rows with a derived closing", 8, "erth", nullptr, "zar"},
         {0, 2, "250", "nov"},
         {{u"250"_s, u"0"_s}, {u"700"_s, u"100"_s}, {{"nov", 250}, {"zar", 800}, {"nyit", 600}}}},
        {{"a bound list asking plainly", 9, "heszkoz", nullptr, nullptr},
         {0, 1, "70", "osszeg"},
         {{u"70"_s, u"50"_s}, {}, {{"osszeg", 120}}}},
        // Income notes screens 1 and 2, the informative screen's staff figures.
        {{"a bound list of its own first row, without name take-over", 10, "berlet2", nullptr,
          nullptr},
         {0, 1, "150", "osszeg"},
         {{u"150"_s, u"200"_s}, {}, {{"osszeg", 350}}}},
    };
    return all;
}

class BoundListTest : public ChapterTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        ChapterTest::TearDown();
    }

    /// `fn` on `table` of the client through a session of its own (no screen is open).
    void write(const QString& table, const std::function<void(tbl::WorkArea&)>& fn)
    {
        tbl::DataSession s;
        fn(s.use(s.openDatabase(clientDb(), OpenMode::Shared), table, {}, OpenMode::Exclusive));
    }
    void rows(const QString& table, const std::vector<tbl::Fields>& values)
    {
        write(table, [&](tbl::WorkArea& a) {
            a.deleteAll();
            for (const tbl::Fields& v : values)
                a.append(v);
        });
    }
    /// Account 9111, postable, with a closing credit balance of 1250.
    void postableAccount()
    {
        write(u"foksz"_s, [](tbl::WorkArea& a) {
            a.append({{u"fokszam"_s, u"9111"_s},
                      {u"foknev"_s, u"ÁRBEVÉTEL BELFÖLD"_s},
                      {u"konyvel"_s, u"1"_s},
                      {u"ikov"_s, 1250}});
        });
    }
    /// A take-over rule, on, with its sum.
    void rule(const QString& code, int sum)
    {
        write(u"at"_s, [&](tbl::WorkArea& a) {
            a.append({{u"atkod"_s, code}, {u"te"_s, u"E"_s}, {u"osszeg"_s, sum}, {u"ath"_s, true}});
        });
    }
    bool ruleOn(const QString& code)
    {
        tbl::Cursor c = select(u"SELECT ath FROM at WHERE atkod = ?"_s, {code});
        c.goTop();
        return !c.eof() && c.value(0).toBool();
    }
    /// `field` of the rows of `table` (of `letter`'s rows in a movement table), as stored.
    QStringList column(const QString& table, const QString& field, const QString& letter = {})
    {
        tbl::Cursor c =
            letter.isEmpty()
                ? select(u"SELECT %1 FROM %2 ORDER BY _r"_s.arg(field, table))
                : select(u"SELECT %1 FROM %2 WHERE mod = ? ORDER BY _r"_s.arg(field, table),
                         {letter});
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString().trimmed();
        return out;
    }
    /// The rows of a kind's list, as the test table says.
    void seed(const KindRow& k)
    {
        switch (k.kind.page) {
        case 1:
            rows(u"tevbev"_s,
                 {{{u"tkod"_s, u"83001"_s}, {u"nev"_s, u"Első"_s}, {u"osszeg"_s, 100}},
                  {{u"tkod"_s, u"83002"_s}, {u"nev"_s, u"Második"_s}, {u"osszeg"_s, 200}}});
            break;
        case 2:
            rows(u"befmozg"_s, {movementRow(u"I001"_s, u"Gépek"_s, 500),
                                movementRow(u"T001"_s, u"Más"_s, 7777, 3),
                                movementRow(u"I002"_s, u"Épület"_s, 1000)});
            break;
        case 3:
            rows(u"kovet"_s, {{{u"nev"_s, u"Vevők"_s},
                               {u"ossz1"_s, 1000},
                               {u"ossz2"_s, 10},
                               {u"ossz3"_s, 5},
                               {u"ossz4"_s, 3},
                               {u"ossz5"_s, 12}},
                              {{u"tkod"_s, u"00001"_s}, {u"nev"_s, u"Egyéb"_s}, {u"ossz1"_s, 50}}});
            break;
        case 4:
            rows(u"mkivul"_s, {{{u"nev"_s, u"Kezesség"_s}, {u"osszeg"_s, 300}},
                               {{u"nev"_s, u"Garancia"_s}, {u"osszeg"_s, 20}}});
            break;
        case 6:
            rows(u"befmozg"_s, {movementRow(u"B001"_s, u"Részesedés"_s, 500),
                                movementRow(u"T001"_s, u"Más"_s, 7777, 3),
                                movementRow(u"B002"_s, u"Kölcsön"_s, 1000)});
            break;
        case 7:
            rows(u"ertekp"_s, {{{u"nev"_s, u"Kötvény"_s}, {u"raf"_s, 10}},
                               {{u"nev"_s, u"Részvény"_s}, {u"bev"_s, 25}}});
            break;
        case 8:
            rows(u"erth"_s, {{{u"nev"_s, u"Ingatlan"_s},
                              {u"nyit"_s, 500},
                              {u"nov"_s, 200},
                              {u"csok"_s, 50},
                              {u"zar"_s, 650}},
                             {{u"nev"_s, u"Gép"_s}, {u"nyit"_s, 100}, {u"zar"_s, 100}}});
            break;
        case 9:
            rows(
                u"heszkoz"_s,
                {{{u"tkod"_s, u"15001"_s}, {u"nev"_s, u"Alárendelt kölcsön"_s}, {u"osszeg"_s, 100}},
                 {{u"tkod"_s, u"15002"_s}, {u"nev"_s, u"Kötvény"_s}, {u"osszeg"_s, 50}}});
            break;
        default:
            rows(u"berlet2"_s,
                 {{{u"tkod"_s, u"38005"_s}, {u"megn"_s, u"Járulék"_s}, {u"osszeg"_s, 100}},
                  {{u"tkod"_s, u"38008"_s}, {u"megn"_s, u"Adó"_s}, {u"osszeg"_s, 200}}});
            break;
        }
    }
    KitScreen* open(int page)
    {
        KitScreen* s = activated(KitScreen::run());
        EXPECT_TRUE(s);
        if (s && page != 1) {
            s->setAktlap(page);
            QCoreApplication::processEvents();
        }
        return s;
    }
    static void closeScreen(KitScreen* s)
    {
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    /// Opens the cell's editor and types `text` over its value, without leaving it.
    static QLineEdit* typeOver(TableGrid* g, int row, int column, const QString& text)
    {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(g->focusWidget());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    }

    DialogResponder dialogs;
};

// --- however the cell is left ---

enum class Way
{
    Tab,
    Enter,
    ClickOnAnotherCell,
    ClickIntoAnotherBox,
    AnotherPagesTab,
    DonePaging, ///< "Kész / Lapoz"
    Exit,       ///< "Kilép"
    CloseBox,
    Esc, ///< stores the cell (as a box's Esc keeps its text), then closes the screen
};

struct WayRow
{
    Way way;
    const char* name;
    bool closes;
};

const WayRow kWays[] = {
    {Way::Tab, "Tab", false},
    {Way::Enter, "Enter", false},
    {Way::ClickOnAnotherCell, "a click on another cell", false},
    {Way::ClickIntoAnotherBox, "a click into another box of the page", false},
    {Way::AnotherPagesTab, "a click on another page's tab", false},
    {Way::DonePaging, "Kész / Lapoz", false},
    {Way::Exit, "Kilép", true},
    {Way::CloseBox, "the close box", true},
    {Way::Esc, "Esc in the cell", true},
};

/// Leaves the cell being typed in `editor` of `g` on `s` the way `w` says.
void leave(KitScreen* s, TableGrid* g, QLineEdit* editor, const WayRow& w, int row)
{
    KitPage* page = s->kitPage(s->aktlap());
    switch (w.way) {
    case Way::Tab:
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
    case Way::Enter:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
    case Way::ClickOnAnotherCell:
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row, 0)).center());
        break;
    case Way::ClickIntoAnotherBox:
        QTest::mouseClick(page->other, Qt::LeftButton);
        break;
    case Way::AnotherPagesTab: {
        QTabBar* tabs = s->lp()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(s->aktlap() % s->pageCount()).center());
        break;
    }
    case Way::DonePaging:
        QTest::mouseClick(s->command1(), Qt::LeftButton);
        break;
    case Way::Exit:
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        break;
    case Way::CloseBox: {
        QCloseEvent e;
        QApplication::sendEvent(s, &e);
        break;
    }
    case Way::Esc:
        QTest::keyClick(editor, Qt::Key_Escape);
        break;
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(BoundListTest, EveryKindOfListTotalsTheStoredRowsHoweverTheCellIsLeft)
{
    for (const KindRow& k : kinds()) {
        for (const WayRow& w : kWays) {
            SCOPED_TRACE(std::string(k.kind.name) + ", " + w.name);
            seed(k);
            QPointer<KitScreen> s = open(k.kind.page);
            ASSERT_TRUE(s);
            BoundListWidget* list = s->kitPage(k.kind.page)->list;
            // What the totals showed last, up to the closing's very end.
            std::map<QString, Decimal> shown;
            QObject::connect(list, &BoundListWidget::totalled, list, [&] {
                for (const auto& [field, sum] : k.typed.totals)
                    shown[QString::fromLatin1(field)] =
                        list->totalBox(QString::fromLatin1(field))->amount();
            });
            QLineEdit* editor = typeOver(list->grid(), k.cell.row, k.cell.column,
                                         QString::fromLatin1(k.cell.typed));
            ASSERT_TRUE(editor);
            leave(s, list->grid(), editor, w, k.cell.row);
            // "Kész / Lapoz" on the last page closes the screen.
            const bool last = k.kind.page == KitScreen::definition().pageCount;
            EXPECT_EQ(bool(s), !w.closes && !(w.way == Way::DonePaging && last));
            const QString letter = k.kind.letter ? QString::fromLatin1(k.kind.letter) : QString();
            const QString table = QString::fromLatin1(k.kind.table);
            const After& after = k.typed;
            EXPECT_EQ(column(table, QString::fromLatin1(k.cell.field), letter), after.typed);
            if (k.kind.derivedField) {
                EXPECT_EQ(column(table, QString::fromLatin1(k.kind.derivedField), letter),
                          after.derived);
            }
            for (const auto& [field, sum] : after.totals) {
                const QString f = QString::fromLatin1(field);
                if (s) {
                    EXPECT_EQ(list->totalBox(f)->amount(), Decimal(sum)) << field;
                }
                EXPECT_EQ(shown[f], Decimal(sum)) << field;
            }
            if (s)
                closeScreen(s);
            ASSERT_FALSE(s);
        }
    }
}

// A bound amount typed over asks the ledger rule's question as the commit settles, whatever
// left the cell and before it goes on; "Nem" keeps the rule and puts its sum back, and the
// total counts the sum.
TEST_F(BoundListTest, ABoundCellTypedOverAsksOnceHoweverItIsLeftAndTheTotalCountsTheAnswer)
{
    for (const WayRow& w : kWays) {
        SCOPED_TRACE(w.name);
        seed(kinds().front());
        write(u"at"_s, [](tbl::WorkArea& a) { a.deleteAll(); });
        rule(u"830012"_s, 100);
        QPointer<KitScreen> s = open(1);
        ASSERT_TRUE(s);
        BoundListWidget* list = s->kitPage(1)->list;
        Decimal shown;
        QObject::connect(list, &BoundListWidget::totalled, list,
                         [&] { shown = list->total(u"osszeg"_s); });
        dialogs.clearShown();
        dialogs.click(u"Nem"_s);
        QLineEdit* editor = typeOver(list->grid(), 0, 1, u"500"_s);
        ASSERT_TRUE(editor);
        leave(s, list->grid(), editor, w, 0);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].lines.value(0), kDropQuestion);
        EXPECT_EQ(shown, Decimal(300));
        EXPECT_EQ(column(u"tevbev"_s, u"osszeg"_s), (QStringList{u"100"_s, u"200"_s}));
        EXPECT_TRUE(ruleOn(u"830012"_s));
        if (s) {
            EXPECT_EQ(list->total(u"osszeg"_s), Decimal(300));
            closeScreen(s);
        }
        ASSERT_FALSE(s);
    }
}

// The keys a kind gives: the first row on entering an empty list, the next with Down on the
// last row, and the refusal past the last running number.
TEST_F(BoundListTest, EachKindKeysItsRowsAsItsListSays)
{
    const struct
    {
        int page;
        const char* table;
        const char* letter;
        const char* keyField;
        QStringList afterEntering; ///< keys, and the letter's in a movement table
        QStringList afterDown;
    } cases[] = {
        {1, "tevbev", nullptr, "tkod", {u"83001"_s}, {u"83001"_s, u"83002"_s}},
        {2, "befmozg", "I", "tkod", {u"I001"_s}, {u"I001"_s, u"I002"_s}},
        // The row an empty list gets has no number; Down numbers from it.
        {3, "kovet", nullptr, "tkod", {u""_s}, {u""_s, u"00001"_s}},
        {4, "mkivul", nullptr, "nev", {u""_s}, {u""_s, u""_s}},
        {6, "befmozg", "B", "tkod", {u"B001"_s}, {u"B001"_s, u"B002"_s}},
        {7, "ertekp", nullptr, "nev", {u""_s}, {u""_s, u""_s}},
        {9, "heszkoz", nullptr, "tkod", {u"15001"_s}, {u"15001"_s, u"15002"_s}},
        // The list's own first row; Down goes on from its key.
        {10, "berlet2", nullptr, "tkod", {u"38005"_s}, {u"38005"_s, u"38006"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const QString letter = c.letter ? QString::fromLatin1(c.letter) : QString();
        rows(table, {});
        QPointer<KitScreen> s = open(c.page);
        ASSERT_TRUE(s);
        EXPECT_EQ(column(table, QString::fromLatin1(c.keyField), letter), c.afterEntering);
        if (c.letter) {
            EXPECT_EQ(column(table, u"mod"_s, letter), QStringList{letter});
        }
        TableGrid* g = s->kitPage(c.page)->list->grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 1));
        QTest::keyClick(g, Qt::Key_Down);
        EXPECT_EQ(column(table, QString::fromLatin1(c.keyField), letter), c.afterDown);
        EXPECT_EQ(g->currentIndex().row(), 1);
        closeScreen(s);
    }

    // Numbered rows go on from the last row as stored, deleted rows not counted.
    rows(u"kovet"_s, {{{u"tkod"_s, u"00007"_s}, {u"nev"_s, u"Egy"_s}},
                      {{u"tkod"_s, u"00002"_s}, {u"nev"_s, u"Ketto"_s}}});
    write(u"kovet"_s, [](tbl::WorkArea& a) {
        a.append({{u"tkod"_s, u"00009"_s}, {u"nev"_s, u"Torolt"_s}});
        a.deleteRecord();
    });
    KitScreen* s = open(3);
    ASSERT_TRUE(s);
    TableGrid* g = s->kitPage(3)->list->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(1, 0));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(column(u"kovet"_s, u"tkod"_s), (QStringList{u"00007"_s, u"00002"_s, u"00003"_s}));
    closeScreen(s);
}

TEST_F(BoundListTest, ARowPastTheLastRunningNumberIsRefused)
{
    const struct
    {
        int page;
        const char* table;
        tbl::Fields last;
        QString detail;
    } cases[] = {
        {1,
         "tevbev",
         {{u"tkod"_s, u"83999"_s}, {u"nev"_s, u"Utolsó"_s}},
         u"Egy táblázatnak legfeljebb 999 sora lehet."_s},
        {3, "kovet", {{u"tkod"_s, u"99999"_s}, {u"nev"_s, u"Utolsó"_s}}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        rows(table, {c.last});
        KitScreen* s = open(c.page);
        ASSERT_TRUE(s);
        TableGrid* g = s->kitPage(c.page)->list->grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 1));
        dialogs.clearShown();
        dialogs.answer(Qt::Key_Return);
        QTest::keyClick(g, Qt::Key_Down);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].lines,
                  (QStringList{u"A táblázatba nem vehető fel több sor!"_s, c.detail}));
        EXPECT_EQ(column(table, u"tkod"_s).size(), 1);
        EXPECT_EQ(g->model()->rowCount(), 1);
        closeScreen(s);
    }
}

// F1 in a name cell: the picker at the list's start, the account's name with its first letter
// kept, the question, and on "Igen" the amount bound to the account and counted.
TEST_F(BoundListTest, F1NamesARowAndOnRequestBindsItsAmount)
{
    postableAccount();
    seed(kinds().front());
    KitScreen* s = open(1);
    ASSERT_TRUE(s);
    BoundListWidget* list = s->kitPage(1)->list;
    TableGrid* g = list->grid();
    auto* nameHint = list->findChild<QWidget*>(u"atfok1_tevbev"_s);
    ASSERT_TRUE(nameHint);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(1, 1));
    EXPECT_TRUE(nameHint->isHidden());
    g->setCurrentIndex(g->model()->index(1, 0));
    EXPECT_FALSE(nameHint->isHidden());
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return).click(u"Igen"_s);
    QTest::keyClick(g, Qt::Key_F1);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].lines.value(0), kBindQuestion);
    EXPECT_EQ(column(u"tevbev"_s, u"nev"_s), (QStringList{u"Első"_s, u"Árbevétel belföld"_s}));
    EXPECT_EQ(column(u"tevbev"_s, u"osszeg"_s), (QStringList{u"100"_s, u"1250"_s}));
    EXPECT_TRUE(ruleOn(u"830022"_s));
    EXPECT_EQ(list->total(u"osszeg"_s), Decimal(1350));
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 0));
    // The hint is the name cell's only while the grid has the focus.
    s->kitPage(1)->other->setFocus();
    EXPECT_TRUE(nameHint->isHidden());
    closeScreen(s);
}

// Leaving the page drops the blank rows (a bound list's rules with them) and the totals leave
// their amounts; "Töröl" and "Összes sor törlése" leave the list a first row.
TEST_F(BoundListTest, BlankRowsGoOnLeavingAndTheButtonsLeaveAFirstRow)
{
    seed(kinds()[0]);
    write(u"tevbev"_s, [](tbl::WorkArea& a) {
        a.append({{u"tkod"_s, u"83003"_s}, {u"osszeg"_s, 70}});
    });
    seed(kinds()[1]);
    seed(kinds()[3]);
    write(u"mkivul"_s, [](tbl::WorkArea& a) { a.append({{u"osszeg"_s, 5}}); });
    write(u"at"_s, [](tbl::WorkArea& a) { a.deleteAll(); });
    rule(u"830032"_s, 70);
    rule(u"830022"_s, 200);
    rule(u"I00101"_s, 500);
    rule(u"T00101"_s, 7777);
    KitScreen* s = open(1);
    ASSERT_TRUE(s);
    BoundListWidget* revenueList = s->kitPage(1)->list;
    EXPECT_EQ(revenueList->total(u"osszeg"_s), Decimal(370));
    s->setAktlap(4);
    EXPECT_EQ(column(u"tevbev"_s, u"tkod"_s), (QStringList{u"83001"_s, u"83002"_s}));
    EXPECT_FALSE(ruleOn(u"830032"_s));
    EXPECT_EQ(revenueList->total(u"osszeg"_s), Decimal(300));
    BoundListWidget* plain = s->kitPage(4)->list;
    EXPECT_EQ(plain->total(u"osszeg"_s), Decimal(325));
    s->setAktlap(2);
    EXPECT_EQ(column(u"mkivul"_s, u"nev"_s), (QStringList{u"Kezesség"_s, u"Garancia"_s}));
    EXPECT_EQ(plain->total(u"osszeg"_s), Decimal(320));

    // "Összes sor törlése": the schedule's rows and rules go, one first row stays; another
    // letter's are untouched.
    BoundListWidget* schedule = s->kitPage(2)->list;
    EXPECT_EQ(schedule->total(u"bzar"_s), Decimal(1500));
    QTest::mouseClick(schedule->findChild<QPushButton*>(u"torol_I"_s), Qt::LeftButton);
    EXPECT_EQ(column(u"befmozg"_s, u"tkod"_s), (QStringList{u"T001"_s, u"I001"_s}));
    EXPECT_EQ(column(u"befmozg"_s, u"eszkoz"_s, u"I"_s), QStringList{QString()});
    EXPECT_FALSE(ruleOn(u"I00101"_s));
    EXPECT_TRUE(ruleOn(u"T00101"_s));
    EXPECT_EQ(schedule->total(u"bzar"_s), Decimal(0));
    EXPECT_EQ(schedule->grid()->model()->rowCount(), 1);

    // "Töröl": the current row with its rule; the total without it.
    s->setAktlap(1);
    TableGrid* g = revenueList->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(1, 1));
    QTest::mouseClick(revenueList->findChild<QPushButton*>(u"torol_tevbev"_s), Qt::LeftButton);
    EXPECT_EQ(column(u"tevbev"_s, u"tkod"_s), QStringList{u"83001"_s});
    EXPECT_FALSE(ruleOn(u"830022"_s));
    EXPECT_EQ(revenueList->total(u"osszeg"_s), Decimal(100));
    EXPECT_EQ(g->currentIndex().row(), 0);
    // The plain list's only rows go one by one; the emptied list gets a blank row.
    s->setAktlap(4);
    TableGrid* p = plain->grid();
    for (int i = 0; i < 2; ++i) {
        p->setFocus();
        p->setCurrentIndex(p->model()->index(0, 0));
        QTest::mouseClick(plain->findChild<QPushButton*>(u"torol_mkivul"_s), Qt::LeftButton);
    }
    EXPECT_EQ(column(u"mkivul"_s, u"nev"_s), QStringList{QString()});
    EXPECT_EQ(plain->total(u"osszeg"_s), Decimal(0));
    closeScreen(s);
}

// The page shown again (an answer of the page, the stored answers read again) shows a rule
// written past the grid on its cell, as the list's own reload does.
TEST_F(BoundListTest, APageShownAgainColoursTheCellOfARuleWrittenPastTheGrid)
{
    seed(kinds().front());
    write(u"at"_s, [](tbl::WorkArea& a) { a.deleteAll(); });
    QPointer<KitScreen> s = open(1);
    ASSERT_TRUE(s);
    BoundListWidget* list = s->kitPage(1)->list;
    const auto background = [list] {
        return list->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_NE(background(), ledger::boundColour());
    rule(u"830012"_s, 100);
    s->kitPage(1)->refresh();
    EXPECT_EQ(background(), ledger::boundColour());
    closeScreen(s);
}

// block(): the answer hides or shows its group, at once and as the screen opens; amount(): the
// box stores its field and, bound to a ledger code, asks before a typed value replaces the
// rule's sum.
TEST_F(BoundListTest, ABlockFollowsItsAnswerAndABoundAmountAsksBeforeItIsTypedOver)
{
    write(u"merlk"_s, [](tbl::WorkArea& a) {
        a.goTop();
        a.replace({{u"kivul"_s, 3}, {u"kul"_s, 70}});
    });
    write(u"at"_s, [](tbl::WorkArea& a) { a.deleteAll(); });
    rule(u"M32001"_s, 70);
    KitScreen* s = open(5);
    ASSERT_TRUE(s);
    KitPage* page = s->kitPage(5);
    QWidget* block = s->findChild<QWidget*>(u"kivul_blokk"_s);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->isAncestorOf(page->kul));
    EXPECT_FALSE(block->isAncestorOf(page->other));
    EXPECT_FALSE(block->isVisible());
    page->kivul->option(2)->click();
    EXPECT_TRUE(block->isVisible());
    EXPECT_EQ(page->kul->amount(), Decimal(70));
    EXPECT_TRUE(page->kul->property("ledgerBound").toBool());

    QWidget* hint = page->hint;
    page->kul->setFocus();
    EXPECT_FALSE(hint->isHidden());
    dialogs.clearShown();
    dialogs.click(u"Nem"_s);
    page->kul->selectAll();
    QTest::keyClicks(page->kul, u"99"_s);
    QTest::keyClick(page->kul, Qt::Key_Tab);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(0), kDropQuestion);
    EXPECT_EQ(page->kul->amount(), Decimal(70));
    EXPECT_TRUE(hint->isHidden());
    page->kivul->option(1)->click();
    EXPECT_FALSE(block->isVisible());
    closeScreen(s);
    EXPECT_EQ(column(u"merlk"_s, u"kul"_s), QStringList{u"70"_s});
    EXPECT_EQ(column(u"merlk"_s, u"kivul"_s), QStringList{u"1"_s});
    EXPECT_TRUE(ruleOn(u"M32001"_s));
}

// The balance-sheet notes' lists keep their parts where they have always stood (a schedule's
// hints right under its grid and its clearing button on the Tab chain, the subordinated
// assets' "Töröl" above their total and no F1 hint), and show a value their grid refuses as
// the notice a full list gives; any other list, in the grid's "Hibás adat!" box.
TEST_F(BoundListTest, TheNotesListsKeepTheirPartsWhereTheyStoodAndTheirRefusalNotices)
{
    KitScreen* s = open(1);
    ASSERT_TRUE(s);
    // The line under the list that holds the part named `name`.
    const auto at = [](BoundListWidget* l, const QString& name) {
        QWidget* w = l->findChild<QWidget*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        QLayout* column = l->layout();
        for (int i = 0; w && i < column->count(); ++i) {
            QLayoutItem* item = column->itemAt(i);
            if (item->widget() == w || (item->layout() && item->layout()->indexOf(w) >= 0))
                return i;
        }
        return -1;
    };
    BoundListWidget* revenueList = s->kitPage(1)->list;
    EXPECT_LT(at(revenueList, u"total_tevbev_osszeg"_s), at(revenueList, u"atfok1_tevbev"_s));
    EXPECT_LT(at(revenueList, u"atfok2_tevbev"_s), at(revenueList, u"torol_tevbev"_s));
    EXPECT_EQ(revenueList->findChild<QPushButton*>(u"torol_tevbev"_s)->focusPolicy(),
              Qt::ClickFocus);
    BoundListWidget* schedule = s->kitPage(6)->list;
    EXPECT_EQ(at(schedule, u"grid_B"_s) + 1, at(schedule, u"atfok1_B"_s));
    EXPECT_EQ(at(schedule, u"atfok2_B"_s) + 1, at(schedule, u"total_B_1"_s));
    EXPECT_LT(at(schedule, u"total_B_5"_s), at(schedule, u"torol_B"_s));
    EXPECT_EQ(schedule->findChild<QPushButton*>(u"torol_B"_s)->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(schedule->grid()->isColumnHidden(4));
    BoundListWidget* assets = s->kitPage(9)->list;
    EXPECT_EQ(at(assets, u"grid_heszkoz"_s) + 1, at(assets, u"torol_heszkoz"_s));
    EXPECT_EQ(at(assets, u"torol_heszkoz"_s) + 1, at(assets, u"ohossz_1"_s));
    EXPECT_EQ(assets->findChild<QWidget*>(u"atfok1_heszkoz"_s), nullptr);
    EXPECT_EQ(assets->findChild<QWidget*>(u"atfok2_heszkoz"_s), nullptr);

    const struct
    {
        int page;
        int column;
        const char* dialog;
        QStringList lines;
    } refused[] = {
        {1, 1, "badData", {u"Hibás összeg!"_s}},
        {6, 2, "uzen2", {u"Hibás összeg!"_s, QString()}},
        {9, 1, "uzen2", {u"Hibás összeg!"_s, QString()}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.page);
        s->setAktlap(r.page);
        TableGrid* g = s->kitPage(r.page)->list->grid();
        dialogs.clearShown();
        dialogs.answer(Qt::Key_Return);
        g->model()->setData(g->model()->index(0, r.column), u"12x"_s, Qt::EditRole);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].name, QString::fromLatin1(r.dialog));
        EXPECT_EQ(dialogs.shown()[0].lines, r.lines);
    }
    closeScreen(s);
}

// F1 on a name asks to bind the account's balance as a take-over asks, or plainly where the
// list has always asked so (the subordinated assets, the tax-base and temporary items); "Igen"
// binds it either way.
TEST_F(BoundListTest, F1AsksToBindAsTheListAsks)
{
    postableAccount();
    const struct
    {
        int page;
        const char* table;
        const char* dialog;
        const char* rule;
    } cases[] = {
        {1, "tevbev", "uzen3m", "830012"},
        {9, "heszkoz", "uzen3", "150012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        rows(QString::fromLatin1(c.table), {});
        KitScreen* s = open(c.page);
        ASSERT_TRUE(s);
        TableGrid* g = s->kitPage(c.page)->list->grid();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 0));
        dialogs.clearShown();
        dialogs.answer(Qt::Key_Return).click(u"Igen"_s);
        QTest::keyClick(g, Qt::Key_F1);
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[1].name, QString::fromLatin1(c.dialog));
        EXPECT_EQ(dialogs.shown()[1].lines.value(0), kBindQuestion);
        EXPECT_TRUE(ruleOn(QString::fromLatin1(c.rule)));
        closeScreen(s);
    }
}

// The securities' rows go on leaving when they have no name or neither amount, and their
// clearing leaves one blank row and no total; a row of one amount stays.
TEST_F(BoundListTest, APlainListWithItsOwnBlankTestDropsThoseRowsAndClears)
{
    rows(u"ertekp"_s, {{{u"nev"_s, u"Kötvény"_s}, {u"raf"_s, 10}},
                       {{u"nev"_s, u"Nullás"_s}},
                       {{u"raf"_s, 40}, {u"bev"_s, 5}},
                       {{u"nev"_s, u"Részvény"_s}, {u"bev"_s, 25}}});
    KitScreen* s = open(7);
    ASSERT_TRUE(s);
    BoundListWidget* sold = s->kitPage(7)->list;
    EXPECT_EQ(sold->totalBox(u"raf"_s)->objectName(), u"ertekp_1"_s);
    EXPECT_EQ(sold->total(u"raf"_s), Decimal(50));
    s->setAktlap(1);
    EXPECT_EQ(column(u"ertekp"_s, u"nev"_s), (QStringList{u"Kötvény"_s, u"Részvény"_s}));
    EXPECT_EQ(sold->total(u"raf"_s), Decimal(10));
    EXPECT_EQ(sold->total(u"bev"_s), Decimal(25));
    s->setAktlap(7);
    QTest::mouseClick(sold->findChild<QPushButton*>(u"torol_ertekp"_s), Qt::LeftButton);
    EXPECT_EQ(column(u"ertekp"_s, u"nev"_s), QStringList{QString()});
    EXPECT_EQ(sold->grid()->model()->rowCount(), 1);
    EXPECT_EQ(sold->total(u"bev"_s), Decimal(0));
    EXPECT_EQ(sold->totalBox(u"bev"_s)->amount(), Decimal(0));
    closeScreen(s);
}

// A bound amount box typed over and left at once by a page turn or a closing asks there and
// then: before the page's own check on leaving judges the amount, and before the screen goes
// (a button held a moment, as a hand clicks, as well). "Nem" puts the rule's sum back and
// keeps the rule, "Igen" keeps the typed amount and drops the rule.
TEST_F(BoundListTest, ABoundAmountTypedOverAsksBeforeThePageCheckHoweverThePageIsLeft)
{
    const auto held = [](QPushButton* b) {
        QTest::mousePress(b, Qt::LeftButton);
        QCoreApplication::processEvents(); // the box's own check may run before the release
        QTest::mouseRelease(b, Qt::LeftButton);
    };
    const struct
    {
        const char* name;
        std::function<void(KitScreen*)> leave;
    } ways[] = {
        {"a click on another page's tab",
         [](KitScreen* s) {
             QTabBar* tabs = s->lp()->tabBar();
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
         }},
        {"Kész / Lapoz", [](KitScreen* s) { QTest::mouseClick(s->command1(), Qt::LeftButton); }},
        {"Kész / Lapoz held", [&](KitScreen* s) { held(s->command1()); }},
        {"Kilép", [](KitScreen* s) { QTest::mouseClick(s->kiButton(), Qt::LeftButton); }},
        {"Kilép held", [&](KitScreen* s) { held(s->kiButton()); }},
        {"the close box",
         [](KitScreen* s) {
             QCloseEvent e;
             QApplication::sendEvent(s, &e);
         }},
    };
    for (const auto& w : ways) {
        for (const bool drop : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (drop ? ", Igen" : ", Nem"));
            write(u"merlk"_s, [](tbl::WorkArea& a) {
                a.goTop();
                a.replace({{u"kivul"_s, 2}, {u"kul"_s, 70}});
            });
            write(u"at"_s, [](tbl::WorkArea& a) { a.deleteAll(); });
            rule(u"M32001"_s, 70);
            QPointer<KitScreen> s = open(5);
            ASSERT_TRUE(s);
            QPointer<KitPage> page = s->kitPage(5);
            page->checkOnLeaving = true;
            dialogs.clearShown();
            dialogs.click(drop ? u"Igen"_s : u"Nem"_s).answer(Qt::Key_Return);
            page->kul->setFocus();
            page->kul->selectAll();
            QTest::keyClicks(page->kul, u"99"_s);
            w.leave(s);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QString kept = drop ? u"99"_s : u"70"_s;
            ASSERT_EQ(dialogs.shown().size(), 2u);
            EXPECT_EQ(dialogs.shown()[0].lines.value(0), kDropQuestion);
            EXPECT_EQ(dialogs.shown()[1].lines, (QStringList{kCheck, kept}));
            if (s) {
                EXPECT_NE(s->aktlap(), 5); // the page turned
                page->checkOnLeaving = false;
                closeScreen(s);
            }
            ASSERT_FALSE(s);
            EXPECT_EQ(column(u"merlk"_s, u"kul"_s), QStringList{kept});
            EXPECT_EQ(ruleOn(u"M32001"_s), !drop);
        }
    }
}

// A list without name take-over: F1 in a name cell opens nothing and shows no hint; Enter in
// the last column of the last row stays there (Down adds the row); "Töröl" stands beside the
// total under its own name, in the page's named block.
TEST_F(BoundListTest, AListWithoutNameTakeOverAddsRowsWithDownAloneAndRemovesBesideItsTotal)
{
    seed(kinds().back());
    KitScreen* s = open(10);
    ASSERT_TRUE(s);
    BoundListWidget* list = s->kitPage(10)->list;
    QWidget* block = s->findChild<QWidget*>(u"sajat_blokk"_s);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->isAncestorOf(list));
    EXPECT_TRUE(block->isVisible());
    TableGrid* g = list->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(1, 0));
    dialogs.clearShown();
    QTest::keyClick(g, Qt::Key_F1);
    EXPECT_TRUE(dialogs.shown().empty());
    const QWidget* nameHint = list->findChild<QWidget*>(u"atfok1_berlet2"_s);
    EXPECT_TRUE(!nameHint || nameHint->isHidden());
    g->setCurrentIndex(g->model()->index(1, 1));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(column(u"berlet2"_s, u"tkod"_s), (QStringList{u"38005"_s, u"38008"_s}));
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 1));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(column(u"berlet2"_s, u"tkod"_s), (QStringList{u"38005"_s, u"38008"_s, u"38009"_s}));

    FocusButton* remove = list->removeButton();
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->objectName(), u"nyomo3"_s);
    const QRect button = remove->geometry();
    const QRect total = list->totalBox(u"osszeg"_s)->geometry();
    EXPECT_TRUE(button.top() < total.bottom() && total.top() < button.bottom());
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(column(u"berlet2"_s, u"tkod"_s), (QStringList{u"38008"_s, u"38009"_s}));
    EXPECT_EQ(list->total(u"osszeg"_s), Decimal(200));
    closeScreen(s);
}

// --- the keys of every kind ---

// A name typed into the first cell of the first row and Enter: the name is stored and the next
// cell of the row takes the next keys; Enter at the start of that cell, nothing typed, leaves
// the list for the box below.
TEST_F(BoundListTest, EnterAfterANameTypedInTheFirstCellGoesOnToTheNextCellInEveryKind)
{
    for (const KindRow& k : kinds()) {
        SCOPED_TRACE(k.kind.name);
        seed(k);
        QPointer<KitScreen> s = open(k.kind.page);
        ASSERT_TRUE(s);
        KitPage* page = s->kitPage(k.kind.page);
        TableGrid* g = page->list->grid();
        const QString table = QString::fromLatin1(k.kind.table);
        const QString letter = k.kind.letter ? QString::fromLatin1(k.kind.letter) : QString();
        const QString name = g->gridModel()->column(0).field;
        const QString next = g->gridModel()->column(1).field;

        QLineEdit* editor = typeOver(g, 0, 0, u"Licenc"_s);
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), g);
        EXPECT_EQ(g->currentIndex(), g->model()->index(0, 1));
        QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(g->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == g);
        EXPECT_EQ(column(table, name, letter).value(0), u"Licenc"_s);
        EXPECT_EQ(column(table, next, letter).value(0), u"7"_s);

        g->setCurrentIndex(g->model()->index(0, 0));
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), page->other);
        closeScreen(s);
    }
}

// Ctrl+Delete on a cell deletes the current row of every kind, as "Töröl" does where a list has
// it, asking nothing; the stored table and the totals follow, and the line under the grid says
// how. In a cell being typed in Ctrl+Delete is the editor's (it deletes a word), and plain
// Delete never deletes a row: the rows and totals stay.
TEST_F(BoundListTest, CtrlDeleteRemovesTheCurrentRowOfEveryKindAndTheListSaysHow)
{
    const struct
    {
        int page;
        QStringList left; ///< the names of the rows left, as stored
        std::vector<std::pair<const char*, int>> totals;
    } cases[] = {
        {1, {u"Második"_s}, {{"osszeg", 200}}},
        {2, {u"Épület"_s}, {{"bnyit", 1000}, {"bzar", 1000}}},
        {3, {u"Egyéb"_s}, {{"ossz1", 50}, {"ossz5", 0}}},
        {4, {u"Garancia"_s}, {{"osszeg", 20}}},
        {6, {u"Kölcsön"_s}, {{"bnyit", 1000}, {"bzar", 1000}}},
        {7, {u"Részvény"_s}, {{"raf", 0}, {"bev", 25}}},
        {8, {u"Gép"_s}, {{"nyit", 100}, {"zar", 100}}},
        {9, {u"Kötvény"_s}, {{"osszeg", 50}}},
        {10, {u"Adó"_s}, {{"osszeg", 200}}},
    };
    ASSERT_EQ(std::size(cases), kinds().size());
    enum class Key
    {
        CtrlDeleteOnACell,
        CtrlDeleteInAnOpenCell,
        DeleteOnACell,
    };
    for (const Key key :
         {Key::CtrlDeleteOnACell, Key::CtrlDeleteInAnOpenCell, Key::DeleteOnACell}) {
        for (const auto& c : cases) {
            const KindRow& k = *std::find_if(kinds().begin(), kinds().end(), [&](const KindRow& r) {
                return r.kind.page == c.page;
            });
            const char* way = key == Key::CtrlDeleteOnACell        ? ", Ctrl+Delete on a cell"
                              : key == Key::CtrlDeleteInAnOpenCell ? ", Ctrl+Delete in an open cell"
                                                                   : ", Delete on a cell";
            SCOPED_TRACE(std::string(k.kind.name) + way);
            seed(k);
            QPointer<KitScreen> s = open(c.page);
            ASSERT_TRUE(s);
            BoundListWidget* list = s->kitPage(c.page)->list;
            TableGrid* g = list->grid();
            auto* hint = list->findChild<QLabel*>(u"sortorles"_s);
            ASSERT_TRUE(hint);
            EXPECT_TRUE(hint->isVisible());
            EXPECT_EQ(hint->text(), u"Ctrl+Del   -   Aktuális sor törlése"_s);
            const QString table = QString::fromLatin1(k.kind.table);
            const QString letter = k.kind.letter ? QString::fromLatin1(k.kind.letter) : QString();
            const QString name = g->gridModel()->column(0).field;
            const QStringList names = column(table, name, letter);
            std::vector<Decimal> before;
            for (const auto& t : c.totals)
                before.push_back(list->totalBox(QString::fromLatin1(t.first))->amount());
            dialogs.clearShown();
            if (key == Key::CtrlDeleteInAnOpenCell) {
                // A name being typed: the word after the cursor goes, nothing else.
                QLineEdit* editor = typeOver(g, 0, 0, u"Regi nev"_s);
                ASSERT_TRUE(editor);
                editor->home(false);
                QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
                EXPECT_TRUE(g->editing());
                EXPECT_EQ(editor->text().trimmed(), u"nev"_s);
                QTest::keyClick(editor, Qt::Key_Tab);
                EXPECT_EQ(column(table, name, letter).value(0).trimmed(), u"nev"_s);
                EXPECT_EQ(g->model()->rowCount(), int(names.size()));
            } else {
                g->setFocus();
                g->setCurrentIndex(g->model()->index(0, 1));
                QTest::keyClick(g, Qt::Key_Delete,
                                key == Key::CtrlDeleteOnACell ? Qt::ControlModifier
                                                              : Qt::NoModifier);
            }
            EXPECT_TRUE(dialogs.shown().empty());
            if (key == Key::CtrlDeleteOnACell) {
                EXPECT_EQ(column(table, name, letter), c.left);
                EXPECT_EQ(g->model()->rowCount(), 1);
                for (const auto& [field, sum] : c.totals) {
                    EXPECT_EQ(list->totalBox(QString::fromLatin1(field))->amount(), Decimal(sum))
                        << field;
                }
            } else {
                EXPECT_EQ(column(table, name, letter).size(), names.size());
                EXPECT_EQ(column(table, name, letter).value(1), names.value(1));
                for (size_t i = 0; i < c.totals.size(); ++i) {
                    EXPECT_EQ(list->totalBox(QString::fromLatin1(c.totals[i].first))->amount(),
                              before[i])
                        << c.totals[i].first;
                }
            }
            EXPECT_EQ(QApplication::focusWidget(), g);
            closeScreen(s);
        }
    }
}

} // namespace
// --- the balance-sheet notes, screens 2 and 3 (k05merl2, k06merl3) ---

/// What a list shows of one option: its notes' place, how a refused value is told, whether
/// the name hint shows with the focus elsewhere.
using Probe = std::function<QString(BoundListWidget*, KitScreen*, DialogResponder&)>;

/// An option those screens' lists keep from before the kit: the list kind it is set on, the
/// option, what the list shows with the kit's default and with the option set.
struct OptionRow
{
    const char* name;
    int page;
    std::function<void(chapters::ListTexts&)> set;
    Probe probe;
    QString byDefault;
    QString withOption;
};

const std::vector<OptionRow>& options()
{
    static const std::vector<OptionRow> all = {
        {"notes between the rows and the totals", 4,
         [](chapters::ListTexts& t) {
             t.notes = {u"A mennyiség   kg  -ban az érték   eFt  -ban szerepeljen!"_s};
         },
         [](BoundListWidget* l, KitScreen*, DialogResponder&) {
             QLabel* note = nullptr;
             for (QLabel* label : l->findChildren<QLabel*>())
                 if (label->text().contains(u"kg"_s))
                     note = label;
             if (!note)
                 return u"no note"_s;
             const int below = l->grid()->mapTo(l, QPoint(0, l->grid()->height())).y();
             const int totals = l->totalBox(u"osszeg"_s)->mapTo(l, QPoint(0, 0)).y();
             return note->y() >= below && note->y() + note->height() <= totals
                        ? u"under the rows, above the totals"_s
                        : u"elsewhere"_s;
         },
         u"no note"_s, u"under the rows, above the totals"_s},
        {"a refused value", 4, [](chapters::ListTexts& t) { t.refusalsAsNotice = true; },
         [](BoundListWidget* l, KitScreen*, DialogResponder& dialogs) {
             dialogs.clearShown();
             dialogs.answer(Qt::Key_Return);
             typeCell(l->grid(), 0, 1, u"500"_s);
             if (dialogs.shown().empty())
                 return u"none"_s;
             const ShownDialog& d = dialogs.shown().back();
             return d.name + u": "_s + d.lines.join(u'|');
         },
         u"badData: Legfeljebb 100 eFt. Ennyit sem?"_s,
         u"uzen2: Legfeljebb 100 eFt.|Ennyit sem?"_s},
        {"the name hint with the focus elsewhere", 1,
         [](chapters::ListTexts& t) { t.nameHintFollowsFocus = false; },
         [](BoundListWidget* l, KitScreen* s, DialogResponder&) {
             TableGrid* g = l->grid();
             g->setFocus();
             g->setCurrentIndex(g->model()->index(1, 0));
             s->kitPage(1)->other->setFocus();
             QCoreApplication::processEvents();
             auto* hint = l->findChild<QWidget*>(u"atfok1_tevbev"_s);
             return hint && !hint->isHidden() ? u"shown"_s : u"hidden"_s;
         },
         u"hidden"_s, u"shown"_s},
        // General part, screen 1: the auditor's fees, their caption, amount header and total
        // following the page's answers.
        {"a caption line over the grid", 4, [](chapters::ListTexts& t) { t.captionLine = true; },
         [](BoundListWidget* l, KitScreen*, DialogResponder&) {
             if (!l->caption())
                 return u"no caption"_s;
             l->setCaptions(u"Díjak:"_s, u"Ft"_s);
             const bool above = l->caption()->y() + l->caption()->height() <=
                                l->grid()->mapTo(l, QPoint(0, 0)).y();
             QStringList shown;
             for (const bool on : {false, true}) {
                 l->setTotalsShown(on);
                 shown << (l->totalBox()->isVisible() ? u"total shown"_s : u"total hidden"_s);
             }
             return l->caption()->text() + (above ? u" above the grid, "_s : u" elsewhere, "_s) +
                    l->model()->headerData(1, Qt::Horizontal).toString() + u"/"_s +
                    l->amountHeader() + u", "_s + shown.join(u", "_s);
         },
         u"no caption"_s, u"Díjak: above the grid, Ft/Ft, total hidden, total shown"_s},
        // The balance-sheet notes, screen 3: the foreign sites, listed in the general part.
        {"rows fixed elsewhere", 4, [](chapters::ListTexts& t) { t.fixedRows = true; },
         [](BoundListWidget* l, KitScreen*, DialogResponder&) {
             TableGrid* g = l->grid();
             g->setFocus();
             g->setCurrentIndex(g->model()->index(g->model()->rowCount() - 1, 1));
             QTest::keyClick(g, Qt::Key_Down);
             const int down = g->model()->rowCount();
             QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
             const int removed = g->model()->rowCount();
             auto* hint = l->findChild<QLabel*>(u"sortorles"_s);
             return u"%1 after Down, %2 after Ctrl+Del, hint %3"_s.arg(down).arg(removed).arg(
                 hint && !hint->isHidden() ? u"shown"_s : u"hidden"_s);
         },
         u"3 after Down, 2 after Ctrl+Del, hint shown"_s,
         u"2 after Down, 2 after Ctrl+Del, hint hidden"_s},
    };
    return all;
}

TEST_F(BoundListTest, ADerivedColumnFollowsItsFieldsWhereverTheirColumnsStand)
{
    // A closing stored out of step: only a commit in a field it follows works it out again.
    rows(u"erth"_s, {{{u"nev"_s, u"Ingatlan"_s},
                      {u"nyit"_s, 500},
                      {u"nov"_s, 200},
                      {u"csok"_s, 50},
                      {u"zar"_s, 999}}});
    KitScreen* s = open(8);
    ASSERT_TRUE(s);
    // The same list as page 8's with its columns in another order, the name among the amounts.
    auto* list =
        new BoundListWidget(*s, ListRows::plain(u"erth"_s, {u"nev"_s}),
                            {GridColumn::ofField(u"zar"_s, u"Záró"_s, 110),
                             editable("csok", "Csökkenés"), editable("nev", "Megnevezés", 260),
                             editable("nov", "Növekedés"), editable("nyit", "Nyitó")},
                            {}, {}, s->content(8));
    list->derive({u"nyit"_s, u"nov"_s, u"csok"_s},
                 chapters::netOf(u"zar"_s, u"nyit"_s, u"nov"_s, u"csok"_s));
    list->setGeometry(0, 0, 800, 400);
    list->show();
    list->entered();
    const struct
    {
        const char* field;
        const char* typed;
        const char* closing;
    } cases[] = {{"nev", "Telek", "999"},
                 {"nov", "300", "750"},
                 {"csok", "100", "700"},
                 {"nyit", "400", "600"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        typeCell(list->grid(), 0, list->model()->columnOf(QString::fromLatin1(c.field)),
                 QString::fromUtf8(c.typed));
        EXPECT_EQ(column(u"erth"_s, u"zar"_s), QStringList{QString::fromLatin1(c.closing)});
    }
    delete list;
    closeScreen(s);
}

TEST_F(BoundListTest, TheOptionsTheNotesScreensKeepShowWhatTheyShowedBefore)
{
    for (const OptionRow& o : options()) {
        SCOPED_TRACE(o.name);
        seed(kinds()[o.page == 1 ? 0 : 3]);
        KitScreen* s = open(o.page);
        ASSERT_TRUE(s);
        for (const bool set : {false, true}) {
            chapters::ListTexts texts;
            if (set)
                o.set(texts);
            // A second list of the page's table, laid out on the page in front; its amounts
            // refuse more than 100 with two lines.
            const bool bound = o.page == 1;
            GridColumn amount = editable("osszeg", "Összeg");
            amount.validate = [](const tbl::Value& v, const GridRow&) {
                return v.toDecimal() > Decimal(100)
                           ? QStringList{u"Legfeljebb 100 eFt."_s, u"Ennyit sem?"_s}
                           : QStringList();
            };
            auto* list = new BoundListWidget(
                *s, bound ? ListRows::bound(revenue()) : ListRows::plain(u"mkivul"_s, {u"nev"_s}),
                {editable("nev", "Megnevezés", 260), amount}, {u"osszeg"_s}, texts,
                s->content(o.page));
            list->setGeometry(0, 0, 600, 400);
            list->show();
            list->entered();
            QCoreApplication::processEvents();
            EXPECT_EQ(o.probe(list, s, dialogs), set ? o.withOption : o.byDefault)
                << (set ? "with the option" : "by default");
            delete list;
        }
        closeScreen(s);
    }
}
