/*
 * Composes the default texts, dates and numbers of a new client/year and writes them into open
 * tables. For `bemutat` the values are first gathered as a list, from the year, the client's
 * versions and the standard sentences, and then written to its one row in one go; the shared and
 * the own part can also be written one after the other. The deal-table functions instead append
 * rows read from a resource, and ugytolb2() first clears a table that has no amounts.
 */
#include "database/tolbemut.h"

#include "database/nyomsorol.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using tbl::Error;
using tbl::WorkArea;

namespace {

const char* const kVariantFields[] = {"avalt", "bvalt", "cvalt", "dvalt"};

void requireYear(int year)
{
    // The next year must still have four digits: it names the resolution.
    if (year < 1000 || year > 9998)
        throw Error(Error::Kind::Invalid, u"%1 is no business year"_s.arg(year));
}

/// The one row of a one-record table, appended when it has none.
void onRow(WorkArea& area)
{
    if (area.count() == 0)
        area.appendBlank();
    else
        area.goTop();
}

/// `bemutat` fields filled from variant a of a standard sentence.
struct SentenceField
{
    const char* field;
    const char* code;
    // Index into kVariantFields: 0 reads `avalt`, 1 `bvalt`. Only `rendk2` uses 1; it shares code
    // 0005 with `rendk1`.
    int variant;
};

const SentenceField kSentenceFields[] = {
    {"kolthasz", "0014", 0}, {"kszoveg", "0003", 0},  {"rendk1", "0005", 0},
    {"rendk2", "0005", 1},   {"ertcs", "0015", 0},    {"maradv", "0016", 0},
    {"ertcsok", "0006", 0},  {"tervfel", "0008", 0},  {"ertekel", "0009", 0},
    {"annyilv", "0011", 0},  {"aktpassz", "0012", 0}, {"lenyhiba", "0017", 0},
    {"ismkoz", "0019", 0},   {"jelkul", "0020", 0},
};

} // namespace

BusinessYear businessYear(int year)
{
    requireYear(year);
    // The day is fixed, leap year or not: 2023 gives 2024-02-28.
    return {QDate(year, 1, 1), QDate(year, 12, 31), QDate(year + 1, 2, 28)};
}

int beszamolVariant(const ClientVersions& ceg)
{
    const QString kind = ceg.beszmod.trimmed();
    const QString version = ceg.emod16.trimmed().left(1).toUpper();
    const int byVersion = version == u"O" ? 0 : version == u"F" ? 1 : -1;
    if (byVersion < 0)
        return -1;
    if (kind == u"1")
        return byVersion;
    // Kind 2 takes the upper pair of variants: version F gives 2 + 1 = 3, read from `dvalt`, while
    // kind 1 with F gives 1.
    if (kind == u"2")
        return 2 + byVersion;
    return -1;
}

QString balanceVersionSentence(const QString& mmod16)
{
    return mmod16.trimmed().toUpper() == u"A" ? u"Mérlegét \"A\" változatban készíti."_s
                                              : u"Mérlegét \"B\" változatban készíti."_s;
}

QString beszamolText(const QString& sentence0002, const QString& mmod16)
{
    return sentence0002 + u' ' + balanceVersionSentence(mmod16);
}

QString beszamolText(WorkArea& mszov, const ClientVersions& ceg)
{
    const int variant = beszamolVariant(ceg);
    // standardSentence() throws on a negative variant, so -1 must be caught here.
    const QString sentence = variant < 0 ? QString() : standardSentence(mszov, u"0002"_s, variant);
    return beszamolText(sentence, ceg.mmod16);
}

int kedij2Default(const QString& beszmod)
{
    return beszmod.trimmed() == u"1" ? 2 : 1;
}

QString auditFeeSentence()
{
    return u"A könyvvizsgáló a beszámoló könyvvizsgálatáért könyvvizsgálati díjat számított fel, "
           "amelynek összegéről a társaság a könyvvizsgálói közfelügyeleti hatóságot annak "
           "kérésére tájékoztatja."_s;
}

QString auditFeeOnlyText()
{
    return auditFeeSentence() +
           u" A könyvvizsgáló számára kizárólag a könyvvizsgálatért történt díjfizetés."_s;
}

QString standardSentence(WorkArea& mszov, const QString& code, int variant)
{
    if (variant < 0 || variant > 3)
        throw Error(Error::Kind::Invalid, u"no variant %1 of a standard sentence"_s.arg(variant));
    // The search needs this order. It stays set afterwards, and the search moves the caller's
    // position in `mszov`.
    if (mszov.order() != u"standkod")
        mszov.setOrder(u"standkod"_s);
    if (!mszov.seek(code))
        return {};
    // value(), not text(): a memo keeps its blanks (0005 b is a single one).
    return mszov.value(QString::fromLatin1(kVariantFields[variant])).toString();
}

namespace {

bool followsTheYear(const SentenceField& s)
{
    return sentenceFollowsTheYear(QString::fromLatin1(s.code));
}

void addSentences(tbl::Fields& values, WorkArea& mszov, bool ofTheYear)
{
    // The passes with false and true together cover each entry once; tolbemutOwn() repeats just
    // the second.
    for (const SentenceField& s : kSentenceFields)
        if (followsTheYear(s) == ofTheYear)
            values.emplace_back(QString::fromLatin1(s.field),
                                standardSentence(mszov, QString::fromLatin1(s.code), s.variant));
}

tbl::Fields ownFields(WorkArea& mszov, const ClientVersions& ceg, int year)
{
    const BusinessYear y = businessYear(year);
    return {
        {u"kdat"_s, y.kdat},
        {u"vdat"_s, y.vdat},
        {u"merldat"_s, y.merldat},
        {u"kedij2"_s, kedij2Default(ceg.beszmod)},
        {u"beszamol"_s, beszamolText(mszov, ceg)},
    };
}

/// The fields every client of a year shares: the fee text and the standard sentences.
tbl::Fields sharedFields(WorkArea& mszov)
{
    tbl::Fields values{{u"kedijsz"_s, auditFeeOnlyText()}};
    addSentences(values, mszov, false);
    addSentences(values, mszov, true);
    return values;
}

void write(WorkArea& bemutat, const tbl::Fields& values)
{
    onRow(bemutat);
    bemutat.replace(values);
}

} // namespace

void tolbemut(WorkArea& bemutat, WorkArea& mszov, const ClientVersions& ceg, int year)
{
    // Everything is read and composed before write() touches `bemutat`, so a bad year throws with
    // no row appended. The two lists have no field in common, so their order does not matter.
    tbl::Fields values = ownFields(mszov, ceg, year);
    const tbl::Fields shared = sharedFields(mszov);
    values.insert(values.end(), shared.begin(), shared.end());
    write(bemutat, values);
}

void tolbemutShared(WorkArea& bemutat, WorkArea& mszov)
{
    write(bemutat, sharedFields(mszov));
}

void tolbemutOwn(WorkArea& bemutat, WorkArea& mszov, const ClientVersions& ceg, int year)
{
    tbl::Fields values = ownFields(mszov, ceg, year);
    // Overwrites the sentences that tolbemutShared() took from the `mszov` of a later year; from
    // kMszovSameFrom on they are the same.
    if (year < kMszovSameFrom)
        addSentences(values, mszov, true);
    write(bemutat, values);
}

QString resolutionNumber(int year)
{
    requireYear(year);
    return QString::number(year + 1) + u"/01"_s;
}

void toljegyzk(WorkArea& jegyzk, int year)
{
    // Comes before onRow() so that a year out of range throws without leaving an empty row behind.
    const QString hsz = resolutionNumber(year);
    onRow(jegyzk);
    jegyzk.replace(u"hsz"_s, hsz);
}

QString defaultRowsName(const QString& table)
{
    static const QString b = u"ugytoltb"_s, f = u"ugytoltf"_s, c = u"ugytoltc"_s;
    // The last letter of a table is no guide: `elszf` maps to `ugytoltb`, but `leszallf` to
    // `ugytoltf`.
    static const std::pair<const char*, const QString*> shared[] = {
        {"elszf", &b},    {"elszb", &b},    {"leszallf", &f}, {"leszallb", &b}, {"fedezetf", &f},
        {"fedezetb", &b}, {"nfedezf", &f},  {"nfedezb", &b},  {"tozsdef", &f},  {"tozsdeb", &b},
        {"ktozsdef", &f}, {"ktozsdeb", &b}, {"hugy", &c},     {"opcugy", &c},   {"swap", &c}};
    for (const auto& [name, file] : shared)
        if (table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return *file;
    return table;
}

void ugytoltb(WorkArea& deal, const QString& resource)
{
    // Existing rows stay, so a second call adds the default rows again; the same holds for
    // ugytoltf() and ugytoltc().
    appendRows(deal, resource);
}

void ugytoltf(WorkArea& deal, const QString& resource)
{
    appendRows(deal, resource);
}

void ugytoltc(WorkArea& deal, const QString& resource)
{
    appendRows(deal, resource);
}

bool ugytolb2(WorkArea& deal, const QString& resource)
{
    static const char* const amounts[] = {"szertek", "vertek", "ehat", "cfhat", "eehat", "ecfhat"};
    bool blank = true;
    deal.scan([&](WorkArea& a) {
        // Each amount is tested by itself, so 5 and -5 do not cancel out; one non-zero value ends
        // the scan.
        for (const char* f : amounts)
            if (!a.number(QString::fromLatin1(f)).isZero()) {
                blank = false;
                return false;
            }
        return true;
    });
    // A table without rows counts as blank too and gets the default row.
    if (!blank)
        return false;
    // Read first: a bad file leaves the table as it was.
    const QList<tbl::Fields> rows = readRows(resource, deal.def());
    // Delete, append and pack take effect together; without the transaction a failed append could
    // leave the table empty.
    tbl::Transaction tx(deal.database());
    deal.deleteAll();
    for (const tbl::Fields& row : rows)
        deal.append(row);
    deal.pack();
    tx.commit();
    // Leaves the caller on the first row, whatever position the rewrite ended at.
    deal.goTop();
    return true;
}
