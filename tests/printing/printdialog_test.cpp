/*
 * Exercises the print dialog and the PDF set from the pressed button to the finished file or
 * preview. The fixture registers a client with an open 2023 year and writes its chapters through
 * regenerate; each test then opens a form, which takes client, year and language from the shared
 * run state. The form's two hooks, askPdfFile and showPreview, are replaced so that no save dialog
 * or preview window appears, and DialogResponder answers the message boxes. Results are read back
 * as text from the PDFs, so register and state changes have to be made before the form is opened.
 */
#include "clients_fixture.h"
#include "pdftext.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/optiongroup.h"
#include "printing/chapterprint.h"
#include "printing/chapters.h"
#include "printing/elektron.h"
#include "printing/justify.h"
#include "printing/nyleir.h"
#include "printing/nyomtat.h"
#include "printing/screens.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using printing::Output;
using statements::PrintButton;

namespace {

/// A registered client with its 2023 year open, whose chapters and documents have text.
class PrintDialog : public ClientsTest
{
protected:
    // Leaves the client as an annual report (beszmod 2) with text in every chapter the tests
    // print. Tests that need a simplified report or another name change the register row
    // afterwards.
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Árvíztűrő Tükörfúrógép Kft."_s,
                  {{u"beszmod"_s, u"2"_s}, {u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"O"_s}});
        year = makeYear(u"001"_s, 2023);
        // The forms are built without a client or year, so these fields have to be set first. The
        // print date is 10 May while a28 below is 20 May, which lets a test see the date change
        // when it accepts the latter.
        RunState& s = state();
        s.pvkod = u"001"_s;
        s.pev = 2023;
        s.pkonyv = year;
        s.nydat = QDate(2024, 5, 10);
        setRow(year, u"obradat"_s,
               {{u"exphely"_s, exportFolder()}, {u"a28"_s, QDate(2024, 5, 20)}});
        // Written in chapter order; the print order differs.
        write(u"11"_s, {{u"1101101"_s, u"Általános rész: a társaság adatai."_s, {}}});
        // 3101101 is written before 3100101 although it prints after it, so a printout in writing
        // order would fail. 3100102 has a header but no text, and its header must not appear in
        // the notes.
        write(u"31"_s, {{u"3101101"_s, u"Immateriális javak értéke."_s, {}},
                        {u"3100101"_s, u"Mérleghez kapcsolódó kiegészítések."_s, {}},
                        {u"3100102"_s, u""_s, {u"Csak fejléc"_s}}});
        // The header has two lines, the column titles and a rule of 76 characters, and so fills
        // csf1 and csf2.
        write(u"41"_s, {{u"4103101"_s,
                         u"Nettó árbevétel bemutatása."_s,
                         {u"Megnevezés                      Összeg"_s, QString(76, u'=')}}});
        write(u"51"_s, {{u"5101101"_s, u"Mutatók: likviditás gyorsráta."_s, {}}});
        write(u"91"_s, {{u"9101"_s, u"JEGYZŐKÖNYV a taggyűlésről"_s, {}}});
        write(u"92"_s, {{u"9201"_s, u"EGYSZEMÉLYES HATÁROZAT"_s, {}}});
        write(u"93"_s, {{u"9301"_s, u"HATÁROZAT az adózott eredmény felhasználásáról"_s, {}}});
        // Each write() opened the client's database; closing it here lets the form under test
        // start by opening its own tables.
        session().closeDatabases();
    }

    struct Section
    {
        QString code, text;
        QStringList headers;
    };
    // Stores a chapter the way the application does, through a ChapterProgram handed to
    // regenerate, so the tests print what regenerate makes of the text and not rows typed straight
    // into the print table. The program itself fills only csopfej: section code, text and header
    // lines.
    void write(const QString& nykod, const std::vector<Section>& sections)
    {
        printing::ChapterProgram p;
        p.nykod = nykod;
        // The sections are captured by copy, so the program does not depend on the caller's
        // temporary vector.
        p.program = [sections](printing::TextRun& run) {
            tbl::WorkArea& csopfej = run.table(u"csopfej"_s);
            for (const Section& s : sections) {
                tbl::Fields row{{u"cskod"_s, s.code}, {u"nylist"_s, s.text}};
                // Header fields are numbered from 1: the header at index 0 goes to csf1, the next
                // to csf2.
                for (int i = 0; i < int(s.headers.size()); ++i)
                    row.push_back({u"csf%1"_s.arg(i + 1), s.headers.at(i)});
                csopfej.append(row);
            }
        };
        auto db = session().openDatabase(clientDatabasePath(year));
        printing::regenerate(session(), db, p);
    }

    /// The client makes a simplified annual report.
    void simplified() const
    {
        tbl::DataSession s;
        auto& ceg = s.use(programDb(), u"ceg"_s);
        // The first row is the one changed, so this relies on the fixture's client standing at the
        // top of the register. Tests call it before they open a form.
        ceg.goTop();
        ceg.replace(u"beszmod"_s, u"1"_s);
    }

    /// Replaces fields of the client's register row.
    void setClient(const tbl::Fields& values) const
    {
        tbl::DataSession s;
        auto& ceg = s.use(programDb(), u"ceg"_s);
        ceg.goTop();
        // Fields not named in values keep what SetUp gave them.
        for (const auto& [name, value] : values)
            ceg.replace(name, value);
    }

    // Ends in a slash because the tests append file names to it directly.
    QString exportFolder() const { return folder.path() + u"export/"_s; }

    /// Answers the save dialog with `file` in the folder it offers, noting what it offered.
    void answerWith(PrintForm& f, const QString& file = {})
    {
        // With no file given, the offered path comes back unchanged and without a suffix, so a
        // ".pdf" on disk must have been added by the code under test. The lambda holds this, so
        // the form must not outlive the fixture; the forms are locals of the test bodies. Its
        // folder parameter hides the fixture's member of that name.
        f.logic().askPdfFile = [this, file](const QString& folder, const QString& name) {
            offered << QDir(folder).filePath(name);
            return file.isEmpty() ? QDir(folder).filePath(name) : file;
        };
    }
    /// The PDF set or the print dialog.
    static std::unique_ptr<PrintForm> openForm(bool pdfSet)
    {
        if (pdfSet)
            return std::make_unique<elektron>();
        return std::make_unique<nyomtat>();
    }
    // An ASSERT in a helper ends only the helper. If the form has no such button the failure is
    // recorded, and the calling test goes on to its own checks.
    void click(PrintForm& f, Output o, PrintButton b)
    {
        FocusButton* button = f.button(o, b);
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Names the client's year: it gives the path of the client database and is the year the run
    // state points to.
    QString year;
    // Full paths without ".pdf", one for each save dialog in the order they came up. An empty list
    // means that no dialog was reached.
    QStringList offered;
};

TEST_F(PrintDialog, TheNotesPdfHoldsTheCoverTheSectionsInPrintOrderAndTheCashFlow)
{
    nyomtat f;
    ASSERT_TRUE(f.ready());
    // Set while the dialog is open; another test checks that it is cleared when the form is
    // rejected.
    EXPECT_TRUE(state().menutilt);
    EXPECT_EQ(f.sorok()->value(), 1); // an annual report
    EXPECT_EQ(f.evek()->value(), 2);
    answerWith(f);
    click(f, Output::Notes, PrintButton::Pdf);
    ASSERT_EQ(offered.size(), 1);
    // The expected name shows the conversion: accents are dropped, the full stop closing "Kft."
    // goes, then year and document name follow.
    const QString pdf =
        exportFolder() + u"Arvizturo Tukorfurogep Kft 2023 kiegeszito melleklet.pdf"_s;
    // chopped(4) takes off ".pdf": the dialog offers the bare name, and the suffix comes later.
    EXPECT_EQ(offered.at(0), pdf.chopped(4));
    ASSERT_TRUE(QFile::exists(pdf));

    // Runs of blanks are squeezed, so the header typed with wide gaps is looked for as "Megnevezés
    // Összeg".
    const QStringList text = squeezedLines(pdfText(pdf));
    const QStringList expected{u"Árvíztűrő Tükörfúrógép Kft."_s,
                               u"KIEGÉSZÍTŐ MELLÉKLET"_s,
                               u"Általános rész: a társaság adatai."_s,
                               u"Mérleghez kapcsolódó kiegészítések."_s,
                               u"Immateriális javak értéke."_s,
                               u"Megnevezés Összeg"_s,
                               u"Nettó árbevétel bemutatása."_s,
                               u"Mutatók: likviditás gyorsráta."_s,
                               u"CASH FLOW-KIMUTATÁS"_s};
    qsizetype at = 0;
    for (const QString& e : expected) {
        // Each search starts on the line after the last hit, so a text that exists but stands too
        // early counts as missing. This is what proves print order: 3100101's text has to be found
        // before 3101101's.
        const auto it = std::find_if(text.begin() + at, text.end(),
                                     [&](const QString& l) { return l.contains(e); });
        ASSERT_NE(it, text.end()) << "missing in order: " << e.toStdString() << "\n"
                                  << text.join(u'\n').toStdString();
        at = it - text.begin() + 1;
    }
    const QString all = text.join(u'\n');
    EXPECT_FALSE(all.contains(u"JEGYZŐKÖNYV"_s)); // documents print by themselves
    EXPECT_FALSE(all.contains(u"Csak fejléc"_s)); // a section without lines prints nothing
}

TEST_F(PrintDialog, EveryPreviewAndPrinterButtonShowsWhatItDoesWithoutTheProgramsPictures)
{
    // A fresh program folder holds no pictures: the buttons still say what they do.
    ASSERT_FALSE(QFile::exists(u"kepek:preview.bmp"_s));
    nyomtat f;
    ASSERT_TRUE(f.ready());
    for (const printing::OutputDef& d : printing::outputs())
        for (PrintButton kind : {PrintButton::Preview, PrintButton::Printer}) {
            FocusButton* b = f.button(d.output, kind);
            ASSERT_TRUE(b) << d.caption.toStdString();
            // Asks for a pixmap and not for icon().isNull(), because a QIcon made from a missing
            // file is not null yet yields an empty pixmap.
            const bool picture = !b->icon().pixmap(16, 16).isNull();
            EXPECT_TRUE(picture || !b->text().isEmpty())
                << d.caption.toStdString() << " " << int(kind);
        }
}

// By the keyboard alone: the dialog opens on the first document's first button, Tab goes
// through the documents' buttons in reading order, each showing the focus by its red caption,
// and Space or Enter presses the one that has it.
TEST_F(PrintDialog, TheButtonsShowTheFocusAndWorkByTheKeyboard)
{
    DialogResponder r;
    nyomtat f;
    ASSERT_TRUE(f.ready());
    answerWith(f);
    f.show();
    // Key presses go to QApplication::focusWidget(), which is null until one of the program's
    // windows is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    std::vector<FocusButton*> order;
    for (const printing::OutputDef& d : printing::outputs())
        for (PrintButton kind : {PrintButton::Preview, PrintButton::Printer, PrintButton::Pdf})
            order.push_back(f.button(d.output, kind));
    // Nine documents with three buttons each. The vector is built in the expected Tab order:
    // document by document, and within one Preview, Printer, Pdf.
    ASSERT_EQ(order.size(), 27u);
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]->objectName().toStdString());
        // No Tab before the first check, so index 0 tests where the focus lands on opening.
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), order[i]);
        EXPECT_FALSE(order[i]->text().isEmpty()) << "a caption to show the focus by";
        EXPECT_EQ(order[i]->captionColour(), FocusButton::red());
        // Checks the other 26 buttons as well, since a button that kept its red caption after
        // losing the focus would show two at once.
        for (FocusButton* other : order)
            if (other != order[i])
                EXPECT_EQ(other->captionColour(), QColor(Qt::black));
    }
    // Opened again: Tab, Tab and Space make the notes' PDF.
    f.close();
    // A new form starts again on the first document's Preview button, so two Tabs lead over
    // Printer to Pdf. The first document is the notes.
    nyomtat g;
    answerWith(g);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), g.button(Output::Notes, PrintButton::Pdf));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered.at(0).endsWith(u"kiegeszito melleklet"_s));
    // Enter on the balance sheet's PDF.
    g.button(Output::Balance, PrintButton::Pdf)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_TRUE(offered.at(1).endsWith(u"merleg"_s));
    // No message box came up that the test had not prepared an answer for.
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(PrintDialog, SimplifiedNotesEndWithoutTheCashFlowAndDocumentsPrintAlone)
{
    // Has to come before the form is built, which sets its row choice on opening: 2 here, where
    // the annual report gets 1.
    simplified();
    nyomtat f;
    ASSERT_TRUE(f.ready());
    EXPECT_EQ(f.sorok()->value(), 2);
    std::vector<QString> previews;
    // Takes the finished document as text in place of a preview window, one entry for each press,
    // so previews[0] to [2] match the three clicks below.
    f.logic().showPreview = [&](const rpt::Document& d) { previews.push_back(rpt::toText(d)); };
    click(f, Output::Notes, PrintButton::Preview);
    click(f, Output::Minutes, PrintButton::Preview);
    click(f, Output::SoleMember, PrintButton::Preview);
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_TRUE(previews[0].contains(u"Mutatók"_s));
    EXPECT_FALSE(previews[0].contains(u"CASH FLOW"_s));
    EXPECT_TRUE(previews[1].contains(u"JEGYZŐKÖNYV"_s));
    // Chapters 92 and 93 both contain the word HATÁROZAT, so its absence shows that the minutes
    // took in neither of them.
    EXPECT_FALSE(previews[1].contains(u"HATÁROZAT"_s));
    EXPECT_FALSE(previews[1].contains(u"Mutatók"_s));
    EXPECT_TRUE(previews[2].contains(u"EGYSZEMÉLYES"_s));
}

TEST_F(PrintDialog, PdfFilesAreReplacedOnlyWhenAskedAndAFileInUseIsKept)
{
    elektron f;
    ASSERT_TRUE(f.ready());
    answerWith(f);
    click(f, Output::SoleMember, PrintButton::Pdf);
    click(f, Output::ProfitUse, PrintButton::Pdf);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_NE(offered.at(0), offered.at(1)); // two documents, two files
    const QString doc93 = offered.at(1) + u".pdf"_s;
    EXPECT_TRUE(pdfText(doc93).contains(u"HATÁROZAT az adózott eredmény felhasználásáról"_s));

    // Replacing asks; "Nem" keeps the old file.
    QFile(doc93).remove();
    {
        // Known bytes take the PDF's place, so a later read tells at once whether the file was
        // kept or overwritten.
        QFile old(doc93);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("régi");
    }
    DialogResponder r;
    // Answers are queued before the click, because the message box runs inside the click and the
    // test gets control back only after it closes.
    r.click(u"Nem"_s);
    click(f, Output::ProfitUse, PrintButton::Pdf);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(1), u"Felülírja?"_s);
    QFile old(doc93);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("régi"));
    old.close();

    // Held by another program: said so, and the old file stays.
    const int fd = ::open(QFile::encodeName(doc93).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    // Zeroed members matter: start 0 with length 0 locks the whole file from its beginning, and an
    // open file description lock requires l_pid to be 0.
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    // The lock belongs to this open file description and not to the process, so it also conflicts
    // with the form's own opening of the file in this same process. A plain F_SETLK lock would
    // not, and the file would look free. Closing fd releases it.
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);
    r.clearShown();
    // Two boxes are expected: "Igen" agrees to the replacement, then Return dismisses the message
    // that the file is in use.
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    click(f, Output::ProfitUse, PrintButton::Pdf);
    ::close(fd);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown().at(1).lines.value(0), u"A fájl használatban van!"_s);
    // The failed attempt must not have truncated the file before it found the lock.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("régi"));
    old.close();

    // Free again: "Igen" replaces it.
    r.clearShown();
    r.click(u"Igen"_s);
    click(f, Output::ProfitUse, PrintButton::Pdf);
    EXPECT_TRUE(pdfText(doc93).contains(u"HATÁROZAT"_s));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(PrintDialog, TheFolderIsCheckedAndAnExportFolderThatCannotBeMadeEndsThePdf)
{
    nyomtat f;
    ASSERT_TRUE(f.ready());
    DialogResponder r;
    // One Return for each message: the path typed below has both a blank and a double backslash,
    // and each is reported separately.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    f.folderBox()->setText(u"C:\\Export mappa\\\\pdf"_s);
    f.folderBox()->setFocus();
    // setText does not emit editingFinished, so the signal is raised by hand to run the folder's
    // check.
    QMetaObject::invokeMethod(f.folderBox(), "editingFinished");
    // The messages only warn: the text stays as typed, gets a closing backslash, and is stored in
    // obradat as the export folder.
    EXPECT_EQ(f.folderBox()->text(), u"C:\\Export mappa\\\\pdf\\"_s);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown().at(0).lines.value(0), u"Az elérési út ne tartalmazzon szőközt!"_s);
    EXPECT_EQ(r.shown().at(1).lines.value(0), u"Az elérési út ne tartalmazzon \\\\-t!"_s);
    EXPECT_EQ(rowValue(year, u"obradat"_s, u"exphely"_s).toString(), f.folderBox()->text());

    // A file where the folder should be.
    const QString blocker = folder.path() + u"foglalt"_s;
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. No folder can be made below a regular file, so creating "foglalt/pdf/" has to
    // fail.
    QFile(blocker).open(QIODevice::WriteOnly);
    f.folderBox()->setText(blocker + u"/pdf/"_s);
    QMetaObject::invokeMethod(f.folderBox(), "editingFinished");
    answerWith(f);
    r.clearShown();
    r.answer(Qt::Key_Return);
    click(f, Output::Attorney, PrintButton::Pdf);
    // The folder is tested before the save dialog, so nothing was offered.
    EXPECT_TRUE(offered.isEmpty());
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(0),
              u"Az exportálás mappája nem létezik, válasszon létező mappát!"_s);

    // The print date's buttons.
    QTest::mouseClick(f.findChild<FocusButton*>(u"elfogadas"_s), Qt::LeftButton);
    // The date stored in a28, in place of the 10 May set by the fixture.
    EXPECT_EQ(state().nydat, QDate(2024, 5, 20));
    QTest::mouseClick(f.findChild<FocusButton*>(u"mainap"_s), Qt::LeftButton);
    EXPECT_EQ(state().nydat, QDate::currentDate());

    // A cancelled save dialog writes nothing and says nothing.
    f.folderBox()->setText(exportFolder());
    QMetaObject::invokeMethod(f.folderBox(), "editingFinished");
    // An empty name is how the hook reports a cancelled dialog.
    f.logic().askPdfFile = [](const QString&, const QString&) { return QString(); };
    r.clearShown();
    click(f, Output::Notes, PrintButton::Pdf);
    click(f, Output::Balance, PrintButton::Pdf);
    EXPECT_TRUE(r.shown().empty());
    EXPECT_TRUE(QDir(exportFolder()).entryList(QDir::Files).isEmpty());
    f.reject();
    EXPECT_FALSE(state().menutilt);
}

TEST_F(PrintDialog, TheStatementPdfOfThePdfSetIsHungarian)
{
    // Starts from a foreign language, so the Hungarian balance sheet and the 1 found in the state
    // afterwards show that the PDF set overrides the choice.
    state().pnyelv = 2;
    elektron f;
    ASSERT_TRUE(f.ready());
    answerWith(f);
    click(f, Output::Balance, PrintButton::Pdf);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered.at(0).endsWith(u"Arvizturo Tukorfurogep Kft 2023 merleg"_s));
    EXPECT_EQ(state().pnyelv, 1);
    const QString text = pdfText(offered.at(0) + u".pdf"_s);
    EXPECT_TRUE(text.contains(u"MÉRLEG"_s)) << text.toStdString();

    // The notes of a full annual report: cover, notes and cash flow in one file.
    click(f, Output::Notes, PrintButton::Pdf);
    ASSERT_EQ(offered.size(), 2);
    const QStringList notes = squeezedLines(pdfText(offered.at(1) + u".pdf"_s));
    const QString all = notes.join(u'\n');
    EXPECT_LT(all.indexOf(u"KIEGÉSZÍTŐ MELLÉKLET"_s), all.indexOf(u"Általános rész"_s));
    EXPECT_LT(all.indexOf(u"Általános rész"_s), all.indexOf(u"Mutatók"_s));
    EXPECT_LT(all.indexOf(u"Mutatók"_s), all.indexOf(u"CASH FLOW-KIMUTATÁS"_s));
    EXPECT_FALSE(all.contains(u"JEGYZŐKÖNYV"_s));
    // The PDF set offers fewer documents than the print dialog; for those it lacks, button() gives
    // null.
    EXPECT_FALSE(f.button(Output::Cover, PrintButton::Pdf)); // not among the PDF set's files
    EXPECT_FALSE(f.button(Output::Attorney, PrintButton::Pdf));
    EXPECT_FALSE(f.button(Output::Business, PrintButton::Pdf));
}

TEST_F(PrintDialog, ANameWithAnInnerDotStillGetsItsPdfSuffix)
{
    // The full stop in "Tsa." stays in the file name, so everything after it could be taken for an
    // existing suffix and ".pdf" be left off.
    setClient({{u"vnev"_s, u"Kovács és Tsa. Kft."_s}});
    const QString stem = exportFolder() + u"Kovacs es Tsa. Kft 2023 "_s;
    const struct
    {
        bool pdfSet;
        Output output;
        const char16_t* file;
        const char16_t* inside;
    } cases[] = {
        {false, Output::Notes, u"kiegeszito melleklet.pdf", u"KIEGÉSZÍTŐ MELLÉKLET"},
        {false, Output::Cover, u"fedolap beszamolo.pdf", u"ÉVES BESZÁMOLÓ"},
        {false, Output::Minutes, u"jegyzokonyv.pdf", u"JEGYZŐKÖNYV a taggyűlésről"},
        {false, Output::Balance, u"merleg.pdf", u"MÉRLEG"},
        {true, Output::Income, u"eredmenykimutatas.pdf", u"EREDMÉNYKIMUTATÁS"},
        {true, Output::ProfitUse, u"adozott eredmenyfelhasznalas hatarozat.pdf",
         u"HATÁROZAT az adózott eredmény"},
    };
    for (const auto& c : cases) {
        const QString file = stem + QString::fromUtf16(c.file);
        SCOPED_TRACE(file.toStdString());
        // A new form for each case, since the rows switch between the print dialog and the PDF
        // set.
        const std::unique_ptr<PrintForm> f = openForm(c.pdfSet);
        ASSERT_TRUE(f->ready());
        answerWith(*f); // the save dialog returns the offered name as it stands
        click(*f, c.output, PrintButton::Pdf);
        EXPECT_TRUE(QFile::exists(file));
        // Nothing may be left under the bare name either; chopped(4) removes ".pdf".
        EXPECT_FALSE(QFile::exists(file.chopped(4)));
        EXPECT_TRUE(pdfText(file).contains(QString::fromUtf16(c.inside)));
    }
}

TEST_F(PrintDialog, TheNotesCashFlowFollowsTheChosenLanguageAndTheCoverGroupsTheTaxNumber)
{
    // Eleven digits without separators; the cover has to group them 8-1-2, giving 12345678-1-12.
    setClient({{u"adoszam"_s, u"12345678112"_s}});
    const struct
    {
        bool pdfSet;
        int language;
        const char16_t* title;
        const char16_t* line;
    } cases[] = {
        {false, 1, u"CASH FLOW-KIMUTATÁS", u"Adózás előtti eredmény"},
        {false, 2, u"CASH FLOW STATEMENT", u"Income before taxes"},
        {false, 3, u"KAPITALFLUSSRECHNUNG", u"Ergebnis vor Steuern"},
        {true, 2, u"CASH FLOW-KIMUTATÁS", u"Adózás előtti eredmény"}, // the PDF set: Hungarian
    };
    for (const auto& c : cases) {
        // Adds 10 for the PDF set, so its case with language 2 is traced as 12 and not mistaken
        // for the print dialog's 2.
        SCOPED_TRACE(c.language + (c.pdfSet ? 10 : 0));
        // Set again for every case and before the form opens, because the PDF set changes the
        // language in the shared state.
        state().pnyelv = c.language;
        const std::unique_ptr<PrintForm> f = openForm(c.pdfSet);
        ASSERT_TRUE(f->ready());
        // Earlier cases left their names here, and the checks below look at entry 0.
        offered.clear();
        answerWith(*f);
        // All cases produce the same file name. Removing the folder avoids the question about
        // replacing it, and the export has to create the folder anew.
        QDir(exportFolder()).removeRecursively(); // no replace question
        click(*f, Output::Notes, PrintButton::Pdf);
        ASSERT_EQ(offered.size(), 1);
        const QString text = squeezedLines(pdfText(offered.at(0) + u".pdf"_s)).join(u'\n');
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.title))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.line)));
        EXPECT_TRUE(text.contains(u"Adószám: 12345678-1-12"_s));
    }
}

TEST(PrintDialogNames, DefaultFileNamesAreSafe)
{
    using printing::pdfFileName;
    // Outer blanks and the closing full stop go, accents are dropped and each bracket becomes an
    // underscore, while the full stop inside "(Bt.)" stays.
    EXPECT_EQ(pdfFileName(u"  Kovács és Társa (Bt.)."_s, 2023, Output::Notes),
              u"Kovacs es Tarsa _Bt._ 2023 kiegeszito melleklet"_s);
    // The slash turns into an underscore, but the quotes and angle brackets leave no trace in the
    // result.
    EXPECT_EQ(pdfFileName(u"A/B \"Minta\" <Kft>"_s, 2024, Output::Business),
              u"A_B Minta Kft 2024 uzleti jelentes"_s);
    // The leading dots go and both slashes become underscores, so the name has no path separator
    // left and stays a single file name.
    EXPECT_EQ(pdfFileName(u"../../x"_s, 2023, Output::Cover), u"_.._x 2023 fedolap beszamolo"_s);
    // Both documents are resolutions of the same client and year; equal names would make one
    // overwrite the other.
    EXPECT_NE(pdfFileName(u"X"_s, 2023, Output::SoleMember),
              pdfFileName(u"X"_s, 2023, Output::ProfitUse));
}

} // namespace

namespace {

TEST_F(PrintDialog, TheChapterScreensShowTheirLinesInTheChapterLayout)
{
    registerPrintingScreens();
    EXPECT_TRUE(menu::screen(u"nyomtat"_s));
    EXPECT_TRUE(menu::screen(u"elektron"_s));
    ASSERT_TRUE(cegnyit());
    auto db = session().openDatabase(clientDatabasePath(year));
    // printChapterLines is given a chapter code, a file and a name but no tables, so nyom and
    // csopfej are opened in the session under these aliases beforehand.
    session().use(db, u"nyom"_s, u"nyom"_s, tbl::OpenMode::Exclusive);
    session().use(db, u"csopfej"_s, u"csopfej"_s, tbl::OpenMode::Exclusive);
    const QString pdf = folder.path() + u"PDF/nyom41.pdf"_s;
    QDir().mkpath(folder.path() + u"PDF"_s);
    ASSERT_TRUE(printing::printChapterLines(u"41"_s, pdf, u"Könyvelő Iroda"_s));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(u"Nettó árbevétel bemutatása."_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Megnevezés"_s));
    // This text belongs to chapter 31 and would show that the lines were not limited to chapter
    // 41.
    EXPECT_FALSE(text.contains(u"Immateriális"_s));
    QProcess info;
    // Needs the pdfinfo tool on the machine; it reads the file's properties, which the extracted
    // page text does not contain.
    info.start(u"pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(u"Ebsz"_s));
    EXPECT_EQ(printing::sorkizar(u"egy\r\n\r\nkettő"_s),
              (QStringList{u"egy"_s, u""_s, u"kettő"_s}));
}

TEST_F(PrintDialog, ThePrinterHelpShowsTheA4OrTheFanfoldText)
{
    // Only a capital A selects the A4 text. The small a is there to show that the choice is
    // case-sensitive and falls to the fanfold text like L.
    for (const QChar tip : {QChar(u'A'), QChar(u'L'), QChar(u'a')}) {
        nyleir w(tip);
        w.show();
        const QString shown = w.textBox()->toPlainText();
        if (tip == u'A') {
            EXPECT_TRUE(shown.startsWith(u"Nyomtató beállítása A4-es lapra"_s));
        } else {
            EXPECT_TRUE(shown.startsWith(u"Nyomtató beállítása leporellóra"_s))
                << shown.toStdString();
            EXPECT_TRUE(shown.contains(u"FANFOLD2 (210mm x 12in)"_s));
        }
        for (const QString& line : shown.split(u'\n'))
            EXPECT_LE(line.size(), 76);
        // The text box gives its lines back with LF alone, so the CR LF ends are checked on the
        // form's own string.
        EXPECT_TRUE(w.sz().contains(u"\r\n"_s));
        QTest::mouseClick(w.findChild<FocusButton*>(u"kilepes"_s), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    }
}

} // namespace

namespace {

TEST_F(PrintDialog, AnUnusualRowChoiceAsksFirstAndNemPrintsNothing)
{
    simplified();
    nyomtat f;
    ASSERT_TRUE(f.ready());
    int previews = 0;
    f.logic().showPreview = [&](const rpt::Document&) { ++previews; };
    // The form opened with 2 for this simplified report; choosing 1 departs from that and is what
    // triggers the question.
    f.sorok()->setValue(1); // "Minden sor" for a simplified report
    DialogResponder r;
    r.click(u"Nem"_s);
    click(f, Output::Balance, PrintButton::Preview);
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).lines.value(1), u"Biztosan megnézi az összes sort?"_s);
    // The earlier "Nem" is not remembered: the next output asks again, and "Igen" lets it through.
    r.click(u"Igen"_s);
    click(f, Output::Income, PrintButton::Preview);
    EXPECT_EQ(previews, 1);
    f.sorok()->setValue(2); // no question then
    click(f, Output::Balance, PrintButton::Preview);
    EXPECT_EQ(previews, 2);
    // Shown boxes add up over the test: three clicks, but only the first two asked.
    EXPECT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace

namespace {

TEST_F(PrintDialog, AChapterIsRegeneratedByTheProgramRegisteredUnderItsCode)
{
    // Empties the registry, so that code 77 is surely unknown and no program registered earlier
    // answers for 41.
    printing::resetTextPrograms();
    auto db = session().openDatabase(clientDatabasePath(year));
    // Nothing registered under 77: refused, and chapter 41 keeps its text.
    EXPECT_THROW(printing::regenerate(session(), db, u"77"_s), std::logic_error);
    printing::ChapterProgram p;
    p.nykod = u"41"_s;
    p.name = u"proba41"_s;
    p.program = [](printing::TextRun& run) {
        // The order matters: page opens the section, add puts text in it and szakaszir writes it
        // out. Code 4101 with "1" ends up as section 4101101 in the print table.
        run.out().page(u"4101"_s, u"1"_s);
        run.out().add(u"Új szöveg."_s);
        run.out().szakaszir();
    };
    printing::registerTextProgram(p);
    printing::regenerate(session(), db, u"41"_s);
    tbl::Cursor c =
        session().select(*db, u"SELECT cskod, szov1 FROM nyom WHERE cskod LIKE '41%'"_s);
    // A single row means that regenerating replaced the chapter: the fixture's section 4103101
    // also matches '41%' and would have been counted.
    ASSERT_EQ(c.count(), 1);
    c.goTop();
    EXPECT_EQ(c.value(0).toString(), u"4101101"_s);
    EXPECT_EQ(c.value(1).toString(), u"Új szöveg."_s);
    // The registry outlives the test, so the trial program is taken out again.
    printing::resetTextPrograms();
}

} // namespace
