/*
 * Builds the six pages that have a layout of their own. A constructor places the questions, boxes
 * and lists and ties them to record fields. The matrix totals are bound to no field: recount reads
 * the amounts from the record, lets the small structs of the core add them up and fills the
 * read-only boxes. It runs after an amount has been entered and again from refresh, which on the
 * stock and related-company pages also shows or hides parts by the answers. The stock and subsidy
 * pages compare totals when they are left and report a difference without holding the user back.
 */
#include "chapters/income/k08ered1pages.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/income/incomecore.h"
#include "chapters/income/incomewidgets.h"
#include "chapters/income/k08ered1core.h"
#include "ledger/boundlist.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using chapters::editableColumn;
using tbl::Decimal;
using tbl::WorkArea;

namespace income {

namespace {

// Reads the record and not the box, so a sum covers what has been stored, not what is still being
// typed.
Decimal amountOf(const chapters::RecordFields& f, const QString& field)
{
    return f.value(field).toDecimal();
}

} // namespace

// --- page 1 ---

k08ered1TradePage::k08ered1TradePage(k08ered1& s) : k08ered1Page(s, 1)
{
    deviz = question(
        u"deviz"_s, u"Exportértékesítés vagy importbeszerzés:"_s,
        {u"1.  nem volt"_s, u"2.  volt."_s, u"3.  A mondat ne szerepeljen a szövegben."_s});
    reference(u"93.§ (1) a)"_s);
    // The numbers are the answers that hide the block. 0 is none of the options but is listed too,
    // so the matrices appear with answer 2 alone.
    matrices = block(deviz, {0, 1, 3}, u"eu_matrix"_s);
    auto* grid = new QGridLayout;
    // Both halves run in the same order: goods inside the EU, goods outside, services inside,
    // services outside. The grid positions and recount depend on it. The codes below must keep
    // step with the fields: eukimp has 080709 and euszimp 080708, so the import codes cannot
    // simply be counted upwards.
    static const char* const fields[8] = {"eudev", "eukdev", "euszdev", "eukszdev",
                                          "euimp", "eukimp", "euszimp", "eukszimp"};
    // Export and import number their cells in different orders.
    static const char* const codes[8] = {"080703", "080704", "080705", "080706",
                                         "080707", "080709", "080708", "080710"};
    // Five totals for each matrix: the goods row, the services row, the column inside the EU, the
    // column outside it and the grand total. recount fills them by these positions.
    static const char* const totalNames[10] = {"termexp",  "szolgexp", "euexp",    "eukexp",
                                               "export",   "termimp",  "szolgimp", "euimp_o",
                                               "eukimp_o", "import"};
    for (int m = 0; m < 2; ++m) {
        // A matrix takes four grid rows and leaves a fifth empty: export fills rows 0 to 3, import
        // rows 5 to 8, and the hint goes below them in row 10.
        const int top = m * 5;
        grid->addWidget(new QLabel(m == 0 ? u"EXPORT (e Ft)"_s : u"IMPORT (e Ft)"_s, matrices), top,
                        0);
        grid->addWidget(new QLabel(u"EU-n belüli"_s, matrices), top, 1);
        grid->addWidget(new QLabel(u"EU-n kívüli"_s, matrices), top, 2);
        grid->addWidget(new QLabel(u"Összesen"_s, matrices), top, 3);
        grid->addWidget(new QLabel(m == 0 ? u"Termékexport"_s : u"Termékimport"_s, matrices),
                        top + 1, 0);
        grid->addWidget(
            new QLabel(m == 0 ? u"Szolgáltatásexport"_s : u"Szolgáltatásimport"_s, matrices),
            top + 2, 0);
        grid->addWidget(new QLabel(u"Összesen"_s, matrices), top + 3, 0);
        for (int i = 0; i < 4; ++i) {
            // For m = 1 and i = 2 this is 6, the field euszimp, placed in row 5 + 1 + 1 = 7 and
            // column 1.
            const int k = m * 4 + i;
            amounts[k] =
                fitted(amount(QString::fromLatin1(fields[k]), QString::fromLatin1(codes[k])), 10);
            grid->addWidget(amounts[k], top + 1 + i / 2, 1 + i % 2);
        }
        for (int i = 0; i < 5; ++i) {
            const int k = m * 5 + i;
            totals[k] = amountBox(matrices, QString::fromLatin1(totalNames[k]), 11, true);
        }
        grid->addWidget(totals[m * 5 + 0], top + 1, 3);
        grid->addWidget(totals[m * 5 + 1], top + 2, 3);
        grid->addWidget(totals[m * 5 + 2], top + 3, 1);
        grid->addWidget(totals[m * 5 + 3], top + 3, 2);
        grid->addWidget(totals[m * 5 + 4], top + 3, 3);
    }
    grid->addWidget(amountHint(), 10, 0, 1, 4);
    target()->addLayout(grid);
    target()->addStretch();
    endBlock();
    // The totals follow an amount typed or taken over from the ledger.
    QStringList matrixFields;
    for (const char* f : fields)
        matrixFields << QString::fromLatin1(f);
    // The record also holds the answers of other pages, so fields outside the matrices are passed
    // over. The list of names is captured by value because it is a local of the constructor, while
    // the connection lives on.
    connect(&this->fields(), &chapters::RecordFields::stored, this,
            [this, matrixFields](const QString& field) {
                if (matrixFields.contains(field))
                    recount();
            });
    refreshOn(deviz);
    setFirstInput(deviz->box());
}

// The object name of an amount box doubles as the name of its field, so renaming a box would make
// the sums read a different field.
void k08ered1TradePage::recount()
{
    const chapters::RecordFields& f = fields();
    for (int m = 0; m < 2; ++m) {
        Matrix2 x;
        // Row a is goods and row b services; column 1 is inside the EU and column 2 outside.
        // Amounts 100, 40, 30 and 10 give the rows 140 and 40, the columns 130 and 50, and 180 in
        // all.
        x.a1 = amountOf(f, amounts[m * 4 + 0]->objectName());
        x.a2 = amountOf(f, amounts[m * 4 + 1]->objectName());
        x.b1 = amountOf(f, amounts[m * 4 + 2]->objectName());
        x.b2 = amountOf(f, amounts[m * 4 + 3]->objectName());
        totals[m * 5 + 0]->setAmount(x.rowA());
        totals[m * 5 + 1]->setAmount(x.rowB());
        totals[m * 5 + 2]->setAmount(x.column1());
        totals[m * 5 + 3]->setAmount(x.column2());
        totals[m * 5 + 4]->setAmount(x.all());
    }
}

void k08ered1TradePage::refresh()
{
    PageKit::refresh();
    // The total boxes have no field behind them, so the base refresh cannot fill them.
    recount();
}

// --- page 2 ---

k08ered1RegionPage::k08ered1RegionPage(k08ered1& s) : k08ered1Page(s, 2)
{
    exp = question(u"exp"_s,
                   u"Exportértékesítés vagy importbeszerzés földrajzilag elhatárolt piacok "
                   u"szerinti bontásban. (A földrajzi elkülönítést a vállakozó gazdálkodása "
                   u"sajátosságainak figyelembevételével kell kialakítani.)"_s,
                   {u"1.  Ne szerepeljen"_s, u"2.  Szerepeljen"_s});
    reference(u"93.§ (1) a)"_s);
    // The call is qualified because the member `block`, assigned here, hides the kit's function of
    // the same name. Answer 1 alone hides this block; unlike the matrices of page 1, it also shows
    // with 0.
    block = PageKit::block(exp, {1}, u"export_blokk"_s);
    for (const QString& line :
         {u"Pipálja ki azokat a területeket amelyekre volt exportértékesítés vagy "
          u"importbeszerzés"_s,
          u"majd ennek összegét írja be a táblázatba!"_s,
          u"A táblázatba egyéb, vagy teljesen más területeket is felvehet (lefele mutató nyíl)"_s,
          u"Kilépés a szerkesztésből  CTRL + TAB -> billentyűkkel!"_s})
        target()->addWidget(label(line));
    auto* boxes = new QGridLayout;
    WorkArea& area = logic().area(u"export"_s);
    // The index ties a check box to its region, both here and in tick(). Four boxes go in a row: i
    // = 5 lands in row 1, column 1.
    for (int i = 0; i < int(regions().size()); ++i) {
        auto* v = new vorlib::val(block);
        v->setObjectName(u"Val%1"_s.arg(i + 1));
        v->setText(regions()[size_t(i)].caption);
        v->setFocusPolicy(Qt::ClickFocus);
        // The tick is set before the signal is connected. The other way round, a region already in
        // the list would call tick() here, append a second row for it and reach for regionList,
        // which is created further down.
        nyithiba([&] { v->setChecked(hasRegion(area, regions()[size_t(i)].text)); });
        boxes->addWidget(v, i / 4, i % 4);
        connect(v, &QCheckBox::toggled, this, [this, i](bool on) { tick(i, on); });
        ticks << v;
    }
    target()->addLayout(boxes);
    chapters::ListTexts texts;
    texts.totalCaption = u"Ö s s z e s e n:"_s;
    texts.totalWidth = 11;
    // The last pairs name a summed column and its total box; the boxes are fetched below by the
    // column's name.
    regionList = boundList(chapters::ListRows::plain(u"export"_s, {u"terulet"_s}),
                           {editableColumn(u"terulet"_s, u"Földrajzi terület"_s, 260),
                            editableColumn(u"bevet"_s, u"Árbevétel (e Ft)"_s, 140),
                            editableColumn(u"import"_s, u"Importbeszerzés (e Ft)"_s, 160)},
                           {{u"bevet"_s, u"osszert"_s}, {u"import"_s, u"osszert2"_s}}, texts);
    endBlock();
    list = regionList->list();
    osszert = regionList->totalBox(u"bevet"_s);
    osszert2 = regionList->totalBox(u"import"_s);
    list->setMoves(exp->box(), s.command1());
    refreshOn(exp);
    setFirstInput(exp->box());
}

// Unticking deletes the region's rows together with the amounts typed in them; ticking again
// starts from zero amounts.
void k08ered1RegionPage::tick(int region, bool on)
{
    nyithiba([&] {
        WorkArea& area = logic().area(u"export"_s);
        const QString text = regions()[size_t(region)].text;
        if (on)
            addRegion(area, text);
        else
            removeRegion(area, text);
    });
    // The rows were changed in the table underneath the grid, which has to read them again to show
    // them.
    regionList->reload();
}

// --- page 4 ---

k08ered1StockPage::k08ered1StockPage(k08ered1& s) : k08ered1Page(s, 4)
{
    stk = question(u"stk"_s, u"Saját termelésű készletek állományváltozásának bemutatása?"_s,
                   {u"1.  nem"_s, u"2.  igen"_s});
    stk->setRefusalMessage(u"Válasszon a megadott pontok közül ( 1,2) !"_s);
    // A plain widget and not a block of the kit, so refresh() has to show and hide it.
    matrix = new QWidget(widget());
    matrix->setObjectName(u"stk_matrix"_s);
    auto* grid = new QGridLayout(matrix);
    grid->addWidget(new QLabel(u"Nyitó (ezer Ft)"_s, matrix), 0, 1);
    grid->addWidget(new QLabel(u"Változás (ezer Ft)"_s, matrix), 0, 2);
    grid->addWidget(new QLabel(u"Záró (ezer Ft)"_s, matrix), 0, 3);
    static const char* const rows[4] = {"Befejezetlen termelés", "Félkész termékek", "Késztermékek",
                                        "Összesen"};
    // Pairs of opening and change, one pair for each kind of stock. Cell 2 * r is therefore the
    // opening of row r and cell 2 * r + 1 its change, which recount relies on. For i = 3 the field
    // is ftv, in grid row 2 and column 2.
    static const char* const fields[6] = {"btny", "btv", "ftny", "ftv", "ktny", "ktv"};
    static const char* const closings[3] = {"btz", "ftz", "ktz"};
    static const char* const totals[3] = {"ony", "ov", "oz"};
    for (int r = 0; r < 4; ++r)
        grid->addWidget(new QLabel(QString::fromUtf8(rows[r]), matrix), r + 1, 0);
    for (int i = 0; i < 6; ++i) {
        const QString field = QString::fromLatin1(fields[i]);
        cells[i] = amountBox(matrix, field, 8);
        // Stocks can fall during the year, so a change must be able to take a minus sign.
        cells[i]->setNegativesAllowed(true);
        grid->addWidget(cells[i], 1 + i / 2, 1 + i % 2);
        this->fields().bindAmount(cells[i], field);
        // recount reads the record, so it depends on the binding above having stored the amount by
        // the time it runs.
        connect(cells[i], &InputBox::validated, this, [this] { recount(); });
    }
    // One index serves two directions: closing[r] stands at the end of row r + 1, while sums[r]
    // stands in the bottom row under column r + 1.
    for (int r = 0; r < 3; ++r) {
        closing[r] = amountBox(matrix, QString::fromLatin1(closings[r]), 9, true);
        grid->addWidget(closing[r], r + 1, 3);
        sums[r] = amountBox(matrix, QString::fromLatin1(totals[r]), 9, true);
        grid->addWidget(sums[r], 4, r + 1);
    }
    lineLabel = new QLabel(u"Eredménykim.sora:"_s, matrix);
    line = amountBox(matrix, u"eredstk"_s, 10, true);
    grid->addWidget(lineLabel, 5, 1, 1, 2, Qt::AlignRight);
    grid->addWidget(line, 5, 3);
    column()->addWidget(matrix);
    column()->addStretch();
    // Read once, while the page is built. If it stays empty, refresh() hides the label and the
    // box, and leavingCheck() has nothing to compare.
    nyithiba([&] { m_line = m_screen.incomeLogic().line(u"040"_s); });
    if (m_line)
        line->setAmount(*m_line);
    connect(stk, &chapters::Question::answered, this, [this] { refresh(); });
    setFirstInput(stk->box());
}

// The closing stock is not entered but derived: an opening of 500 and a change of -120 give 380.
// The bottom row holds the totals of opening, change and closing in that order.
void k08ered1StockPage::recount()
{
    StockChange x;
    for (int r = 0; r < 3; ++r) {
        x.opening[r] = amountOf(fields(), cells[2 * r]->objectName());
        x.change[r] = amountOf(fields(), cells[2 * r + 1]->objectName());
        closing[r]->setAmount(x.closing(r));
    }
    sums[0]->setAmount(x.openingTotal());
    sums[1]->setAmount(x.changeTotal());
    sums[2]->setAmount(x.closingTotal());
}

void k08ered1StockPage::refresh()
{
    // Anything but 1 shows the matrix, so it is also visible before an option has been chosen;
    // leavingCheck() asks for 2 exactly.
    matrix->setVisible(fields().number(u"stk"_s) != 1);
    lineLabel->setVisible(m_line.has_value());
    line->setVisible(m_line.has_value());
    recount();
}

void k08ered1StockPage::leavingCheck()
{
    // No comparison while the screen is closing, without a statement line, under a version other
    // than 'O', or unless the answer is 2. The test of m_line must come before it is dereferenced
    // below.
    if (m_screen.closingNow() || !m_line || m_screen.incomeLogic().version() != u'O' ||
        fields().number(u"stk"_s) != 2)
        return;
    // The comparison takes the total from its box, so the box is brought up to date first.
    recount();
    const Decimal change = sums[1]->amount();
    // It is the total change that must equal the statement line, not the closing stock. Equal
    // amounts pass silently; otherwise the message names the list and its page, and the user still
    // leaves.
    if (change != *m_line)
        uzen2(namedCheckLine(u"Saját termelésű készletek állományváltozása"_s, number(),
                             u"A táblázatban megadott változás összege nem egyenlő "_s),
              mismatchLine(*m_line, change));
}

// --- page 6 ---

k08ered1SubsidyPage::k08ered1SubsidyPage(k08ered1& s) : k08ered1Page(s, 6)
{
    exporttam = question(u"exporttam"_s, u"A vállalkozás exporttámogatásban"_s,
                         {u"1.  nem részesült."_s, u"2.  részesült."_s,
                          u"3.  Ne szerepeljen a mondat a szövegben."_s});
    reference(u"93.§ (2)"_s);
    // Qualified because the member `block` hides the function. Of the answers, 2 is the one that
    // shows the amounts and the table of kinds.
    block = PageKit::block(exporttam, {0, 1, 3}, u"exptam_blokk"_s);
    auto* grid = new QGridLayout;
    static const char* const captions[3] = {
        "A exporttámogatás összege:", "Közvetlenül elszámolt költség:",
        "Eladott áruk beszerzési értéke:"};
    static const char* const fields[3] = {"expossz", "expkolt", "expel"};
    static const char* const codes[3] = {"840001", "840002", "840003"};
    grid->addWidget(label(u"Az exportbevételhez kapcsolódó közvetlen költségek"_s), 1, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        // Row 1 belongs to the heading over the two direct costs, so the three amounts go to rows
        // 0, 2 and 3.
        const int row = i == 0 ? 0 : i + 1;
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), block), row, 0);
        amounts[i] =
            fitted(amount(QString::fromLatin1(fields[i]), QString::fromLatin1(codes[i])), 10);
        grid->addWidget(amounts[i], row, 1);
        grid->addWidget(new QLabel(u"eFt."_s, block), row, 2);
    }
    grid->addWidget(amountHint(), 0, 3);
    target()->addLayout(grid);
    target()->addWidget(label(u"Exporttámogatás fajtájaként részletezve:"_s));
    target()->addWidget(
        label(u"(Ha csak egyfajta támogatásban részesült, hagyhatja a táblázatot üresen.)"_s));
    chapters::ListTexts texts;
    texts.totalCaption = u"Ö s s z e s e n:"_s;
    texts.totalWidth = 11;
    kinds = boundList(
        chapters::ListRows::plain(u"exptam"_s, {u"fajta"_s}),
        {editableColumn(u"fajta"_s, u"Exporttámogatás fajtája"_s, 300),
         editableColumn(u"osszeg"_s, u"Összege (e Ft)"_s, 120),
         editableColumn(u"kozv"_s, u"Közvetlen ktg."_s, 120),
         editableColumn(u"elabe"_s, u"ELÁBÉ"_s, 120)},
        {{u"osszeg"_s, u"oossz"_s}, {u"kozv"_s, u"okozv"_s}, {u"elabe"_s, u"oelabe"_s}}, texts);
    endBlock();
    list = kinds->list();
    // The order must match expossz, expkolt, expel in leavingCheck(): subsidyMismatch compares sum
    // and amount by position, so swapping two entries would compare a cost with the subsidy
    // itself.
    static const char* const summed[3] = {"osszeg", "kozv", "elabe"};
    for (int i = 0; i < 3; ++i)
        sums[i] = kinds->totalBox(QString::fromLatin1(summed[i]));
    list->setMoves(amounts[2], s.command1());
    refreshOn(exporttam);
    setFirstInput(exporttam->box());
}

void k08ered1SubsidyPage::leavingCheck()
{
    // With another answer the block is hidden, and the user is not bothered about a table that is
    // out of sight.
    if (m_screen.closingNow() || fields().number(u"exporttam"_s) != 2)
        return;
    kinds->left(); // the rows without a kind go before the sums are compared
    const Decimal s[3] = {sums[0]->amount(), sums[1]->amount(), sums[2]->amount()};
    const Decimal a[3] = {amountOf(fields(), u"expossz"_s), amountOf(fields(), u"expkolt"_s),
                          amountOf(fields(), u"expel"_s)};
    // A table left empty has three zero sums and passes, as the label above the grid allows. Once
    // one sum is not zero, all three must agree with the amounts.
    if (subsidyMismatch(s, a))
        uzen2(namedCheckLine(u"Exporttámogatás fajtánként"_s, number(),
                             u"A táblázatban megadott sorok összege"_s),
              u"nem egyezik meg a táblázat felett megadott adatokkal "_s);
}

// --- page 7 ---

k08ered1ProgrammePage::k08ered1ProgrammePage(k08ered1& s) : k08ered1Page(s, 7)
{
    allpenz = question(
        u"allpenz"_s, u"A vállalkozás támogatási program keretében dotációt"_s,
        {u"1.  nem kapott."_s, u"2.  kapott."_s, u"3.  Ne szerepeljen a mondat a szövegben."_s});
    reference(u"93.§ (3)"_s);
    block = PageKit::block(allpenz, {0, 1, 3}, u"penztam_blokk"_s);
    target()->addWidget(label(u"(Támogatási program alatt a központi, az önkormányzati és/vagy "
                              u"nemzetközi forrásból, illetve más gazdálkodótól végleges jelleggel "
                              u"kapott, a tevékenység fenntartását, fejlesztését célzó "
                              u"támogatást, juttatást kell érteni.)"_s));
    auto* groups = new QHBoxLayout;
    // As wide as the name column below, so the two captions stand over the amounts, each over
    // three columns of 90.
    groups->addSpacing(220);
    groups->addWidget(new QLabel(u"Előző évben"_s, block), 1, Qt::AlignCenter);
    groups->addWidget(new QLabel(u"Tárgyévben"_s, block), 1, Qt::AlignCenter);
    target()->addLayout(groups);
    // The title of a programme may come from an account's name; no amount comes with it.
    chapters::ListTexts texts;
    texts.newRowHint = true;
    texts.pickerStart = QString();
    // The first three amounts belong to the previous year, the last three to the current one. Of
    // the six, tk and tf are the ones programmes() declares as bindable to ledger accounts.
    programmeList = boundList(
        chapters::ListRows::bound(programmes()),
        {editableColumn(u"nev"_s, u"Jogcím"_s, 220), editableColumn(u"eny"_s, u"kapott"_s, 90),
         editableColumn(u"ek"_s, u"folyósított"_s, 90),
         editableColumn(u"ef"_s, u"felhasznált"_s, 90), editableColumn(u"tny"_s, u"kapott"_s, 90),
         editableColumn(u"tk"_s, u"folyósított"_s, 90),
         editableColumn(u"tf"_s, u"felhasznált"_s, 90)},
        {{u"eny"_s, u"oeny"_s},
         {u"ek"_s, u"oeka"_s},
         {u"ef"_s, u"oef"_s},
         {u"tny"_s, u"otny"_s},
         {u"tk"_s, u"otka"_s},
         {u"tf"_s, u"otf"_s}},
        texts);
    endBlock();
    list = programmeList->list();
    cells = programmeList->cells();
    static const char* const summed[6] = {"eny", "ek", "ef", "tny", "tk", "tf"};
    // sums follows the order of the grid's columns, previous year first.
    for (int i = 0; i < 6; ++i)
        sums[i] = programmeList->totalBox(QString::fromLatin1(summed[i]));
    list->setMoves(allpenz->box(), s.command1());
    refreshOn(allpenz);
    setFirstInput(allpenz->box());
    // Both the first row and the totals are there before the page is first shown.
    programmeList->entered();
}

// --- page 8 ---

k08ered1RelatedPage::k08ered1RelatedPage(k08ered1& s) : k08ered1Page(s, 8)
{
    uzlert = question(u"uzlert"_s, u"Üzletág értékesítés"_s,
                      {u"1.  nem volt."_s, u"2.  volt, eredménye: nyereség vagy nulla."_s,
                       u"3. volt, eredménye: veszteség"_s});
    reference(u"92. § (4)"_s);
    // Holds the label and the editor together, so refresh() can hide both at once.
    memoBlock = new QWidget(widget());
    auto* m = new QVBoxLayout(memoBlock);
    m->setContentsMargins(0, 0, 0, 0);
    m->addWidget(label(u"Bemutatása:"_s, memoBlock));
    uzlertm = new chapters::MemoEditor(u"uzlertm"_s, memoBlock);
    m->addWidget(uzlertm);
    fields().bind(uzlertm);
    column()->addWidget(memoBlock);
    kapcs = question(
        u"kapcs"_s, u"Kapcsolt vállalkozásoktól származó bevétel"_s,
        {u"1.  nem volt."_s, u"2.  alábbi volt:"_s, u"3.  A mondat ne szerepeljen a szövegben."_s});
    reference(u"93.§ (6)"_s);
    // Set only here because the second question does not exist any earlier.
    uzlertm->setMoves(uzlert->box(), kapcs->box());

    matrix = new QWidget(widget());
    matrix->setObjectName(u"kapcs_matrix"_s);
    auto* grid = new QGridLayout(matrix);
    const QStringList heads{u"Nettó árbevétel"_s, u"Egyéb bevétel"_s, u"Halasztott bevétel"_s,
                            u"Összesen"_s};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(new QLabel(heads.at(c), matrix), 0, c + 1);
    const QStringList rows{u"Anyavállalattól"_s, u"Leányvállalattól"_s, u"Összesen"_s};
    for (int r = 0; r < 3; ++r)
        grid->addWidget(new QLabel(rows.at(r), matrix), r + 1, 0);
    // `kapcs` names two things: a field with the answer to the question above, and a table whose
    // one record holds the matrix. The boxes must be bound to the table's record, not to the
    // page's own fields().
    chapters::RecordFields& record = m_screen.fields(u"kapcs"_s);
    for (int i = 0; i < 6; ++i) {
        // Fields are numbered from 1, row by row: i = 4 is szam5, in grid row 2 and column 2.
        const QString field = u"szam%1"_s.arg(i + 1);
        cells[i] = amountBox(matrix, field, 8);
        grid->addWidget(cells[i], 1 + i / 3, 1 + i % 3);
        record.bindAmount(cells[i], field);
        connect(cells[i], &InputBox::validated, this, [this] { recount(); });
    }
    // Field numbers of the totals: three for the columns, one each for the parent's and the
    // subsidiaries' row, and the grand total. The numbers jump from 17 to 20, so they are listed
    // instead of computed.
    static const int totalFields[6] = {13, 14, 15, 16, 17, 20};
    for (int i = 0; i < 6; ++i)
        totals[i] = amountBox(matrix, u"szam%1"_s.arg(totalFields[i]), 9, true);
    for (int c = 0; c < 3; ++c)
        grid->addWidget(totals[c], 3, c + 1);
    grid->addWidget(totals[3], 1, 4);
    grid->addWidget(totals[4], 2, 4);
    grid->addWidget(totals[5], 3, 4);
    column()->addWidget(matrix);
    column()->addStretch();
    connect(uzlert, &chapters::Question::answered, this, [this] { refresh(); });
    connect(kapcs, &chapters::Question::answered, this, [this] { refresh(); });
    setFirstInput(uzlert->box());
}

// With szam1 to szam6 holding 10, 20, 30, 1, 2 and 3, the columns give 11, 22 and 33, the rows 60
// and 6, and the grand total 66.
void k08ered1RelatedPage::recount()
{
    const chapters::RecordFields& record = m_screen.fields(u"kapcs"_s);
    RelatedRevenue x;
    for (int i = 0; i < 6; ++i)
        x.szam[i] = amountOf(record, u"szam%1"_s.arg(i + 1));
    for (int c = 0; c < 3; ++c)
        totals[c]->setAmount(x.column(c));
    totals[3]->setAmount(x.row(0));
    totals[4]->setAmount(x.row(1));
    totals[5]->setAmount(x.all());
}

void k08ered1RelatedPage::refresh()
{
    // The two questions are treated differently: the description shows for anything but 1, even
    // before an answer, while the matrix needs exactly 2.
    memoBlock->setVisible(fields().number(u"uzlert"_s) != 1);
    matrix->setVisible(fields().number(u"kapcs"_s) == 2);
    // Done for a hidden matrix as well, so its totals are right as soon as the answer brings it
    // back.
    recount();
}

} // namespace income
