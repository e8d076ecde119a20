/*
 * Exercises the older backup's helpers without a form: the destination worked out from medium,
 * drive and folder, the parameter file read from the program folder, and the settings written to
 * the table. The tests call free functions on the folders and tables the fixture prepares, then
 * look at the return value or the stored row. They share no state beyond that fixture.
 */
#include "clients/register/regicore.h"

#include "clients_fixture.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace clients;

namespace {

class RegiCore : public ClientsTest
{
};

TEST_F(RegiCore, WhereTheOlderBackupGoes)
{
    // A vm of 1 goes by the drive field vf, a vm of 2 by the folder field vut. The other field is
    // filled in too, so a mix-up of the two shows in the result.
    struct Case
    {
        int vm;
        QString vf, vut, expected;
    };
    const QString c = driveC();
    for (const Case& k : {
             Case{1, u"C:"_s, u"C:\\MENTES\\"_s, c},   // the drive's folder, not the folder
             Case{1, u""_s, u"C:\\MENTES\\"_s, u""_s}, // no drive, no destination
             Case{2, u"A:"_s, u"C:\\MENTES\\"_s, c + u"MENTES/"_s},
             Case{2, u"A:"_s, u"C:\\MENTES"_s, c + u"MENTES/"_s}, Case{2, u"A:"_s, u"   "_s, u""_s},
             Case{2, u"A:"_s, u"ment"_s, program() + u"ment/"_s}, // relative: the program folder
         }) {
        SCOPED_TRACE((k.vf + u'|' + k.vut).toStdString());
        EXPECT_EQ(olderDestination(k.vm, k.vf, k.vut, program()), k.expected);
    }
    EXPECT_TRUE(blankInFolder(2, u"C:\\MY BACKUP"_s));
    EXPECT_FALSE(blankInFolder(2, u" C:\\MENTES "_s));  // the field's own padding is no blank
    EXPECT_FALSE(blankInFolder(1, u"C:\\MY BACKUP"_s)); // a diskette has no folder
}

TEST_F(RegiCore, TheParameterFileIsReadOnlyWhenSound)
{
    const QString path = program() + QLatin1String(kParameterFile);
    EXPECT_FALSE(MentesPar::read(path).has_value()); // none there
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // Client 001, years 23, BS, then the date with month and day padded to two characters: 2023, "
    // 6", " 5".
    write("00123BS2023 6 5");
    const auto par = MentesPar::read(path);
    ASSERT_TRUE(par.has_value());
    EXPECT_EQ(par->clients, u"001"_s);
    EXPECT_EQ(par->years, u"23"_s);
    EXPECT_EQ(par->date, QDate(2023, 6, 5));
    write("00123BS2023 6 5 and more"); // longer than the file's fifteen characters
    EXPECT_FALSE(MentesPar::read(path).has_value());
}

TEST_F(RegiCore, SettingsAreStoredInTheProgramFolder)
{
    ASSERT_TRUE(storeOlderSettings(program(), u"B:"_s, u" C:\\MENTES "_s, 4));
    // The folder nincs/ is not there, so the call must report failure.
    EXPECT_FALSE(storeOlderSettings(program() + u"nincs/"_s, u"B:"_s, u"C:\\"_s, 4));
    tbl::DataSession s;
    auto& beall = s.use(programDb(), u"beall"_s, {}, tbl::OpenMode::Shared);
    beall.goTop();
    EXPECT_EQ(beall.text(u"meghajt"_s), u"B:"_s);
    EXPECT_EQ(beall.text(u"mentm"_s), u"C:\\MENTES"_s);
    EXPECT_EQ(beall.number(u"mentpr"_s).toInt64(), 4);
}

} // namespace
