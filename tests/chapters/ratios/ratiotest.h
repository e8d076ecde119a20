#pragma once

// The ground of the ratio chapter tests: the chapter fixture with the ratio record filled as
// the ratio screens leave it (every value and sentence of both screens, the options chosen by
// each test), the statement versions of the register row, and the chapter's printed lines
// read back after a rebuild.

#include "chapterfixture.h"
#include "goldentext.h"

#include <vector>

class RatioChapterTest : public ChapterTest
{
protected:
    /// Rebuilds the chapter as its screen does on closing and returns what it prints.
    QStringList chapter(const printing::ChapterProgram& program)
    {
        regenerate(program);
        return printedLines(m_db, program.nykod);
    }

    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }

    static tbl::Decimal dec(const char* value)
    {
        return *tbl::Decimal::parse(QString::fromLatin1(value));
    }

    /// The balance-sheet and income-statement versions of the client's register row.
    void versions(const char* mmod16, const char* emod16)
    {
        fill(QStringLiteral("ceg"),
             {{QStringLiteral("mmod16"), mmod16}, {QStringLiteral("emod16"), emod16}});
    }

    /// Writes fields of the ratio record.
    void ratios(const Row& fields) { fill(QStringLiteral("mutatok"), fields); }

    /// Sets every option of `names` to `option`.
    void options(const std::vector<const char*>& names, int option)
    {
        Row row;
        for (const char* n : names)
            row.push_back({QString::fromLatin1(n), option});
        ratios(row);
    }

    /// The options of chapter 51's blocks, in print order.
    static std::vector<const char*> blocks51()
    {
        return {"vh",  "st",  "e1", "sf",  "elad", "fed",   "stk", "tfm", "lr",
                "lgy", "klr", "tl", "itm", "vev",  "szall", "vf",  "avk", "nt"};
    }
    /// The options of chapter 52's blocks, in print order.
    static std::vector<const char*> blocks52()
    {
        return {"eszk", "keszl", "toke", "ny",  "ot",  "stj",  "aj",    "cf",
                "bj",   "fh",    "ir",   "roe", "roa", "ebit", "ebitda"};
    }

    /// The values and sentences of the first ratio screen (the sentences with the trailing
    /// line ends an editor leaves, which the text drops).
    void values51()
    {
        using namespace Qt::StringLiterals;
        ratios({{u"tartare"_s, 40},
                {u"tartart"_s, 45},
                {u"forgare"_s, 50},
                {u"forgart"_s, 50},
                {u"vhszov"_s, u"Az előző évhez képest változatlan forgóeszköz arány mellett a "
                              u"befektetett eszközök aránya növekedett.\r\n\r\n  "_s},
                {u"stare"_s, dec("35.5")},
                {u"start"_s, dec("38.25")},
                {u"elad1t"_s, dec("52.1")},
                {u"elad1e"_s, 55},
                {u"eladnt"_s, dec("1.35")},
                {u"eladne"_s, dec("-0.4")},
                {u"ftert"_s, 12345},
                {u"feert"_s, -2500},
                {u"sfart"_s, dec("24.6")},
                {u"sfare"_s, dec("-3.1")},
                {u"eladart"_s, dec("12.4")},
                {u"eladare"_s, dec("12.35")},
                {u"befedt"_s, 150},
                {u"sfedt"_s, dec("95.5")},
                {u"befede"_s, dec("140.25")},
                {u"sfede"_s, 90},
                {u"stt"_s, 310},
                {u"ste"_s, dec("295.45")},
                {u"tokeft"_s, dec("136.2")},
                {u"tokefe"_s, dec("150.75")},
                {u"lrt"_s, dec("1.85")},
                {u"lre"_s, dec("1.6")},
                {u"lgyt"_s, dec("1.65")},
                {u"lgye"_s, dec("1.4")},
                {u"lgy1szov"_s, u"A fizetőképesség jó, az előző évihez képest javult."_s},
                {u"klrt"_s, dec("0.45")},
                {u"klre"_s, dec("0.3")},
                {u"tlt"_s, dec("1.3")},
                {u"tle"_s, dec("1.1")},
                {u"tlszov"_s,
                 u"A fenti mutatók alapján elmondható, hogy társaságunk likviditása jó.\r\n"_s},
                {u"itmt"_s, dec("45.6")},
                {u"vevfiz"_s, dec("38.5")},
                {u"szallfiz"_s, dec("42.25")},
                {u"vft"_s, dec("0.85")},
                {u"vfe"_s, dec("0.9")},
                {u"vevszov"_s,
                 u"A vevő állományt a szállítók finanszírozzák, ami fizetési gondot jelez."_s},
                {u"avkt"_s, dec("0.32")},
                {u"avke"_s, dec("0.28")},
                {u"ntt"_s, 54321},
                {u"ntar"_s, dec("108.5")},
                {u"amt"_s, 76543},
                {u"amar"_s, dec("95.2")}});
    }

    /// The values and sentences of the second ratio screen and the user's evaluation.
    void values52()
    {
        using namespace Qt::StringLiterals;
        ratios({{u"eszkt"_s, dec("1.42")},
                {u"keszlt"_s, dec("36.5")},
                {u"toket"_s, dec("2.75")},
                {u"nyt"_s, 12},
                {u"nyar"_s, 10},
                {u"ott"_s, dec("8.4")},
                {u"otszov"_s, u"Az összes tőke jövedelmezősége 8,40% volt."_s},
                {u"stjt"_s, dec("11.25")},
                {u"stjszov"_s, u"A saját tőke jövedelmezősége 11,25% volt.\r\n"_s},
                {u"ajt"_s, 45},
                {u"ajszov"_s, u"Az alaptőke jövedelmezősége 45,00% volt."_s},
                {u"cf2t"_s, 23456},
                {u"cf2e"_s, 19870},
                {u"cf3t"_s, dec("9.15")},
                {u"cf3e"_s, dec("8.2")},
                {u"cf4t"_s, dec("15.6")},
                {u"cf4e"_s, dec("-2.35")},
                {u"bjt"_s, dec("3.5")},
                {u"bjszov"_s, u"A befektetések jövedelmezősége 3,50% volt."_s},
                {u"fht"_s, dec("34.8")},
                {u"fhe"_s, dec("31.25")},
                {u"irt"_s, dec("6.4")},
                {u"ire"_s, dec("7.1")},
                {u"roet"_s, dec("9.8")},
                {u"roee"_s, dec("-4.25")},
                {u"roat"_s, dec("5.15")},
                {u"roae"_s, dec("3.9")},
                {u"ebitt"_s, 18500},
                {u"ebite"_s, -1200},
                {u"ebitdat"_s, 26700},
                {u"ebitdae"_s, 6300},
                {u"erteksz"_s, u"A társaság vagyoni, pénzügyi és jövedelmi helyzete stabil, a "
                               u"mutatók az előző évihez képest összességében javultak, a "
                               u"likviditás megfelelő.\r\n\r\n"_s}});
    }
};
