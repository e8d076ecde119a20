/*
 * Presses the print and export buttons of a keszitLogic without a screen and checks the outcome.
 * The fixture fills one balance sheet amount and a client, and callbacks stand in for the file
 * dialogs and the preview. Message boxes are answered by a DialogResponder, whose answers are
 * queued before the press. The outcome is read from the return value, the written file, the shown
 * messages and the shared state().
 */
#include "client_fixture.h"
#include "pdftext.h"
#include "platform/forms/dialogresponder.h"
#include "shell/state.h"
#include "statements/export/keszitlogic.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <fcntl.h>
#include <unistd.h>

using namespace statements;

namespace {

/// A press on a created client, with the file choices answered by the test.
class Press : public CreatedClient
{
protected:
    void SetUp() override
    {
        CreatedClient::SetUp();
        // The state is shared, so it is reset before the print date goes in; the tests compare its
        // fields after a press.
        resetState();
        state().nydat = QDate(2024, 5, 31);
        tbl::WorkArea& m = m_session.use(m_db, "merlega");
        m.setOrder("mkod");
        m.goTop();
        // Only the first record in mkod order gets this amount, which the PDF test looks for as
        // 1.234.567.
        m.replace({{"targyev", 1234567}, {"mod", 0}});
        m_client.beszmod = "2";
        m_client.vnev = "Árvíztűrő-Ház Bt.";
        m_client.adoszam = "12345678142";
        m_client.pev = 2023;
        m_client.clientFolder = m_folder;
        m_client.exportFolder = m_dir.path() + "export/";
        m_client.kdat = QDate(2023, 1, 1);
        m_client.vdat = QDate(2023, 12, 31);
        // A press writes the period through this pointer, so the area must stay open in m_session
        // while m_client is in use.
        m_client.bemutat = &m_session.use(m_db, "bemutat");
    }

    void answerFiles(keszitLogic& logic, const QString& file)
    {
        // Both callbacks hold the fixture by pointer and the file name by copy, so logic must not
        // outlive the fixture. A PDF choice adds two entries to m_asked, folder then name; a
        // spreadsheet choice adds one.
        logic.askPdfFile = [this, file](const QString& folder, const QString& name) {
            m_asked << folder << name;
            return file;
        };
        logic.askXlsxFile = [this, file](const QString& folder) {
            m_asked << folder;
            return file;
        };
    }

    PressClient m_client;
    QStringList m_asked;
};

TEST_F(Press, ThePdfOfTheBalanceSheetGoesIntoTheChosenFile)
{
    keszitLogic logic(Printed::Balance);
    const QString file = m_dir.file("merleg.pdf");
    answerFiles(logic, file);
    DialogResponder r;
    // The options are language, rows and years, as the state checks below show: {2, 1, 2} gives
    // pnyelv 2, psorok 1 and pevek 2.
    ASSERT_TRUE(logic.press(PrintButton::Pdf, m_session.area("merlega"), "A", {2, 1, 2}, m_client));
    EXPECT_EQ(r.shown().size(), 0u) << "no question, no message";
    // The export folder was made and the dialog started there with the offered name.
    EXPECT_EQ(m_asked, (QStringList{m_client.exportFolder, "Arvizturo_Haz Bt 2023 merleg"}));
    EXPECT_TRUE(QFileInfo(m_client.exportFolder).isDir());
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains("BALANCE SHEET"));
    EXPECT_TRUE(text.contains("1.234.567"));
    EXPECT_TRUE(text.contains("2024.05.31")) << "the print date";
    EXPECT_EQ(state().pnyelv, 2);
    EXPECT_EQ(state().psorok, 1);
    EXPECT_EQ(state().pevek, 2);
    EXPECT_FALSE(state().pmodos);
    // The screen's period went into the chapter-1 record.
    EXPECT_EQ(m_client.bemutat->date("kdat"), QDate(2023, 1, 1));
}

TEST_F(Press, NemToTheRowQuestionProducesNothing)
{
    keszitLogic logic(Printed::Balance);
    answerFiles(logic, m_dir.file("nem.pdf"));
    // 3 differs from the language 1 passed below, so a press that stored its options before the
    // question would be caught.
    state().pnyelv = 3;
    DialogResponder r;
    r.click("Nem");
    EXPECT_FALSE(
        logic.press(PrintButton::Pdf, m_session.area("merlega"), "A", {1, 2, 2}, m_client));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{"Éves beszámolót készít. Minden sort ki kellene kinyomtatnia.",
                           "Biztosan csak a fősorokat szeretné kinyomtatni?"}));
    EXPECT_TRUE(m_asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_dir.file("nem.pdf")));
    EXPECT_EQ(state().pnyelv, 3) << "nothing set";
}

TEST_F(Press, APdfInUseIsReportedAndKept)
{
    const QString file = m_dir.file("nyitott.pdf");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("open in a viewer");
    }
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR);
    // An F_OFD_SETLK lock belongs to the open file description, so it conflicts even with another
    // descriptor of this same process; a plain F_SETLK lock would not. The zeroed fl makes it
    // cover the whole file and leaves l_pid 0, as this command requires.
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);

    keszitLogic logic(Printed::Income);
    answerFiles(logic, file);
    DialogResponder r;
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(
        logic.press(PrintButton::Pdf, m_session.use(m_db, "eredmko"), "O", {1, 1, 2}, m_client));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), "A pdf fájl használatban van!");
    ::close(fd);
    // The old text must still be there, so a press may not truncate the file before it finds the
    // lock.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "open in a viewer");
}

TEST_F(Press, TheCashFlowSetsTheLanguageAloneAndPreviews)
{
    keszitLogic logic(Printed::Cash);
    int pages = 0;
    logic.showPreview = [&](const rpt::Document& doc) { pages = int(doc.pages.size()); };
    // These differ from the rows 1 and years 2 passed below, so copying those would show; only the
    // language may change, to 3.
    state().psorok = 3;
    state().pevek = 1;
    state().pmodos = true;
    DialogResponder r;
    ASSERT_TRUE(
        logic.press(PrintButton::Preview, m_session.use(m_db, "cash"), "", {3, 1, 2}, m_client));
    EXPECT_GE(pages, 1);
    EXPECT_EQ(state().pnyelv, 3);
    EXPECT_EQ(state().psorok, 3);
    EXPECT_EQ(state().pevek, 1);
    EXPECT_TRUE(state().pmodos);
    EXPECT_EQ(r.shown().size(), 0u);
}

TEST_F(Press, TheSpreadsheetExportReportsWhereItWrote)
{
    keszitLogic logic(Printed::Balance);
    const QString file = m_dir.file("merleg");
    answerFiles(logic, file);
    DialogResponder r;
    r.answer(Qt::Key_Return);
    ASSERT_TRUE(logic.exportPress(m_session.area("merlega"), "A", {1, 2, 1}, m_client));
    EXPECT_EQ(m_asked, QStringList{m_folder}) << "it starts in the client/year folder";
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, (QStringList{"Az exportálás befejeződött!",
                                               "A létrehozott file: " + file + ".xlsx"}));
    EXPECT_TRUE(QFileInfo(file + ".xlsx").isFile());

    keszitLogic failing(Printed::Balance);
    answerFiles(failing, m_dir.file("nincs/ilyen.xlsx"));
    r.clearShown();
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(failing.exportPress(m_session.area("merlega"), "A", {1, 2, 1}, m_client));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), "Az állomány nem írható!");
}

TEST_F(Press, KeysTypedAheadDuringThePreviewAreDropped)
{
    QLineEdit screen;
    screen.show();
    const auto typeAhead = [&screen] {
        // postEvent takes ownership of the event, hence the new, and only queues it; delivery
        // waits until events are processed.
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(&screen, new QKeyEvent(t, Qt::Key_X, Qt::NoModifier, "x"));
    };
    // Keys waiting anywhere else reach their widget.
    typeAhead();
    QCoreApplication::processEvents();
    ASSERT_EQ(screen.text(), "x");

    screen.clear();
    keszitLogic logic(Printed::Cash);
    logic.showPreview = [&](const rpt::Document&) { typeAhead(); };
    ASSERT_TRUE(logic.press(PrintButton::Preview, m_session.use(m_db, "cash"), "", {}, m_client));
    // A key still queued after the press would be delivered here and leave "x" in the field.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.text(), "");
}

} // namespace
