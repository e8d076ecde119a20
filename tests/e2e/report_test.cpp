// The whole report of one client as the user makes it: a client whose every table holds
// something, the chain of chapter screens walked from the general part's first screen to the
// last ratio screen with a text typed on every page that has a text box, the documents, and
// from it every output the program gives: the notes' PDF, the statements' PDF and
// spreadsheets, the RTF set, the PDF set, BalanceForm.xml and the ".obr". A backup of the
// client restored over changed data gives the same outputs again.

#include "../chapters/balance/notesscreen_fixture.h"
#include "../statements/screen_driver.h"
#include "chapters/documents/screens.h"
#include "chapters/frame/chapterscreen.h"
#include "chapters/income/screens.h"
#include "chapters/ratios/screens.h"
#include "chapters/textprograms.h"
#include "clients/backup/mentcore.h"
#include "clients/backup/visszatcore.h"
#include "filing/obr_kesz.h"
#include "filing/obr_keszlogic.h"
#include "filing/screens.h"
#include "fullclient.h"
#include "notespdf.h"
#include "officeconvert.h"
#include "platform/archive/sevenzip.h"
#include "platform/http/desktop.h"
#include "printing/elektron.h"
#include "printing/nyomtatcore.h"
#include "printing/printorder.h"
#include "printing/screens.h"
#include "printing/sections.h"
#include "rtf/rtfnyom.h"
#include "statements/export/keszit_panel.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"
#include "statements/screens.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

/// The chain of chapter screens, as paging past each one's last page goes on.
const QStringList kChain{u"k01alt1"_s,  u"k02alt2"_s,  u"k02alt3"_s,  u"k03taj"_s,   u"k04merl1"_s,
                         u"k05merl2"_s, u"k06merl3"_s, u"k07merl4"_s, u"k07merl5"_s, u"k08ered1"_s,
                         u"k09ered2"_s, u"k10mut1"_s,  u"k11mut2"_s};
/// The chapters of the notes.
const QStringList kChapters{u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"31"_s, u"32"_s, u"33"_s,
                            u"34"_s, u"35"_s, u"41"_s, u"42"_s, u"51"_s, u"52"_s};

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A PDF without what differs from one writing to the next: its creation date and the
/// document id derived from it.
QByteArray withoutDates(QByteArray pdf)
{
    static const QRegularExpression dates(u"/(CreationDate|ModDate) *\\([^)]*\\)"_s);
    static const QRegularExpression ids(u"/ID *\\[[^\\]]*\\]"_s);
    QString text = QString::fromLatin1(pdf);
    text.replace(dates, u"/\\1 ()"_s);
    text.replace(ids, u"/ID []"_s);
    return text.toLatin1();
}

/// The members of a zip archive (a spreadsheet, the ".obr") by name, their bytes, without
/// the ones that only say when it was written.
std::map<QString, QByteArray> zipMembers(const QString& sevenZip, const QString& archive)
{
    std::map<QString, QByteArray> out;
    TempFolder dir;
    QProcess p;
    p.start(sevenZip, {u"x"_s, u"-y"_s, u"-o"_s + dir.path(), u"--"_s, archive});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return out;
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(dir.path()).relativeFilePath(path);
        if (name == u"docProps/core.xml"_s)
            continue; // the creation time
        QByteArray bytes = bytesOf(path);
        if (name.endsWith(u".pdf"_s, Qt::CaseInsensitive))
            bytes = withoutDates(bytes);
        out[name] = bytes;
    }
    return out;
}

/// Whitespace squeezed to single blanks over a whole text, line ends included.
QString squeezed(const QStringList& lines)
{
    return lines.join(u' ').simplified();
}

class Report : public NotesScreenTest
{
protected:
    void SetUp() override
    {
        NotesScreenTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        registerIncomeScreens();
        registerRatioScreens();
        registerDocumentScreens();
        registerStatementScreens();
        registerPrintingScreens();
        registerRtfScreens();
        registerFilingScreens();
        setRegister(fullclient::registerRow());
        {
            tbl::DataSession s;
            fullclient::fill(s.openDatabase(clientDb()), fullclient::Size{}, 2023);
        }
        exportFolder = folder.path() + u"export/"_s;
        QDir().mkpath(exportFolder);
        edit(u"obradat"_s, [&](tbl::WorkArea& a) { a.replace(u"exphely"_s, exportFolder); });
        state().nydat = QDate(2024, 4, 30);
        m_opener = desktop::setLinkOpener([](const QUrl&) { return true; });
        window->updateMenu();
    }
    void TearDown() override
    {
        desktop::setLinkOpener(m_opener);
        NotesScreenTest::TearDown();
    }

    QAction* menuItem(const QString& caption)
    {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == caption)
                return a;
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }

    /// The one chapter screen in front, or nullptr.
    static lapform* front()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lapform* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<lapform*>(w); s && s->isVisible() && !s->isClosing()) {
                EXPECT_EQ(found, nullptr) << "two screens open";
                found = s;
            }
        return found;
    }

    /// Types a text of its own into the first text box of the page in front, as the user
    /// types it; notes what it typed and where.
    void typeOnPage(lapform* s)
    {
        QWidget* page = s->page(s->aktlap());
        if (!page)
            return;
        for (chapters::MemoEditor* m : page->findChildren<chapters::MemoEditor*>()) {
            if (!m->isVisible() || !m->edit()->isEnabled() || m->edit()->isReadOnly())
                continue;
            const QString field = m->objectName().chopped(int(u"_szoveg"_s.size()));
            const QString text = u"Kepernyon gepelt %1 %2 oldal %3 mezo."_s.arg(s->objectName())
                                     .arg(s->aktlap())
                                     .arg(field);
            m->edit()->setFocus();
            m->edit()->selectAll();
            QTest::keyClicks(m->edit(), text);
            typed.push_back({s->objectName(), field, text});
            return;
        }
    }

    /// Walks the chain from the menu's first chapter screen to the end: every page of every
    /// screen paged with "Kész / Lapoz", a text typed on each page with a text box.
    QStringList walkTheChain()
    {
        QStringList walked;
        QAction* first = menuItem(u"Általános rész  /  1"_s);
        if (!first)
            return walked;
        first->trigger();
        for (int guard = 0; guard < 400; ++guard) {
            lapform* s = front();
            if (!s)
                break;
            if (walked.isEmpty() || walked.back() != s->objectName())
                walked << s->objectName();
            typeOnPage(s);
            const int before = s->aktlap();
            QTest::mouseClick(s->command1(), Qt::LeftButton);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // A page that keeps the user (a check of its own) is left by the page tabs.
            if (QPointer<lapform> still = front(); still == s && s->aktlap() == before) {
                int next = before + 1;
                while (next <= s->pageCount() && !s->pageEnabled(next))
                    ++next;
                if (next > s->pageCount())
                    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
                else
                    s->setAktlap(next);
            }
        }
        return walked;
    }

    /// Each document opened from its menu item, a text typed on its first page with a text
    /// box, closed with "Kilép" (which rebuilds it).
    void writeTheDocuments()
    {
        for (const QString& caption : {u"Jegyzőkönyv"_s, u"Egyszemélyes vállalkozás határozata"_s,
                                       u"Adózott eredmény felhasználására vonatkozó határozat"_s,
                                       u"Meghatalmazás"_s, u"Üzleti jelentés"_s}) {
            QAction* item = menuItem(caption);
            ASSERT_TRUE(item && item->isEnabled()) << caption.toStdString();
            item->trigger();
            lapform* s = front();
            ASSERT_TRUE(s) << caption.toStdString();
            for (int n = 1; n <= s->pageCount(); ++n) {
                if (!s->pageEnabled(n))
                    continue;
                s->setAktlap(n);
                const size_t had = typed.size();
                typeOnPage(s);
                if (typed.size() > had)
                    break;
            }
            QTest::mouseClick(s->kiButton(), Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(front()) << caption.toStdString();
        }
    }

    /// Every output of the report, written into `to`, by name: the bytes that must not
    /// change between two writings of the same data.
    std::map<QString, QByteArray> outputs(const QString& to)
    {
        std::map<QString, QByteArray> out;
        QDir().mkpath(to);
        edit(u"obradat"_s, [&](tbl::WorkArea& a) { a.replace(u"exphely"_s, to); });

        // The print dialog: the notes and both statements as PDF.
        {
            nyomtat f;
            EXPECT_TRUE(f.ready());
            f.logic().askPdfFile = [](const QString& folder, const QString& name) {
                return QDir(folder).filePath(name);
            };
            for (printing::Output o :
                 {printing::Output::Notes, printing::Output::Balance, printing::Output::Income})
                if (FocusButton* b = f.button(o, statements::PrintButton::Pdf))
                    QTest::mouseClick(b, Qt::LeftButton);
                else
                    ADD_FAILURE() << "no PDF button";
            f.reject();
        }
        // The PDF set, every file it offers, into a folder of its own.
        const QString set = to + u"pdfset/"_s;
        QDir().mkpath(set);
        edit(u"obradat"_s, [&](tbl::WorkArea& a) { a.replace(u"exphely"_s, set); });
        {
            elektron f;
            EXPECT_TRUE(f.ready());
            f.logic().askPdfFile = [](const QString& folder, const QString& name) {
                return QDir(folder).filePath(name);
            };
            int buttons = 0;
            for (const printing::OutputDef& o : printing::outputs())
                if (FocusButton* b = f.button(o.output, statements::PrintButton::Pdf)) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    ++buttons;
                }
            EXPECT_GE(buttons, 6);
            f.reject();
        }
        edit(u"obradat"_s, [&](tbl::WorkArea& a) { a.replace(u"exphely"_s, to); });
        for (const QString& folderOfPdfs : {to, set})
            for (const QString& name : QDir(folderOfPdfs).entryList({u"*.pdf"_s}, QDir::Files))
                out[QDir(to).relativeFilePath(folderOfPdfs + name)] =
                    withoutDates(bytesOf(folderOfPdfs + name));

        // The statements' spreadsheets from their screens, named as typed.
        {
            DialogResponder& r = dialogs;
            dialogs.clearShown();
            QPointer<kmerleg> m = kmerleg::run();
            EXPECT_TRUE(m);
            if (m) {
                r.answer({{Qt::Key_M}, {Qt::Key_Return}}).answer(Qt::Key_Return);
                QTest::mouseClick(m->printPanel()->exportButton(), Qt::LeftButton);
                r.answer(Qt::Key_Return); // out of balance, as closing says
                m->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QPointer<keredmk> e = keredmk::run();
            EXPECT_TRUE(e);
            if (e) {
                r.answer({{Qt::Key_E}, {Qt::Key_Return}}).answer(Qt::Key_Return);
                QTest::mouseClick(e->printPanel()->exportButton(), Qt::LeftButton);
                e->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            EXPECT_FALSE(m) << shownLines();
            EXPECT_FALSE(e) << shownLines();
            for (const QString& x : {u"m.xlsx"_s, u"e.xlsx"_s}) {
                const QString path = QDir(state().pkonyv).filePath(x);
                EXPECT_TRUE(QFile::exists(path)) << x.toStdString();
                for (const auto& [name, bytes] : zipMembers(u"7zz"_s, path))
                    out[x + u':' + name] = bytes;
                xlsx << path;
                QFile::rename(path, to + x);
            }
        }

        // The RTF set: every document the export screen offers.
        {
            dialogs.clearShown();
            rtfnyom f;
            EXPECT_TRUE(f.opened()) << shownLines();
            f.autoOpen()->setChecked(false);
            f.logic().askFile = [](const QString& dir, const QString& name) {
                return QDir(dir).filePath(name);
            };
            f.logic().askFolder = [](const QString&) { return QString(); };
            for (rtf::Document d :
                 {rtf::Document::Notes, rtf::Document::CoverSheet, rtf::Document::BalanceSheet,
                  rtf::Document::IncomeStatement, rtf::Document::Minutes, rtf::Document::SoleMember,
                  rtf::Document::ProfitUse, rtf::Document::PowerOfAttorney,
                  rtf::Document::BusinessReport}) {
                FocusButton* b = f.button(d);
                EXPECT_TRUE(b && b->isEnabled());
                if (!b)
                    continue;
                dialogs.answer(Qt::Key_Return);
                QTest::mouseClick(b, Qt::LeftButton);
            }
            f.reject();
            for (const QString& name : QDir(to).entryList({u"*.rtf"_s}, QDir::Files))
                out[name] = bytesOf(to + name);
        }

        // BalanceForm.xml and the ".obr" with the notes' PDF among its attachments.
        {
            dialogs.clearShown();
            QPointer<obr_kesz> screen = obr_kesz::run();
            EXPECT_TRUE(screen) << shownLines();
            if (screen) {
                const QString upload = screen->logic().record().text(u"e3301"_s).trimmed();
                const QStringList notes = QDir(to).entryList({u"*kiegeszito melleklet.pdf"_s});
                EXPECT_EQ(notes.size(), 1);
                QFile::remove(upload + u"melleklet.pdf"_s);
                if (!notes.isEmpty())
                    QFile::copy(to + notes.first(), upload + u"melleklet.pdf"_s);
                dialogs.answer(Qt::Key_Return); // the success box
                QTest::mouseClick(screen->findChild<QAbstractButton*>(u"keszit"_s), Qt::LeftButton,
                                  {}, QPoint(4, 4));
                const QString made = screen->logic().madeFolder() + screen->logic().made();
                EXPECT_FALSE(screen->logic().made().isEmpty()) << shownLines();
                obr = made;
                balanceForm = QDir(upload).absoluteFilePath(u"../BalanceForm.xml"_s);
                out[u"BalanceForm.xml"_s] = bytesOf(balanceForm);
                for (const auto& [name, bytes] : zipMembers(u"7zz"_s, made))
                    out[u"obr:"_s + name] = bytes;
                QTest::mouseClick(screen->findChild<QAbstractButton*>(u"ki"_s), Qt::LeftButton, {},
                                  QPoint(4, 4));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        return out;
    }

    /// The lines of the dialogs shown, for a failure's message.
    std::string shownLines() const
    {
        QStringList out;
        for (const ShownDialog& d : dialogs.shown())
            out << d.name + u": "_s + d.lines.join(u" / "_s);
        return out.join(u'\n').toStdString();
    }

    struct Typed
    {
        QString screen, field, text;
    };
    std::vector<Typed> typed;
    QString exportFolder;
    QStringList xlsx;
    QString obr, balanceForm;
    desktop::LinkOpener m_opener;
};

TEST_F(Report, TheWholeReportOfOneClientAndItsBackup)
{
    if (!archive::findSevenZip())
        GTEST_SKIP() << "no 7-Zip command line";

    // The chain: every chapter screen in its order, each closed before the next opened.
    const QStringList walked = walkTheChain();
    EXPECT_EQ(walked, kChain);
    EXPECT_FALSE(front());
    EXPECT_FALSE(state().menutilt);
    writeTheDocuments();
    // What was typed is stored, whichever way its page was left.
    for (const Typed& t : typed) {
        bool found = false;
        for (const tbl::TableDef& def : clientSchema().tables())
            if (const tbl::FieldDef* f = def.field(t.field);
                f && f->type == tbl::FieldType::Memo && !found) {
                tbl::Cursor c = select(
                    u"SELECT count(*) FROM %1 WHERE %2 = ?"_s.arg(def.name, t.field), {t.text});
                c.goTop();
                found = c.value(0).toDecimal().toInt64() > 0;
            }
        EXPECT_TRUE(found) << t.screen.toStdString() << " " << t.field.toStdString();
    }

    const QString firstRun = folder.path() + u"elso/"_s;
    const std::map<QString, QByteArray> before = outputs(firstRun);

    // The notes' PDF: every chapter's stored lines, in print order.
    const QStringList notesFiles = QDir(firstRun).entryList({u"*kiegeszito melleklet.pdf"_s});
    ASSERT_EQ(notesFiles.size(), 1);
    const QString notesText = pdfText(firstRun + notesFiles.first());
    const QStringList pdfLines = squeezedLines(notesText);
    std::vector<StoredLine> stored;
    {
        const auto db = session().openDatabase(clientDb(), tbl::OpenMode::Shared);
        tbl::DataSession s;
        tbl::WorkArea& nyom = s.use(db, u"nyom"_s);
        tbl::WorkArea& nyomsorol = s.use(db, u"nyomsorol"_s);
        printing::tolnyom(nyom, nyomsorol, u"A"_s, u"O"_s);
        nyom.setOrder(u"sorcskod"_s);
        for (nyom.goTop(); !nyom.eof(); nyom.skip())
            if (!printing::isDocumentCode(nyom.text(u"cskod"_s)))
                stored.push_back({nyom.text(u"cskod"_s), 0, nyom.text(u"szov1"_s)});
    }
    // The line marking a domestic invoice list is the chapter's own, never printed.
    const auto marks = std::count_if(stored.begin(), stored.end(), [](const StoredLine& l) {
        return printing::isListMark(l.cskod, l.text);
    });
    EXPECT_GT(marks, 0);
    EXPECT_EQ(std::count_if(pdfLines.begin(), pdfLines.end(),
                            [](const QString& p) { return p.trimmed() == u"#"_s; }),
              0);
    std::erase_if(stored, [](const StoredLine& l) { return printing::isListMark(l.cskod, l.text); });
    std::set<QString> chaptersPrinted;
    qsizetype at = 0;
    for (const StoredLine& l : stored) {
        const QString want = l.text.simplified();
        if (want.isEmpty())
            continue;
        chaptersPrinted.insert(l.cskod.left(2));
        const auto it = std::find_if(pdfLines.begin() + at, pdfLines.end(),
                                     [&](const QString& p) { return p.contains(want); });
        ASSERT_NE(it, pdfLines.end()) << l.cskod.toStdString() << ": " << want.toStdString();
        at = it - pdfLines.begin() + 1;
    }
    for (const QString& chapter : kChapters)
        EXPECT_TRUE(chaptersPrinted.count(chapter)) << "chapter " << chapter.toStdString();

    // No heading without its table, no row without its name, no heading alone at a foot.
    {
        const auto db = session().openDatabase(clientDb(), tbl::OpenMode::Shared);
        tbl::DataSession s;
        tbl::WorkArea& csopfej = s.use(db, u"csopfej"_s);
        QStringList headers;
        for (csopfej.goTop(); !csopfej.eof(); csopfej.skip()) {
            const QString code = csopfej.text(u"cskod"_s);
            if (printing::isDocumentCode(code) || csopfej.text(u"csf1"_s).trimmed().isEmpty())
                continue;
            headers << csopfej.text(u"csf1"_s).simplified();
            const auto body = std::count_if(stored.begin(), stored.end(), [&](const StoredLine& l) {
                return l.cskod == code && !l.text.trimmed().isEmpty();
            });
            EXPECT_GT(body, 0) << "a heading without rows: " << code.toStdString();
        }
        // Amounts under no name: the line of a row whose name was left blank.
        static const QRegularExpression nameless(u"^ {6,}-?[0-9][0-9.]*( +-?[0-9][0-9.]*)* *$"_s);
        for (const StoredLine& l : stored)
            EXPECT_FALSE(nameless.match(l.text).hasMatch() &&
                         !l.text.contains(u"Összesen"_s, Qt::CaseInsensitive))
                << "a row without its name: " << l.cskod.toStdString() << " "
                << l.text.toStdString();
        const QStringList pages = notesText.split(u'\f');
        for (int p = 0; p + 1 < pages.size(); ++p) {
            QStringList lines = squeezedLines(pages.at(p));
            if (lines.size() > 1 && lines.last().startsWith(u"- "_s))
                lines.removeLast(); // the page number
            if (!lines.isEmpty()) {
                EXPECT_FALSE(headers.contains(lines.last()))
                    << "page " << p + 1 << " ends with a heading: " << lines.last().toStdString();
            }
        }
    }

    // What was typed on the chapter screens prints in the notes.
    const QString notesAll = squeezed(pdfLines);
    int typedPrinted = 0;
    for (const Typed& t : typed)
        if (kChain.contains(t.screen) && notesAll.contains(t.text))
            ++typedPrinted;
    EXPECT_GT(typedPrinted, 0);

    // The statements' PDF and spreadsheets.
    for (const char* words : {"merleg.pdf", "eredmenykimutatas.pdf"}) {
        const QStringList f = QDir(firstRun).entryList({u"* "_s + QLatin1String(words)});
        ASSERT_EQ(f.size(), 1) << words;
        EXPECT_GT(squeezedLines(pdfText(firstRun + f.first())).size(), 20) << words;
    }
    for (const QString& x : {u"m.xlsx"_s, u"e.xlsx"_s})
        EXPECT_TRUE(before.count(x + u":xl/worksheets/sheet1.xml"_s)) << x.toStdString();

    // BalanceForm.xml is well-formed; the ".obr" holds it with the notes.
    if (const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s); !xmllint.isEmpty()) {
        QProcess p;
        p.start(xmllint, {u"--noout"_s, balanceForm});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    EXPECT_TRUE(before.count(u"obr:BalanceForm.xml"_s));
    EXPECT_EQ(before.at(u"obr:BalanceForm.xml"_s), before.at(u"BalanceForm.xml"_s));
    EXPECT_TRUE(before.count(u"obr:CEGINFO_EB/melleklet.pdf"_s));

    // The RTF set, read back by LibreOffice: every document, and in the notes every memo
    // text the notes' PDF prints.
    QStringList rtfs;
    for (const auto& [name, bytes] : before)
        if (name.endsWith(u".rtf"_s))
            rtfs << firstRun + name;
    EXPECT_EQ(rtfs.size(), 9);
    if (officeAvailable()) {
        QString error;
        const auto texts = convertByOffice(rtfs, u"txt:Text (encoded):UTF8"_s, u"txt"_s, &error);
        ASSERT_EQ(texts.size(), std::size_t(rtfs.size())) << error.toStdString();
        for (const auto& [file, text] : texts)
            EXPECT_GT(text.size(), 100) << file.toStdString();
        const auto notesRtf = std::find_if(texts.begin(), texts.end(), [](const auto& t) {
            return t.first.endsWith(u"kiegeszito melleklet.rtf"_s);
        });
        ASSERT_NE(notesRtf, texts.end());
        const QString rtfAll =
            squeezed(QString::fromUtf8(notesRtf->second).remove(QChar(0xfeff)).split(u'\n'));
        static const QRegularExpression memo(u"A\\(z\\) (\\w+) tábla (\\w+) szövege"_s);
        int memos = 0;
        for (auto m = memo.globalMatch(notesAll); m.hasNext(); ++memos) {
            const QRegularExpressionMatch hit = m.next();
            const QString sentence = hit.captured(0);
            EXPECT_TRUE(rtfAll.contains(sentence))
                << "not in the RTF notes: " << sentence.toStdString();
        }
        EXPECT_GE(memos, 5);
    }

    // A backup of the client, its data changed afterwards, the backup restored: the same
    // outputs, byte for byte.
    const QString saves = folder.path() + u"mentes/"_s;
    QDir().mkpath(saves);
    session().closeDatabases();
    clients::BackupJob job;
    job.programFolder = folder.path();
    job.clientFolderName = u"00123"_s;
    job.archivePath = saves + u"VUDOZ_00123_240618_101530.7z"_s;
    job.executable = *archive::findSevenZip();
    const clients::BackupOutcome saved = clients::runBackup(job, {});
    ASSERT_EQ(saved.result, clients::BackupOutcome::Result::Done) << saved.detail.toStdString();
    edit(u"bemutat"_s, [](tbl::WorkArea& a) { a.replace(u"tevkor"_s, u"Később írt szöveg."_s); });
    edit(u"nyom"_s, [](tbl::WorkArea& a) { a.deleteAll(); });
    edit(u"merlega"_s, [](tbl::WorkArea& a) { a.replace(u"targyev"_s, 999); });
    clients::RestoreJob back;
    back.programFolder = folder.path();
    back.clientFolderName = u"00123"_s;
    back.archivePath = job.archivePath;
    back.executable = job.executable;
    const clients::RestoreOutcome restored = clients::runRestore(back, {});
    ASSERT_EQ(restored.result, clients::RestoreOutcome::Result::Done)
        << restored.detail.toStdString();

    const std::map<QString, QByteArray> after = outputs(folder.path() + u"masodik/"_s);
    QStringList names, againNames;
    for (const auto& [name, bytes] : before)
        names << name;
    for (const auto& [name, bytes] : after)
        againNames << name;
    ASSERT_EQ(againNames, names);
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.at(name) == bytes) << "changed by the round trip: " << name.toStdString();
}

} // namespace
