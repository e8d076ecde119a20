#pragma once

// The ground of the income-statement chapter tests: the chapter fixture with the chapter's
// printed lines read back after a rebuild, the two ways a chapter is rebuilt (by its screen,
// which holds its lists in key order, and away from it), and the answers that fill every
// part of chapters 41 and 42 (shared by the chapters' own tests, the notes' PDF and RTF).

#include "chapterfixture.h"
#include "goldentext.h"

/// On the chapter fixture `Base` (ChapterTest or one built on it, so that one client can
/// answer the income-statement chapters beside others).
template <class Base> class IncomeChapterTestOn : public Base
{
protected:
    using Rows = std::vector<tbl::Fields>;
    using Row = tbl::Fields;

    /// Rebuilds the chapter as its screen does on closing and returns what it prints.
    QStringList chapter(const printing::ChapterProgram& program)
    {
        this->regenerate(program);
        return printedLines(this->m_db, program.nykod);
    }

    /// Rebuilds the chapter as a run away from its screen does (the register row and every
    /// table opened for the run) and returns what it prints.
    QStringList chapterAway(const printing::ChapterProgram& program)
    {
        this->closeRegister();
        printing::regenerate(this->m_session, this->m_db, program, this->client());
        return printedLines(this->m_db, program.nykod);
    }

    /// The tables of a chapter's program opened as its screen holds them: shared, the lists
    /// that have a row code in its order, the pointers left on the last row, the register
    /// row positioned on the client. Returns the aliases opened.
    QStringList openAsTheScreen(const printing::ChapterProgram& program)
    {
        QStringList opened;
        if (!this->m_session.isOpen(QStringLiteral("ceg"))) {
            tbl::WorkArea& ceg = this->m_session.use(this->m_programDb, QStringLiteral("ceg"));
            ceg.setOrder(QStringLiteral("vkod"));
            EXPECT_TRUE(ceg.seek(QStringLiteral("123")));
            opened << QStringLiteral("ceg");
        }
        for (const QString& name : program.tables) {
            if (this->m_session.isOpen(name))
                continue;
            tbl::WorkArea& a = this->m_session.use(this->m_db, name, name, tbl::OpenMode::Shared);
            for (const auto& tag : a.def().tags)
                if (tag.name == QStringLiteral("tkod"))
                    a.setOrder(tag.name);
            a.goBottom();
            opened << name;
        }
        return opened;
    }

    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }

    static Row keyed(const QString& tkod, const QString& nev, qint64 osszeg)
    {
        using namespace Qt::StringLiterals;
        return {{u"tkod"_s, tkod}, {u"nev"_s, nev}, {u"osszeg"_s, tbl::Decimal(osszeg)}};
    }

    static Row staffRow(const QString& tkod, const QString& megn, int fizikai, int szellemi)
    {
        using namespace Qt::StringLiterals;
        return {{u"tkod"_s, tkod},
                {u"megn"_s, megn},
                {u"fizikai"_s, fizikai},
                {u"szellemi"_s, szellemi}};
    }

    static Row contribution(const QString& tkod, const QString& megn, int osszeg)
    {
        using namespace Qt::StringLiterals;
        return {{u"tkod"_s, tkod}, {u"megn"_s, megn}, {u"osszeg"_s, osszeg}};
    }

    /// The rows of the informative screen's staff page: headcount, wage cost and other
    /// personnel payments, with two contributions.
    void detailedStaff()
    {
        using namespace Qt::StringLiterals;
        this->fill(u"tajek"_s, {{u"letszam"_s, 2}});
        this->fill(u"berlet"_s,
                   Rows{staffRow(u"37001"_s, u"Átlagos statisztikai létszám (fő)"_s, 12, 5),
                        staffRow(u"37002"_s, u"Bérköltség (ezer Ft)"_s, 48000, 30000),
                        staffRow(u"37003"_s, u"Személyi jellegű egyéb kifizetések (ezer Ft)"_s,
                                 1200, 800)});
        this->fill(u"berlet2"_s,
                   Rows{contribution(u"38005"_s, u"Szociális hozzájárulási adó"_s, 10140),
                        contribution(u"38008"_s, u"Szakképzési hozzájárulás"_s, 117)});
    }

    /// Chapter 41 in every part (golden 41_teljes): every answer that prints a table, rows
    /// in every list, a services export at the top of its field so that its totals need
    /// more than their columns, a kind of export subsidy longer than its column and a
    /// current-year grant amount wider than its column.
    void answerChapter41()
    {
        using namespace Qt::StringLiterals;
        this->fill(u"bemutat"_s, {{u"kmod"_s, 1}});
        this->fill(u"eredmk"_s,
                   {{u"deviz"_s, 2},
                    {u"eudev"_s, 12000},
                    {u"euszdev"_s, 3500},
                    {u"eukdev"_s, 0},
                    {u"eukszdev"_s, tbl::Decimal(9999999999LL)},
                    {u"euimp"_s, 800},
                    {u"eukszimp"_s, 150},
                    {u"exp"_s, 2},
                    {u"tev"_s, 2},
                    {u"stk"_s, 2},
                    {u"btny"_s, 100},
                    {u"btv"_s, -20},
                    {u"ktv"_s, 350},
                    {u"seea"_s, 2},
                    {u"exporttam"_s, 2},
                    {u"expossz"_s, 1500},
                    {u"expkolt"_s, 1234},
                    {u"expel"_s, 300},
                    {u"allpenz"_s, 2},
                    {u"uzlert"_s, 2},
                    {u"uzlertm"_s, u"A nyomdai üzletágat nyereséggel értékesítettük.\r\n\r\n"_s},
                    {u"kapcs"_s, 2},
                    {u"rendbek"_s, 2}});
        this->fill(u"export"_s,
                   Rows{{{u"terulet"_s, u"Németország"_s}, {u"bevet"_s, 8000}, {u"import"_s, 500}},
                        {{u"terulet"_s, u"Ausztria"_s}, {u"bevet"_s, 0}, {u"import"_s, 300}},
                        {{u"terulet"_s, u"Szlovákia"_s}, {u"bevet"_s, 4000}, {u"import"_s, 0}}});
        this->fill(u"tevbev"_s, Rows{keyed(u"83001"_s, u"Termékértékesítés"_s, 50000),
                                     keyed(u"83002"_s, u"Szolgáltatásnyújtás"_s, 1234567)});
        this->fill(u"seeszk"_s, Rows{keyed(u"81001"_s, u"Saját előállítású gép"_s, 2500)});
        this->fill(u"exptam"_s,
                   Rows{{{u"fajta"_s, u"Külpiaci megjelenést segítő exportfejlesztési díj"_s},
                         {u"osszeg"_s, 1000},
                         {u"kozv"_s, 800},
                         {u"elabe"_s, 200}},
                        {{u"fajta"_s, u"Piacra jutási támogatás"_s},
                         {u"osszeg"_s, 500},
                         {u"kozv"_s, 434},
                         {u"elabe"_s, 100}}});
        this->fill(u"penztam"_s, Rows{{{u"tkod"_s, u"85001"_s},
                                       {u"nev"_s, u"Munkahelyteremtő támogatás"_s},
                                       {u"eny"_s, 1000},
                                       {u"ek"_s, 1000},
                                       {u"ef"_s, 400},
                                       {u"tny"_s, 2000},
                                       {u"tk"_s, 1500},
                                       {u"tf"_s, 1234567890}},
                                      {{u"tkod"_s, u"85002"_s},
                                       {u"nev"_s, u"Képzési támogatás"_s},
                                       {u"tny"_s, 300},
                                       {u"tk"_s, 300},
                                       {u"tf"_s, 300}}});
        this->fill(u"kapcs"_s,
                   {{u"szam1"_s, 5000}, {u"szam2"_s, 200}, {u"szam4"_s, 1500}, {u"szam6"_s, 30}});
        this->fill(u"egybev"_s,
                   Rows{keyed(u"88001"_s, u"Kapott kötbér"_s, 120),
                        keyed(u"88002"_s, u"Értékesített tárgyi eszközök bevétele"_s, 3000)});
        this->fill(u"pubev"_s, Rows{keyed(u"82001"_s, u"Kapott kamatok"_s, 45)});
        this->fill(u"rendbe"_s, Rows{keyed(u"94001"_s, u"Elengedett kötelezettség"_s, 700)});
        this->fill(u"anyagk"_s, Rows{keyed(u"86001"_s, u"Alapanyagok"_s, 30000)});
        this->fill(u"nemany"_s, Rows{keyed(u"87001"_s, u"Bérleti díjak"_s, 4800)});
        this->fill(u"eszolg"_s, Rows{keyed(u"89001"_s, u"Bankköltség"_s, 250)});
        this->fill(u"szemraf"_s, Rows{keyed(u"80001"_s, u"Étkezési hozzájárulás"_s, 900)});
        detailedStaff();
    }

    /// Chapter 42 of a cost-of-sales client in every part (golden 42_teljes): rows in every
    /// list, a civil grant wider than its column, a cost type at the top of its field and a
    /// tax-base item whose name takes two lines.
    void answerChapter42()
    {
        using namespace Qt::StringLiterals;
        this->fill(u"ceg"_s, {{u"emod16"_s, u"F"_s}});
        this->fill(u"eredmk"_s,
                   {{u"rendkik"_s, 2},
                    {u"civilj"_s, 2},
                    {u"kutkis"_s, 2},
                    {u"kut"_s, 1200},
                    {u"kis"_s, 3400},
                    {u"kutkissz"_s, u"Az új gyártósor fejlesztésén dolgoztunk.\r\n\r\n"_s},
                    {u"tamodl"_s, 2},
                    {u"valt"_s, u"A költségek a tervezett szinten maradtak."_s}});
        this->fill(
            u"egyebk"_s,
            Rows{keyed(u"91001"_s, u"Értékesített tárgyi eszközök könyv szerinti értéke"_s, 2500),
                 keyed(u"91002"_s, u"Kötbér"_s, 80)});
        this->fill(u"rendki"_s, Rows{keyed(u"95001"_s, u"Árvízkár helyreállítása"_s, 4300)});
        this->fill(
            u"civilsz"_s,
            Rows{{{u"tkod"_s, u"98001"_s},
                  {u"nev"_s, u"Városi Sportegyesület"_s},
                  {u"szekhely"_s, u"9021 Győr, Stadion utca 4."_s},
                  {u"adoszam"_s, u"18523344-1-08"_s},
                  {u"osszeg"_s, 250000}},
                 {{u"tkod"_s, u"98002"_s},
                  {u"nev"_s, u"Gyermekeinkért Alapítvány a Győri Kórház Gyermekosztályáért"_s},
                  {u"szekhely"_s, u"9024 Győr, Vasvári Pál utca 2-4."_s},
                  {u"adoszam"_s, u"18999999-1-08"_s},
                  {u"osszeg"_s, tbl::Decimal(123456789012LL)}}});
        this->fill(u"forg"_s, Rows{keyed(u"93003"_s, u"Anyagköltség"_s, 30000),
                                   keyed(u"93006"_s, u"Bérköltség"_s, 9999999999LL)});
        this->fill(u"puraf"_s, Rows{keyed(u"96001"_s, u"Fizetett kamatok"_s, 640)});
        this->fill(u"tamod"_s, Rows{{{u"nev"_s, u"Céltartalék képzése"_s}, {u"nov"_s, 500}},
                                    {{u"nev"_s, u"Bírságok, késedelmi és önellenőrzési pótlékok"_s},
                                     {u"nov"_s, 35}},
                                    {{u"nev"_s, u"Fejlesztési tartalék"_s}, {u"csokk"_s, 10000}}});
    }
};

using IncomeChapterTest = IncomeChapterTestOn<ChapterTest>;
