/*
 * Drives backup and restore end to end on real folders, tables and archivers. The tests store a
 * value, back up, change the value and restore, through a form or by a direct call; the value then
 * tells which data are in place. The crash tests start this same executable as a child that kills
 * itself at a chosen step, and let the next start or opening settle the folder. The last group
 * makes the round trip with the older forms and their parameter file. Dialog answers are queued
 * before a button is pressed, because the press returns only when the dialogs are done.
 */
#include "clients/backup/ment.h"
#include "clients/backup/mentcore.h"
#include "clients/backup/mentlogic.h"
#include "clients/backup/restoreswitch.h"
#include "clients/backup/visszat.h"
#include "clients/backup/visszatcore.h"
#include "clients/backup/visszatlogic.h"
#include "clients/open/cegvaltlogic.h"
#include "clients/register/regi.h"
#include "clients_fixture.h"
#include "platform/archive/sevenzip.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/table/lockfile.h"
#include "shell/startup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <csignal>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace clients;

namespace {

const QDateTime kAt(QDate(2024, 6, 18), QTime(10, 15, 30));
// The name carries what the restore later shows: 00123 is client 001 and year 2023, 240618 is
// 2024.06.18. and 101530 is 10:15:30. A full backup has OSSZM where the client and the year would
// stand.
const QString kClientArchive = u"VUDOZ_00123_240618_101530.7z"_s;
const QString kFullArchive = u"VUDOZ_OSSZM_240618_101530.7z"_s;
const QString kFailed = u"A visszatöltés nem sikerült!"_s;

// Base of the restore tests: makes backups, packs archives by hand, works the form and reads back
// the state of the program folder. The crash tests and the tests of the older forms build on it.
class Visszat : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // A skip in the base setup returns from that function only, so this one has to stop by
        // itself as well.
        if (IsSkipped())
            return;
        // The forms know this folder as C:\RUDOZUDI, while the test code reaches it by its real
        // path.
        saves = driveC() + u"RUDOZUDI/"_s;
        QDir().mkpath(saves);
    }

    // The search result is dereferenced directly, so a caller needs 7-Zip to be present on the
    // machine.
    QString sevenZip() const { return *archive::findSevenZip(); }

    /// A backup as the backup form makes it.
    QString backup(BackupKind kind)
    {
        BackupJob job;
        job.kind = kind;
        job.programFolder = program();
        // A full backup has no single client folder, so the name stays empty for it.
        job.clientFolderName = kind == BackupKind::Client ? u"00123"_s : QString();
        job.archivePath = saves + (kind == BackupKind::Client ? kClientArchive : kFullArchive);
        job.executable = sevenZip();
        const BackupOutcome o = runBackup(job, {});
        EXPECT_EQ(o.result, BackupOutcome::Result::Done) << o.detail.toStdString();
        return job.archivePath;
    }

    /// A 7z archive of `files` (relative to `workFolder`), stored with the paths as given.
    QString pack(const QString& workFolder, const QStringList& files, const QString& name)
    {
        archive::SevenZip z(sevenZip());
        z.setWorkingDirectory(workFolder);
        const QString path = saves + name;
        // The archiver's "a" command adds to an archive that already exists. Without the removal,
        // the entries of an earlier case under the same name would still be inside.
        QFile::remove(path);
        // The switch -spf keeps the paths as they are given, including a leading .. or an absolute
        // path, which 7-Zip would otherwise shorten. The -- ends the switches, so what follows is
        // taken as names.
        QStringList args{u"a"_s, u"-t7z"_s, u"-spf"_s, u"-y"_s, u"--"_s, path};
        const archive::Result r = z.run(args + files);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        return path;
    }

    std::unique_ptr<visszat> openForm()
    {
        const auto settings = readBackupSettings();
        EXPECT_TRUE(settings.has_value());
        auto form = std::make_unique<visszat>(*settings, window.get());
        form->show();
        return form;
    }

    /// Types the path into the form and presses "Visszatöltés" with the answers queued
    /// (a caption is clicked, "" presses Return).
    std::vector<ShownDialog> restore(visszat& form, const QString& path,
                                     const std::vector<QString>& answers)
    {
        // The form must be showing, since the box gets the focus before its text is set. The
        // caller passes one answer for each dialog it expects, in order.
        auto* box = form.findChild<InputBox*>(u"s6"_s);
        box->setFocus();
        box->setText(path);
        // The responder has to exist before the click, because the dialogs open and close within
        // mouseClick.
        DialogResponder r;
        for (const QString& a : answers)
            a.isEmpty() ? r.answer(Qt::Key_Return) : r.click(a);
        QTest::mouseClick(form.findChild<QPushButton*>(u"Mentes2"_s), Qt::LeftButton);
        // Both counts must be zero: an unexpected dialog means one more than the answers given, a
        // pending answer means one fewer. A test with the wrong number of answers therefore fails
        // here and not only at its own checks.
        EXPECT_EQ(r.unexpected(), 0);
        EXPECT_EQ(r.pending(), 0);
        return r.shown();
    }

    /// A fingerprint of every file of the program folder, lock files aside.
    QStringList fingerprint() const
    {
        // One line per file: the path relative to the program folder, a blank and the SHA-1 of the
        // contents. Two equal lists mean that no file was added, removed, renamed or altered.
        // Folders are not listed, so an empty one left behind does not show.
        QStringList out;
        QDirIterator it(program(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Lock files come and go with mere opening, so they would make two lists differ
            // although the data are the same.
            if (path.endsWith(u".lock"_s))
                continue;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                out << QDir(program()).relativeFilePath(path) + u' ' +
                           QString::fromLatin1(
                               QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                   .toHex());
        }
        // The iterator promises no order, so the lines are sorted before lists are compared.
        out.sort();
        return out;
    }

    QString merlegTargyev(const QString& folder) const
    {
        return rowValue(folder, u"merlega"_s, u"targyev"_s).toString();
    }
    bool indexValid(const QString& path) const
    {
        // The handle lives only for this statement, so the check does not keep the database open
        // and in the way of a later restore.
        return tbl::Database::open(path, tbl::OpenMode::Shared)->marker(tbl::Marker::IndexValid);
    }

    QString saves;
};

// The value 123 is in the backup, 999 replaces it afterwards and 777 goes into the other client.
// Reading 123 and 777 at the end proves that the first client came from the archive and that the
// second was not written.
TEST_F(Visszat, ClientRestoreBringsTheDataBack)
{
    setRow(first, u"cegall"_s, {{u"vnev"_s, u"Mentett Kft"_s}});
    setRow(first, u"merlega"_s, {{u"targyev"_s, 123}});
    const QString archive = backup(BackupKind::Client);
    setRow(first, u"cegall"_s, {{u"vnev"_s, u"Később Kft"_s}});
    setRow(first, u"merlega"_s, {{u"targyev"_s, 999}});
    setRow(second, u"merlega"_s, {{u"targyev"_s, 777}});

    auto form = openForm();
    EXPECT_EQ(form->windowTitle(), u"Kiegészítő melléklet"_s);
    // A client restore asks one question and ends with one message, hence a click and a Return.
    const auto shown = restore(*form, archive, {u"Igen"_s, u""_s});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, u"uzen3i"_s);
    EXPECT_EQ(shown[0].lines, (QStringList{u"A visszatöltendő ügyfél: 001  Év: 2023"_s,
                                           u"Mentés időpontja: 2024.06.18.  10:15:30"_s,
                                           u"Visszatöltés indítása?"_s}));
    EXPECT_EQ(shown[1].name, u"uzen12"_s);
    EXPECT_EQ(shown[1].lines,
              (QStringList{u"Visszatöltés befejeződött."_s, u"Indítsa újra a programot."_s}));
    EXPECT_TRUE(form->restored());
    EXPECT_FALSE(form->isVisible());

    EXPECT_EQ(merlegTargyev(first), u"123"_s);
    EXPECT_EQ(rowValue(first, u"cegall"_s, u"vnev"_s).toString(), u"Mentett Kft"_s);
    // The register row follows the restored copy; the other client is untouched.
    EXPECT_EQ(cegField(u"001"_s, u"vnev"_s).toString(), u"Mentett Kft"_s);
    EXPECT_EQ(merlegTargyev(second), u"777"_s);
    // The next opening rebuilds the client's indexes.
    EXPECT_FALSE(indexValid(containerPath(first)));
    EXPECT_TRUE(indexValid(containerPath(second)));
    // No work folder or set-aside file is left behind.
    const QStringList left = fingerprint().filter(u"visszat"_s);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

// What is done after the backup must be undone in the clients' data and in the register alike:
// changed values go back, the added client 003 disappears and the renamed client 002 has its old
// name again.
TEST_F(Visszat, FullRestoreRoundTripsEveryClientAndTheProgramTables)
{
    setRow(first, u"merlega"_s, {{u"targyev"_s, 11}});
    setRow(second, u"merlega"_s, {{u"targyev"_s, 22}});
    const QString archive = backup(BackupKind::Full);
    setRow(first, u"merlega"_s, {{u"targyev"_s, 99}});
    setRow(second, u"merlega"_s, {{u"targyev"_s, 98}});
    addClient(u"003"_s, u"Harmadik Zrt"_s);
    {
        // The session ends with this block. Were it still open, the program tables would count as
        // in use and the full restore would be refused.
        tbl::DataSession s;
        auto& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
        ceg.setOrder(u"vkod"_s);
        ASSERT_TRUE(ceg.seek(u"002"_s));
        ceg.replace(u"vnev"_s, u"Átnevezett Bt"_s);
    }

    auto form = openForm();
    // A full restore asks a second time before it overwrites the data of every client, so it takes
    // one answer more than a client restore.
    const auto shown = restore(*form, archive, {u"Igen"_s, u"Igen"_s, u""_s});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].lines.value(0), u"A visszatöltendő ügyfél: összes  Év: összes"_s);
    EXPECT_EQ(shown[1].lines,
              (QStringList{QString(),
                           u"Biztosan felül akarja írni az összes ügfél összes évi adatait a "
                           u"mentésben található adatokkal?"_s,
                           QString()}));
    EXPECT_EQ(shown[2].lines.value(0), u"Visszatöltés befejeződött."_s);
    EXPECT_TRUE(form->restored());

    EXPECT_EQ(merlegTargyev(first), u"11"_s);
    EXPECT_EQ(merlegTargyev(second), u"22"_s);
    EXPECT_FALSE(hasClient(u"003"_s));
    EXPECT_EQ(cegField(u"002"_s, u"vnev"_s).toString(), u"Második Bt"_s);
    // Every index is rebuilt at the next start and opening.
    EXPECT_FALSE(indexValid(progtables::databasePath(program())));
    EXPECT_FALSE(indexValid(containerPath(first)));
    EXPECT_FALSE(indexValid(containerPath(second)));
}

// Each case offers an archive under a valid name, so the name check lets it through and the
// contents have to give it away. The program folder must come out byte for byte as it was, and the
// form must stay open for another try.
TEST_F(Visszat, ArchivesThatDoNotHoldWhatTheyShouldChangeNothing)
{
    // Files to pack into archives of our names.
    const QString work = driveC() + u"work/"_s;
    QDir().mkpath(work + u"sub"_s);
    QDir().mkpath(work + u"00123"_s);
    // A real container, so that an archive built around it is wrong only in the point its case is
    // about.
    QFile::copy(containerPath(second), work + u"00123/dbEbsz.db"_s);
    {
        // The two files are closed at the end of this block, which puts their bytes on disk before
        // they are packed.
        QFile x(work + u"x"_s);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
        x.write("outside");
        QFile text(work + u"00123/cegall.db"_s);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a database");
    }
    const QString real = backup(BackupKind::Client);
    // Moves the good archive out of the way, since the cases create their own under that name. The
    // one that is cut short takes its bytes from here.
    QFile::rename(real, saves + u"real.7z"_s);

    struct Case
    {
        const char* what;
        // A function and not a finished path: the cases write to the same archive name, so each
        // archive can be made only when its turn comes.
        std::function<QString()> make;
        QString reason;
    };
    const QString unreadable = u"A mentett fájl sérült vagy nem olvasható."_s;
    const QString content = u"A mentett fájl tartalma nem felel meg a mentés nevének."_s;
    const std::vector<Case> cases = {
        {"garbage",
         [&] {
             QFile f(saves + kClientArchive);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(3000, 'z'));
             return f.fileName();
         },
         unreadable},
        {"cut short",
         [&] {
             QFile in(saves + u"real.7z"_s);
             in.open(QIODevice::ReadOnly);
             const QByteArray all = in.readAll();
             QFile f(saves + kClientArchive);
             f.open(QIODevice::WriteOnly);
             // A 7z archive keeps its directory at the end, so the first half alone has lost the
             // list of what it holds.
             f.write(all.left(all.size() / 2));
             return f.fileName();
         },
         unreadable},
        {"leads out with ..", [&] { return pack(work + u"sub"_s, {u"../x"_s}, kClientArchive); },
         content},
        {"absolute path", [&] { return pack(work, {work + u"x"_s}, kClientArchive); }, content},
        {"another client's folder",
         [&] {
             // Folder 00223 is client 002 in the year 2023, while the archive's name says client
             // 001.
             QDir().mkpath(work + u"00223"_s);
             QFile::copy(containerPath(second), work + u"00223/dbEbsz.db"_s);
             return pack(work, {u"00223/dbEbsz.db"_s}, kClientArchive);
         },
         content},
        {"a file that is no database file",
         [&] {
             return pack(work, {u"00123/dbEbsz.db"_s, u"x"_s}, kClientArchive);
         },
         content},
        {"without its container",
         [&] { return pack(work, {u"00123/cegall.db"_s}, kClientArchive); }, content},
        {"a damaged database",
         [&] {
             // Names and places are right here, so the check of the contents list passes. The flaw
             // comes to light only when the unpacked file is examined as a database, which is why
             // the reason is another one.
             return pack(work, {u"00123/dbEbsz.db"_s, u"00123/cegall.db"_s}, kClientArchive);
         },
         u"A mentett adatok hibásak."_s},
    };
    const auto before = fingerprint();
    auto form = openForm();
    // One form serves the whole list, which also shows that a failed restore leaves it fit for the
    // next attempt.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(saves + kClientArchive);
        const QString archive = c.make();
        const auto shown = restore(*form, archive, {u"Igen"_s, u""_s});
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].lines, (QStringList{kFailed, c.reason}));
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->restored());
        EXPECT_EQ(fingerprint(), before);
        EXPECT_FALSE(QFileInfo::exists(program() + u"x"_s));
    }
}

// A full backup takes in databases below the program folder's first level too. The copy in
// arch/2019/00119 is saved with 19, changed to 20 and must read 19 again.
TEST_F(Visszat, ADeeperDatabaseOfAFullBackupComesBack)
{
    const QString deep = program() + u"arch/2019/00119/"_s;
    QDir().mkpath(deep);
    ASSERT_TRUE(QFile::copy(containerPath(second), containerPath(deep)));
    setRow(deep, u"merlega"_s, {{u"targyev"_s, 19}});
    const QString archive = backup(BackupKind::Full);
    setRow(deep, u"merlega"_s, {{u"targyev"_s, 20}});
    auto form = openForm();
    const auto shown = restore(*form, archive, {u"Igen"_s, u"Igen"_s, u""_s});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].lines.value(0), u"Visszatöltés befejeződött."_s);
    EXPECT_EQ(merlegTargyev(deep), u"19"_s);
}

TEST_F(Visszat, AFileThatIsNotWhatBelongsAtItsPlaceIsRefused)
{
    // Each archive holds a real, complete database of ours, but in the wrong place.
    const QString work = driveC() + u"wrong/"_s;
    struct Case
    {
        const char* what;
        BackupKind kind;
        // Pairs and not bare names, because the point of each case is that a file's name and its
        // origin do not match.
        std::vector<std::pair<QString, QString>> files; ///< packed name, taken from
        QString named;
    };
    // Three genuine databases of different roles. They open without error, so only a look at what
    // they contain can tell that one stands in another's place.
    const QString container = containerPath(second);
    const QString copy = cegallPath(second);
    const QString programTables = progtables::databasePath(program());
    // Each case has exactly one file in the wrong place, and named is that file. In the first, for
    // example, the container is right as 00123/dbEbsz.db and wrong as 00123/cegall.db, so the
    // message must name the latter.
    const std::vector<Case> cases = {
        {"a container as the client copy",
         BackupKind::Client,
         {{u"00123/dbEbsz.db"_s, container}, {u"00123/cegall.db"_s, container}},
         u"00123/cegall.db"_s},
        {"the client copy as the container",
         BackupKind::Client,
         {{u"00123/dbEbsz.db"_s, copy}, {u"00123/cegall.db"_s, copy}},
         u"00123/dbEbsz.db"_s},
        {"the program tables as the container",
         BackupKind::Client,
         {{u"00123/dbEbsz.db"_s, programTables}},
         u"00123/dbEbsz.db"_s},
        {"a container as the program tables",
         BackupKind::Full,
         {{u"beszamolo.db"_s, container}, {u"00123/dbEbsz.db"_s, container}},
         u"beszamolo.db"_s},
        {"the client copy as the program tables",
         BackupKind::Full,
         {{u"beszamolo.db"_s, copy}},
         u"beszamolo.db"_s},
        {"a container as a deeper client copy",
         BackupKind::Full,
         {{u"beszamolo.db"_s, programTables}, {u"arch/00119/cegall.db"_s, container}},
         u"arch/00119/cegall.db"_s},
    };
    const auto before = fingerprint();
    auto form = openForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // QFile::copy does not overwrite, so a 00123/dbEbsz.db left from the case before would
        // make the copy below fail.
        QDir(work).removeRecursively();
        QStringList names;
        for (const auto& [name, from] : c.files) {
            QDir().mkpath(QFileInfo(work + name).absolutePath());
            ASSERT_TRUE(QFile::copy(from, work + name));
            names << name;
        }
        const bool client = c.kind == BackupKind::Client;
        const QString archive = pack(work, names, client ? kClientArchive : kFullArchive);
        const auto shown = restore(*form, archive,
                                   client ? std::vector<QString>{u"Igen"_s, u""_s}
                                          : std::vector<QString>{u"Igen"_s, u"Igen"_s, u""_s});
        ASSERT_FALSE(shown.empty());
        // The last dialog is the one compared, since a full restore shows one question more before
        // it than a client restore does.
        EXPECT_EQ(shown.back().lines,
                  (QStringList{kFailed, u"A mentésben a(z) "_s + c.named +
                                            u" helyén más adatállomány van."_s}));
        EXPECT_FALSE(form->restored());
        EXPECT_EQ(fingerprint(), before);
        QFile::remove(archive);
    }
}

TEST_F(Visszat, ARestoreWhileAnotherUserHoldsTheDataIsRefused)
{
    setRow(first, u"merlega"_s, {{u"targyev"_s, 5}});
    // Both archives are made before anyone holds the data, so only the restores meet the other
    // user.
    const QString client = backup(BackupKind::Client);
    const QString full = backup(BackupKind::Full);
    setRow(first, u"merlega"_s, {{u"targyev"_s, 6}});
    const auto before = fingerprint();
    auto form = openForm();
    {
        // The variable is there for its lifetime: as long as it exists, the client's container is
        // open to somebody else. A shared opening is enough to stop the restore, which needs the
        // data to itself.
        const auto other = tbl::Database::open(containerPath(first), tbl::OpenMode::Shared);
        const auto shown = restore(*form, client, {u"Igen"_s, u""_s});
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].lines,
                  (QStringList{u"Jelenleg másik felhasználó is használja az ügyfél adatait!"_s,
                               u"Az adatok visszatöltése nem történt meg!"_s}));
        // A full restore waits for every user of every client too.
        const auto fullShown = restore(*form, full, {u"Igen"_s, u"Igen"_s, u""_s});
        ASSERT_EQ(fullShown.size(), 3u);
        EXPECT_EQ(fullShown[2].lines.value(0),
                  u"Jelenleg másik felhasználó is használja a programot!"_s);
    }
    {
        // Now only the program tables are in use and the clients' containers are free. The full
        // restore has to be refused for this alone.
        const auto other =
            tbl::Database::open(progtables::databasePath(program()), tbl::OpenMode::Shared);
        const auto shown = restore(*form, full, {u"Igen"_s, u"Igen"_s, u""_s});
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[2].lines.value(0),
                  u"Jelenleg másik felhasználó is használja a programot!"_s);
    }
    EXPECT_TRUE(form->isVisible());
    // Three refusals have gone by; neither a file nor a name in the program folder may show it.
    EXPECT_EQ(fingerprint(), before);
    EXPECT_EQ(merlegTargyev(first), u"6"_s);
}

// The switch sets the old files aside and moves the new ones in, one file after another, with the
// client copy first. When the container then fails, the client copy is already exchanged, so it
// has to be moved back to keep the two from different backups apart.
TEST_F(Visszat, AFailedMovePutsTheOldFilesBack)
{
    setRow(first, u"merlega"_s, {{u"targyev"_s, 5}});
    const QString archive = backup(BackupKind::Client);
    setRow(first, u"merlega"_s, {{u"targyev"_s, 6}});
    // The container cannot be set aside: a folder stands where it would go.
    QDir().mkpath(first + u"dbEbsz.db.visszat-regi/x"_s);
    // Taken after the obstacle is in place, so the comparison covers just what the restore does.
    const auto before = fingerprint();

    RestoreJob job;
    job.programFolder = program();
    job.clientFolderName = u"00123"_s;
    job.archivePath = archive;
    job.executable = sevenZip();
    // The restore is called without the form, so the exact result can be checked and not only a
    // message.
    const RestoreOutcome o = runRestore(job, {});
    EXPECT_EQ(o.result, RestoreOutcome::Result::MoveFailed);
    EXPECT_EQ(fingerprint(), before);
    EXPECT_EQ(merlegTargyev(first), u"6"_s);
}

// The checks come in a fixed order: empty field, blank in the path, missing file, form of the
// name, then the question, and only after a yes the client, the year and the archiver. The files
// are empty, because none of these checks needs their contents.
TEST_F(Visszat, PathAndNameChecksStopBeforeAnything)
{
    // 00122 is client 001 in the year 2022: the right client but not the year that is open.
    QFile other(saves + u"VUDOZ_00122_240618_101530.7z"_s);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    QFile letters(saves + u"VUDOZ_1AB23_240618_101530.7z"_s);
    ASSERT_TRUE(letters.open(QIODevice::WriteOnly));
    letters.close();
    // Differs from a valid name only in its small letters, which is enough for it to count as
    // foreign.
    QFile small(saves + u"vudoz_00123_240618_101530.7z"_s);
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.close();
    QFile rar(saves + u"VUDOZ_OSSZM_240618_101530.rar"_s);
    ASSERT_TRUE(rar.open(QIODevice::WriteOnly));
    rar.close();

    struct Case
    {
        QString path;
        std::vector<QString> answers;
        // Compared with the first lines of the last dialog only; whatever follows them is left
        // open.
        QStringList lastLines;
    };
    const QString foreign = u"A mentés nem ebből a programból készült!"_s;
    // Two blanks count as an empty field and not as a path with a blank, so the first case also
    // fixes the order of those two checks. The same file appears once with "Igen" and once with
    // "Nem": after a "Nem" the question stays the last dialog, and no complaint about the year
    // follows.
    const std::vector<Case> cases = {
        {u"  "_s, {u""_s}, {u"Adja meg a visszatöltendő fájlt!"_s}},
        {u"C:\\RUDO ZUDI\\x.7z"_s,
         {u""_s},
         {u"A visszatöltendő fájl neve és elérési útja ne tartalmazzon szóközt!"_s}},
        {u"C:\\RUDOZUDI\\nincs.7z"_s, {u""_s}, {u"A megadott fájl nem létezik!"_s}},
        {small.fileName(), {u""_s}, {foreign}},
        {u"C:\\RUDOZUDI\\VUDOZ_1AB23_240618_101530.7z"_s,
         {u"Igen"_s, u""_s},
         {u"A mentés nem az aktuális ügyfél adataiból készült. Visszatölteni itt csak a 001 kódú "
          u"ügyfél 2023 évi adatait tudja."_s,
          u"Mentett ügyfél: 1AB mentés éve: 2023"_s}},
        {other.fileName(),
         {u"Igen"_s, u""_s},
         {u"A mentés nem az aktuális ügyfél adataiból készült. Visszatölteni itt csak a 001 kódú "
          u"ügyfél 2023 évi adatait tudja."_s,
          u"Mentett ügyfél: 001 mentés éve: 2022"_s}},
        {other.fileName(), {u"Nem"_s}, {u"A visszatöltendő ügyfél: 001  Év: 2022"_s}},
        {rar.fileName(),
         {u"Igen"_s, u"Igen"_s, u""_s},
         {u"A mentett file nem ezzel a tömörítővel készült!"_s}},
    };
    const auto before = fingerprint();
    auto form = openForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto shown = restore(*form, c.path, c.answers);
        ASSERT_EQ(shown.size(), c.answers.size());
        EXPECT_EQ(shown.back().lines.mid(0, c.lastLines.size()), c.lastLines);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(fingerprint(), before);
}

// The child of the crash tests: a restore that kills its own process after the step named by
// the parent (counted from 1). Run only by them.
TEST(RestoreChild, KilledAtAStep)
{
    // The parent hands everything over in environment variables. In an ordinary run of the tests
    // they are not set, and the test skips itself.
    const QString program = qEnvironmentVariable("BSZ_CHILD_PROGRAM");
    if (program.isEmpty())
        GTEST_SKIP() << "run by the crash tests";
    // A short wait for locks, so that a child which meets a held lock gives up soon and does not
    // use up the parent's time limit.
    tbl::engineSettings().lockRetry = std::chrono::milliseconds(100);
    RestoreJob job;
    job.kind =
        qEnvironmentVariable("BSZ_CHILD_KIND") == u"T" ? BackupKind::Full : BackupKind::Client;
    job.programFolder = program;
    job.clientFolderName = job.kind == BackupKind::Client ? u"00123"_s : QString();
    job.archivePath = qEnvironmentVariable("BSZ_CHILD_ARCHIVE");
    job.executable = *archive::findSevenZip();
    // Unset or unreadable gives 0. The count starts at 1, so such a child is not killed and runs
    // through.
    const int stopAt = qEnvironmentVariableIntValue("BSZ_CHILD_STOP");
    int steps = 0;
    const RestoreOutcome o = runRestore(job, {}, [&](const QString&) {
        // SIGKILL cannot be caught: no destructor runs and no buffer is written out, so the folder
        // stays just as the last finished step left it.
        if (++steps == stopAt)
            ::kill(::getpid(), SIGKILL);
    });
    // Reached only when the restore has fewer steps than stopAt. The parent takes the clean exit
    // as the sign that it has tried the last step.
    ASSERT_EQ(o.result, RestoreOutcome::Result::Done) << o.detail.toStdString();
}

/// Restores killed at each step of the switch, then the program started or the client opened
/// again: the data are always the complete old or the complete new ones.
class RestoreCrash : public Visszat
{
protected:
    /// Every file of `from` (lock files aside) copied to `to`, which is emptied first.
    static void copyTree(const QString& from, const QString& to)
    {
        // QFile::copy refuses a target that exists, and files left over from an earlier run would
        // falsify the next one, so the target is cleared first. Both paths must end with a slash,
        // as the names are simply appended.
        QDir(to).removeRecursively();
        QDir().mkpath(to);
        QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(u".lock"_s))
                continue;
            const QString target = to + QDir(from).relativeFilePath(path);
            QDir().mkpath(QFileInfo(target).absolutePath());
            // A failed assertion leaves only this function; the caller goes on.
            ASSERT_TRUE(QFile::copy(path, target)) << target.toStdString();
        }
    }

    /// Runs the child on the program folder; true when it was killed, false when the
    /// restore ran through.
    bool killedAt(int step, BackupKind kind, const QString& archive)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"BSZ_CHILD_PROGRAM"_s, program());
        env.insert(u"BSZ_CHILD_KIND"_s, kind == BackupKind::Full ? u"T"_s : u"A"_s);
        env.insert(u"BSZ_CHILD_ARCHIVE"_s, archive);
        env.insert(u"BSZ_CHILD_STOP"_s, QString::number(step));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Starts the running test executable again, with a filter that lets only the child test
        // through.
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=RestoreChild.KilledAtAStep"_s});
        EXPECT_TRUE(child.waitForFinished(60000));
        if (child.exitStatus() == QProcess::CrashExit)
            return true;
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        return false;
    }

    /// What killed runs may leave: work folders, set-aside files, the journal.
    QStringList leftovers() const
    {
        QStringList out;
        QDirIterator it(program(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = QDir(program()).relativeFilePath(it.next());
            // The first pattern finds the work folders and the set-aside files at any depth, the
            // second the journal in the program folder itself. The journal's lock file may stay
            // and is not counted.
            if (rel.contains(u".visszat-"_s) || rel.startsWith(u"visszat.naplo"_s))
                if (rel != u"visszat.naplo.lock"_s)
                    out << rel;
        }
        return out;
    }

    /// The opening of client 001's year 2023, with no question expected.
    cegvaltLogic::Result openFirst()
    {
        // Begins as a new run of the program would. No answers are queued, so a dialog during the
        // opening fails the test. The databases are closed at the end, as callers go on to replace
        // or inspect the files.
        freshRun();
        DialogResponder r;
        cegvaltLogic logic;
        EXPECT_EQ(logic.open(), cegvaltLogic::Start::Ready);
        const cegvaltLogic::Result result = logic.belep(u"001"_s, 2023);
        EXPECT_EQ(r.unexpected(), 0);
        session().closeDatabases();
        return result;
    }

    /// The program started again on the folder, as the program itself does.
    void start()
    {
        // Nothing may be open from before, since the start settles an interrupted restore and
        // needs the files free. The forms are registered first, because the start relies on what
        // they bring along.
        session().closeDatabases();
        registerBackupForms();
        const startup::Result r = startup::run(program());
        EXPECT_EQ(r.outcome, startup::Outcome::Selection) << r.message.toStdString();
        session().closeDatabases();
    }
};

// Goes through the restore one step at a time: put the folder back, kill the child after step 1,
// 2, 3 and so on, let the program recover and look at the data. The loop ends with the first child
// that gets to the end.
TEST_F(RestoreCrash, ARestoreKilledAtEachStepIsWholeAtTheNextOpeningOrStart)
{
    struct Case
    {
        const char* what;
        BackupKind kind;
        std::function<void()> backedUp; ///< the data the backup holds
        std::function<void()> changed;  ///< what changes after it
        /// What follows a killed run, and the data as it finds them.
        std::function<QStringList()> settle;
        // The values in the order in which settle returns them, once as they were before the
        // restore and once as the backup has them.
        QStringList old, restored;
        int maxSteps;
        int minSteps; ///< a run that goes through has taken more steps
    };
    const std::vector<Case> cases = {
        {"client",
         BackupKind::Client,
         [&] {
             setRow(first, u"merlega"_s, {{u"targyev"_s, 5}});
             setRow(first, u"cegall"_s, {{u"vnev"_s, u"Mentett Kft"_s}});
         },
         [&] {
             setRow(first, u"merlega"_s, {{u"targyev"_s, 6}});
             setRow(first, u"cegall"_s, {{u"vnev"_s, u"Később Kft"_s}});
         },
         [&] {
             // What the opening does first; the client copy is looked at before the opening
             // overwrites it from the register.
             freshRun();
             // Called by itself first, so that the state right after the recovery can be read.
             // Values from both files are taken, since an old container beside a new client copy
             // is just the mixture that must not occur.
             EXPECT_TRUE(recoverBeforeOpening(program()));
             const QStringList seen{merlegTargyev(first),
                                    rowValue(first, u"cegall"_s, u"vnev"_s).toString()};
             EXPECT_EQ(openFirst(), cegvaltLogic::Result::Opened);
             // The next start removes what the killed run left.
             start();
             return seen;
         },
         {u"6"_s, u"Később Kft"_s},
         {u"5"_s, u"Mentett Kft"_s},
         30,
         5}, // the journal, two set aside, two moved in
        {"full",
         BackupKind::Full,
         [&] {
             setRow(first, u"merlega"_s, {{u"targyev"_s, 5}});
             setRow(second, u"merlega"_s, {{u"targyev"_s, 7}});
         },
         [&] {
             setRow(first, u"merlega"_s, {{u"targyev"_s, 6}});
             setRow(second, u"merlega"_s, {{u"targyev"_s, 8}});
             addClient(u"003"_s, u"Harmadik Zrt"_s);
         },
         [&] {
             start();
             // The third entry tells which register is in place: client 003 was added after the
             // backup, so "003" belongs to the old data and "-" to the restored.
             return QStringList{merlegTargyev(first), merlegTargyev(second),
                                hasClient(u"003"_s) ? u"003"_s : u"-"_s};
         },
         {u"6"_s, u"8"_s, u"003"_s},
         {u"5"_s, u"7"_s, u"-"_s},
         40,
         11}, // the journal, five set aside, five moved in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.backedUp();
        const QString archive = backup(c.kind);
        c.changed();
        // Lies outside the program folder, so it is not part of what the child works on.
        const QString pristine = settings.path() + u"pristine/"_s;
        copyTree(program(), pristine);

        int oldSeen = 0, newSeen = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(step);
            // A guard against a child that is killed without end, for example because the steps
            // have become more than expected.
            ASSERT_LT(step, c.maxSteps);
            // The session lets go of its files before they are replaced underneath it.
            session().closeDatabases();
            copyTree(pristine, program());
            const bool killed = killedAt(step, c.kind, archive);
            const QStringList seen = c.settle();
            // Only the two complete states are accepted. Client figures 6 and 5 with the names
            // swapped, for example, match neither list and count as mixed.
            if (seen == c.old)
                ++oldSeen;
            else if (seen == c.restored)
                ++newSeen;
            else
                ADD_FAILURE() << "mixed data: " << seen.join(u' ').toStdString();
            EXPECT_EQ(leftovers(), QStringList());
            if (!killed) {
                // The client restore has at least five steps, so the children told to stop at 1 to
                // 5 are killed and the first to get through is number 6 or later. A lower number
                // would mean that steps are no longer reported and that their kills went untested.
                EXPECT_GT(step, c.minSteps);
                break;
            }
        }
        // The old data must have been seen at least once. The run that goes through yields the new
        // data once by itself, so more than one is asked for: at least one killed restore must
        // have been completed and not taken back.
        EXPECT_GT(oldSeen, 0);
        EXPECT_GT(newSeen, 1);
    }
}

// Step 1 is the journal, 2 and 3 exchange the client copy, 4 sets the container aside and 5 would
// bring in the new one. The kill after 4 leaves the client without a container.
TEST_F(RestoreCrash, TheOpeningSettlesAnInterruptedRestoreFirst)
{
    setRow(first, u"merlega"_s, {{u"targyev"_s, 5}});
    const QString archive = backup(BackupKind::Client);
    setRow(first, u"merlega"_s, {{u"targyev"_s, 6}});
    // Killed with the new client copy in place and the container set aside: without the
    // journal the opening would offer to create the data anew.
    ASSERT_TRUE(killedAt(4, BackupKind::Client, archive));
    ASSERT_TRUE(QFileInfo::exists(program() + u"visszat.naplo"_s));
    ASSERT_FALSE(QFileInfo::exists(containerPath(first)));
    EXPECT_EQ(openFirst(), cegvaltLogic::Result::Opened);
    EXPECT_FALSE(QFileInfo::exists(program() + u"visszat.naplo"_s));
    // The restore was taken back and not finished: 6 is the value from before it, 5 would be the
    // one in the backup.
    EXPECT_EQ(merlegTargyev(first), u"6"_s);
}

// A recovery must tell a restore that is still running from one that died, or it would undo the
// work of a living one. The test plays the second user from inside the step callback, where the
// switch is surely under way.
TEST_F(RestoreCrash, ARunningSwitchIsLeftToItsRestore)
{
    setRow(first, u"merlega"_s, {{u"targyev"_s, 5}});
    const QString archive = backup(BackupKind::Client);
    setRow(first, u"merlega"_s, {{u"targyev"_s, 6}});
    RestoreJob job;
    job.programFolder = program();
    job.clientFolderName = u"00123"_s;
    job.archivePath = archive;
    job.executable = sevenZip();
    // Another user's start and opening while this restore is half-way through its switch.
    std::vector<RecoveryOutcome::Result> seen;
    QStringList workFolders;
    const RestoreOutcome o = runRestore(job, {}, [&](const QString& step) {
        // Only this one step is of interest. If its name changed, nothing would be collected and
        // the comparison of seen below would fail.
        if (step != u"aside 00123/dbEbsz.db")
            return;
        seen.push_back(recoverInterruptedRestore(program()).result);
        seen.push_back(cleanUpEarlierRuns(program(), {}).result);
        // The folder's name begins with a dot, so it is listed only with the Hidden flag. Its
        // presence shows that the clean-up has left it alone.
        workFolders = QDir(program()).entryList({u".visszat-*"_s}, QDir::Dirs | QDir::Hidden);
    });
    EXPECT_EQ(o.result, RestoreOutcome::Result::Done) << o.detail.toStdString();
    EXPECT_EQ(seen, (std::vector{RecoveryOutcome::Result::Busy, RecoveryOutcome::Result::Busy}));
    EXPECT_EQ(workFolders.size(), 1);
    // The disturbance did no harm: the restore went on to its end and the backup's 5 is in place.
    EXPECT_EQ(merlegTargyev(first), u"5"_s);
    EXPECT_EQ(leftovers(), QStringList());
}

// Unsettled data must not be used, so the program start fails and, separately, so does the entry
// into a client, both with the same sentence.
TEST_F(RestoreCrash, AJournalThatCannotBeReadStopsTheStartAndTheOpening)
{
    const QString kNotSettled =
        u"Egy megszakadt visszatöltést a program nem tudott befejezni, az adatok nem használhatók!"_s;
    {
        // The path of the journal's entry leads out of the program folder through .. at its front.
        // It must stop the program and not be acted on. The file is closed with the block, before
        // the start reads it.
        QFile journal(program() + u"visszat.naplo"_s);
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write("beszamolo visszatoltes 1\n.visszat-x/data/\n1\t../kivul.db\nvege\n");
    }
    registerBackupForms();
    const startup::Result r = startup::run(program());
    EXPECT_EQ(r.outcome, startup::Outcome::Failed);
    EXPECT_EQ(r.message, kNotSettled);
    freshRun();
    DialogResponder d;
    d.answer(Qt::Key_Return);
    cegvaltLogic logic;
    // Opening the selection still works; the refusal comes at the entry into the client, after one
    // message that is answered with Return.
    ASSERT_EQ(logic.open(), cegvaltLogic::Start::Ready);
    EXPECT_EQ(logic.belep(u"001"_s, 2023), cegvaltLogic::Result::Refused);
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].lines.value(0), kNotSettled);
    // The journal stays where it is, so a later attempt meets the same refusal and does not take
    // the data for whole.
    EXPECT_TRUE(QFileInfo::exists(program() + u"visszat.naplo"_s));
    EXPECT_TRUE(QFileInfo::exists(containerPath(first)));
}

TEST_F(RestoreCrash, AWorkFolderOfARunningRestoreIsKeptAndAStaleOneRemoved)
{
    // This object plays the running restore. It lives to the end of the test and holds its work
    // folder all that time, which is what the clean-up must respect.
    WorkFolder running(program(), QString::fromLatin1(kRestoreWorkPrefix));
    ASSERT_TRUE(running.isValid());
    const QString stale = program() + u".visszat-stale/data/00123"_s;
    QDir().mkpath(stale);
    {
        // A killed run's lock file, held by nobody now.
        tbl::LockFile lock(program() + u".visszat-stale/munka"_s);
    }
    QFile::copy(containerPath(first), stale + u"/dbEbsz.db"_s);
    // Work folders of a backup lie at the destination and not in the program folder, so the
    // clean-up has to look there too.
    const QString staleBackup = saves + u".ment-stale"_s;
    QDir().mkpath(staleBackup);
    {
        tbl::LockFile lock(staleBackup + u"/munka"_s);
    }
    {
        tbl::DataSession s;
        auto& beall = s.use(programDb(), u"beall"_s, {}, tbl::OpenMode::Shared);
        beall.goTop();
        // The clean-up learns the backup's destination from this setting; without it the folder
        // .ment-stale would not be found.
        beall.replace(u"mentm"_s, u"C:\\RUDOZUDI"_s);
    }
    start();
    EXPECT_TRUE(QFileInfo(running.path()).isDir());
    EXPECT_FALSE(QFileInfo::exists(program() + u".visszat-stale"_s));
    EXPECT_FALSE(QFileInfo::exists(staleBackup));
}

// Writes the record out and reads it back. The length is 3 for the client, 2 for the years, 2 for
// the program, 4 for the year and 2 each for month and day, together 15.
TEST(MentesPar, FifteenCharactersWithBlankPaddedMonthAndDay)
{
    MentesPar p;
    p.clients = u"001"_s;
    p.years = u"23"_s;
    p.program = QString::fromLatin1(kOwnProgramCode);
    p.date = QDate(2023, 6, 5);
    EXPECT_EQ(p.text(), QByteArray("00123BS2023 6 5"));
    // The text for the user has no padding, unlike the one in the file.
    EXPECT_EQ(p.dateText(), u"2023. 6. 5."_s);
    const auto back = MentesPar::parse(p.text());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->clients, u"001"_s);
    EXPECT_EQ(back->years, u"23"_s);
    EXPECT_EQ(back->date, QDate(2023, 6, 5));
    // Five stars stand where client and years would be, three for the one and two for the other;
    // this is how a full backup is marked.
    EXPECT_EQ(MentesPar::parse("*****BS20231231")->clients, u"***"_s);
    // Here the month is " 6" and the day "32", so the length is right but there is no such date.
    EXPECT_FALSE(MentesPar::parse("00123BS2023 632").has_value());
    // A line end makes it 17 characters, and the length is checked exactly.
    EXPECT_FALSE(MentesPar::parse("00123BS2023 6 5\r\n").has_value());
    EXPECT_FALSE(MentesPar::parse("").has_value());
}

// Tests of the older backup and restore forms. They keep a single MENTES.PAR beside the archive,
// and that file, not the archive's name, says whose data are there.
class Older : public Visszat
{
protected:
    /// Sets the form's folder and archiver and presses its button with the answers queued.
    std::vector<ShownDialog> press(clients::regiForm& form, const QString& folder, int vt,
                                   const std::vector<QString>& answers)
    {
        auto* box = form.findChild<InputBox*>(u"s6"_s);
        box->setText(folder);
        // The option is clicked and not set, so the form reacts as it does to the user. In these
        // tests 1 is Arj and 4 is 7-Zip.
        form.findChild<vorlib::radio*>(u"o4"_s)->option(vt)->click();
        DialogResponder r;
        for (const QString& a : answers)
            a.isEmpty() ? r.answer(Qt::Key_Return) : r.click(a);
        QTest::mouseClick(form.findChild<QPushButton*>(u"Mentes2"_s), Qt::LeftButton);
        EXPECT_EQ(r.unexpected(), 0);
        EXPECT_EQ(r.pending(), 0);
        return r.shown();
    }
    QByteArray par() const
    {
        QFile f(saves + u"MENTES.PAR"_s);
        // A missing file gives an empty array, which then fails the caller's comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Older, ClientRoundTripWithTheParameterFile)
{
    {
        tbl::DataSession s;
        auto& beall = s.use(programDb(), u"beall"_s, {}, tbl::OpenMode::Shared);
        beall.goTop();
        // Stored before the form is created, because the form takes its first choice of archiver
        // from this row.
        beall.replace(u"mentpr"_s, 1);
    }
    setRow(first, u"merlega"_s, {{u"targyev"_s, 41}});
    mentr backup(u'A', window.get());
    ASSERT_TRUE(backup.opened());
    backup.show();
    EXPECT_EQ(backup.windowTitle(), u"Mentés"_s);
    // The number the newer form stored names Arj here.
    EXPECT_EQ(backup.findChild<vorlib::radio*>(u"o4"_s)->value(), 1);
    const auto shown = press(backup, u"C:\\RUDOZUDI"_s, 4, {u"Igen"_s, u""_s});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].lines, (QStringList{u"Ha a megadott helyen (C:\\RUDOZUDI)"_s,
                                           u"korábbi mentést található, az törlésre kerül!"_s,
                                           u"Folytatja a mentés?"_s}));
    EXPECT_EQ(shown[1].lines.value(0), u"A mentés elkészült."_s);
    EXPECT_FALSE(backup.isVisible());
    // The date in the file's own form, with blanks for padding: 6 May 2024 gives "2024 5 6".
    const QString today = QDate::currentDate().toString(u"yyyy"_s) +
                          QString::number(QDate::currentDate().month()).rightJustified(2, u' ') +
                          QString::number(QDate::currentDate().day()).rightJustified(2, u' ');
    EXPECT_EQ(par(), (u"00123BS"_s + today).toLatin1());
    EXPECT_TRUE(QFileInfo(saves + u"00123.7z"_s).isFile());

    // A second backup names what is there.
    {
        mentr again(u'A', window.get());
        again.show();
        // The answer "Nem" ends it after the one question, so the form stays open and the first
        // backup stays as it is.
        const auto asked = press(again, u"C:\\RUDOZUDI"_s, 4, {u"Nem"_s});
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].lines.value(0),
                  u"A mentés helyén a 001 sorszámú ügyfél 23 évi adatainak mentése található."_s);
        EXPECT_TRUE(asked[0].lines.value(1).startsWith(
            u"Program: Beszámolókészítő program  Mentés időpontja: "_s));
        EXPECT_TRUE(again.isVisible());
    }

    // The backup holds 41. After this change only a real restore can bring 41 back.
    setRow(first, u"merlega"_s, {{u"targyev"_s, 42}});
    visszatr restore(window.get());
    restore.show();
    EXPECT_EQ(restore.windowTitle(), u"Visszatöltés"_s);
    const auto done = press(restore, u"C:\\RUDOZUDI"_s, 4, {u"Igen"_s, u""_s});
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].lines.value(0), u"A visszatöltendő ügyfél: 001 Év: 23"_s);
    EXPECT_EQ(done[1].lines,
              (QStringList{u"Visszatöltés befejeződött."_s, u"Indítsa újra a programot."_s}));
    EXPECT_TRUE(restore.restored());
    EXPECT_EQ(merlegTargyev(first), u"41"_s);
}

TEST_F(Older, FullRoundTripWithArj)
{
    // Arj is rarely installed, so the test is skipped and not failed where it is absent.
    if (!archive::findOnPath(u"arj"_s))
        GTEST_SKIP() << "arj is not on this machine";
    setRow(second, u"merlega"_s, {{u"targyev"_s, 51}});
    mentr backup(u'T', window.get());
    backup.show();
    press(backup, u"C:\\RUDOZUDI"_s, 1, {u"Igen"_s, u""_s});
    EXPECT_TRUE(QFileInfo(saves + u"MINDMIND.arj"_s).isFile());
    EXPECT_TRUE(par().startsWith("*****BS"));

    setRow(second, u"merlega"_s, {{u"targyev"_s, 52}});
    visszatr restore(window.get());
    restore.show();
    // The older form asks once even for a full restore, where the newer one asks twice.
    const auto done = press(restore, u"C:\\RUDOZUDI"_s, 1, {u"Igen"_s, u""_s});
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].lines.value(0), u"A visszatöltendő ügyfél: összes Év: összes"_s);
    EXPECT_TRUE(restore.restored());
    EXPECT_EQ(merlegTargyev(second), u"51"_s);
    EXPECT_FALSE(indexValid(containerPath(second)));
}

TEST_F(Older, StopsWithTheirMessages)
{
    const auto before = fingerprint();
    {
        // A folder that does not exist takes no parameter file.
        mentr backup(u'A', window.get());
        backup.show();
        // The question is asked first, and only the attempt to write shows that the folder is
        // missing. The form then reports the error and does not create the folder.
        const auto shown = press(backup, u"C:\\NINCS"_s, 4, {u"Igen"_s, u""_s});
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].lines.value(0), u"Lemez írási hiba!"_s);
        EXPECT_FALSE(QFileInfo::exists(driveC() + u"NINCS"_s));
    }
    // The restore stops at each parameter file (none at first) with its message.
    struct Case
    {
        const char* what;
        QByteArray par; ///< written as MENTES.PAR first, when any
        std::vector<QString> answers;
        QStringList lines; ///< the last message's first lines
        bool whole;        ///< ... which are all its lines
    };
    // The order matters: MENTES.PAR is never removed, only written over, so the case without one
    // has to be the first. The others get further each time: the program code, the client, then
    // the archive itself. 00222 is client 002 in the year 22.
    const std::vector<Case> cases = {
        {"no parameter file", {}, {u""_s}, {u"A megadott helyen nincs mentett adat!"_s}, false},
        {"another program's",
         "00123XY2023 6 5",
         {u""_s},
         {u"A mentés nem ebből a programból készült!"_s},
         false},
        {"another client's",
         "00222BS2023 6 5",
         {u"Igen"_s, u""_s},
         {u"A mentés nem az aktuális cég adataiból készült."_s,
          u"Lépjen be abba a cégbe, aminek adatait vissza szeretné tölteni"_s},
         true},
        {"no archive beside it",
         "00123BS2023 6 5",
         {u"Igen"_s, u""_s},
         {u"Nincs mentett file, vagy nem ezzel a tömörítővel lett a file mentve!"_s},
         false},
    };
    visszatr restore(window.get());
    restore.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.par.isEmpty()) {
            QFile f(saves + u"MENTES.PAR"_s);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The file is closed at the end of this block, so the form reads it complete.
            f.write(c.par);
        }
        const auto shown = press(restore, u"C:\\RUDOZUDI"_s, 4, c.answers);
        ASSERT_EQ(shown.size(), c.answers.size());
        const QStringList& lines = shown.back().lines;
        EXPECT_EQ(c.whole ? lines : lines.mid(0, c.lines.size()), c.lines);
    }
    EXPECT_TRUE(restore.isVisible());
    EXPECT_FALSE(restore.restored());
    EXPECT_EQ(fingerprint(), before);
}

// Of three archives on the diskette just one may go. 00123.arj has the right client but another
// archiver, MINDMIND.7z the right archiver but is a full backup, so only 00123.7z matches both
// choices.
TEST_F(Older, TheDisketteEraseRemovesOnlyThisKindsArchive)
{
    const QString diskette = settings.path() + u"a/"_s;
    QDir().mkpath(diskette);
    {
        // An ordinary folder takes the part of drive A. The settings object writes its value out
        // when the block ends, before the form is created.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, u"beszamolo"_s, u"beszamolo"_s);
        s.setValue(u"meghajtok/A"_s, diskette);
    }
    for (const QString& name : {u"00123.7z"_s, u"MINDMIND.7z"_s, u"00123.arj"_s}) {
        QFile f(diskette + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    mentr form(u'A', window.get());
    form.show();
    // The diskette is chosen first, then the archiver and the drive, since the erase button tested
    // below belongs to the diskette.
    form.findChild<vorlib::radio*>(u"o3"_s)->option(1)->click();
    form.findChild<vorlib::radio*>(u"o4"_s)->option(4)->click();
    form.findChild<InputBox*>(u"s5"_s)->setText(u"A:"_s);
    auto* erase = form.findChild<QPushButton*>(u"Torol"_s);
    ASSERT_NE(erase, nullptr);
    EXPECT_TRUE(erase->isVisibleTo(&form));
    DialogResponder r;
    r.click(u"Igen"_s).answer(Qt::Key_Return);
    QTest::mouseClick(erase, Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Biztosan törölni akarja a A: lemez tartalmát?"_s);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"A törlés kész!"_s);
    // The list is sorted by name, so the comparison does not depend on the order in which the
    // folder returns its files.
    EXPECT_EQ(QDir(diskette).entryList(QDir::Files, QDir::Name),
              (QStringList{u"00123.arj"_s, u"MINDMIND.7z"_s}));
    EXPECT_TRUE(form.isVisible());
}

} // namespace
