/*
 * Tests the backup side on three levels: archive names and their parsing, the backup form driven
 * by real keys and clicks, and jobs handed straight to runBackup. A form test builds the form from
 * the stored settings with its clock pinned, queues the dialog answers, then fills boxes and
 * clicks by object name. What came of it is read back from the disk, from the listing of the
 * finished archive and from the beall settings row. Answers must be queued before the click,
 * because the click returns only after its dialogs have been answered.
 */
#include "clients/backup/ment.h"
#include "clients/backup/mentcore.h"
#include "clients/backup/visszatcore.h"
#include "clients_fixture.h"
#include "platform/archive/sevenzip.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/progresswindow.h"
#include "shell/hooks.h"
#include "shell/menu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace clients;

namespace {

// Pinned, so that a test can name its archive beforehand: this moment becomes 240618_101530 in the
// name.
const QDateTime kAt(QDate(2024, 6, 18), QTime(10, 15, 30));

/// Records what the progress windows show.
class ProgressWatch : public QObject
{
public:
    // The filter sits on the whole application, because a test has no pointer to the progress
    // window that a click brings up.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QStringList titles;
    std::vector<int> percents;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast gives null for other objects, so their events pass through unrecorded.
        if (auto* w = qobject_cast<ProgressWindow*>(watched)) {
            if (event->type() == QEvent::Show)
                titles << w->title();
            // Taken at paint time and only on a change: paints at 0, 40, 40 and 100 leave 0, 40,
            // 100. The last entry is therefore a value that really reached the screen.
            if (event->type() == QEvent::Paint &&
                (percents.empty() || percents.back() != w->percent()))
                percents.push_back(w->percent());
        }
        // False passes the event on to its receiver; true would swallow it and the window would
        // never be painted.
        return false;
    }
};

class Ment : public BackupTest
{
protected:
    /// Where new settings send the backups: the program folder's own folder of backups.
    QString dest() const { return program() + u"MENTES/"_s; }

    // mit chooses the backup: u'A' gives the form for one client, u'T' the one for the full set.
    // The clock is replaced before anything can be clicked, so the archive name is built from kAt.
    // The caller owns the form and must keep it alive for as long as the test looks at it.
    std::unique_ptr<ment> openForm(QChar mit)
    {
        const auto settings = readBackupSettings();
        EXPECT_TRUE(settings.has_value());
        auto form = std::make_unique<ment>(mit, *settings, window.get());
        form->logic().now = [] { return kAt; };
        form->show();
        return form;
    }

    // The old text is selected and deleted first, so the box ends up with the given text alone and
    // not with an addition to the stored value. Keys are sent one by one so that whatever the box
    // does on typing happens too, such as leaving a box that is full.
    static void type(QWidget* form, const QString& name, const QString& text)
    {
        auto* box = form->findChild<InputBox*>(name);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // A missing button fails the test, but ASSERT leaves only this helper: the calling test runs
    // on.
    static void press(QWidget* form, const QString& name)
    {
        auto* b = form->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Sorted, so the expected lists do not depend on the order in which the archive stores its
    // entries. An archive that cannot be listed gives an empty list, which then fails the
    // comparison with the expected names.
    static QStringList listing(const QString& path)
    {
        archive::SevenZip z(*archive::findSevenZip());
        QStringList out;
        if (const auto entries = z.list(path))
            for (const archive::Entry& e : *entries)
                out << e.path;
        out.sort();
        return out;
    }
    // Counts files only. A folder that bears an archive's name is not reported, and the test of
    // the old archive that cannot be removed relies on this.
    QStringList archivesIn(const QString& folder) const
    {
        return QDir(folder).entryList({u"VUDOZ_*"_s}, QDir::Files, QDir::Name);
    }
    // Reads the first beall row through a session of its own, so a test sees what was really
    // stored and not what the form holds. Shared mode allows this while a form is still open.
    QString setting(const QString& field) const
    {
        tbl::DataSession s;
        auto& beall = s.use(programDb(), u"beall"_s, {}, tbl::OpenMode::Shared);
        beall.goTop();
        return beall.value(field).toString();
    }
};

// Pins the offsets one by one: the prefix at 0, client code and two-digit year at 6, the date at
// 12 and the time at 19. Code 001 and year 2023 give 00123.
TEST(BackupName, CharacterPositionsAreFixed)
{
    const QString client = backupArchiveName(BackupKind::Client, u"001"_s, 2023, kAt);
    EXPECT_EQ(client, u"VUDOZ_00123_240618_101530"_s);
    EXPECT_EQ(client.mid(0, 6), u"VUDOZ_"_s);
    EXPECT_EQ(client.mid(6, 5), u"00123"_s);
    EXPECT_EQ(client.at(11), u'_');
    EXPECT_EQ(client.mid(12, 6), u"240618"_s);
    EXPECT_EQ(client.at(18), u'_');
    EXPECT_EQ(client.mid(19, 6), u"101530"_s);
    EXPECT_EQ(client.size(), 25);
    // Every part zero-padded; the full backup names no client.
    EXPECT_EQ(
        backupArchiveName(BackupKind::Full, {}, 2023, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6))),
        u"VUDOZ_OSSZM_010203_040506"_s);
    // The year keeps its leading zero: 120 and 2009 give 12009. Without it the block would be four
    // characters long and everything after it would shift.
    EXPECT_EQ(backupArchiveName(BackupKind::Client, u"120"_s, 2009, kAt).mid(6, 5), u"12009"_s);
}

// Parsing goes by position and ignores the extension, so .7z and .rar names read alike. A name
// that is not a backup's gives Foreign with all parts empty.
TEST(BackupName, TheRestoreReadsItBack)
{
    struct Case
    {
        const char* name;
        BackupName::Kind kind;
        const char* vkod;
        const char* vev;
        const char* moment;
    };
    using K = BackupName::Kind;
    // OSSZM is accepted in either case, but the VUDOZ_ prefix only in capitals. A client block
    // must begin with a digit: 1AB23 passes, A0123 does not. In a short name the separators of the
    // moment stay: 2406 gives year 2024, month 06 and an empty day, and with no date at all the
    // century is missing too.
    const Case cases[] = {
        {"VUDOZ_00123_240618_101530.7z", K::Client, "001", "23", "2024.06.18.  10:15:30"},
        {"VUDOZ_OSSZM_240618_101530.rar", K::Full, "összes", "összes", "2024.06.18.  10:15:30"},
        {"VUDOZ_osszm_240618_101530.7z", K::Full, "összes", "összes", "2024.06.18.  10:15:30"},
        // A text comparison: letters between digits pass.
        {"VUDOZ_1AB23_240618_101530.7z", K::Client, "1AB", "23", "2024.06.18.  10:15:30"},
        // Characters past the end give empty parts.
        {"VUDOZ_00123_2406", K::Client, "001", "23",
         "2024.06..  :"
         ":"},
        {"VUDOZ_00123", K::Client, "001", "23", "...  ::"},
        {"vudoz_00123_240618_101530.7z", K::Foreign, "", "", ""},
        {"VUDOZ_A0123_240618_101530.7z", K::Foreign, "", "", ""},
        {"VUDOX_00123_240618_101530.7z", K::Foreign, "", "", ""},
        {"", K::Foreign, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BackupName n = parseBackupName(QString::fromUtf8(c.name));
        EXPECT_EQ(n.kind, c.kind);
        // The expected words contain accented letters, so the bytes are read as UTF-8; as Latin-1,
        // ö would become two characters and never match.
        EXPECT_EQ(n.vkod, QString::fromUtf8(c.vkod));
        EXPECT_EQ(n.vev, QString::fromUtf8(c.vev));
        EXPECT_EQ(n.moment, QString::fromUtf8(c.moment));
    }
}

TEST_F(Ment, ClientBackupThroughTheFormHoldsThatClientOnly)
{
    // Another user works in the client meanwhile: the copy is still one consistent state.
    const auto other = tbl::Database::open(containerPath(first), tbl::OpenMode::Exclusive);

    auto form = openForm(u'A');
    EXPECT_EQ(form->windowTitle(), u"Kiegészítő melléklet"_s);
    EXPECT_EQ(form->findChild<QLabel*>(u"cim"_s)->text(),
              u"001 ügyfél 2023 évi adatainak mentése!"_s);
    // New settings name the program folder's own folder of backups, which is made without a
    // question.
    EXPECT_EQ(form->findChild<InputBox*>(u"s6"_s)->text(), u"MENTES"_s);
    const QString saves = dest();
    // The folder has to be missing here, otherwise the test could not show that the backup makes
    // it.
    ASSERT_FALSE(QFileInfo::exists(saves));

    ProgressWatch watch;
    DialogResponder r;
    // Only the closing message gets an answer. A question about the missing folder would be a
    // further dialog and fail the count below.
    r.answer(Qt::Key_Return);
    press(form.get(), u"Mentes2"_s);
    EXPECT_EQ(watch.titles, QStringList{u"A D A T O K   M E N T É S E"_s});
    ASSERT_FALSE(watch.percents.empty());
    EXPECT_EQ(watch.percents.back(), 100);

    const QString archive = saves + u"VUDOZ_00123_240618_101530.7z"_s;
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, (QStringList{u"A mentés elkészült."_s, archive}));
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());

    EXPECT_EQ(archivesIn(saves), QStringList{QFileInfo(archive).fileName()});
    // The second client's folder 00223, which a full backup takes, must not appear.
    EXPECT_EQ(listing(archive), (QStringList{u"00123/cegall.db"_s, u"00123/dbEbsz.db"_s}));
    // Only the archive is left at the destination: no work folder, no lock file.
    EXPECT_EQ(QDir(saves).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(archive).fileName()});
    // The setting stays relative to the program folder, as the box showed it; it is not expanded
    // to a full path.
    EXPECT_EQ(setting(u"mentm"_s), u"MENTES"_s);
    // A full backup of the installation takes no archive of that folder.
    const QStringList full = backupFiles(BackupKind::Full, program());
    EXPECT_TRUE(full.filter(u"MENTES"_s).isEmpty()) << full.join(u' ').toStdString();
    EXPECT_EQ(setting(u"mentpr"_s), u"1"_s);
}

TEST_F(Ment, TheFormsAreRegisteredWithTheMenu)
{
    // Both must be unset first, or the checks after the call would not show that
    // registerBackupForms is what sets them.
    EXPECT_FALSE(hooks().ment);
    EXPECT_FALSE(menu::screen(u"visszat"_s));
    registerBackupForms();
    EXPECT_TRUE(hooks().ment);
    EXPECT_TRUE(menu::screen(u"visszat"_s));
}

TEST_F(Ment, FullBackupHoldsTheProgramTablesAndEveryClientYear)
{
    // An empty database in the sample folder, put there to be left out: the archive listing below
    // must not contain it.
    QDir().mkpath(program() + u"minta"_s);
    QFile sample(program() + u"minta/minta.db"_s);
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.close();

    auto form = openForm(u'T');
    EXPECT_EQ(form->findChild<QLabel*>(u"cim"_s)->text(), u"Teljes állomány mentése"_s);
    // A destination below the program folder, relative to it; missing, it is asked for.
    type(form.get(), u"s6"_s, u"MENTES\\TELJES\\"_s);
    DialogResponder r;
    // Answers are used in the order queued: yes to creating the missing folder, then Return for
    // the closing message.
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    press(form.get(), u"Mentes2"_s);
    EXPECT_EQ(r.unexpected(), 0);

    // The typed backslashes become path separators, and the relative path is resolved against the
    // program folder.
    const QString archive = program() + u"MENTES/TELJES/VUDOZ_OSSZM_240618_101530.7z"_s;
    ASSERT_TRUE(QFileInfo(archive).isFile());
    EXPECT_EQ(listing(archive),
              (QStringList{u"00123/cegall.db"_s, u"00123/dbEbsz.db"_s, u"00223/cegall.db"_s,
                           u"00223/dbEbsz.db"_s, u"beszamolo.db"_s}));
    EXPECT_EQ(setting(u"mentm"_s), u"MENTES\\TELJES\\"_s); // as typed
}

TEST_F(Ment, AnArchiveOfTheSameNameIsReplacedOnlyWhenAllowed)
{
    QDir().mkpath(dest());
    const QString archive = dest() + u"VUDOZ_00123_240618_101530.7z"_s;
    {
        // The inner scope closes the file, so its three bytes are on the disk before the form
        // looks at it.
        QFile old(archive);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    auto form = openForm(u'A');
    {
        DialogResponder r;
        r.click(u"Nem"_s);
        press(form.get(), u"Mentes2"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].name, u"uzen4"_s);
        EXPECT_EQ(r.shown()[0].lines, (QStringList{u"Törölhető a korábbi mentés?"_s, archive}));
    }
    EXPECT_TRUE(form->isVisible());
    QFile kept(archive);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // After a "Nem" the old content must be intact: the question comes before anything is deleted.
    EXPECT_EQ(kept.readAll(), "old");
    kept.close();

    DialogResponder r;
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    press(form.get(), u"Mentes2"_s);
    EXPECT_EQ(r.unexpected(), 0);
    // The bytes "old" are no archive, so a listing with both databases shows that the file was
    // replaced and not added to.
    EXPECT_EQ(listing(archive), (QStringList{u"00123/cegall.db"_s, u"00123/dbEbsz.db"_s}));
    EXPECT_EQ(archivesIn(dest()).size(), 1);
}

// Something under the archive's name that cannot be removed (here a folder
// with a file in it) stops the backup: nothing is added to it or put beside it.
TEST_F(Ment, AnOldArchiveThatCannotBeRemovedStopsTheBackup)
{
    const QString archive = dest() + u"VUDOZ_00123_240618_101530.7z"_s;
    // Makes a folder, not a file, under the archive's exact name; the file put into it keeps a
    // plain removal from succeeding.
    QDir().mkpath(archive);
    {
        QFile inside(archive + u"/benne.txt"_s);
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        inside.write("old");
    }
    auto form = openForm(u'A');
    DialogResponder r;
    // One Return is enough: in this case the refusal comes at once, without the question whether
    // the old backup may be deleted.
    r.answer(Qt::Key_Return);
    press(form.get(), u"Mentes2"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, (QStringList{u"A korábbi mentés nem törölhető!"_s, archive}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(QFileInfo(archive).isDir());
    EXPECT_TRUE(QFileInfo::exists(archive + u"/benne.txt"_s));
    EXPECT_TRUE(archivesIn(dest()).isEmpty());
}

TEST_F(Ment, DestinationsThatCannotTakeTheBackupStopWithAMessage)
{
    // An ordinary file where a folder is needed: C:\fajl\mentes cannot be created, because nothing
    // can lie below a file.
    QFile blocker(driveC() + u"fajl"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case
    {
        QString typed;
        std::vector<QString> answers; // captions clicked, "" for Return
        // The leading lines of the last dialog. Only as many lines as given here are compared, so
        // further detail after them does not matter.
        QStringList lastLines;
    };
    const Case cases[] = {
        {u"   "_s, {u""_s}, {u"Adja meg a mentés helyét!"_s}},
        {u"C:\\RU DOZ"_s, {u""_s}, {u"A mentés helye ne tartalmazzon szóközt!"_s}},
        {u"C:\\UJ\\"_s, {u"Nem"_s}, {u"A megadott mappa nem létezik! Létrehozza?"_s}},
        {u"C:\\fajl\\mentes"_s,
         {u"Igen"_s, u""_s},
         {u"A mappát a program nem tudta létrehozni."_s}},
        // An existing folder that takes no file, even for the administrator.
        {u"/proc"_s,
         {u""_s},
         {u"A mentés nem sikerült!"_s, u"A mentés helyére nem lehet írni: /proc/"_s}},
    };
    // One form serves all the cases, which also shows that a refused destination leaves it usable
    // for the next try.
    auto form = openForm(u'A');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        type(form.get(), u"s6"_s, c.typed);
        DialogResponder r;
        for (const QString& a : c.answers)
            a.isEmpty() ? r.answer(Qt::Key_Return) : r.click(a);
        press(form.get(), u"Mentes2"_s);
        // One dialog per answer: C:\fajl\mentes needs two, the creation question and then the
        // message that it failed.
        ASSERT_EQ(r.shown().size(), c.answers.size());
        EXPECT_EQ(r.shown().back().lines.mid(0, c.lastLines.size()), c.lastLines);
        EXPECT_EQ(r.unexpected(), 0);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_FALSE(QFileInfo::exists(driveC() + u"UJ"_s));
    QStringList left;
    // Hidden entries are included because names that begin with a dot, such as .ment-*, would
    // otherwise be missed.
    for (const QString& f : {driveC(), QStringLiteral("/proc/")})
        left += QDir(f).entryList({u"VUDOZ_*"_s, u".ment-*"_s}, QDir::AllEntries | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

TEST_F(Ment, ArchiverNumberAndMissingArchiver)
{
    auto form = openForm(u'A');
    auto* options = form->findChild<vorlib::radio*>(u"o4"_s);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->value(), 1);
    EXPECT_TRUE(options->option(1)->font().bold());
    EXPECT_EQ(options->option(1)->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    {
        DialogResponder r;
        // Queued before the typing, because typing the digit itself raises the message: 4 fills
        // the box and is outside 1 to 3.
        r.answer(Qt::Key_Return);
        // A full box is left at once.
        type(form.get(), u"t4"_s, u"4"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].name, u"uzen1"_s);
        EXPECT_EQ(r.shown()[0].lines.value(0),
                  u"Adja meg a kiválasztott sor sorszámát! (1-3 számok közül választhat)"_s);
        EXPECT_EQ(form->focusWidget(), form->findChild<InputBox*>(u"t4"_s));
    }
    // With rar installed its absence cannot be tested, so the rest is skipped; the checks above
    // have already run.
    if (archive::findOnPath(u"rar"_s))
        GTEST_SKIP() << "rar is on this machine";
    type(form.get(), u"t4"_s, u"2"_s);
    EXPECT_EQ(options->value(), 2);
    EXPECT_TRUE(options->option(2)->font().bold());
    EXPECT_FALSE(options->option(1)->font().bold());

    // The destination exists beforehand, so the missing archiver is the only thing left to raise a
    // dialog.
    QDir().mkpath(dest());
    DialogResponder r;
    r.answer(Qt::Key_Return);
    press(form.get(), u"Mentes2"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"A \"WinRar.exe\" program nem található!"_s);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(archivesIn(dest()).isEmpty());
    // The settings were stored before the archiver was looked for.
    EXPECT_EQ(setting(u"mentpr"_s), u"2"_s);
}

TEST_F(Ment, StoredArchiverAboveThreeStartsOnSevenZipAndEscLeaves)
{
    {
        // The value is stored and the session ended before the form reads its settings. The stored
        // 4 is outside the options, and the form falls back to 1.
        tbl::DataSession s;
        auto& beall = s.use(programDb(), u"beall"_s, {}, tbl::OpenMode::Shared);
        beall.goTop();
        beall.replace(u"mentpr"_s, 4);
    }
    auto form = openForm(u'A');
    EXPECT_EQ(form->findChild<vorlib::radio*>(u"o4"_s)->value(), 1);
    EXPECT_EQ(form->findChild<InputBox*>(u"t4"_s)->text(), u"1"_s);
    QTest::keyClick(form->findChild<InputBox*>(u"s6"_s), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    // Leaving with Esc must not create the destination folder.
    EXPECT_FALSE(QFileInfo::exists(dest()));
}

TEST_F(Ment, ACopyOfADamagedDatabaseFailsAndLeavesNothing)
{
    QFile bad(second + u"dbEbsz.db"_s);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Replaces the second client's database with bytes that are no database, while the first
    // client's stays readable. One failed copy must fail the whole job.
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    QDir().mkpath(dest());
    BackupJob job;
    job.kind = BackupKind::Full;
    job.programFolder = program();
    job.archivePath = dest() + u"VUDOZ_OSSZM_240618_101530.7z"_s;
    job.executable = *archive::findSevenZip();
    const BackupOutcome o = runBackup(job, {});
    EXPECT_EQ(o.result, BackupOutcome::Result::CopyFailed);
    // Hidden entries count as well, so a work folder left behind would be noticed.
    EXPECT_TRUE(
        QDir(dest()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace

// The sample folder is passed over only directly below the program folder: minta/2020/m.db is left
// out, arch/minta/m.db is taken. The hidden .visszat-x folder is left out too.
TEST_F(Ment, FullBackupTakesEveryDatabaseBelowTheProgramFolder)
{
    // Deeper folders, a hidden work folder, a link and the program folder's sample folder.
    for (const QString& rel :
         {u"arch/2019/00119/dbEbsz.db"_s, u"arch/regi.db"_s, u"arch/minta/m.db"_s,
          u".visszat-x/00123/dbEbsz.db"_s, u"minta/2020/m.db"_s}) {
        QDir().mkpath(QFileInfo(program() + rel).absolutePath());
        ASSERT_TRUE(QFile::copy(containerPath(first), program() + rel)) << rel.toStdString();
    }
    // The link points at arch. If it were followed, the same databases would appear a second time
    // under link/.
    ASSERT_TRUE(QFile::link(program() + u"arch"_s, program() + u"link"_s));
    QDir().mkpath(dest());
    BackupJob job;
    job.kind = BackupKind::Full;
    job.programFolder = program();
    job.archivePath = dest() + u"VUDOZ_OSSZM_240618_101530.7z"_s;
    job.executable = *archive::findSevenZip();
    const BackupOutcome o = runBackup(job, {});
    ASSERT_EQ(o.result, BackupOutcome::Result::Done) << o.detail.toStdString();
    QStringList files;
    // Keeps the database entries alone, so any other entry in the listing does not affect the
    // comparison.
    for (const QString& e : listing(job.archivePath))
        if (e.endsWith(u".db"_s))
            files << e;
    EXPECT_EQ(files, (QStringList{u"00123/cegall.db"_s, u"00123/dbEbsz.db"_s, u"00223/cegall.db"_s,
                                  u"00223/dbEbsz.db"_s, u"arch/2019/00119/dbEbsz.db"_s,
                                  u"arch/minta/m.db"_s, u"arch/regi.db"_s, u"beszamolo.db"_s}));
}
