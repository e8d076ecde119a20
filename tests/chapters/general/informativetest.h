#pragma once

// The ground of the informative chapter's tests: the client's organs, the advances to its
// officers, and the answers that fill every part of chapter 21 (shared by the chapter's own
// tests and the widest-amount print and RTF run).

#include "chapterfixture.h"

/// On the chapter fixture `Base` (ChapterTest or one built on it).
template <class Base> class InformativeChapterTestOn : public Base
{
protected:
    using Rows = std::vector<tbl::Fields>;
    using Row = tbl::Fields;

    /// The client's organs in its register row.
    void organs(bool ig, bool ugyv, bool fb)
    {
        using namespace Qt::StringLiterals;
        this->fill(u"ceg"_s, {{u"ig"_s, ig}, {u"ugyv"_s, ugyv}, {u"fb"_s, fb}});
    }

    /// The twelve advance, loan and interest amounts, `szam1` first.
    void advances(const std::vector<qint64>& amounts)
    {
        using namespace Qt::StringLiterals;
        Row row;
        for (size_t i = 0; i < amounts.size(); ++i)
            row.push_back({u"szam%1"_s.arg(i + 1), tbl::Decimal(amounts[i])});
        this->fill(u"elkolcs"_s, row);
    }

    /// Chapter 21 in every part (golden 21_teljes): a board with a supervisory board in the
    /// annual report, rows in every holdings list, a name and a seat longer than their
    /// columns, a nameless row, the influence lists, the related-party transactions, the pay
    /// and pensions of the organs and the advances.
    void answerChapter21()
    {
        using namespace Qt::StringLiterals;
        this->organs(true, false, true);
        this->fill(u"bemutat"_s, {{u"kmod"_s, 1}});
        this->fill(
            u"tajek"_s,
            {{u"leany"_s, 2},
             {u"kozos"_s, 2},
             {u"tarsult"_s, 2},
             {u"egyeb"_s, 2},
             {u"tobb1"_s, 2},
             {u"kozb1"_s, 1},
             {u"tobb2"_s, 2},
             {u"kozb2"_s, 2},
             {u"kugylet"_s, 1},
             {u"mkugylet"_s,
              u"Az ügyletek a társaság pénzügyi helyzetét lényegesen nem befolyásolták.\r\n\r\n  "_s},
             {u"jaran"_s, 2},
             {u"igjar"_s, 12000},
             {u"ugyvjar"_s, 2400},
             {u"nyugdij"_s, 2},
             {u"igny"_s, 3000},
             {u"ugyvny"_s, 0},
             {u"elkolcs"_s, 2},
             {u"elkolcsm"_s, u"Nem nyomtatandó leírás."_s},
             {u"elkgar"_s, u"A kölcsönök fedezete a tag ingatlanára bejegyzett jelzálogjog."_s},
             {u"sajtev"_s, u"A társaság sajátos tevékenységet nem végez."_s},
             {u"rendel"_s, u"A rendelésállomány az év végén 45 millió Ft volt.\r\n"_s}});
        this->fill(u"leanyv"_s, Rows{{{u"nev"_s, u"Alfa Termelő Kft."_s},
                                      {u"szek"_s, u"1111 Budapest, Fő utca 1."_s},
                                      {u"stoke"_s, 125000},
                                      {u"jtoke"_s, 3000},
                                      {u"tartalek"_s, -2500},
                                      {u"reszar"_s, tbl::Decimal(100)},
                                      {u"merlege"_s, 14320}}});
        this->fill(u"kozosv"_s,
                   Rows{{{u"nev"_s, u"Béta Ingatlanhasznosító Korlátolt Felelősségű Társaság"_s},
                         {u"szek"_s, u"9021 Győr, Baross Gábor út 18-20. II. emelet"_s},
                         {u"stoke"_s, 40000},
                         {u"jtoke"_s, 20000},
                         {u"tartalek"_s, 0},
                         {u"reszar"_s, tbl::Decimal(50)},
                         {u"merlege"_s, -1250}},
                        {{u"nev"_s, u"Gamma Zrt."_s},
                         {u"szek"_s, u"Debrecen"_s},
                         {u"stoke"_s, 999999999},
                         {u"jtoke"_s, -99999999},
                         {u"tartalek"_s, 123},
                         {u"reszar"_s, tbl::Decimal::fromRaw(333300)},
                         {u"merlege"_s, 0}}});
        this->fill(u"tarsultv"_s, Rows{});
        // The nameless row is no entry: the rows after it are numbered on without a gap.
        this->fill(u"egyebv"_s, Rows{{{u"nev"_s, u"Delta Bt."_s}, {u"szek"_s, u"Szeged"_s}},
                                     {{u"nev"_s, u"  "_s}, {u"szek"_s, u"Sehol"_s}},
                                     {{u"nev"_s, u"Epszilon Kft."_s}, {u"szek"_s, u"Pécs"_s}}});
        this->fill(u"tobbef1"_s, Rows{{{u"nev"_s, u"Kovács János"_s},
                                       {u"hol"_s, u"2000 Szentendre, Fő tér 2."_s},
                                       {u"szavaz"_s, tbl::Decimal::fromRaw(755000)}}});
        this->fill(u"kozbef1"_s, Rows{{{u"nev"_s, u"Nem nyomtatandó tag"_s},
                                       {u"hol"_s, u"Vác"_s},
                                       {u"szavaz"_s, tbl::Decimal(80)}}});
        this->fill(u"tobbef2"_s, Rows{{{u"nev"_s, u"Alfa Termelő Kft."_s},
                                       {u"hol"_s, u"1111 Budapest, Fő utca 1."_s},
                                       {u"jtoke"_s, 3000},
                                       {u"szavaz"_s, tbl::Decimal(100)}},
                                      {{u"nev"_s, u"Zéta Kereskedelmi és Szolgáltató Kft."_s},
                                       {u"hol"_s, u"Kecskemét"_s},
                                       {u"jtoke"_s, 500000},
                                       {u"szavaz"_s, tbl::Decimal(51)}}});
        this->fill(u"kozbef2"_s, Rows{{{u"nev"_s, u"Éta Kft."_s},
                                       {u"hol"_s, u"Eger"_s},
                                       {u"jtoke"_s, 3000},
                                       {u"szavaz"_s, tbl::Decimal(75)}}});
        this->fill(u"kapcsugy"_s, Rows{{{u"nev"_s, u"Alfa Termelő Kft."_s},
                                        {u"jelleg"_s, u"leányvállalat"_s},
                                        {u"ertek"_s, 12500000},
                                        {u"inf"_s, u"Ingatlan bérbeadása piaci ár alatt"_s},
                                        {u"hatas"_s, u"A bevétel 2 millió Ft-tal kevesebb"_s}},
                                       {{u"nev"_s, u"Kovács János"_s},
                                        {u"jelleg"_s, u"többségi tag"_s},
                                        {u"ertek"_s, 9999999999LL},
                                        {u"inf"_s, u" "_s},
                                        {u"hatas"_s, u""_s}}});
        this->advances({500, 200, 1500, 1500, 90, 45, 0, 0, 99999999, 12345, 7, 1234567});
    }
};
