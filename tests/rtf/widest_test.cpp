// The widest amounts in every list chapter: each chapter answered in every part, then every
// amount field of the tables it reads set to the greatest value its field holds (so that the
// totals of two or more rows need a digit more than the field). The printed chapter never
// lets two amounts touch: at least one blank stands between any two on every line. The RTF
// document, read back by LibreOffice, holds each amount whole in a cell of its own.

#include "balancetest.h"
#include "chapters/balance/nymerl1.h"
#include "chapters/balance/nymerl2.h"
#include "chapters/balance/nymerl3.h"
#include "chapters/balance/nymerl4.h"
#include "chapters/balance/nymerl5.h"
#include "chapters/general/nytaj.h"
#include "chapters/income/nyeredm1.h"
#include "chapters/income/nyeredm2.h"
#include "database/schema.h"
#include "incometest.h"
#include "informativetest.h"
#include "rtfdocs.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

class Widest;

struct Case
{
    const char* name;
    printing::ChapterProgram (*program)();
    std::function<void(Widest&)> answer;
    bool tables = true; ///< the RTF document has tables
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Widest
    : public InformativeChapterTestOn<IncomeChapterTestOn<RtfDocTestOn<BalanceChapterTest>>>,
      public ::testing::WithParamInterface<Case>
{
public:
    void SetUp() override
    {
        InformativeChapterTestOn::SetUp();
        for (const char* t : {"vevbel", "szallbel", "vevkul", "szallkul"})
            fill(QString::fromLatin1(t), Rows{});
    }

    // The fixture's answers, for the cases.
    using BalanceChapterTest::answerChapter32;
    using BalanceChapterTest::answerChapter33;
    using BalanceChapterTest::answerChapter34;
    using BalanceChapterTest::listedInvoices;
    using IncomeChapterTestOn::answerChapter41;
    using IncomeChapterTestOn::answerChapter42;
    using InformativeChapterTestOn::answerChapter21;

    /// Chapter 31 in every part, its revaluation listed too.
    void answerChapter31WithRevaluation()
    {
        answerChapter31();
        fill(u"erth"_s, Rows{{{u"nev"_s, u"Telek"_s}}});
    }

    /// Chapter 35 in every part, its fair-valuation tables shown too.
    void answerChapter35WithFairValues()
    {
        answerChapter35();
        fill(u"merlk"_s, {{u"ertkulv"_s, 2}, {u"instv"_s, 2}, {u"szarmv"_s, 2}, {u"fedhat"_s, 2}});
        fill(u"fedezet"_s, Rows{{{u"nev"_s, u"Kamatfedezeti ügylet"_s}}});
    }

    /// The lines of the chapter's table sections (those with column headers) that are wider
    /// than the print line: the justifier would wrap them as a sentence, and their columns
    /// would fall apart.
    QStringList wrappedTableLines(const QString& nykod)
    {
        tbl::DataSession s;
        QStringList out;
        s.use(m_db, u"csopfej"_s).scan([&](tbl::WorkArea& a) {
            if (!a.text(u"cskod"_s).startsWith(nykod))
                return true;
            bool table = false;
            for (const char* h : {"csf1", "csf2", "csf3", "csf4"})
                table = table || !a.text(QString::fromLatin1(h)).trimmed().isEmpty();
            if (table)
                for (const QString& line : a.text(u"nylist"_s).split(u"\r\n"_s))
                    if (line.size() > printing::lapsz)
                        out << a.text(u"cskod"_s) + u": "_s + line;
            return true;
        });
        return out;
    }

    /// The greatest value of a number field: every position a nine but the decimal point's.
    static tbl::Decimal greatest(const tbl::FieldDef& f)
    {
        const int digits = f.decimals > 0 ? f.width - 1 : f.width;
        QString nines(digits, u'9');
        if (f.decimals > 0)
            nines.insert(digits - f.decimals, u'.');
        return *tbl::Decimal::parse(nines);
    }

    /// Every amount of the tables `program` reads at the top of its field: each number field
    /// of more than one position (the one-digit answers keep theirs), in every row, a list
    /// of one row given a second. Returns the widest of these fields' positions.
    int widen(const printing::ChapterProgram& program)
    {
        int widest = 0;
        for (const QString& name : program.tables) {
            const tbl::TableDef* def = clientSchema().find(name);
            if (!def)
                continue;
            tbl::Fields top;
            for (const tbl::FieldDef& f : def->fields)
                if (f.type == tbl::FieldType::Number && f.width > 1) {
                    top.push_back({f.name, greatest(f)});
                    widest = std::max(widest, f.width);
                }
            if (top.empty())
                continue;
            tbl::DataSession s;
            tbl::WorkArea& a = s.use(m_db, name);
            for (a.goTop(); !a.eof(); a.skip())
                a.replace(top);
            // A list of one row gets a second alike, so that its totals outgrow the field.
            const bool list =
                def->kind != tbl::TableKind::OneRecord && def->kind != tbl::TableKind::OneLater;
            if (list && a.count() == 1) {
                a.goTop();
                const tbl::Record only = a.record();
                a.append(only);
            }
        }
        return widest;
    }
};

/// The figures of `line` that do not stand alone. A figure is a run of characters between
/// blanks that holds a digit; it stands alone when it is one amount (whole "-1234", grouped
/// "-1.234", with decimals "12,50"; a bracket or a label's colon before it, a bracket,
/// punctuation or a per cent sign after it) of no more than `digits` digits, a date, a tax
/// number, a range of house numbers or a code with letters (whose digits do not run to an
/// amount's against its letters). Two amounts that touch make a
/// figure that is none of these or has too many digits.
QStringList touching(const QString& line, int digits)
{
    static const QRegularExpression amount(u"^-?(\\d+|\\d{1,3}(\\.\\d{3})+)(,\\d+)?$"_s);
    static const QRegularExpression gluedToWord(u"\\p{L}-?\\d{7}|\\d{7}[,.]?\\p{L}"_s);
    static const QRegularExpression date(u"^\\d{4}\\.\\d{2}\\.\\d{2}\\.?$"_s);
    // A tax number, or a range of house numbers or years ("18-20"): far shorter than the
    // amounts of these fixtures.
    static const QRegularExpression code(u"^(\\d{8}-\\d-\\d{2}|\\d{1,4}(-\\d{1,4})+)$"_s);
    QStringList out;
    for (QString figure : line.split(u' ', Qt::SkipEmptyParts)) {
        if (figure.contains(u'*')) {
            out << figure; // starred
            continue;
        }
        if (std::none_of(figure.begin(), figure.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        if (std::any_of(figure.begin(), figure.end(),
                        [](QChar c) { return c.isLetter() || c == u'/'; })) {
            // A code or a word; but an amount's digits against a word (a currency) touch it.
            if (gluedToWord.match(figure).hasMatch())
                out << figure;
            continue;
        }
        while (!figure.isEmpty() && QStringView(u"(:").contains(figure.front()))
            figure.remove(0, 1);
        while (!figure.isEmpty() && QStringView(u").,:;%").contains(figure.back()))
            figure.chop(1);
        if (date.match(figure).hasMatch() || code.match(figure).hasMatch())
            continue;
        const qsizetype count =
            std::count_if(figure.begin(), figure.end(), [](QChar c) { return c.isDigit(); });
        if (!amount.match(figure).hasMatch() || count > digits)
            out << figure;
    }
    return out;
}

/// Every line of `lines` on which two amounts touch, with the figures they make.
QStringList linesWithTouchingAmounts(const QStringList& lines, int digits)
{
    QStringList out;
    for (const QString& line : lines)
        if (const QStringList t = touching(line, digits); !t.isEmpty())
            out << line + u"   <- "_s + t.join(u", "_s);
    return out;
}

/// The lines of the table cells of an RTF file, in order: what stands between a cell's
/// "\\intbl" and its "\\cell", split at its line breaks, control words left out (an escaped
/// letter stands as "x").
QStringList rtfCellLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString rtf = QString::fromLatin1(f.readAll());
    static const QRegularExpression cell(u"\\\\intbl\\{(.*?)\\}\\\\cell(?![a-z])"_s);
    static const QRegularExpression lineBreak(u"\\\\line(?![a-z])"_s);
    static const QRegularExpression letter(u"\\\\'[0-9a-f]{2}|\\\\u-?\\d+\\??"_s);
    static const QRegularExpression word(u"\\\\[a-z]+-?\\d* ?|[{}]"_s);
    QStringList out;
    for (auto it = cell.globalMatch(rtf); it.hasNext();)
        for (QString text : it.next().captured(1).split(lineBreak)) {
            text.replace(letter, u"x"_s).replace(word, u" "_s);
            out << text.simplified();
        }
    return out;
}

/// The cell lines of `cells` that hold more than one amount of five digits or more (a
/// postcode, a house number or a date is not such), or amounts that touch.
QStringList cellsWithMoreThanAnAmount(const QStringList& cells, int digits)
{
    static const QRegularExpression amount(u"(^|\\s)-?\\d[\\d.]{4,}(,\\d+)?(?=\\s|$)"_s);
    QStringList out;
    for (const QString& c : cells) {
        qsizetype amounts = 0;
        for (auto it = amount.globalMatch(c); it.hasNext(); it.next())
            ++amounts;
        if (amounts > 1 || !touching(c, digits).isEmpty())
            out << c;
    }
    return out;
}

TEST(WidestFigures, TouchingAmountsAreFoundAndLoneOnesPass)
{
    struct Example
    {
        QString line;
        QStringList touching;
    };
    const Example examples[] = {
        {u"  Gépek   9999999  -999999    19.999.999.998  12,50  (e Ft)  2023.12.31  5 %"_s, {}},
        {u"Ö s s z e s e n :   100000001999         500100000001499"_s, {u"500100000001499"_s}},
        {u"   9.999.999.9999.999.999.999"_s, {u"9.999.999.9999.999.999.999"_s}},
        {u"  999999999,99999999999,99 EUR"_s, {u"999999999,99999999999,99"_s}},
        {u"   9999999999-999999999"_s, {u"9999999999-999999999"_s}},
        {u"   **********"_s, {u"**********"_s}},
        {u"  999999999,99 EUR999999999,99 EUR"_s, {u"EUR999999999,99"_s}},
        {u"Adószám: 18523344-1-08, számla Z-2023/0042, Baross út 18-20."_s, {}},
    };
    for (const Example& e : examples)
        EXPECT_EQ(touching(e.line, 13).join(u" | "_s), e.touching.join(u" | "_s))
            << e.line.toStdString();
    QTemporaryDir dir;
    QFile rtf(dir.filePath(u"cells.rtf"_s));
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    rtf.write("{\\rtf1 \\trowd\\cellx2000\\cellx4000 \\pard\\qr\\intbl{9999999999 \\line "
              "123,45}\\cell \\pard\\ql\\intbl{F\\'f5 utca}\\cell\\row}");
    rtf.close();
    EXPECT_EQ(rtfCellLines(rtf.fileName()),
              (QStringList{u"9999999999"_s, u"123,45"_s, u"Fx utca"_s}));
    EXPECT_EQ(cellsWithMoreThanAnAmount({u"9999999999"_s, u"1111 Budapest, F\u0151 utca 1."_s,
                                         u"12000 30000"_s, u"2023.12.31"_s, u"(e Ft)"_s,
                                         u"9.999.999.999"_s},
                                        13),
              QStringList{u"12000 30000"_s});
}

TEST_P(Widest, NoTwoAmountsTouchInPrintAndEachStandsWholeInItsRtfCell)
{
    const Case& c = GetParam();
    c.answer(*this);
    const printing::ChapterProgram program = c.program();
    // A total of up to a hundred rows needs two digits more than its field.
    const int digits = widen(program) + 2;

    const QStringList printed = chapter(program);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(linesWithTouchingAmounts(printed, digits).join(u'\n').toStdString(), "")
        << printed.join(u'\n').toStdString();
    EXPECT_EQ(wrappedTableLines(program.nykod).join(u'\n').toStdString(), "");

    // One writer writes the whole of chapter 3 of the document, the notes to the balance sheet.
    const QString code = program.nykod.startsWith(u'3') ? u"31"_s : program.nykod;
    const QString file = write(Document::Notes, QString::fromLatin1(c.name), code);
    const QStringList cells = rtfCellLines(file);
    EXPECT_EQ(cells.isEmpty(), !c.tables);
    EXPECT_EQ(cellsWithMoreThanAnAmount(cells, digits).join(u'\n').toStdString(), "");
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(linesWithTouchingAmounts(it->second, digits).join(u'\n').toStdString(), "")
        << it->second.join(u'\n').toStdString();
}

const Case kCases[] = {
    {"c21", chapters::nytajProgram, [](Widest& t) { t.answerChapter21(); }},
    {"c31", chapters::nymerl1Program, [](Widest& t) { t.answerChapter31WithRevaluation(); }},
    {"c32", chapters::nymerl2Program, [](Widest& t) { t.answerChapter32(); }},
    {"c33", chapters::nymerl3Program, [](Widest& t) { t.answerChapter33(); }},
    {"c34", chapters::nymerl4Program, [](Widest& t) { t.answerChapter34(); }},
    {"c34lists1", chapters::nymerl4Program, [](Widest& t) { t.listedInvoices(1, true); }},
    {"c34lists2", chapters::nymerl4Program, [](Widest& t) { t.listedInvoices(2, false); }},
    {"c34lists3", chapters::nymerl4Program, [](Widest& t) { t.listedInvoices(3, true); }},
    {"c34lists4", chapters::nymerl4Program, [](Widest& t) { t.listedInvoices(4, false); }},
    {"c34lists5", chapters::nymerl4Program, [](Widest& t) { t.listedInvoices(5, true); }},
    // The sixth form is sentences of totals, in the RTF document too.
    {"c34lists6", chapters::nymerl4Program, [](Widest& t) { t.listedInvoices(6, false); }, false},
    {"c35", chapters::nymerl5Program, [](Widest& t) { t.answerChapter35WithFairValues(); }},
    {"c41", chapters::nyeredm1Program, [](Widest& t) { t.answerChapter41(); }},
    {"c42", chapters::nyeredm2Program, [](Widest& t) { t.answerChapter42(); }},
};

INSTANTIATE_TEST_SUITE_P(ListChapters, Widest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
