// The print panel on the three statement screens, driven with the mouse and the keyboard on a
// registered client: what the user types is what the PDF and the spreadsheet carry.

#include "../../clients/clients_fixture.h"
#include "../screen_driver.h"
#include "officeconvert.h"
#include "pdftext.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "statements/export/keszit_panel.h"
#include "statements/screens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <map>

using namespace statements;
using namespace Qt::StringLiterals;

namespace {

class ScreenPrint : public ClientsTest
{
protected:
    /// Client "001" with its 2023 year open, of report kind `beszmod` and these versions;
    /// the cover sheet names an export folder that does not exist yet.
    void open(const QString& beszmod, const QString& mmod16, const QString& emod16)
    {
        addClient(u"001"_s, u"Árvíztűrő-Ház Bt."_s,
                  {{u"beszmod"_s, beszmod},
                   {u"mmod16"_s, mmod16},
                   {u"emod16"_s, emod16},
                   {u"adoszam"_s, u"12345678142"_s}});
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = 2023;
        st.pkonyv = makeYear(u"001"_s, 2023);
        st.nydat = QDate(2024, 5, 31);
        setRow(st.pkonyv, u"obradat"_s, {{u"exphely"_s, u"C:\\BESZAMOLO\\00123\\"_s}});
    }
    QString exportFolder() const { return driveC() + u"BESZAMOLO/00123/"_s; }

    static void click(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    static keszitPanel* panel(StatementScreen* s)
    {
        EXPECT_NE(s->printPanel(), nullptr);
        return s->printPanel();
    }
    /// The lines of the PDF's text with their blanks squeezed.
    static QStringList lines(const QString& pdf) { return squeezedLines(pdfText(pdf)); }
    /// The first line at or after `from` holding `what`, blanks aside (letter-spaced
    /// captions read as the reader sees them); -1 when none does.
    static qsizetype lineWith(const QStringList& lines, QString what, qsizetype from = 0)
    {
        what.remove(u' ');
        for (qsizetype i = from; i < lines.size(); ++i)
            if (QString(lines[i]).remove(u' ').contains(what))
                return i;
        return -1;
    }
    /// The start of a row's name as a printed line holds it for sure.
    static QString nameStart(tbl::WorkArea& t, const QString& field)
    {
        const QString name = t.text(field).simplified();
        const qsizetype cut = name.lastIndexOf(u' ', 20);
        return name.size() <= 20 ? name : name.left(cut > 0 ? cut : 20);
    }
    /// The statement row `code` of the screen's table, positioned.
    static tbl::WorkArea& row(StatementScreen* s, const QString& code)
    {
        tbl::WorkArea& t = s->logic().table();
        EXPECT_TRUE(t.seek(code)) << code.toStdString();
        return t;
    }
};

TEST_F(ScreenPrint, TheBalanceSheetScreenSavesWhatWasTypedAsPdf)
{
    open(u"2"_s, u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    keszitPanel* p = panel(s);
    EXPECT_EQ(p->options().sorok, 1) << "an annual report starts with every non-empty row";
    EXPECT_EQ(p->options().evek, 2);
    screendriver::type(s, u"005"_s, u"targyev"_s, u"1234567"_s);
    screendriver::type(s, u"005"_s, u"elozo"_s, u"-250"_s);

    // The save dialog starts in the export folder, made for it, with the offered name;
    // Enter takes that name.
    r.answer(Qt::Key_Return);
    click(p->button(PrintButton::Pdf));
    ASSERT_EQ(r.shown().size(), 1u) << "no question for every row of an annual report";
    EXPECT_EQ(r.shown()[0].caption, u"Mentett fájl neve:"_s);
    const QString pdf = exportFolder() + u"Arvizturo_Haz Bt 2023 merleg.pdf"_s;
    ASSERT_TRUE(QFileInfo(pdf).isFile()) << qPrintable(pdf);

    const QStringList text = lines(pdf);
    EXPECT_GE(lineWith(text, u"MÉRLEG"_s), 0);
    EXPECT_GE(lineWith(text, u"Árvíztűrő-Ház Bt."_s), 0);
    EXPECT_GE(lineWith(text, u"2024.05.31"_s), 0) << "the print date";
    // The typed row and the subtotals above it, in row order, with both years' amounts.
    qsizetype at = 0;
    for (const char* code : {"001", "002", "005", "060"}) {
        tbl::WorkArea& t = row(s, QString::fromLatin1(code));
        const qsizetype line = lineWith(text, nameStart(t, u"mnev"_s), at);
        ASSERT_GE(line, at) << code << " printed in order:\n" << qPrintable(text.join(u'\n'));
        const QString number = t.text(u"szam"_s).trimmed();
        EXPECT_TRUE(number.isEmpty() || text[line].startsWith(number + u' '))
            << qPrintable(text[line]);
        EXPECT_TRUE(text[line].endsWith(u" -250 1.234.567"_s)) << qPrintable(text[line]);
        at = line + 1;
    }
    // Every row of the sheet that holds nothing is left out, its main rows are not.
    EXPECT_EQ(lineWith(text, nameStart(row(s, u"003"_s), u"mnev"_s)), -1);
    EXPECT_GE(lineWith(text, nameStart(row(s, u"010"_s), u"mnev"_s)), 0);
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

TEST_F(ScreenPrint, AnAmountStillInItsCellEditorIsPrintedWithItsSubtotals)
{
    open(u"2"_s, u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    QLineEdit* editor = screendriver::openEditor(s, u"005"_s, u"targyev"_s);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, u"4321"_s);

    // The mouse goes straight from the cell to the PDF button.
    r.answer(Qt::Key_Return);
    click(panel(s)->button(PrintButton::Pdf));
    const QString pdf = exportFolder() + u"Arvizturo_Haz Bt 2023 merleg.pdf"_s;
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    const QStringList text = lines(pdf);
    const qsizetype total = lineWith(text, nameStart(row(s, u"060"_s), u"mnev"_s));
    ASSERT_GE(total, 0);
    EXPECT_TRUE(text[total].endsWith(u" 4.321"_s)) << qPrintable(text[total]);
    EXPECT_EQ(row(s, u"060"_s).number(u"targyev"_s), tbl::Decimal(4321));
    s->close();
}

TEST_F(ScreenPrint, TheIncomeStatementScreenPrintsInTheChosenLanguageAndYears)
{
    open(u"1"_s, u"M"_s, u"F"_s);
    DialogResponder r;
    QPointer<keredmk> s = keredmk::run();
    ASSERT_TRUE(s);
    keszitPanel* p = panel(s);
    EXPECT_EQ(p->options().sorok, 2) << "a simplified report starts with the main rows";
    screendriver::type(s, u"01"_s, u"targyev"_s, u"7654321"_s);
    screendriver::type(s, u"01"_s, u"elozo"_s, u"99"_s);
    click(p->nyelv()->option(2));
    click(p->evek()->option(1));

    // Every row of a simplified report asks first; "Nem" prints nothing.
    click(p->sorok()->option(3));
    r.click(u"Nem"_s);
    click(p->button(PrintButton::Pdf));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(1), u"Biztosan kinyomtatja az összes sort?"_s);
    const QString pdf = exportFolder() + u"Arvizturo_Haz Bt 2023 eredmenykimutatas.pdf"_s;
    EXPECT_FALSE(QFileInfo::exists(pdf));

    r.clearShown();
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    click(p->button(PrintButton::Pdf));
    ASSERT_EQ(r.shown().size(), 2u) << "the question, then the save dialog";
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    const QStringList text = lines(pdf);
    EXPECT_GE(lineWith(text, u"PROFIT AND LOSS ACCOUNT"_s), 0) << qPrintable(text.join(u'\n'));
    tbl::WorkArea& sales = row(s, u"01"_s);
    const qsizetype line = lineWith(text, nameStart(sales, u"mnev2"_s));
    ASSERT_GE(line, 0) << "the English name of the typed row";
    EXPECT_TRUE(text[line].endsWith(u" 7.654.321"_s)) << qPrintable(text[line]);
    EXPECT_FALSE(text[line].contains(u" 99 "_s)) << "the current year alone";
    EXPECT_EQ(state().pnyelv, 2);
    EXPECT_EQ(state().psorok, 3);
    EXPECT_EQ(state().pevek, 1);
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

TEST_F(ScreenPrint, APeriodChangedOnTheMicroQuestionsPageIsPrintedAndStored)
{
    open(u"2"_s, u"M"_s, u"M"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    auto* lp = s->findChild<QTabWidget*>(u"lp"_s);
    ASSERT_NE(lp, nullptr);
    lp->setCurrentIndex(1);
    auto* kdat = lp->widget(1)->findChild<DateBox*>(u"kdat"_s);
    ASSERT_NE(kdat, nullptr);
    kdat->setFocus();
    kdat->selectAll();
    QTest::keyClicks(kdat, u"20230301"_s);
    EXPECT_EQ(s->findChild<DateBox*>(u"kdatkep"_s)->date(), QDate(2023, 3, 1));
    EXPECT_NE(rowValue(state().pkonyv, u"bemutat"_s, u"kdat"_s).toDate(), QDate(2023, 3, 1));

    r.answer(Qt::Key_Return);
    click(panel(s)->button(PrintButton::Pdf));
    const QString pdf = exportFolder() + u"Arvizturo_Haz Bt 2023 merleg.pdf"_s;
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    EXPECT_GE(lineWith(lines(pdf), u"2023.03.01 – 2023.12.31"_s), 0);
    // The print wrote the screen's period into the chapter-1 record at once.
    EXPECT_EQ(rowValue(state().pkonyv, u"bemutat"_s, u"kdat"_s).toDate(), QDate(2023, 3, 1));
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

TEST_F(ScreenPrint, TheCashFlowScreenPreviewsPrintsAndExports)
{
    open(u"2"_s, u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kcash> s = kcash::run();
    ASSERT_TRUE(s);
    keszitPanel* p = panel(s);
    EXPECT_EQ(p->sorok(), nullptr);
    screendriver::type(s, u"16"_s, u"targyev"_s, u"10"_s);

    // The preview shows the page; the printer choice comes before any printing, and
    // Esc there prints nothing.
    int previewPages = -1;
    r.onOpen([&](QWidget* dialog) {
        if (auto* w = dialog->findChild<QPrintPreviewWidget*>())
            previewPages = w->pageCount();
    });
    r.answer(Qt::Key_Escape).answer(Qt::Key_Escape);
    click(p->button(PrintButton::Preview));
    click(p->button(PrintButton::Printer));
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].name, u"QPrintPreviewDialog"_s);
    EXPECT_EQ(previewPages, 1);
    EXPECT_EQ(r.shown()[1].name, u"QPrintDialog"_s);
    r.onOpen({});
    r.clearShown();

    // The file dialog starts in the client/year folder; the name is typed.
    r.answer({{Qt::Key_C}, {Qt::Key_F}, {Qt::Key_Return}}).answer(Qt::Key_Return);
    click(p->exportButton());
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].caption, u"Adja meg a file nevét!"_s);
    const QString file = QDir(state().pkonyv).filePath(u"cf.xlsx"_s);
    EXPECT_EQ(r.shown()[1].lines,
              (QStringList{u"Az exportálás befejeződött!"_s, u"A létrehozott file: "_s + file}));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), "PK") << "a spreadsheet package";
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

TEST_F(ScreenPrint, TheScreenIsActiveAgainAfterTheExportMessage)
{
    open(u"2"_s, u"A"_s, u"O"_s);
    window->showMaximized();
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    s->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), s.data());

    // Each dialog stands over the window that opened it, and closing the message gives the
    // screen back, not the main window behind it.
    std::vector<QWidget*> owners;
    r.onOpen([&](QWidget* dialog) { owners.push_back(dialog->parentWidget()); });
    r.answer({{Qt::Key_M}, {Qt::Key_Return}}).answer(Qt::Key_Return);
    click(panel(s)->exportButton());
    r.onOpen({});
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Az exportálás befejeződött!"_s);
    ASSERT_EQ(owners.size(), 2u);
    EXPECT_EQ(owners[0], s.data());
    EXPECT_EQ(owners[1], s.data());
    QTRY_COMPARE(QApplication::activeWindow(), s.data());
    EXPECT_EQ(r.unexpected(), 0);
    s->close();
}

/// One CSV line split at the commas outside quotes.
QStringList csvFields(const QString& line)
{
    QStringList out{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"' && quoted && i + 1 < line.size() && line[i + 1] == u'"')
            out.back() += line[++i];
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            out << QString();
        else
            out.back() += c;
    }
    return out;
}

/// The first worksheet of each .xlsx as LibreOffice reads it: its rows of cells, by file.
std::map<QString, std::vector<QStringList>> readBySpreadsheetProgram(const QStringList& files,
                                                                     QString* error)
{
    std::map<QString, std::vector<QStringList>> out;
    const std::map<QString, QByteArray> csvs = convertByOffice(
        files, u"csv:Text - txt - csv (StarCalc):44,34,76"_s /* UTF-8 */, u"csv"_s, error);
    if (csvs.size() != std::size_t(files.size()))
        return out;
    for (const auto& [file, csv] : csvs) {
        std::vector<QStringList>& rows = out[file];
        for (const QString& line : QString::fromUtf8(csv).split(u'\n'))
            if (!line.trimmed().isEmpty())
                rows.push_back(csvFields(QString(line).remove(u'\r')));
    }
    return out;
}

TEST_F(ScreenPrint, TheSpreadsheetsOfTheThreeScreensOpenInASpreadsheetProgram)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    open(u"2"_s, u"B"_s, u"O"_s);
    DialogResponder r;
    const QString folder = state().pkonyv;
    QStringList files;
    // Exports from the screen: the typed name in the client/year folder, then the message.
    const auto exportAs = [&](StatementScreen* s, std::vector<ResponderKey> name) {
        name.push_back({Qt::Key_Return});
        r.answer(std::move(name)).answer(Qt::Key_Return);
        click(panel(s)->exportButton());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    QPointer<kmerleg> m = kmerleg::run();
    ASSERT_TRUE(m);
    screendriver::type(m, u"005"_s, u"targyev"_s, u"1234567"_s);
    click(panel(m)->nyelv()->option(3));
    exportAs(m, {{Qt::Key_M}});
    files << QDir(folder).filePath(u"m.xlsx"_s);
    tbl::WorkArea& balanceRow = row(m, u"005"_s);
    const QStringList balance005{balanceRow.text(u"szam"_s), balanceRow.text(u"mnev3"_s), u"0"_s,
                                 u"0"_s, u"1234567"_s};
    // The amount typed leaves the balance sheet out of balance, which closing says.
    r.answer(Qt::Key_Return);
    m->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QPointer<keredmk> e = keredmk::run();
    ASSERT_TRUE(e);
    screendriver::type(e, u"01"_s, u"targyev"_s, u"7654321"_s);
    click(panel(e)->nyelv()->option(2));
    click(panel(e)->evek()->option(1));
    exportAs(e, {{Qt::Key_E}});
    files << QDir(folder).filePath(u"e.xlsx"_s);
    tbl::WorkArea& salesRow = row(e, u"01"_s);
    const QStringList sales{salesRow.text(u"szam"_s), u"01"_s, salesRow.text(u"mnev2"_s),
                            u"7654321"_s};
    e->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QPointer<kcash> c = kcash::run();
    ASSERT_TRUE(c);
    click(panel(c)->nyelv()->option(2));
    exportAs(c, {{Qt::Key_C}});
    files << QDir(folder).filePath(u"c.xlsx"_s);
    tbl::WorkArea& cashRow = row(c, u"01"_s);
    const QString cashName = cashRow.text(u"cnev"_s);
    c->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.unexpected(), 0);

    QString error;
    const auto sheets = readBySpreadsheetProgram(files, &error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    const auto expectSheet = [&](const QString& file, const QStringList& header,
                                 const QStringList& someRow) {
        const std::vector<QStringList>& rows = sheets.at(file);
        ASSERT_GT(rows.size(), 2u) << qPrintable(file);
        EXPECT_EQ(rows[0], header) << qPrintable(file);
        EXPECT_NE(std::find(rows.begin(), rows.end(), someRow), rows.end())
            << qPrintable(file) << ": no row " << qPrintable(someRow.join(u'|'));
    };
    // The balance sheet has no row-code column; German names, both years.
    expectSheet(files[0], {u"szam"_s, u"mnev3"_s, u"elozo"_s, u"mod"_s, u"targyev"_s}, balance005);
    // The income statement has its row code second; English names, the current year.
    expectSheet(files[1], {u"szam"_s, u"eszam"_s, u"mnev2"_s, u"targyev"_s}, sales);
    // The cash flow's names stay Hungarian in English.
    const std::vector<QStringList>& cash = sheets.at(files[2]);
    ASSERT_GT(cash.size(), 1u);
    EXPECT_EQ(cash[0], (QStringList{u"szam"_s, u"cnev"_s, u"elo"_s, u"elozo"_s, u"targyev"_s}));
    EXPECT_EQ(cash[1].value(1), cashName);
}

} // namespace
