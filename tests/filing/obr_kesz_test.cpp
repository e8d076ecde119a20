// The filing screen driven through its real widgets on a created client: the attachment
// rows, the upload through the file dialog, "OBR fájl elkészítése" and the ".obr" it makes.

#include "filing/obr_kesz.h"
#include "filing/obr_keszlogic.h"
#include "obrfile_fixture.h"
#include "platform/archive/sevenzip.h"
#include "platform/forms/dialogresponder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// Key presses that type a lower-case file name into the file dialog, then Enter.
std::vector<ResponderKey> typed(const QString& name)
{
    std::vector<ResponderKey> keys;
    for (const QChar c : name) {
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
        ObrFileTest::SetUp();
        const RunState& st = state();
        pick = program() + u"/valaszt/"_s;
        QDir().mkpath(pick);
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
    template <class W = QWidget> W* w(const QString& name)
    {
        W* found = screen->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name)
    {
        QTest::mouseClick(w<QAbstractButton>(name), Qt::LeftButton, {}, QPoint(4, 4));
    }
    QString upload() const { return screen->logic().record().text(u"e3301"_s).trimmed(); }

    QString pick;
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
        r.answer(typed(u"melleklet.pdf"_s));
        click(u"f330"_s);
        EXPECT_EQ(r.unexpected(), 0);
    }
    EXPECT_EQ(w<QLineEdit>(u"a3302"_s)->text(), u"melleklet.pdf"_s);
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
        ASSERT_FALSE(made.isEmpty());
        ASSERT_FALSE(r.shown().empty());
        EXPECT_EQ(r.shown().back().name, u"uzen3_obr"_s);
        EXPECT_EQ(r.shown().back().caption, u"Az OBR fájl elkészült!"_s);
        EXPECT_EQ(r.shown().size(), 1u);
    }
    EXPECT_TRUE(made.startsWith(u"Minta_Kft_2023_v114_"_s)) << made.toStdString();
    const QString obrPath = screen->logic().madeFolder() + made;
    archive::SevenZip zip(*sevenZip);
    const auto entries = zip.list(obrPath);
    ASSERT_TRUE(entries);
    QStringList paths;
    for (const archive::Entry& e : *entries)
        paths << e.path;
    paths.sort();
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
    writeAll(pick + u"Mérleg-2023 (v1).pdf"_s, "%PDF");
    writeAll(pick + u"MERLEG_2023 _V1_.PDF"_s, "%PDF");
    writeAll(pick + u"kep.gif"_s, "GIF8");
    writeAll(pick + u"Merleg_2023 _v1_.png"_s, "PNG");
    filing::obr_keszLogic logic;
    ASSERT_TRUE(logic.open());
    const auto& a = filing::attachments();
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
    EXPECT_EQ(logic.record().text(u"a3344"_s), u"3"_s);

    // A name with accents from older data is renamed on disk; an existing file of the new
    // name is not overwritten.
    const QString folder = logic.record().text(u"e3301"_s).trimmed();
    writeAll(folder + u"Közhasznú.pdf"_s, "%PDF 1");
    writeAll(folder + u"Mérleg.pdf"_s, "%PDF 2");
    writeAll(folder + u"Merleg.pdf"_s, "%PDF 3");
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
    EXPECT_EQ(logic.record().text(a[3].field(2)), u"Mérleg.pdf"_s);

    // The auditor's report cannot be ticked for unaudited data.
    logic.record().set(u"a382"_s, true);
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
    EXPECT_TRUE(r.shown().empty());
    logic.restoreObr(); // now it is the default already
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(
        r.shown().back().lines,
        QStringList{u"Az obr fájlok mentésének helye jelenleg is az alapértelmezett mappa!"_s});
    logic.chooseObr(QString()); // cancelled: unchanged
    EXPECT_EQ(logic.record().text(u"e3302"_s), d.e3302);
    logic.chooseObr(program() + u"/Uj mappa//\"x\""_s);
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown()[1].lines, QStringList{u"Az elérési út ne tartalmazzon szőközt!"_s});
    EXPECT_EQ(r.shown()[2].lines, QStringList{u"Az elérési út ne tartalmazzon idézőjelet!"_s});
    EXPECT_EQ(r.shown()[3].lines, QStringList{u"Az elérési út ne tartalmazzon \\\\-t!"_s});
    logic.restoreObr();
    EXPECT_EQ(logic.record().text(u"e3302"_s), d.e3302);

    // A wrong upload folder is set back to the default, which is made.
    logic.record().set(u"e3301"_s, program() + u"/mashol/"_s);
    logic.restoreUpload();
    EXPECT_EQ(logic.record().text(u"e3301"_s), d.e3301);
    EXPECT_TRUE(QFileInfo(d.e3301).isDir());
    EXPECT_EQ(r.shown().size(), 4u);
}

} // namespace
