/*
 * Checks the printed power of attorney, document 95, for zero to three principals, with witnesses,
 * without them and with parts of their data left out. l1401 in obradat gives the number of
 * principals, and megh holds the place, the date and the witnesses. Each test fills these before
 * attorney() runs the program, and a later fill overrides single fields.
 */
#include "chapters/documents/nymegh.h"
#include "documentstest.h"

using namespace Qt::StringLiterals;

namespace {

class Nymegh : public DocumentTest
{
protected:
    QStringList attorney() { return document(chapters::nymeghProgram()); }
};

TEST_F(Nymegh, BothWitnessesNamedWithTheirAddresses)
{
    fill(u"obradat"_s, {{u"l1401"_s, 1}});
    attorneyBody();
    witnesses(u"9021 Győr,"_s);
    EXPECT_TRUE(matchesGolden(attorney(), golden("95_tanuk.txt")));
    EXPECT_EQ(sectionCodes(u"95"_s), QStringList{u"9501"_s});
    EXPECT_TRUE(previewMatches(chapters::nymeghProgram()));
}

TEST_F(Nymegh, NoWitnessesNoBodyAndThreeSignatories)
{
    // Each of the three who sign the report signs as a principal.
    fill(u"obradat"_s, {{u"l1401"_s, 3}});
    fill(u"megh"_s, {{u"kelthely"_s, u"Győr"_s}, {u"kelt"_s, QDate(2024, 5, 31)}});
    EXPECT_TRUE(matchesGolden(attorney(), golden("95_ures.txt")));
    EXPECT_TRUE(previewMatches(chapters::nymeghProgram()));
}

TEST_F(Nymegh, NamedWitnessesWithoutAFirstAddressLine)
{
    fill(u"obradat"_s, {{u"l1401"_s, 2}});
    attorneyBody();
    witnesses(u""_s);
    EXPECT_TRUE(matchesGolden(attorney(), golden("95_lakcim.txt")));
    EXPECT_TRUE(previewMatches(chapters::nymeghProgram()));
}

TEST_F(Nymegh, OneNameMissingPrintsNoNameButTheAddresses)
{
    fill(u"obradat"_s, {{u"l1401"_s, 0}});
    attorneyBody();
    witnesses(u"9021 Győr,"_s);
    // Only the second name is cleared and both addresses stay. The null date is printed as blanks
    // between the full stops.
    fill(u"megh"_s, {{u"tanu2nev"_s, u""_s}, {u"kelt"_s, QDate()}});
    const QStringList text = attorney();
    EXPECT_TRUE(text.contains(u"  Budapest,     .  .  ."_s));
    EXPECT_EQ(text.count(QString(12, u' ') + u"meghatalmazó"_s), 0);
    EXPECT_FALSE(text.join(u' ').contains(u"Kiss Anna"_s));
    // The dotted name line, 28 dots for each witness with 5 blanks between, is the anchor for the
    // rest. Counted from the line after it, the addresses are at 2 and 3 and the signatures at 7,
    // the last line.
    const qsizetype n =
        text.indexOf(u"  Név:     "_s + QString(28, u'.') + QString(5, u' ') + QString(28, u'.'));
    ASSERT_GE(n, 0);
    const QStringList rest = text.mid(n + 1);
    const QString address =
        QString(11, u' ') + u"        1111 Budapest,                    9021 Győr,"_s;
    EXPECT_EQ(rest.value(2), address);
    EXPECT_EQ(rest.value(3).trimmed(), u"Fő utca 1.                     Baross út 2."_s);
    EXPECT_EQ(rest.value(7),
              u"  Aláírás: "_s + QString(28, u'.') + QString(5, u' ') + QString(28, u'.'));
    EXPECT_EQ(rest.size(), 8);
}

} // namespace
