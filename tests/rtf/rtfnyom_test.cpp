// The RTF export screen driven offscreen on a registered client's year.
#include "clients_fixture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/optiongroup.h"
#include "platform/http/desktop.h"
#include "rtf/rtfnyom.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

// Runs the real screen with its dialogs replaced: the file and folder choosers by callbacks,
// message boxes by DialogResponder and the desktop's opener by a recorder. offered and opened
// collect what the screen asked for and what it launched, in order.
class RtfScreen : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Minta Kft."_s,
                  {{u"beszmod"_s, u"2"_s}, {u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"O"_s}});
        // The run state and the database path both need the value returned here.
        year = makeYear(u"001"_s, 2023);
        RunState& s = state();
        s.pvkod = u"001"_s;
        s.pev = 2023;
        s.pkonyv = year;
        s.nydat = QDate(2024, 5, 10);
        // a28 holds 20 May while the state's print date is 10 May, so the button that takes over
        // this date has a visible effect.
        setRow(year, u"obradat"_s,
               {{u"exphely"_s, exportFolder()}, {u"a28"_s, QDate(2024, 5, 20)}});
        // Tables used by the setup are closed, so those found open later were opened by the code
        // under test.
        session().closeDatabases();
        // Returning true tells the caller that the file was opened. The previous opener is kept
        // for TearDown().
        m_previous = desktop::setLinkOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        // The recorder holds a pointer to this fixture, so it must be taken out before the fixture
        // goes.
        desktop::setLinkOpener(m_previous);
        ClientsTest::TearDown();
    }

    // Ends in a slash, because the tests build paths by appending the file name directly.
    QString exportFolder() const { return folder.path() + u"export/"_s; }

    /// Answers the save dialog with the name it offers, noting it.
    void answerWith(rtfnyom& f)
    {
        // The offered name carries no extension; the tests add ".rtf" themselves when they look
        // for the file.
        f.logic().askFile = [this](const QString& dir, const QString& name) {
            offered << name;
            return QDir(dir).filePath(name);
        };
        // An empty string stands for a folder dialog closed without a choice.
        f.logic().askFolder = [](const QString&) { return QString(); };
    }
    void click(rtfnyom& f, Document d)
    {
        // Presses the button as a user would. If there is none, the ASSERT leaves only this
        // helper.
        FocusButton* b = f.button(d);
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Gives an empty list while the folder does not exist.
    QStringList files() const { return QDir(exportFolder()).entryList(QDir::Files, QDir::Name); }

    QString year;
    QStringList offered;
    QStringList opened;
    desktop::LinkOpener m_previous;
};

// A file that cannot be read gives an empty array, so callers that compare contents should first
// check that there are some.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(RtfScreen, EveryButtonWritesOneFileAndOpensIt)
{
    registerRtfScreens();
    EXPECT_TRUE(menu::screen(u"rtfnyom"_s));
    rtfnyom f;
    ASSERT_TRUE(f.opened());
    answerWith(f);
    EXPECT_TRUE(f.button(Document::BusinessReport)->isEnabled());
    EXPECT_EQ(f.folderBox()->text(), exportFolder());
    // The order counts: the checks after the loop expect the notes as the first name offered and
    // the business report in the last message.
    const Document all[] = {
        Document::Notes,           Document::CoverSheet,      Document::BalanceSheet,
        Document::IncomeStatement, Document::Minutes,         Document::SoleMember,
        Document::ProfitUse,       Document::PowerOfAttorney, Document::BusinessReport};
    DialogResponder r;
    int n = 0;
    for (Document d : all) {
        // The answer has to be queued before the click, as the message box appears while the click
        // is being handled.
        r.answer(Qt::Key_Return);
        click(f, d);
        ++n;
        // Counting after each press shows that it made one new file and opened it once; a name
        // used twice would keep the count too low.
        ASSERT_EQ(files().size(), n) << n;
        ASSERT_EQ(opened.size(), n);
        EXPECT_EQ(opened.last(), exportFolder() + offered.last() + u".rtf"_s);
        // The opening and the closing brace together show that the document was written to its
        // end.
        EXPECT_TRUE(contents(opened.last()).startsWith("{\\rtf1"));
        EXPECT_TRUE(contents(opened.last()).endsWith("}\r\n"));
    }
    // The name drops the accents and the full stop of "Kft.".
    EXPECT_EQ(offered.first(), u"Minta Kft 2023 kiegeszito melleklet"_s);
    ASSERT_EQ(r.shown().size(), 9u);
    EXPECT_EQ(r.shown().back().lines, (QStringList{u"Az RTF fájl elkészül!"_s,
                                                   u"Fájlnév: Minta Kft 2023 uzleti jelentes.rtf"_s,
                                                   u"Mappa: "_s + exportFolder()}));
    EXPECT_EQ(r.unexpected(), 0);

    // The same document again: replaced only after asking; without the box nothing opens.
    f.autoOpen()->setChecked(false);
    r.clearShown();
    // The first press is refused at the question and shows one box. The second is accepted and
    // shows the question and the ready message, which makes three.
    r.click(u"Nem"_s);
    click(f, Document::Minutes);
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    click(f, Document::Minutes);
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_EQ(r.shown().at(0).lines.value(1), u"Felülírja?"_s);
    EXPECT_EQ(files().size(), 9);
    // Still nine although the minutes were written again, because the box for opening is
    // unchecked.
    EXPECT_EQ(opened.size(), 9);
    EXPECT_EQ(r.unexpected(), 0);

    // Another screen closed every table meanwhile: the next press opens them again.
    allbe();
    r.clearShown();
    // The balance sheet exists from the loop above, so the question about replacing it comes
    // first.
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    click(f, Document::BalanceSheet);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown().at(1).lines.value(0), u"Az RTF fájl elkészül!"_s);
    // The bytes are an M, a blank and the start of the escape for É, so the heading was written
    // from the reopened tables.
    EXPECT_TRUE(contents(exportFolder() + u"Minta Kft 2023 merleg.rtf"_s).contains("M \\u201"));
    // Closing the screen must also close the tables it holds.
    f.reject();
    EXPECT_FALSE(session().isOpen(u"bemutat"_s));
    EXPECT_FALSE(session().isOpen(u"merleg"_s));
}

// Where no program of the desktop opens RTF files, the user is told that the file was
// written and could not be opened, and where it is.
TEST_F(RtfScreen, AFileNoProgramOpensIsToldWithItsPath)
{
    // The value returned here is not needed: TearDown() puts back the opener saved in SetUp().
    desktop::setLinkOpener([this](const QUrl& url) {
        opened << url.toLocalFile();
        return false; // the desktop has no launcher
    });
    rtfnyom f;
    ASSERT_TRUE(f.opened());
    answerWith(f);
    ASSERT_TRUE(f.autoOpen()->isChecked());
    DialogResponder r;
    // Two boxes are expected, and the second is the one about the failed opening.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    click(f, Document::Minutes);
    ASSERT_EQ(opened.size(), 1);
    const QString path = exportFolder() + offered.last() + u".rtf"_s;
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines,
              (QStringList{u"Az RTF fájl elkészült, de nem nyitható meg: nincs hozzá program a "
                           u"gépen."_s,
                           QDir::toNativeSeparators(path)}));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(RtfScreen, FolderChecksAndFilesThatCannotBeWritten)
{
    rtfnyom f;
    ASSERT_TRUE(f.opened());
    answerWith(f);
    DialogResponder r;

    // No folder: asked for one; none chosen, nothing written.
    f.folderBox()->setText(QString());
    // setText() does not emit editingFinished, so the signal is sent by hand to run the check that
    // leaving the box would run.
    QMetaObject::invokeMethod(f.folderBox(), "editingFinished");
    r.answer(Qt::Key_Return);
    click(f, Document::CoverSheet);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Válassza ki az RTF fájl helyét!"_s);
    // Nothing offered means that the save dialog was not reached.
    EXPECT_TRUE(offered.isEmpty());

    // A chosen folder is stored and used.
    f.logic().askFolder = [this](const QString&) { return exportFolder() + u"uj"_s; };
    r.clearShown();
    // One answer for the request to choose a folder, one for the ready message.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    click(f, Document::CoverSheet);
    // The chooser returned the path without a slash, and the screen added it.
    EXPECT_EQ(f.folderBox()->text(), exportFolder() + u"uj/"_s);
    // The test does not create "uj" itself, so the export has to.
    EXPECT_TRUE(QFile::exists(exportFolder() + u"uj/Minta Kft 2023 fedolap beszamolo.rtf"_s));

    // The folder box's warnings on leaving it.
    r.clearShown();
    r.answer(Qt::Key_Return).answer(Qt::Key_Return).answer(Qt::Key_Return);
    // The path holds a blank, a quotation mark and a doubled backslash (each backslash is written
    // twice in the literal). One edit thus raises three warnings, in this order.
    f.folderBox()->setText(u"C:\\Export \"mappa\\\\rtf"_s);
    QMetaObject::invokeMethod(f.folderBox(), "editingFinished");
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az elérési út ne tartalmazzon szőközt!"_s);
    EXPECT_EQ(r.shown().at(1).lines.value(0), u"Az elérési út ne tartalmazzon idézőjelet!"_s);
    EXPECT_EQ(r.shown().at(2).lines.value(0), u"Az elérési út ne tartalmazzon \\\\-t!"_s);

    // A file where the folder should be.
    const QString blocker = folder.path() + u"foglalt"_s;
    // The temporary object closes at the end of the statement and leaves an empty file. A folder
    // below a file cannot be created, so the path stays unusable.
    QFile(blocker).open(QIODevice::WriteOnly);
    f.folderBox()->setText(blocker + u"/rtf/"_s);
    QMetaObject::invokeMethod(f.folderBox(), "editingFinished");
    r.clearShown();
    r.answer(Qt::Key_Return);
    // Cleared because the cover sheet's name is still in it from the step before.
    offered.clear();
    click(f, Document::Minutes);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0),
              u"Az exportálás mappája nem létezik, válasszon létező mappát!"_s);
    EXPECT_TRUE(offered.isEmpty());

    // A file that cannot be created: a folder holds its name.
    f.folderBox()->setText(exportFolder());
    QMetaObject::invokeMethod(f.folderBox(), "editingFinished");
    // The name is taken by a folder: the screen asks about replacing it, and after "Igen" the
    // write fails.
    QDir().mkpath(exportFolder() + u"Minta Kft 2023 meghatalmazas.rtf"_s);
    r.clearShown();
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    click(f, Document::PowerOfAttorney);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown().at(1).lines,
              (QStringList{u"File írási hiba!"_s,
                           u"("_s + exportFolder() + u"Minta Kft 2023 meghatalmazas.rtf)"_s}));

    // A writer that fails half-way (the minutes' table held by another user): the earlier
    // file stays whole.
    r.clearShown();
    // One answer is enough, as no minutes exist in this folder yet and nothing has to be replaced.
    r.answer(Qt::Key_Return);
    click(f, Document::Minutes);
    const QString minutes = exportFolder() + u"Minta Kft 2023 jegyzokonyv.rtf"_s;
    const QByteArray before = contents(minutes);
    // Without this the comparison below would also pass on two empty arrays.
    ASSERT_FALSE(before.isEmpty());
    {
        auto other = tbl::Database::open(clientDatabasePath(year), tbl::OpenMode::Shared);
        tbl::DataSession s;
        // The exclusive use lasts to the end of this block and makes the writer fail when it needs
        // the table.
        s.use(other, u"jegyzk"_s, {}, tbl::OpenMode::Exclusive);
        r.clearShown();
        r.click(u"Igen"_s).answer(Qt::Key_Return);
        click(f, Document::Minutes);
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(r.shown().at(1).lines.value(0), u"File írási hiba!"_s);
    }
    EXPECT_EQ(contents(minutes), before);
    // The failed attempts must leave no temporary or hidden file beside the documents.
    EXPECT_EQ(QDir(exportFolder()).entryList({u"*.tmp"_s, u".*"_s}, QDir::Files | QDir::Hidden),
              QStringList());

    // The print date's buttons.
    QTest::mouseClick(f.findChild<FocusButton*>(u"elfogadas"_s), Qt::LeftButton);
    // The date comes from a28 of the row stored in SetUp().
    EXPECT_EQ(state().nydat, QDate(2024, 5, 20));
    QTest::mouseClick(f.findChild<FocusButton*>(u"mainap"_s), Qt::LeftButton);
    EXPECT_EQ(state().nydat, QDate::currentDate());
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(RtfScreen, SimplifiedReportAsksBeforeAllRowsAndHasNoBusinessReport)
{
    {
        // The change is made in a session of its own that ends before the screen is built, because
        // the screen reads the value when it opens. The fixture's client has "2" here.
        tbl::DataSession s;
        auto& ceg = s.use(programDb(), u"ceg"_s);
        ceg.goTop();
        ceg.replace(u"beszmod"_s, u"1"_s);
    }
    rtfnyom f;
    ASSERT_TRUE(f.opened());
    answerWith(f);
    EXPECT_FALSE(f.button(Document::BusinessReport)->isEnabled());
    // The starting value 2 prints the main rows without a question; 3 below stands for every row.
    EXPECT_EQ(f.sorok()->value(), 2);
    DialogResponder r;
    // Main rows: nothing asked.
    r.answer(Qt::Key_Return);
    click(f, Document::BalanceSheet);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az RTF fájl elkészül!"_s);
    // Every row: asked; "Nem" writes nothing.
    f.sorok()->setValue(3);
    r.clearShown();
    r.click(u"Nem"_s);
    click(f, Document::IncomeStatement);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(1), u"Biztosan kinyomtatja az összes sort?"_s);
    // Only the file of the first press is there, so the refusal wrote nothing.
    EXPECT_EQ(files(), QStringList{u"Minta Kft 2023 merleg.rtf"_s});
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(RtfScreen, AChapterScreenWritesItsChapterAndKeepsItsTables)
{
    // A chapter screen holds the chapter-1 record and the register row.
    ASSERT_TRUE(cegnyit());
    auto db = session().openDatabase(clientDatabasePath(year));
    // Opened exclusively, as a chapter screen holds it. The export has to work with this open
    // table.
    session().use(db, u"bemutat"_s, u"bemutat"_s, tbl::OpenMode::Exclusive);
    DialogResponder r;
    r.answer(Qt::Key_Return);
    // exportChapter() hands its logic to this function so that the file dialog can be replaced
    // before it is needed.
    const auto stub = [this](rtf::rtfnyomLogic& l) {
        l.askFile = [this](const QString& dir, const QString& name) {
            offered << name;
            return QDir(dir).filePath(name);
        };
    };
    EXPECT_TRUE(rtf::exportChapter(u"21"_s, nullptr, stub));
    ASSERT_EQ(offered.size(), 1);
    // The chapter code is added to the name of the whole notes, so the two do not overwrite each
    // other.
    EXPECT_EQ(offered.at(0), u"Minta Kft 2023 kiegeszito melleklet 21"_s);
    EXPECT_TRUE(contents(exportFolder() + offered.at(0) + u".rtf"_s).contains("T\\u225\\'e1j"));
    EXPECT_EQ(opened.size(), 1);
    // Tables that were open before the call stay open; those the export opened for itself are
    // closed again.
    EXPECT_TRUE(session().isOpen(u"bemutat"_s));
    EXPECT_TRUE(session().isOpen(u"ceg"_s));
    EXPECT_FALSE(session().isOpen(u"obradat"_s));
    EXPECT_FALSE(session().isOpen(u"merleg"_s));
    // A balance-sheet or income-statement notes screen writes its whole chapter.
    r.answer(Qt::Key_Return);
    // Two answers are queued, one for the ready message of each export below.
    r.answer(Qt::Key_Return);
    EXPECT_TRUE(rtf::exportChapter(u"33"_s, nullptr, stub));
    EXPECT_TRUE(rtf::exportChapter(u"42"_s, nullptr, stub));
    ASSERT_EQ(offered.size(), 3);
    // The expected bytes are the escaped forms of "Mérleghez" and "Eredmény", words from the two
    // chapters.
    EXPECT_TRUE(
        contents(exportFolder() + offered.at(1) + u".rtf"_s).contains("M\\u233\\'e9rleghez"));
    EXPECT_TRUE(
        contents(exportFolder() + offered.at(2) + u".rtf"_s).contains("Eredm\\u233\\'e9ny"));
    // A code without an RTF writer writes nothing and asks nothing.
    EXPECT_FALSE(rtf::exportChapter(u"91"_s, nullptr, stub));
    EXPECT_EQ(offered.size(), 3);
    EXPECT_EQ(r.unexpected(), 0);
}
