#pragma once

// The ground of the balance-sheet chapter tests: the chapter fixture with the chapter's
// printed lines and section codes read back after a rebuild, and the answers that fill each
// chapter's every part (shared by the chapters' own tests and the notes' PDF).

#include "chapterfixture.h"
#include "goldentext.h"
#include "ledger/cellcode.h"

#include <QDate>
#include <map>

class BalanceChapterTest : public ChapterTest
{
protected:
    using Rows = std::vector<tbl::Fields>;

    /// Rebuilds the chapter as its screen does on closing and returns what it prints.
    QStringList chapter(const printing::ChapterProgram& program)
    {
        regenerate(program);
        return printedLines(m_db, program.nykod);
    }

    /// The codes of the sections the chapter wrote, sorted.
    QStringList sections(const QString& nykod) { return sectionCodes(nykod); }

    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }

    // Rows of the chapters' lists.

    /// A movement row: letter and running number, name, opening, increase, decrease, the
    /// fourth column; the closing is worked out as the screen does (an impairment's
    /// write-back lowers it).
    static Row movement(const QString& tkod, const QString& name, int nyit, int nov, int csok,
                        int at)
    {
        using namespace Qt::StringLiterals;
        const tbl::Decimal zar =
            ledger::movementClosing(tkod.at(0), tbl::Decimal(nyit), tbl::Decimal(nov),
                                    tbl::Decimal(csok), tbl::Decimal(at));
        return {{u"tkod"_s, tkod},  {u"mod"_s, tkod.left(1)}, {u"eszkoz"_s, name},
                {u"bnyit"_s, nyit}, {u"bnov"_s, nov},         {u"bcsok"_s, csok},
                {u"bat"_s, at},     {u"bzar"_s, zar}};
    }

    static Row provision(const QString& tkod, const QString& jogcim, int osszeg, int felh)
    {
        using namespace Qt::StringLiterals;
        return {{u"tkod"_s, tkod}, {u"jogcim"_s, jogcim}, {u"osszeg"_s, osszeg}, {u"felh"_s, felh}};
    }

    static Row named(const QString& nev, int osszeg)
    {
        using namespace Qt::StringLiterals;
        return {{u"nev"_s, nev}, {u"osszeg"_s, osszeg}};
    }

    static Row keyed(const QString& tkod, const QString& nev, int osszeg)
    {
        using namespace Qt::StringLiterals;
        return {{u"tkod"_s, tkod}, {u"nev"_s, nev}, {u"osszeg"_s, osszeg}};
    }

    /// An equity or accrual row: opening, increase, decrease, closing.
    static Row item(const QString& nev, int nyit, int no, int csok, int zar)
    {
        using namespace Qt::StringLiterals;
        return {
            {u"nev"_s, nev}, {u"nyit"_s, nyit}, {u"no"_s, no}, {u"csok"_s, csok}, {u"zar"_s, zar}};
    }

    /// A domestic invoice, issued 30 and performed 25 days before it is due.
    static Row domestic(const QString& name, const QString& number, QDate due, int gross, int paid)
    {
        using namespace Qt::StringLiterals;
        return {{u"vsznev"_s, name},
                {u"szamla"_s, number},
                {u"kibdat"_s, due.addDays(-30)},
                {u"teljdat"_s, due.addDays(-25)},
                {u"esedat"_s, due},
                {u"vegossz"_s, gross},
                {u"fizossz"_s, paid}};
    }

    static Row foreign(const QString& name, const QString& number, const QString& irany,
                       const QString& currency, QDate due, double gross, double paid, int grossHuf,
                       int paidHuf, int gain)
    {
        using namespace Qt::StringLiterals;
        Row r = domestic(name, number, due, 0, 0);
        r.push_back({u"irany"_s, irany});
        r.push_back({u"penznem"_s, currency});
        r.push_back({u"vegossz"_s, *tbl::Decimal::parse(QString::number(gross, 'f', 2))});
        r.push_back({u"fizossz"_s, *tbl::Decimal::parse(QString::number(paid, 'f', 2))});
        r.push_back({u"vegoft"_s, grossHuf});
        r.push_back({u"fizft"_s, paidHuf});
        r.push_back({u"arfnyer"_s, gain});
        return r;
    }

    /// A derivative deal: maturity, contract and fair value, the effects on the result and
    /// the cash flow, and the same expected.
    static Row deal(const QString& nev, QDate lejar, int szertek, int vertek, int ehat = 0,
                    int cfhat = 0, int eehat = 0, int ecfhat = 0)
    {
        using namespace Qt::StringLiterals;
        return {{u"nev"_s, nev},       {u"lejar"_s, lejar},  {u"szertek"_s, szertek},
                {u"vertek"_s, vertek}, {u"ehat"_s, ehat},    {u"cfhat"_s, cfhat},
                {u"eehat"_s, eehat},   {u"ecfhat"_s, ecfhat}};
    }

    /// A deal closed in the year with its effects on the result and the cash flow.
    static Row closed(const QString& nev, int ehat, int cfhat)
    {
        using namespace Qt::StringLiterals;
        return {{u"nev"_s, nev}, {u"ehat"_s, ehat}, {u"cfhat"_s, cfhat}};
    }

    // The balance sheet.

    /// Sets the current-year amounts of balance-sheet rows (version A, as the client is made)
    /// by their stable key; every other row is 0.
    void balance(const std::map<QString, int>& amounts)
    {
        using namespace Qt::StringLiterals;
        tbl::DataSession s;
        tbl::WorkArea& merlega = s.use(m_db, u"merlega"_s);
        merlega.replaceAll(u"targyev"_s, [&](const tbl::WorkArea& a) {
            const auto it = amounts.find(a.text(u"kod"_s).trimmed());
            return tbl::Value(it == amounts.end() ? tbl::Decimal() : tbl::Decimal(it->second));
        });
    }

    /// The current-year amount of the balance sheet's tied-up reserve line.
    void tiedUpReserve(int amount)
    {
        using namespace Qt::StringLiterals;
        tbl::DataSession s;
        tbl::WorkArea& merleg = s.use(m_db, u"merlega"_s);
        for (merleg.goTop(); !merleg.eof(); merleg.skip())
            if (merleg.text(u"kod"_s).trimmed() == u"59"_s)
                merleg.replace(u"targyev"_s, tbl::Decimal(amount));
    }

    // Every part of each chapter answered (their golden texts: 31_teljes, 32_teljes,
    // 33_teljes, 34_minden, 35_ugyletek).

    /// Chapter 31: every schedule filled, every switch asking for its section.
    void answerChapter31()
    {
        using namespace Qt::StringLiterals;
        fill(u"merlk"_s, {{u"lin"_s, 2},
                          {u"deg"_s, 1},
                          {u"telj"_s, 1},
                          {u"tervfel"_s, 2},
                          {u"egyeb"_s, 2},
                          {u"imosz"_s, 2},
                          {u"teosz"_s, 1},
                          {u"kornyv"_s, 2},
                          {u"vesz1"_s, 2},
                          {u"vesz2"_s, 1},
                          {u"vesz3"_s, 3},
                          {u"vesz4"_s, 2},
                          {u"eh"_s, 2},
                          {u"hatraeszk"_s, 2},
                          {u"tervfok"_s, u"A gép megsemmisült.\r\n"_s},
                          {u"ehelv"_s, u"A gépsort piaci értéken mutatjuk ki.\r\n\r\n"_s}});
        // Entered out of order: the schedule prints by letter and running number.
        fill(u"befmozg"_s,
             Rows{movement(u"T002"_s, u"Gépek, berendezések"_s, 5000, 1200, 300, 0),
                  movement(u"I001"_s, u"Vagyoni értékű jogok"_s, 800, 150, 0, -50),
                  movement(u"I002"_s, u"Szellemi termékek"_s, 0, 0, 0, 0),
                  movement(u"T001"_s, u"Ingatlanok és kapcsolódó vagyoni jogok"_s, 12000, 0, 0, 50),
                  movement(u"B001"_s, u"Tartós részesedés"_s, 2000, 0, 500, 0),
                  movement(u"B002"_s, u"Csak átsorolás"_s, 0, 0, 0, 40),
                  movement(u"V001"_s, u"Szűrőberendezés"_s, 0, 0, 0, 0),
                  movement(u"O001"_s, u"Részesedés értékvesztése"_s, 100, 20, 0, 10),
                  movement(u"Q001"_s, u"Nem nyomtatandó"_s, 1, 1, 1, 1)});
        fill(u"befmozgl"_s, Rows{movement(u"L001"_s, u"Vagyoni értékű jogok"_s, 300, 80, 0, 0)});
        fill(u"befmozlt"_s, Rows{movement(u"M001"_s, u"Ingatlanok"_s, 2400, 240, 0, 0),
                                 movement(u"M002"_s, u"Gépek"_s, 1500, 450, 100, 0)});
        fill(u"tervft"_s, Rows{movement(u"G001"_s, u"Gépek"_s, 0, 200, 0, 0)});
        fill(u"egyt"_s, Rows{movement(u"Z001"_s, u"Járművek"_s, 10, 5, 0, 0)});
        fill(u"ertekp"_s, Rows{{{u"tkod"_s, u"11101"_s},
                                {u"nev"_s, u"Állampapír"_s},
                                {u"raf"_s, 1500},
                                {u"bev"_s, 1234567}},
                               {{u"tkod"_s, u"11102"_s}, {u"nev"_s, u" "_s}, {u"raf"_s, 99}},
                               {{u"tkod"_s, u"11103"_s}, {u"nev"_s, u"Üres"_s}}});
        fill(u"imo"_s, Rows{{{u"eszkoz"_s, u"Vagyoni értékű jogok"_s},
                             {u"bnyit"_s, 500},
                             {u"bnov"_s, 70},
                             {u"bcsok"_s, 0},
                             {u"bat"_s, -50},
                             {u"bzar"_s, 520}}});
        fill(u"teo"_s, Rows{{{u"eszkoz"_s, u"Nem nyomtatandó"_s}, {u"bnyit"_s, 1}}});
        fill(u"erth"_s, Rows{});
        fill(u"heszkoz"_s, Rows{{{u"tkod"_s, u"15002"_s},
                                 {u"nev"_s, u"Hátrasorolt kölcsön"_s},
                                 {u"osszeg"_s, 2500}},
                                {{u"tkod"_s, u"15001"_s},
                                 {u"nev"_s, u"Hátrasorolt kötvény"_s},
                                 {u"osszeg"_s, 1000000}}});
    }

    /// Chapter 32: every branch with its tables.
    void answerChapter32()
    {
        using namespace Qt::StringLiterals;
        fill(u"bemutat"_s,
             {{u"mform"_s, 2}, {u"uzceg"_s, 4}, {u"uzcege"_s, u"Tíz év alatt.\r\n"_s}});
        fill(u"merlk"_s, {{u"tertcsok"_s, 2},
                          {u"tertcsoksz"_s, u"Az üzemidőt meghosszabbítottuk."_s},
                          {u"tertmar"_s, 2},
                          {u"ucertek"_s, 3},
                          {u"ucev"_s, 8},
                          {u"ucok"_s, u"  "_s},
                          {u"edb"_s, 100},
                          {u"eertek"_s, 10000},
                          {u"bdb"_s, 0},
                          {u"bertek"_s, 0},
                          {u"tbdb"_s, 20},
                          {u"tbertek"_s, 2000},
                          {u"vdb"_s, 5},
                          {u"vertek"_s, 500},
                          {u"v4ertek"_s, 70},
                          {u"sreszv"_s, 2},
                          {u"sreszvm"_s, u"A társaság 10 saját részvényt vásárolt."_s},
                          {u"celtart"_s, 2},
                          {u"celert"_s, 1234567},
                          {u"celertok"_s, u"A garanciális javításokra képeztünk céltartalékot."_s},
                          {u"kornycel"_s, 2},
                          {u"ckapcs"_s, 2},
                          {u"vhull"_s, 2},
                          {u"vhart"_s, u"Az olajos hulladékot elkülönítve tároljuk."_s},
                          {u"vhsz"_s, 2},
                          {u"kkar"_s, 2},
                          {u"kkarossz"_s, 1234567},
                          {u"kkarleir"_s, u"A talajszennyezés kármentesítése várható."_s}});
        fill(u"ertcsval"_s, Rows{{{u"nev"_s, u"Gyártósor"_s},
                                  {u"ered"_s, 1000},
                                  {u"megv"_s, 800},
                                  {u"elter"_s, 200}},
                                 {{u"nev"_s, u"Raktárépület a telephelyen, felújítás után"_s},
                                  {u"ered"_s, 500},
                                  {u"megv"_s, 650},
                                  {u"elter"_s, -150}}});
        fill(u"ertcsva2"_s, Rows{});
        // Entered out of order: provisions print by their key.
        fill(u"celtart"_s,
             Rows{provision(
                      u"32072"_s,
                      u"Jövőbeni kötelezettségekre a garanciális javítások várható költségeire"_s,
                      300, 100),
                  provision(u"32071"_s, u"Garanciális kötelezettségekre"_s, 1000, 0),
                  // split into three lines: nothing of it is lost
                  provision(
                      u"32073"_s,
                      u"Per: szerződésszegés-kötbér-kártérítés-perköltség-díj miatt, vevőkkel"_s, 5,
                      0)});
        fill(u"kornygar"_s, Rows{{{u"tkod"_s, u"32091"_s},
                                  {u"nev"_s, u"Rekultiváció"_s},
                                  {u"ek"_s, 1500},
                                  {u"ee"_s, 0},
                                  {u"tk"_s, 2500},
                                  {u"te"_s, 1200}}});
        fill(u"kapcscg"_s,
             Rows{provision(u"32101"_s,
                            u"Anyavállalattal szemben vállalt garancia hitel fedezetére"_s, 800,
                            200)});
        fill(u"kapcscel"_s, Rows{});
        fill(u"veszhull"_s, Rows{{{u"voszt"_s, u"Fáradt olaj"_s},
                                  {u"nym"_s, 120},
                                  {u"nm"_s, 300},
                                  {u"csm"_s, 350},
                                  {u"zm"_s, 70},
                                  {u"nye"_s, 12},
                                  {u"ne"_s, 30},
                                  {u"cse"_s, 35},
                                  {u"ze"_s, 7}},
                                 {{u"voszt"_s, u"Akkumulátor"_s}, {u"nm"_s, 40}, {u"ne"_s, 8}}});
        fill(u"vhszall"_s, Rows{{{u"sznev"_s, u"Hulladék Kft."_s},
                                 {u"szcim"_s, u"1111 Budapest, Fő utca 1."_s},
                                 {u"ido"_s, u"2023. március 10., június 5."_s},
                                 {u"anyag"_s, u"fáradt olaj"_s}}});
    }

    /// Chapter 33: the liabilities of the balance sheet and every branch with its tables.
    /// Sets the whole balance sheet (see balance()).
    void answerChapter33()
    {
        using namespace Qt::StringLiterals;
        balance({{u"34"_s, 5000}, {u"67"_s, 1000}, {u"71"_s, 20000}, {u"80"_s, 3000}});
        fill(u"bemutat"_s, {{u"kulfth"_s, 2}});
        fill(u"merlk"_s,
             {{u"egyebk"_s, 2},    {u"kh"_s, 3},         {u"kolcs"_s, 1500},   {u"hit"_s, 2500000},
              {u"kotvissza"_s, 2}, {u"kul"_s, 120},      {u"visszaf"_s, 1234}, {u"vkimutat"_s, 3},
              {u"futido"_s, 2},    {u"futossz"_s, 8000}, {u"reszlet"_s, 2},    {u"zkot"_s, 2},
              {u"ekot"_s, 1},      {u"hatra"_s, 2},      {u"penz"_s, 2},       {u"kivul"_s, 2},
              {u"kapcs1"_s, 2},    {u"k11"_s, 700},      {u"kapcs2"_s, 2},     {u"k21"_s, 100},
              {u"k22"_s, 200},     {u"k23"_s, 1000000},  {u"k24"_s, 0},        {u"egykov"_s, 2},
              {u"kov"_s, 2}});
        // Entered out of order: these lists print by their key.
        fill(u"kotel"_s,
             Rows{{{u"tkod"_s, u"33012"_s}, {u"kotnev"_s, u"Óvadék"_s}, {u"kotossz"_s, 300}},
                  {{u"tkod"_s, u"33011"_s},
                   {u"kotnev"_s, u"Munkavállalókkal szembeni kötelezettség"_s},
                   {u"kotossz"_s, 1200}}});
        fill(u"kolcsr"_s, Rows{named(u"Tagi kölcsön törlesztőrésze"_s, 1500)});
        fill(u"hitr"_s,
             Rows{named(u"Beruházási hitel"_s, 2000000), named(u"Forgóeszközhitel"_s, 500000)});
        fill(u"futkot"_s, Rows{named(u"Beruházási hitel"_s, 8000)});
        fill(u"zalogkot"_s, Rows{{{u"nev"_s, u"Beruházási hitel a gyártócsarnok építésére"_s},
                                  {u"fajta"_s, u"jelzálog a telephelyen"_s},
                                  {u"osszeg"_s, 2000000}}});
        fill(u"kotel2"_s, Rows{{{u"tkod"_s, u"33061"_s},
                                {u"kotnev"_s, u"Kapcsolt vállalkozással szemben"_s},
                                {u"kotossz"_s, 1000}}});
        fill(u"penzkot"_s, Rows{});
        fill(u"mkivul"_s, Rows{named(u"Bérelt eszközök"_s, 450)});
        fill(u"egykov"_s, Rows{keyed(u"33112"_s, u"Adott előlegek"_s, 40),
                               keyed(u"33111"_s, u"Munkavállalókkal szembeni követelés"_s, 60)});
        fill(u"kovet"_s, Rows{{{u"tkod"_s, u"33121"_s},
                               {u"nev"_s, u"Vevők"_s},
                               {u"ossz1"_s, 5500},
                               {u"ossz2"_s, 300},
                               {u"ossz3"_s, 250},
                               {u"ossz4"_s, 50},
                               {u"ossz5"_s, 500}}});
        fill(u"telhely"_s, Rows{{{u"nev"_s, u"Bécsi fióktelep a Mariahilfer Strasse mentén"_s},
                                 {u"eszk"_s, u" 1.200 "_s},
                                 {u"kov"_s, u"300"_s},
                                 {u"kot"_s, u"150"_s},
                                 {u"eredm"_s, u"-20"_s},
                                 {u"ado"_s, u"nincs"_s}}});
    }

    /// Chapter 34 without its receivable and payable lists: every answer that prints
    /// something, and rows in all but three of the lists (the holders by subsidiaries and
    /// jointly managed companies and the active accruals of costs stay empty, so they are
    /// left out). Sets the tied-up reserve line of the balance sheet.
    void answerChapter34()
    {
        using namespace Qt::StringLiterals;
        fill(u"merlk"_s, {{u"jt"_s, 2},
                          {u"st"_s, 2},
                          {u"lekott"_s, 2},
                          {u"adomod"_s, 2},
                          {u"elhat"_s, 2},
                          {u"elhat2"_s, 2},
                          {u"halbev"_s, u"A támogatást tíz év alatt számoljuk el.\r\n"_s},
                          {u"ebsz"_s, u"Egyéb kiegészítés."_s}});
        tiedUpReserve(5000);
        fill(u"anyajt"_s, Rows{item(u"Anyavállalat Zrt. törzsbetét"_s, 3000, 0, 0, 3000)});
        fill(u"leanyjt"_s, Rows{});
        fill(u"kozosjt"_s, Rows{});
        fill(u"tarsuljt"_s,
             Rows{item(u"Társult A"_s, 500, 100, 0, 600), item(u"Társult B"_s, 200, 0, 50, 150)});
        fill(u"sajatt"_s, Rows{{{u"nev"_s, u"Tőketartalék"_s},
                                {u"no"_s, 1000},
                                {u"csok"_s, 200},
                                {u"ok"_s, u"Apportértékelésikülönbözetmiat"_s}}});
        fill(u"lekot"_s, Rows{keyed(u"00001"_s, u"Fejlesztési tartalék"_s, 5000)});
        // Entered out of key order: the list follows the keys.
        fill(u"adocsok"_s, Rows{keyed(u"00002"_s, u"Céltartalék felhasználása"_s, -500),
                                keyed(u"00001"_s, u"Értékvesztés visszaírása"_s, 1234567)});
        fill(u"adonov"_s, Rows{keyed(u"00001"_s, u"Terven felüli értékcsökkenés"_s, 800)});
        fill(u"atmenet"_s, Rows{{{u"tkod"_s, u"00001"_s},
                                 {u"nev"_s, u"Céltartalék"_s},
                                 {u"osszeg"_s, 300},
                                 {u"hatas"_s, u"Későbbi években csökkenti az adóalapot"_s}}});
        fill(u"ebea"_s, Rows{item(u"Kamatbevétel"_s, 0, 120, 0, 120)});
        for (const char* t : {"eraf", "ekoa", "ekop", "ebep"})
            fill(QString::fromLatin1(t), Rows{});
        fill(u"ebev"_s, Rows{item(u"Támogatás"_s, 1000, 0, 100, 900),
                             item(u"Pályázati támogatás"_s, 500, 0, 50, 450)});
    }

    /// Two partners, one with a name longer than the list's column, an invoice number
    /// longer than eight characters and a part-paid invoice.
    void domesticInvoices(const QString& table) { fill(table, domesticInvoiceRows()); }
    static Rows domesticInvoiceRows()
    {
        using namespace Qt::StringLiterals;
        return Rows{
            domestic(u"Zeta Bt."_s, u"Z-2023/0042"_s, QDate(2024, 1, 15), 120000, 20000),
            domestic(u"Alfa Kereskedelmi és Szolg Kft"_s, u"A-17"_s, QDate(2023, 11, 30), 50000, 0),
            domestic(u"Zeta Bt."_s, u"Z-2023/0007"_s, QDate(2023, 6, 30), 30000, 30000),
        };
    }

    /// Every kind of direction: before 2004, two EU codes, outside the EU, domestic and an
    /// unknown code; two currencies.
    void foreignInvoices(const QString& table) { fill(table, foreignInvoiceRows()); }
    static Rows foreignInvoiceRows()
    {
        using namespace Qt::StringLiterals;
        return Rows{
            foreign(u"Gamma GmbH"_s, u"G-1"_s, u"E"_s, u"EUR"_s, QDate(2024, 1, 10), 1000.5, 0,
                    400000, 0, 0),
            foreign(u"Delta Ltd"_s, u"D-1"_s, u"I"_s, u"USD"_s, QDate(2023, 12, 1), 2000, 500,
                    700000, 180000, 5000),
            foreign(u"Epsilon SA"_s, u"EP-1"_s, u"S"_s, u"EUR"_s, QDate(2023, 10, 1), 300, 300,
                    115000, 118000, 3000),
            foreign(u"Régi Partner"_s, u"R-1"_s, u""_s, u"EUR"_s, QDate(2003, 12, 31), 50, 0, 12000,
                    0, 0),
            foreign(u"Hazai Devizás Kft."_s, u"H-1"_s, u"X"_s, u"EUR"_s, QDate(2023, 12, 31), 100,
                    40, 39000, 15600, -200),
            foreign(u"Omega Inc"_s, u"O-1"_s, u"Z"_s, u"USD"_s, QDate(2023, 7, 1), 10, 0, 3500, 0,
                    0),
            foreign(u"Gamma GmbH"_s, u"G-2"_s, u"E"_s, u"USD"_s, QDate(2022, 12, 30), 25, 0, 9000,
                    0, 0),
        };
    }

    /// Chapter 34's receivable and payable lists: the invoices of domesticInvoices() and
    /// foreignInvoices() for both the customers and the suppliers, both lists in form
    /// `option` (1-6) with the foreign-currency invoices of one side grouped by direction
    /// (the customers' when `customersGrouped`), the other side's not.
    void listedInvoices(int option, bool customersGrouped)
    {
        using namespace Qt::StringLiterals;
        domesticInvoices(u"vevbel"_s);
        domesticInvoices(u"szallbel"_s);
        foreignInvoices(u"vevkul"_s);
        foreignInvoices(u"szallkul"_s);
        fill(u"merlk"_s, {{u"vevokod"_s, 2},
                          {u"vcs"_s, 2},
                          {u"vsor"_s, option},
                          {u"vir"_s, customersGrouped ? 1 : 2},
                          {u"szallkod"_s, 2},
                          {u"szcs"_s, 2},
                          {u"szsor"_s, option},
                          {u"szir"_s, customersGrouped ? 2 : 1},
                          {u"vevok"_s, u"A vevők egyenlegét egyeztettük.\r\n\r\n"_s},
                          {u"szall"_s, u""_s}});
        fill(u"merlk"_s, listingCutOffs(option, customersGrouped));
    }
    /// The cut-off options of the unpaid-invoice screens that go with list form `option`.
    static Row listingCutOffs(int option, bool customersGrouped)
    {
        using namespace Qt::StringLiterals;
        return Row{{u"voet"_s, option % 2 ? 1 : 2},        {u"vot"_s, option <= 3 ? 1 : 2},
                   {u"szoet"_s, option % 2 ? 2 : 1},       {u"szot"_s, option <= 3 ? 2 : 1},
                   {u"kvoet"_s, customersGrouped ? 1 : 2}, {u"kszoet"_s, customersGrouped ? 2 : 1}};
    }

    /// Every balance-sheet chapter answered in every part, the invoice lists in their first
    /// form with the customers' foreign-currency invoices grouped by direction, the
    /// suppliers' not.
    void answerBalanceChapters()
    {
        answerChapter31();
        answerChapter32();
        answerChapter33();
        answerChapter34();
        answerChapter35();
        listedInvoices(1, true);
    }

    /// Chapter 35: two deal families (the settlement family with value and effect rows in
    /// both tables, a name of 80 characters broken over lines, a row with only a fair value,
    /// a row with only a maturity that is listed nowhere, an empty maturity; the delivery
    /// family whose contingent table has only effect rows; a family switched on with effect
    /// amounts only, which writes nothing), the book-value sentence and its memo, the
    /// forward and swap deals closed in the year and the fair-valuation opening.
    void answerChapter35()
    {
        using namespace Qt::StringLiterals;
        const QString longName =
            u"Kamatcsere-ügylet a Példa Bank Zrt.-vel a beruházási hitel kamatkockázatának fed"_s;
        EXPECT_EQ(longName.size(), 80);
        fill(u"bemutat"_s, {{u"merlegki"_s, 2}});
        fill(u"merlk"_s, {{u"elszv"_s, 2},
                          {u"leszallv"_s, 2},
                          {u"fedezetv"_s, 2},
                          {u"nkul"_s, 2},
                          {u"nkulsz"_s, u"A különbözet átmeneti.\r\n\r\n"_s},
                          {u"hugyv"_s, 2},
                          {u"opcugyv"_s, 1},
                          {u"swapv"_s, 2},
                          {u"valos"_s, 2}});
        fill(u"elszf"_s, Rows{deal(longName, QDate(2025, 3, 31), 50000, -1200, -300, -250),
                              deal(u"Csak lejárat"_s, QDate(2024, 1, 1), 0, 0),
                              deal(u"Valós érték csak"_s, QDate(), 0, 700)});
        fill(u"elszb"_s,
             Rows{deal(u"Devizás határidős eladás"_s, QDate(), 12000, 11800, 200, 0, 50, 40)});
        fill(u"leszallf"_s, Rows{deal(u"Áruszállítási opció"_s, QDate(), 0, 0, 100)});
        fill(u"leszallb"_s,
             Rows{deal(u"Nyersanyag-beszerzési szerződés"_s, QDate(2024, 6, 30), 9000, 9100)});
        fill(u"fedezetf"_s, Rows{deal(u"Csak hatás"_s, QDate(), 0, 0, 5, 5)});
        fill(u"fedezetb"_s, Rows{});
        fill(u"hugy"_s, Rows{closed(u"Határidős devizaügylet"_s, 1500000, -20000),
                             closed(u"Üres"_s, 0, 0), closed(u"Árutőzsdei ügylet"_s, 0, 300)});
        fill(u"opcugy"_s, Rows{closed(u"Nem nyomtatandó"_s, 1, 1)});
        fill(u"swap"_s, Rows{closed(u"Kamatswap"_s, 10, 20)});
    }
};
