/*
 * Fills the valuation answers, regenerates chapter 12 and compares its stored lines with golden
 * files or with raw texts run through the justification. The fixture empties the memos and lists
 * first, so whatever is printed comes from the answers a case writes and from the fixed sentences
 * they select. One case switches everything off, four print whole chapters, and two go through the
 * sentences of the last page in table form. Where the lines cannot tell an empty section from a
 * missing one, the section codes are checked as well, after chapter() has written them.
 */
#include "chapterfixture.h"
#include "chapters/general/nyszalt2.h"
#include "goldentext.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by all cases here. It clears texts and lists but not the numeric answers, which keep the
// values from creation; a case that depends on one being off has to say so itself.
class Nyszalt2 : public ChapterTest
{
protected:
    /// The answers every case starts from: the memos that creation fills with standard
    /// sentences are emptied and the three lists hold no row, so that each golden text shows
    /// only what its case writes.
    void SetUp() override
    {
        // Comes first so that the standard sentences are already in the memos when they are
        // emptied below.
        ChapterTest::SetUp();
        Row empty;
        // A memo added to the chapter belongs in this list too if creation gives it a text,
        // otherwise that text would appear in every golden file.
        for (const char* field :
             {"ertcs", "ertcsegy", "ertcsok", "maradv", "tervfel", "ertekel", "imjteszk", "onkszov",
              "erteljok", "ertelvok", "minsz", "minsz2", "arfsz", "annyilv", "aktpassz", "lenyhiba",
              "onszov", "ellszov", "piaci_hely"})
            empty.push_back({QString::fromLatin1(field), u""_s});
        // Passing a Row writes all the emptied memos into the one record of the table in a single
        // call.
        fill(u"bemutat"_s, empty);
        fill(u"tleiras"_s, std::vector<Row>{});
        fill(u"erteljv"_s, std::vector<Row>{});
        fill(u"ertelv"_s, std::vector<Row>{});
    }

    // Rebuilds the chapter from the current answers and reads it back from the database, so it has
    // to follow the fills.
    QStringList chapter()
    {
        regenerate(chapters::nyszalt2Program());
        return printedLines(m_db, u"12"_s);
    }

    // Reads what the last regeneration stored and does not regenerate by itself, so chapter() must
    // have run before it.
    QStringList sections() { return sectionCodes(u"12"_s); }

    // Adds no separator between directory and name, so GOLDEN_DIR has to bring its own.
    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
};

// Each numeric answer is set to a choice that prints no sentence, while the texts and lists that
// belong to it are filled. The chapter must then stay completely empty, without headings or blank
// lines.
TEST_F(Nyszalt2, AnswersThatKeepEverySentenceOutWriteNoSection)
{
    // arf 7 is the exception among these answers: it would print arfsz by itself, so here it is
    // the blank lines in that memo that must count as no text.
    fill(u"bemutat"_s, {{u"ertcsterv"_s, 6},
                        {u"onkszab"_s, 3},
                        {u"onkszov"_s, u"Nem nyomtatandó szabályzat."_s},
                        {u"kertek"_s, 4},
                        {u"kerteke"_s, u"nem nyomtatandó"_s},
                        {u"ertelj"_s, 3},
                        {u"ertelv"_s, 3},
                        {u"ertelvok"_s, u"Nem nyomtatandó tényező."_s},
                        {u"min"_s, 2},
                        {u"minsz"_s, u"Nem nyomtatandó eszköz."_s},
                        {u"minsz2"_s, u"Nem nyomtatandó kötelezettség."_s},
                        {u"arf"_s, 7},
                        {u"arfsz"_s, u"  \r\n  \r\n"_s},
                        {u"onell"_s, 3},
                        {u"onszov"_s, u"Nem nyomtatandó önellenőrzés."_s},
                        {u"ellen"_s, 3},
                        {u"ellszov"_s, u"Nem nyomtatandó eltérés."_s}});
    // Rows alone must not bring out a table: ertcsterv 6, ertelj 3 and ertelv 3 have to suppress
    // these three lists.
    fill(u"tleiras"_s, std::vector<Row>{{{u"linear"_s, u"Épületek"_s}, {u"degr"_s, u"Gépek"_s}}});
    fill(u"erteljv"_s, std::vector<Row>{{{u"eszkoz"_s, u"Áruk"_s}, {u"eredet"_s, 1}}});
    fill(u"ertelv"_s,
         std::vector<Row>{
             {{u"szov"_s, u"Nem nyomtatandó hatás"_s}, {u"ered"_s, 10}, {u"mod"_s, 20}}});
    EXPECT_EQ(chapter(), QStringList{});
    // Checked in addition to the lines, because a section stored without any text would otherwise
    // pass unnoticed.
    EXPECT_EQ(sections(), QStringList{});
}

// ertcsterv 3 selects the table with two columns. The case also covers ertelv 2 with an empty
// ertelvok, and one audit paragraph that takes in both onell 1 and ellen 1.
TEST_F(Nyszalt2, TwoMethodTableEmptyChangeListEffectsWithoutReasonsAndOneAuditParagraph)
{
    fill(u"bemutat"_s,
         {{u"ertcs"_s, u"Az értékcsökkenés elszámolása havonta történik.\r\n"_s},
          {u"ertcsterv"_s, 3},
          {u"ertcsok"_s, u"A 200 ezer Ft alatti eszközöket egy összegben számolja el."_s},
          {u"imjteszk"_s, u"Az eszközökről tételes nyilvántartás készül."_s},
          {u"onkszab"_s, 1},
          {u"onkszov"_s, u"A társaság önköltségszámítási szabályzattal nem rendelkezik."_s},
          {u"kertek"_s, 1},
          {u"ertelj"_s, 2},
          {u"erteljok"_s, u"Az árukészletet 2023-tól FIFO módszerrel értékeli."_s},
          {u"ertelv"_s, 2},
          {u"min"_s, 1},
          {u"minsz"_s, u"Az ingatlan egy része befektetett, más része forgóeszköz."_s},
          {u"minsz2"_s, u"  "_s},
          {u"arf"_s, 2},
          {u"arfsz"_s, u"Nem nyomtatandó árfolyammagyarázat."_s},
          {u"annyilv"_s, u"Az analitikus nyilvántartás a főkönyvvel egyezik.\r\n"_s},
          {u"aktpassz"_s, u"Az időbeli elhatárolásokat tételesen mutatja ki."_s},
          {u"onell"_s, 1},
          {u"ellen"_s, 1},
          {u"piaci_hely"_s, u"A társaság piaci helyzete stabil, a működés folytatható."_s}});
    // telj has no column in this table, so the row whose only text is "Nem" is left out like the
    // fully blank one. A row with one of its two columns filled, such as "Szoftverek", does count.
    fill(u"tleiras"_s,
         std::vector<Row>{{{u"linear"_s, u"Épületek"_s}, {u"degr"_s, u"Számítógépek"_s}},
                          {{u"linear"_s, u""_s}, {u"degr"_s, u"Szoftverek"_s}},
                          // rows whose printed columns are blank are no asset groups
                          {{u"linear"_s, u" "_s}, {u"degr"_s, u""_s}, {u"telj"_s, u"Nem"_s}},
                          {{u"linear"_s, u" "_s}, {u"degr"_s, u""_s}, {u"telj"_s, u""_s}}});
    // Negative amounts of different lengths check the sign and the alignment of the columns.
    fill(
        u"ertelv"_s,
        std::vector<Row>{{{u"szov"_s, u"Készletek"_s}, {u"ered"_s, 1500}, {u"mod"_s, 1350}},
                         {{u"szov"_s, u"Céltartalékok"_s}, {u"ered"_s, -200}, {u"mod"_s, -12345}}});
    // This call also writes the sections whose codes are compared next, so the two checks cannot
    // change places.
    EXPECT_TRUE(matchesGolden(chapter(), golden("12_ketoszlopos.txt")));
    // The valuation-change list is empty: its section holds only the headings.
    EXPECT_EQ(sections(),
              (QStringList{u"1201101"_s, u"1201102"_s, u"1201103"_s, u"1202101"_s, u"1202102"_s,
                           u"1202103"_s, u"1203101"_s, u"1203102"_s, u"1204101"_s, u"1209101"_s}));
}

// ertcsterv 4 selects the table with three columns, where telj is printed as well. The remaining
// answers take the branches the two-column case leaves out, among them a filled kerteke with
// blanks around it and an explained exchange rate.
TEST_F(Nyszalt2, ThreeMethodTableChangedValuationsWithNegativeEffectsAndSelfRevision)
{
    fill(u"bemutat"_s,
         {{u"ertcsterv"_s, 4},
          {u"maradv"_s, u"A maradványértéket jelentéktelennek tekinti."_s},
          {u"tervfel"_s, u"A tervezett értékcsökkenés nem változott."_s},
          {u"onkszab"_s, 2},
          {u"onkszov"_s, u"A társaság önköltségszámítási szabályzattal rendelkezik."_s},
          {u"kertek"_s, 3},
          {u"kerteke"_s, u"  egyedi beszerzési áron  "_s},
          {u"ertelj"_s, 2},
          {u"ertelv"_s, 2},
          {u"ertelvok"_s,
           u"Az árfolyamváltozás hatását 2023-tól a pénzügyi eredményben mutatja ki."_s},
          {u"min"_s, 1},
          {u"minsz2"_s, u"A hitelek egy része hosszú, más része rövid lejáratú."_s},
          {u"arf"_s, 5},
          {u"arfsz"_s, u"A devizás tételeket havonta értékeli."_s},
          {u"annyilv"_s, u"Analitika."_s},
          {u"lenyhiba"_s,
           u"Jelentős összegű a hiba, ha a saját tőkét 2 százaléknál jobban változtatja."_s},
          {u"onell"_s, 2},
          {u"onszov"_s, u"A 2022. évi beszámolót önellenőrzéssel javította."_s},
          {u"ellen"_s, 2},
          {u"ellszov"_s, u"Az adóhatóság 1200 ezer Ft adóhiányt állapított meg."_s}});
    fill(u"tleiras"_s, std::vector<Row>{{{u"linear"_s, u"Épületek és építmények"_s},
                                         {u"degr"_s, u"Irodai gépek"_s},
                                         {u"telj"_s, u"Bányászati gépek"_s}},
                                        {{u"linear"_s, u"Üzemi gépek és berendezés"_s},
                                         {u"degr"_s, u"Számítástechnikai eszköz"_s},
                                         {u"telj"_s, u"Szállítójárművek"_s}}});
    // In the printed rows hatas equals eredet less megv: 350 - 500 gives -150, and 0 - 999999999
    // gives the widest negative value. The row without an asset group has amounts, which shows
    // that the name decides and not the numbers.
    fill(u"erteljv"_s,
         std::vector<Row>{{{u"eszkoz"_s, u"Tartós részesedés kapcsolt vállalkozásban, külföldön"_s},
                           {u"eredet"_s, 350},
                           {u"megv"_s, 500},
                           {u"hatas"_s, -150}},
                          // a row without its asset group is no change
                          {{u"eszkoz"_s, u"  "_s}, {u"eredet"_s, 7}, {u"hatas"_s, 7}},
                          {{u"eszkoz"_s, u"Áruk"_s},
                           {u"eredet"_s, 123456789},
                           {u"megv"_s, 0},
                           {u"hatas"_s, 123456789}},
                          {{u"eszkoz"_s, u"Anyagok"_s},
                           {u"eredet"_s, 0},
                           {u"megv"_s, 999999999},
                           {u"hatas"_s, -999999999}}});
    // A single row, this time with a reason in ertelvok, as the counterpart of the case where the
    // reason is missing.
    fill(u"ertelv"_s,
         std::vector<Row>{{{u"szov"_s, u"Pénzeszközök"_s}, {u"ered"_s, 1000}, {u"mod"_s, 1100}}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("12_haromoszlopos.txt")));
}

// ertcsterv 5 prints the client's own text from ertcsegy in place of a table, and kertek 3 is
// answered without a name in kerteke. ertelv 2 meets a list that the set-up left empty.
TEST_F(Nyszalt2, OtherPlanningOtherInventoryWithoutNameOwnConversionTextAndSelfRevisionAlone)
{
    fill(u"bemutat"_s,
         {{u"ertcs"_s, u"Lineáris leírás."_s},
          {u"ertcsterv"_s, 5},
          {u"ertcsegy"_s, u"A gépeket a teljesítmény arányában írja le.\r\n\r\n"_s},
          {u"onkszab"_s, 3},
          {u"onkszov"_s, u"Nem nyomtatandó szabályzat."_s},
          {u"kertek"_s, 3},
          {u"kerteke"_s, u"   "_s},
          {u"ertelj"_s, 1},
          {u"ertelv"_s, 2},
          {u"min"_s, 1},
          {u"arf"_s, 7},
          {u"arfsz"_s, u"A devizás tételeket a számlavezető bank árfolyamán számítja át."_s},
          {u"aktpassz"_s, u"Elhatárolás."_s},
          {u"onell"_s, 1},
          {u"ellen"_s, 3},
          {u"piaci_hely"_s, u"Piac."_s}});
    // The row is there to be ignored: under ertcsterv 5 the asset groups have no table to stand
    // in.
    fill(u"tleiras"_s,
         std::vector<Row>{{{u"linear"_s, u"Nem nyomtatandó"_s}, {u"degr"_s, u"csoport"_s}}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("12_egyeb.txt")));
}

// Asks for the table of ertcsterv 4 while tleiras holds no rows. The audit sentence follows onell
// 3, so it has no sentence on self-revision to join.
TEST_F(Nyszalt2, FourMethodsWithoutGroupsAveragePriceAndAuditAfterNoSelfRevisionSentence)
{
    fill(u"bemutat"_s, {{u"ertcsterv"_s, 4},
                        {u"kertek"_s, 2},
                        {u"ertelj"_s, 3},
                        {u"ertelv"_s, 1},
                        {u"min"_s, 2},
                        {u"minsz"_s, u"Nem nyomtatandó."_s},
                        {u"arf"_s, 3},
                        {u"arfsz"_s, u"Nem nyomtatandó."_s},
                        {u"onell"_s, 3},
                        {u"ellen"_s, 1}});
    // ertelj 3 has to keep this row out, as min 2 and arf 3 do with the texts above.
    fill(u"erteljv"_s, std::vector<Row>{{{u"eszkoz"_s, u"Nem nyomtatandó"_s}}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("12_teljesitmeny.txt")));
}

// Fixes for each value of arf which sentence is printed and whether arfsz follows it. The
// explanation is filled in every round, so its absence under 1, 2 and 3 is due to the rate alone.
TEST_F(Nyszalt2, ConversionSentenceByRateAndItsExplanationOnlyWhereTheRateAsksForIt)
{
    const QString opening = u"Külföldi pénzértékre szóló eszközök és kötelezettségek forintra "
                            u"történő átszámítása "_s;
    const QString bank = u"a hitelintézet által meghirdetett "_s;
    const QString own = u"Saját árfolyam."_s;
    struct Case
    {
        int arf;
        QString raw; ///< the text expected on page 1209, before justification
    };
    // Rates 4, 5 and 6 put the explanation on a line of its own after the sentence, and 7 prints
    // it without any sentence. Each text that is not empty starts with a line break, which gives
    // the page its blank first line.
    const Case cases[] = {
        {1, u""_s},
        {2, u"\r\n"_s + opening +
                u"a Magyar Nemzeti Bank által közzétett, hivatalos devizaárfolyamon történt."_s},
        {3,
         u"\r\n"_s + opening + bank + u"devizavételi és devizaeladási árfolyam átlagán történt."_s},
        {4, u"\r\n"_s + opening + bank + u"devizavételi árfolyamon történt.\r\n"_s + own},
        {5, u"\r\n"_s + opening + bank + u"devizaeladási árfolyamon történt.\r\n"_s + own},
        {6, u"\r\n"_s + opening +
                u"az Európai Központi Bank által közzétett, hivatalos devizaárfolyamon "
                u"történt.\r\n"_s +
                own},
        {7, u"\r\n"_s + own},
    };
    for (const Case& c : cases) {
        // The other answers are switched off, so the whole chapter consists of the page under test
        // and can be compared in one go.
        fill(u"bemutat"_s, {{u"ertcsterv"_s, 6},
                            {u"kertek"_s, 4},
                            {u"ertelj"_s, 3},
                            {u"ertelv"_s, 3},
                            {u"arf"_s, c.arf},
                            {u"arfsz"_s, own},
                            {u"onell"_s, 3},
                            {u"ellen"_s, 3}});
        // The expected text goes through the same justification as the printed one. This checks
        // wording and paragraphs, while the line breaks are left to the golden files.
        EXPECT_EQ(chapter(), printing::sorkizar(c.raw)) << "arf " << c.arf;
    }
}

// The sentence that no self-revision took place shares its paragraph with the audit sentence; the
// one that it did take place ends its paragraph.
TEST_F(Nyszalt2, ErrorSelfRevisionAndAuditSentencesShareOrEndTheirParagraph)
{
    // The constants carry this difference: none ends in a blank because audits may follow
    // directly, whereas done has no blank because a line break comes next.
    const QString error = u"Hibahatár."_s;
    const QString none =
        u"A cégnél az év során jelentősebb hiba miatt önellenőrzés nem történt. "_s;
    const QString done = u"A cégnél az év során jelentősebb hiba miatt önellenőrzés történt."_s;
    const QString audits =
        u"A cégnél az év során történt ellenőrzések jelentősebb összegű eltéréseket "_s;
    struct Case
    {
        QString lenyhiba;
        int onell;
        QString onszov;
        int ellen;
        QString ellszov;
        QString raw; ///< the text expected on page 1209, before justification
    };
    // With onell 1 and ellen 2 the text runs none + audits in one paragraph. With onell 2 the
    // audit sentence starts on a new line, after onszov if that is filled. "Ennek hatásai:"
    // depends on ellszov: the fifth case has the text and prints the heading, the eighth has none
    // and ends after the sentence.
    const Case cases[] = {
        {u""_s, 3, u""_s, 3, u""_s, u""_s},
        {error, 3, u""_s, 3, u""_s, u"\r\n"_s + error},
        {u""_s, 1, u""_s, 3, u""_s, u"\r\n"_s + none},
        {error, 1, u""_s, 3, u""_s, u"\r\n"_s + error + u"\r\n"_s + none},
        {u""_s, 1, u""_s, 2, u"Hatás."_s,
         u"\r\n"_s + none + audits + u"állapítottak meg.\r\nEnnek hatásai:\r\nHatás."_s},
        {u""_s, 2, u""_s, 3, u""_s, u"\r\n"_s + done},
        {error, 2, u"Javítás."_s, 1, u""_s,
         u"\r\n"_s + error + u"\r\n"_s + done + u"\r\nJavítás.\r\n"_s + audits +
             u"nem állapítottak meg."_s},
        {u""_s, 3, u""_s, 2, u""_s, u"\r\n"_s + audits + u"állapítottak meg."_s},
        {error, 3, u""_s, 1, u""_s,
         u"\r\n"_s + error + u"\r\n"_s + audits + u"nem állapítottak meg."_s},
    };
    for (const Case& c : cases) {
        // arf is not written here, so the first case, which expects an empty chapter, also relies
        // on its starting value printing nothing.
        fill(u"bemutat"_s, {{u"ertcsterv"_s, 6},
                            {u"kertek"_s, 4},
                            {u"ertelj"_s, 3},
                            {u"ertelv"_s, 3},
                            {u"lenyhiba"_s, c.lenyhiba},
                            {u"onell"_s, c.onell},
                            {u"onszov"_s, c.onszov},
                            {u"ellen"_s, c.ellen},
                            {u"ellszov"_s, c.ellszov}});
        // The answers that tell the cases apart are added to the message, as the loop sets no
        // trace.
        EXPECT_EQ(chapter(), printing::sorkizar(c.raw))
            << "lenyhiba " << c.lenyhiba.toStdString() << ", onell " << c.onell << ", ellen "
            << c.ellen;
    }
}

// tleiras is read by the chapter but is not among the expected lists, so these are not simply all
// the tables it uses.
TEST_F(Nyszalt2, ProgramEntryNamesTheChapterAndItsLists)
{
    const printing::ChapterProgram p = chapters::nyszalt2Program();
    EXPECT_EQ(p.nykod, u"12"_s);
    EXPECT_EQ(p.name, u"nyszalt2"_s);
    QStringList lists;
    for (const printing::BlankRows& l : p.lists)
        lists << l.table + u'.' + l.keyField;
    // Without the outer parentheses the comma inside the braces would split the macro's arguments.
    EXPECT_EQ(lists, (QStringList{u"erteljv.eszkoz"_s, u"ertelv.szov"_s}));
}

} // namespace
