// The filing screen driven through its real widgets on a created client: the attachment
// rows, the upload through the file dialog, "OBR fájl elkészítése" and the ".obr" it makes.

#include "filing/obr_kesz.h"
#include "filing/obr_keszdialogs.h"
#include "filing/obr_keszlogic.h"
#include "obrfile_fixture.h"
#include "platform/archive/sevenzip.h"
#include "platform/forms/dialogresponder.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using filing::Attachment;

namespace {

/// Key presses that type a lower-case file name into the file dialog, then Enter.
std::vector<ResponderKey> typed(const QString& name)
{
    // Only a-z, digits and the dot are turned into keys. Any other character is dropped without
    // notice, so a name passed in must keep to these or the dialog gets a different one.
    std::vector<ResponderKey> keys;
    for (const QChar c : name) {
        // Qt numbers its letter keys and its digit keys consecutively, so 'c' becomes Key_A + 2
        // and '7' becomes Key_0 + 7.
        if (c >= u'a' && c <= u'z')
            keys.push_back({Qt::Key_A + (c.unicode() - 'a')});
        else if (c.isDigit())
            keys.push_back({Qt::Key_0 + (c.unicode() - '0')});
        else if (c == u'.')
            keys.push_back({Qt::Key_Period});
    }
    keys.push_back({Qt::Key_Return});
    return keys;
}

class ObrKesz : public ObrFileTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the lines below already use its state, folder
        // and data row.
        ObrFileTest::SetUp();
        const RunState& st = state();
        pick = program() + u"/valaszt/"_s;
        QDir().mkpath(pick);
        // These values agree with each other: an annual report with version 1 gives M_51 and
        // income statement 2 gives Ek_59, so "keszit" is not stopped by the form codes. The pick
        // folder is stored as exphely, which lets the tests type a bare file name into the file
        // dialog.
        setRow(st.pkonyv, u"obradat"_s,
               {{u"l20"_s, 1},
                {u"l21"_s, 1},
                {u"l22"_s, 1},
                {u"l23"_s, 2},
                {u"l31"_s, 2},
                {u"a001"_s, u"M_51"_s},
                {u"a002"_s, u"Ek_59"_s},
                {u"a030"_s, u"Minta Kft."_s},
                {u"exphely"_s, pick}});
    }
    // The search goes by class as well as by name, so a widget of another class counts as not
    // found. The check is an EXPECT because a gtest ASSERT can only be used in a function that
    // returns void.
    template <class W = QWidget> W* w(const QString& name)
    {
        W* found = screen->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The click is handled before this returns, including any modal box it opens. A
    // DialogResponder therefore has to exist, with its answers queued, before the call.
    void click(const QString& name)
    {
        // A point near the corner falls on a check box's indicator. The centre of a wide check box
        // can lie beyond the area that reacts to the mouse.
        QTest::mouseClick(w<QAbstractButton>(name), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Read from the live record at each call, so it follows a change of folder. Callers append a
    // file name directly and rely on the stored path ending in a slash.
    QString upload() const { return screen->logic().record().text(u"e3301"_s).trimmed(); }

    QString pick;
    // Becomes null by itself when the screen object is destroyed, which is how the tests see that
    // "ki" did more than hide the window.
    QPointer<obr_kesz> screen;
};

TEST_F(ObrKesz, UploadMakeTheObrAndDeleteThroughTheScreen)
{
    const std::optional<QString> sevenZip = archive::findSevenZip();
    if (!sevenZip)
        GTEST_SKIP() << "no 7-Zip command line";
    writeAll(pick + u"melleklet.pdf"_s, "%PDF-1.4 notes");
    screen = obr_kesz::run();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(state().menutilt);
    EXPECT_TRUE(w<QLineEdit>(u"e3301"_s)->text().endsWith(u"/CEGINFO_EB/"_s));

    // A ticked row without a file offers the upload; "OBR fájl elkészítése" names it.
    click(u"a3303"_s);
    // The buttons follow the state of the row: a tick without a file offers only the upload f330;
    // once a file is there f330 is disabled and the delete button t330 appears.
    EXPECT_TRUE(w<QCheckBox>(u"a3303"_s)->isChecked());
    EXPECT_TRUE(w(u"f330"_s)->isVisible() && w(u"f330"_s)->isEnabled());
    EXPECT_FALSE(w(u"t330"_s)->isVisible());
    {
        DialogResponder r;
        r.answer(Qt::Key_Return);
        click(u"keszit"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines,
                  (QStringList{u"A kiegészítő melléklet dokumentumot feltöltésre jelölte, de nem "
                               u"töltötte fel!"_s,
                               u"Töltse fel a dokumentumot!"_s}));
    }

    {
        DialogResponder r;
        // The bare name is enough because the dialog opens in the pick folder stored by SetUp.
        r.answer(typed(u"melleklet.pdf"_s));
        click(u"f330"_s);
        EXPECT_EQ(r.unexpected(), 0);
    }
    EXPECT_EQ(w<QLineEdit>(u"a3302"_s)->text(), u"melleklet.pdf"_s);
    // The file written above has 14 bytes, about 0.014 kB, shown with two decimals and a decimal
    // comma.
    EXPECT_EQ(w<QLineEdit>(u"m3304"_s)->text(), u"0,01 kB"_s);
    EXPECT_TRUE(QFileInfo::exists(upload() + u"melleklet.pdf"_s));
    EXPECT_FALSE(w(u"f330"_s)->isEnabled());
    EXPECT_TRUE(w(u"t330"_s)->isVisible());

    // The tick of an uploaded attachment stays.
    {
        DialogResponder r;
        r.answer(Qt::Key_Return);
        click(u"a3303"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        // value(1) gives an empty text when the box has fewer lines, so a changed message fails
        // the comparison instead of stopping the run.
        EXPECT_EQ(r.shown()[0].lines.value(1), u"Ehhez válassza a \"X\" feliratú nyomógombot."_s);
        EXPECT_TRUE(w<QCheckBox>(u"a3303"_s)->isChecked());
    }

    // A file nobody named still goes into the archive with the form data.
    writeAll(upload() + u"Egyeb.txt"_s, "x");
    QString made;
    {
        DialogResponder r;
        r.answer(Qt::Key_Return); // the success box
        click(u"keszit"_s);
        made = screen->logic().made();
        // Without a name there is no archive to list, so the test ends here instead of failing on
        // each later step.
        ASSERT_FALSE(made.isEmpty());
        ASSERT_FALSE(r.shown().empty());
        EXPECT_EQ(r.shown().back().name, u"uzen3_obr"_s);
        EXPECT_EQ(r.shown().back().caption, u"Az OBR fájl elkészült!"_s);
        EXPECT_EQ(r.shown().size(), 1u);
    }
    // The company name "Minta Kft." appears with its blank replaced and its dot gone. Only the
    // start is compared, as the rest of the name is not fixed here.
    EXPECT_TRUE(made.startsWith(u"Minta_Kft_2023_v114_"_s)) << made.toStdString();
    const QString obrPath = screen->logic().madeFolder() + made;
    archive::SevenZip zip(*sevenZip);
    const auto entries = zip.list(obrPath);
    ASSERT_TRUE(entries);
    QStringList paths;
    for (const archive::Entry& e : *entries)
        paths << e.path;
    // Sorted so that the comparison does not depend on the order of entries in the archive. The
    // sort goes by character code, which puts "Egyeb.txt" before "melleklet.pdf".
    paths.sort();
    // Paths are relative to the archive's root: the form data lies beside the upload folder, and
    // the folder has an entry of its own.
    EXPECT_EQ(paths, (QStringList{u"BalanceForm.xml"_s, u"CEGINFO_EB"_s, u"CEGINFO_EB/Egyeb.txt"_s,
                                  u"CEGINFO_EB/melleklet.pdf"_s}));

    // The help window names the file made.
    {
        DialogResponder r;
        r.answer(Qt::Key_Escape);
        click(u"info"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].caption, u"OBR fájl importálásának leírása"_s);
    }

    // "X": asked, deleted, the row offers the upload again; then the tick can go.
    {
        DialogResponder r;
        r.answer(Qt::Key_I);
        click(u"t330"_s);
        EXPECT_EQ(r.shown().size(), 1u);
    }
    EXPECT_FALSE(QFileInfo::exists(upload() + u"melleklet.pdf"_s));
    EXPECT_EQ(w<QLineEdit>(u"a3302"_s)->text(), QString());
    click(u"a3303"_s);
    EXPECT_FALSE(w<QCheckBox>(u"a3303"_s)->isChecked());
    EXPECT_FALSE(w(u"f330"_s)->isVisible());

    click(u"ki"_s);
    idle();
    EXPECT_FALSE(screen);
}

TEST_F(ObrKesz, UploadedNamesAreFoldedAndCheckedAgainstTheOthers)
{
    // The first name folds to "Merleg_2023 _v1_.pdf": the accent goes, the dash and both brackets
    // become underscores and the blank stays. The second file differs from that result only in
    // letter case, and the last one only in its extension.
    writeAll(pick + u"Mérleg-2023 (v1).pdf"_s, "%PDF");
    writeAll(pick + u"MERLEG_2023 _V1_.PDF"_s, "%PDF");
    writeAll(pick + u"kep.gif"_s, "GIF8");
    writeAll(pick + u"Merleg_2023 _v1_.png"_s, "PNG");
    filing::obr_keszLogic logic;
    ASSERT_TRUE(logic.open());
    const auto& a = filing::attachments();
    // One responder serves the whole test and its list of boxes keeps growing, so the later checks
    // read back() to get the latest one.
    DialogResponder r;
    for (int i = 0; i < 4; ++i)
        r.answer(Qt::Key_Return);
    logic.tick(a[0], true);
    EXPECT_TRUE(logic.upload(a[0], pick + u"Mérleg-2023 (v1).pdf"_s));
    EXPECT_EQ(logic.record().text(u"a3302"_s), u"Merleg_2023 _v1_.pdf"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0),
              u"Az OBR miatt a fájl neve ékezetes vagy speciális karaktert nem tartalmazhat!"_s);
    // Another PDF of the same name in another letter case is refused; the logo may share it.
    logic.tick(a[1], true);
    EXPECT_FALSE(logic.upload(a[1], pick + u"MERLEG_2023 _V1_.PDF"_s));
    EXPECT_EQ(r.shown().back().lines, QStringList{u"Ilyen névvel töltött már fel fájlt!"_s});
    logic.tick(a[4], true);
    EXPECT_FALSE(logic.upload(a[4], pick + u"kep.gif"_s));
    EXPECT_EQ(r.shown().back().lines,
              QStringList{u"Képfájlként csak .jpg .png vagy .jpeg kiterjesztés fogadható el!"_s});
    EXPECT_TRUE(logic.upload(a[4], pick + u"Merleg_2023 _v1_.png"_s));
    // Field 4 holds the size in bytes, here the three characters "PNG".
    EXPECT_EQ(logic.record().text(u"a3344"_s), u"3"_s);

    // A name with accents from older data is renamed on disk; an existing file of the new
    // name is not overwritten.
    const QString folder = logic.record().text(u"e3301"_s).trimmed();
    writeAll(folder + u"Közhasznú.pdf"_s, "%PDF 1");
    writeAll(folder + u"Mérleg.pdf"_s, "%PDF 2");
    writeAll(folder + u"Merleg.pdf"_s, "%PDF 3");
    // The record is filled directly, bypassing upload(), because an upload would have folded the
    // name and left nothing for atnevez() to do.
    logic.record().set(a[3].field(3), true);
    logic.record().set(a[3].field(2), u"Közhasznú.pdf"_s);
    EXPECT_TRUE(logic.atnevez(a[3]));
    EXPECT_EQ(logic.record().text(a[3].field(2)), u"Kozhasznu.pdf"_s);
    EXPECT_TRUE(QFileInfo::exists(folder + u"Kozhasznu.pdf"_s));
    logic.record().set(a[3].field(2), u"Mérleg.pdf"_s);
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(logic.atnevez(a[3]));
    EXPECT_EQ(r.shown().back().lines,
              (QStringList{u"Az új néven már van fájl a mappában: Merleg.pdf"_s,
                           u"Az átnevezés sikertelen!"_s}));
    // After a failed rename the record keeps the accented name and so still points to the file
    // that is on disk.
    EXPECT_EQ(logic.record().text(a[3].field(2)), u"Mérleg.pdf"_s);

    // The auditor's report cannot be ticked for unaudited data.
    logic.record().set(u"a382"_s, true);
    // The refusal has to show in both places: the return value is false and the record stays
    // without a tick.
    EXPECT_FALSE(logic.tick(a[2], true));
    EXPECT_FALSE(logic.record().logical(a[2].field(3)));
}

} // namespace

namespace {

TEST_F(ObrKesz, FolderButtonsRestoreTheDefaultsAndWarnOfOddPaths)
{
    filing::obr_keszLogic logic;
    ASSERT_TRUE(logic.open());
    const ObrFolders d = logic.defaults();
    DialogResponder r;
    for (int i = 0; i < 6; ++i)
        r.answer(Qt::Key_Return);
    logic.restoreObr(); // the year's data were made in another program folder
    EXPECT_EQ(logic.record().text(u"e3302"_s), d.e3302);
    // Replacing a different folder happens without a box. Only the second call, which has nothing
    // to change, tells the user so.
    EXPECT_TRUE(r.shown().empty());
    logic.restoreObr(); // now it is the default already
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(
        r.shown().back().lines,
        QStringList{u"Az obr fájlok mentésének helye jelenleg is az alapértelmezett mappa!"_s});
    logic.chooseObr(QString()); // cancelled: unchanged
    EXPECT_EQ(logic.record().text(u"e3302"_s), d.e3302);
    // One path breaks three rules at once: it has a blank, quotation marks and a doubled slash.
    // The three boxes follow the one from restoreObr(), in the order blank, quotation mark,
    // doubled separator, which makes four in all.
    logic.chooseObr(program() + u"/Uj mappa//\"x\""_s);
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown()[1].lines, QStringList{u"Az elérési út ne tartalmazzon szőközt!"_s});
    EXPECT_EQ(r.shown()[2].lines, QStringList{u"Az elérési út ne tartalmazzon idézőjelet!"_s});
    EXPECT_EQ(r.shown()[3].lines, QStringList{u"Az elérési út ne tartalmazzon \\\\-t!"_s});
    // The warnings do not reject the path. This call raises no box, as the count of four further
    // down shows, so the odd path had been stored and differed from the default.
    logic.restoreObr();
    EXPECT_EQ(logic.record().text(u"e3302"_s), d.e3302);

    // A wrong upload folder is set back to the default, which is made.
    logic.record().set(u"e3301"_s, program() + u"/mashol/"_s);
    logic.restoreUpload();
    EXPECT_EQ(logic.record().text(u"e3301"_s), d.e3301);
    // Restoring the upload folder also creates it on disk, not just in the record.
    EXPECT_TRUE(QFileInfo(d.e3301).isDir());
    EXPECT_EQ(r.shown().size(), 4u);
}

} // namespace

namespace {

/// Every file and folder under `root` with its size and time of change.
QStringList listing(const QString& root)
{
    // Two listings are equal only if no entry was added, removed or resized. A rewrite that keeps
    // the size still shows in the time of change, which is why that is written with milliseconds.
    QStringList out;
    // Hidden entries are included so that a leftover hidden file is noticed too.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        out << f.filePath() + u' ' + QString::number(f.size()) + u' ' +
                   f.lastModified().toString(Qt::ISODateWithMs);
    }
    // QDirIterator promises no order, so two runs over the same tree could differ without this
    // sort.
    out.sort();
    return out;
}

TEST_F(ObrKesz, FormCodesThatDoNotFitAreRefusedBeforeAnyFileIsTouched)
{
    // Each row breaks one link between the choices and the stored codes. In the second, type 2
    // with layout 2 and income 3 gives M_57 for 2023, while M_48 belongs to 2019. In the fourth,
    // M_51 and Ek_59 are present, but report type 3 is not offered under regulation 1. Under
    // regulation 4 type 3 is allowed and no code is derived, so the stored one is checked for
    // being there and for its year.
    const struct
    {
        const char* what;
        int l17, l20, l21, l22, l23;
        const char* a001;
        const char* a002;
        const char* first; ///< the start of the refusal's first line
        const char* names; ///< the cover-sheet item it names
    } cases[] = {
        {"another version's code", 1, 1, 1, 1, 2, "M_32", "Ek_59",
         "Az OBR fedőlapon tárolt mérleg űrlapkód (M_32)", "20-23. pont"},
        {"an older year's code", 2, 2, 2, 0, 3, "M_48", "Ek_58",
         "Az OBR fedőlapon tárolt mérleg űrlapkód (M_48)", "20-23. pont"},
        {"a blank code", 1, 1, 1, 1, 2, "M_51", "",
         "Az OBR fedőlapon tárolt eredménykimutatás űrlapkód (nincs megadva)", "20-23. pont"},
        {"an interim report under the first regulation", 1, 3, 1, 1, 2, "M_51", "Ek_59",
         "Az OBR fájl nem készíthető el, mert az OBR űrlapkód nem állapítható meg:", "20. pont"},
        {"a liquidation report under the first regulation", 1, 4, 1, 1, 2, "", "",
         "Az OBR fájl nem készíthető el, mert az OBR űrlapkód nem állapítható meg:", "20. pont"},
        {"an interim report without codes", 4, 3, 0, 0, 0, "", "",
         "Az OBR fedőlapon nincs megadva a mérleg űrlapkódja!", "20. pont"},
        {"an interim report with an older year's code", 4, 3, 0, 0, 0, "M_48", "Ek_58",
         "Az OBR fedőlapon tárolt mérleg űrlapkód (M_48) a 2023. évben nem érvényes!", "20. pont"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before run(), because the screen takes its values from this row when it opens.
        setRow(state().pkonyv, u"obradat"_s,
               {{u"l17"_s, c.l17},
                {u"l20"_s, c.l20},
                {u"l21"_s, c.l21},
                {u"l22"_s, c.l22},
                {u"l23"_s, c.l23},
                {u"a001"_s, QString::fromUtf8(c.a001)},
                {u"a002"_s, QString::fromUtf8(c.a002)}});
        screen = obr_kesz::run();
        ASSERT_TRUE(screen);
        // An attachment whose accented name the run would otherwise rename on disk, and the
        // form-data file of an earlier run.
        filing::CoverRecord& r = screen->logic().record();
        QDir().mkpath(upload());
        writeAll(upload() + u"Mérleg.pdf"_s, "%PDF");
        // One level above the upload folder, the same place the form data has beside CEGINFO_EB in
        // the archive.
        writeAll(upload() + u"../BalanceForm.xml"_s, "an earlier run");
        // Tick, name and size together make the row look uploaded, so the refusal must come from
        // the form codes and not from a missing attachment. The size 4 matches the four bytes of
        // "%PDF".
        r.set(u"a3303"_s, true);
        r.set(u"a3302"_s, u"Mérleg.pdf"_s);
        r.set(u"a3304"_s, u"4"_s);
        // Taken after the test's own files are in place and right before the click, so any
        // difference comes from "keszit" alone.
        const QStringList before = listing(program() + u"/OBR_FELTOLT"_s);
        {
            DialogResponder d;
            d.answer(Qt::Key_Return);
            click(u"keszit"_s);
            ASSERT_EQ(d.shown().size(), 1u);
            const QStringList lines = d.shown()[0].lines;
            EXPECT_TRUE(lines.value(0).startsWith(QString::fromUtf8(c.first)))
                << lines.join(u'|').toStdString();
            EXPECT_TRUE(lines.join(u' ').contains(QString::fromUtf8(c.names)))
                << lines.join(u'|').toStdString();
        }
        EXPECT_EQ(screen->logic().made(), QString());
        EXPECT_EQ(listing(program() + u"/OBR_FELTOLT"_s), before);
        click(u"ki"_s);
        idle();
        // The next pass opens a new screen, so the loop stops here if the old one is still alive.
        ASSERT_FALSE(screen);
    }
}

} // namespace

namespace {

TEST_F(ObrKesz, TheUploadFolderIsCheckedBeforeTheFileDialogAndTheChoiceMakesTheObrFolder)
{
    writeAll(program() + u"/foglalt"_s, "a file where the upload folder's parent should be");
    // The path leads through an ordinary file, so the folder does not exist and cannot be created
    // there. The tick is set because f330 is offered only on a ticked row.
    setRow(state().pkonyv, u"obradat"_s,
           {{u"e3301"_s, program() + u"/foglalt/CEGINFO_EB/"_s}, {u"a3303"_s, true}});
    screen = obr_kesz::run();
    ASSERT_TRUE(screen);
    const ObrFolders d = screen->logic().defaults();
    {
        DialogResponder r;
        r.answer(Qt::Key_Return); // "Nem": no file dialog follows
        click(u"f330"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines.value(0), u"A feltöltés helye mappa nem létezik!"_s);
        EXPECT_EQ(r.unexpected(), 0);
    }
    {
        DialogResponder r;
        r.answer(Qt::Key_I).answer(Qt::Key_Escape); // the default folder, then the file dialog
        click(u"f330"_s);
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(r.shown()[0].lines.value(0), u"A feltöltés helye mappa nem létezik!"_s);
        EXPECT_EQ(r.shown()[1].caption, u"PDF dokumentum megkeresése"_s);
        EXPECT_EQ(r.unexpected(), 0);
    }
    // Agreeing stores the default folder even though the file dialog was then cancelled, and the
    // edit field shows the same path as the record.
    EXPECT_EQ(upload(), d.e3301);
    EXPECT_EQ(w<QLineEdit>(u"e3301"_s)->text(), d.e3301);

    // "Másik mappa választása" makes the default OBR-file folder for its dialog to open in.
    QDir(d.e3302).removeRecursively();
    const QString stored = screen->logic().record().text(u"e3302"_s);
    {
        DialogResponder r;
        r.answer(Qt::Key_Escape);
        click(u"masik"_s);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.unexpected(), 0);
    }
    EXPECT_TRUE(QFileInfo(d.e3302).isDir());
    // Cancelling the dialog leaves the stored path as it was; creating the default folder does not
    // select it.
    EXPECT_EQ(screen->logic().record().text(u"e3302"_s), stored);
    click(u"ki"_s);
    idle();
}

} // namespace

namespace {

TEST_F(ObrKesz, LongNamesAreElidedAndTheScreenKeepsItsWidth)
{
    // The longest names an upload takes.
    const auto longName = [](const Attachment& a) {
        // Both forms come to 150 characters: 146 + 4 for the logo, and 3 + 143 + 4 for the others
        // with a code such as "330". The code keeps the names apart, so none is refused as a
        // duplicate, and they hold only characters that typed() can send.
        return a.logo ? QString(146, u'k') + u".png"_s : a.code + QString(143, u'n') + u".pdf"_s;
    };
    const auto& all = filing::attachments();
    for (const Attachment& a : all)
        writeAll(pick + longName(a), "%PDF");
    setRow(state().pkonyv, u"obradat"_s, {{u"a382"_s, false}}); // audited: 332 may be ticked
    screen = obr_kesz::run();
    ASSERT_TRUE(screen);
    idle();
    // Measured once pending layout work is done; this is the width that the screen must still have
    // after the upload and after reopening.
    const int width = screen->width();
    EXPECT_LE(width, 1000);
    {
        DialogResponder r;
        click(u"a3303"_s);
        r.answer(typed(longName(all[0])));
        click(u"f330"_s);
        EXPECT_EQ(r.unexpected(), 0);
    }
    idle();
    ASSERT_EQ(screen->logic().record().text(u"a3302"_s), longName(all[0]));
    EXPECT_EQ(screen->width(), width);
    // The smallest width the layout asks for is checked as well, since a long name could raise it
    // without the window having grown yet.
    EXPECT_LE(screen->minimumSizeHint().width(), 1000);
    click(u"ki"_s);
    idle();

    // Every row uploaded: the screen opens as wide, each name elided in its box.
    {
        filing::obr_keszLogic logic;
        ASSERT_TRUE(logic.open());
        DialogResponder r;
        for (const Attachment& a : all) {
            // The first row was uploaded through the screen above and its name is already in the
            // stored record, so only the remaining rows are filled here.
            if (!logic.record().text(a.field(2)).isEmpty())
                continue;
            EXPECT_TRUE(logic.tick(a, true)) << a.code.toStdString();
            EXPECT_TRUE(logic.upload(a, pick + longName(a))) << a.code.toStdString();
        }
        // No box at all means that no name had to be folded, none was too long and none clashed
        // with another.
        EXPECT_TRUE(r.shown().empty());
    }
    screen = obr_kesz::run();
    ASSERT_TRUE(screen);
    idle();
    EXPECT_EQ(screen->width(), width);
    for (const Attachment& a : all) {
        auto* box = w<QLineEdit>(a.field(2));
        EXPECT_TRUE(w(u"t"_s + a.code)->isVisible());
        // The full name stays readable in the tooltip while the box shows a shortened text. A
        // caller that needs the name has to take it from the record, not from the box.
        EXPECT_EQ(box->toolTip(), longName(a));
        EXPECT_TRUE(box->text().contains(u"…"_s)) << box->text().toStdString();
        // Measured with the box's own font, since the number of characters says little about the
        // width: a "k" and an "n" need not be equally wide.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    }
    click(u"ki"_s);
    idle();
}

} // namespace

namespace {

TEST_F(ObrKesz, EnterClosesTheSuccessBox)
{
    filing::uzen3_obr box(u"Az OBR fájl lekészült."_s, u"Mappa neve: /x/"_s,
                          u"Fájl neve: Minta.obr"_s);
    // Shown with show() and not exec(), which would block here until someone closed the box.
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // focusWidget() names the child that has the focus within this box, even if the window system
    // has not made the box the active window.
    QWidget* focus = box.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), u"ok"_s);
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    // A dialog's result starts as Rejected, so this tells a real acceptance from a box that was
    // merely closed.
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
