/*
 * Provides the rules and table work behind the informative part's pages, without widgets. The
 * first functions turn the officers' answers into captions and visible blocks. The next keep the
 * staff and contribution lists in step with the chosen variant, returning the codes of removed
 * rows, and clear bindings whose row is gone. The take-over works in two steps: readPreviousYear
 * collects everything in memory, and applyPreviousYear writes it in one transaction. Between them
 * listsWithRows tells which own lists would lose named rows.
 */
#include "chapters/general/k03tajcore.h"

#include "database/schema.h"
#include "platform/table/database.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace general {

// --- officers ---

QString firstOfficerLabel(OfficerKind kind)
{
    // The supervisory flag has no part here; it matters for the longer captions below.
    return kind.board ? u"Igazgatóság"_s : u"Ügyvezetés"_s;
}

QString remunerationQuestion(OfficerKind kind)
{
    if (kind.board)
        return kind.supervisory ? u"A társaságnál az igazgatóság  és a felügyelő bizottság tagjai "
                                  "tevékenységükért járandóságot"_s
                                : u"A társaságnál az igazgatóság tagjai tevékenységükért "
                                  "járandóságot"_s;
    return kind.supervisory ? u"A társaságnál az ügyvezetés és a felügyelő bizottság tagjai "
                              "tevékenységükért járandóságot"_s
                            : u"A társaságnál az ügyvezetés tagjai tevékenységükért járandóságot"_s;
}

QString pensionQuestion(OfficerKind kind)
{
    if (kind.board)
        return kind.supervisory ? u"A társaság korábbi igazgatósági és felügyelő bizottsági "
                                  "tagjaival szembeni nyugdíjfizetési kötelezettség:"_s
                                : u"A társaság korábbi igazgatósági tagjaival szembeni "
                                  "nyugdíjfizetési kötelezettség"_s;
    return kind.supervisory ? u"A társaság korábbi ügyvezetőivel és felügyelő bizottsági "
                              "tagjaival szembeni nyugdíjfizetési kötelezettség"_s
                            : u"A társaság korábbi ügyvezetőivel szembeni nyugdíjfizetési "
                              "kötelezettség"_s;
}

// The second part depends on the first: with answer 1 both are off, even for a company with a
// supervisory board.
AmountBlockView amountBlock(int answer, bool supervisory)
{
    AmountBlockView v;
    v.first = answer == 2;
    v.second = v.first && supervisory;
    return v;
}

// Answer 2 opens the table and page 11, answer 3 the memo and page 11, and any other answer leaves
// everything off. The supervisory rows need answer 2 as well.
LoanView loanRule(int elkolcs, bool supervisory)
{
    LoanView v;
    v.table = elkolcs == 2;
    v.secondRows = v.table && supervisory;
    v.memo = elkolcs == 3;
    v.page11 = elkolcs == 2 || elkolcs == 3;
    return v;
}

// --- staff numbers and wage costs ---

const std::vector<std::pair<QString, QString>>& staffDefaults()
{
    // The order matters: the one-row variant takes the first entry, and detailedRow addresses the
    // second and third by index.
    static const std::vector<std::pair<QString, QString>> rows{
        {QString::fromUtf16(kHeadcountRow), u"Átlagos statisztikai állományi létszám (fő)"_s},
        {u"37002"_s, u"Bérköltség (ezer Ft)"_s},
        {u"37003"_s, u"Személyi jellegű egyéb kifizetések (ezer Ft)"_s},
    };
    return rows;
}

const std::vector<std::pair<QString, QString>>& contributionDefaults()
{
    static const std::vector<std::pair<QString, QString>> rows{
        {u"38005"_s, u"Szociális hozzájárulási adó"_s},
        {u"38008"_s, u"Egyéb bérjárulékok"_s},
    };
    return rows;
}

namespace {

bool hasCode(WorkArea& list, const QString& code)
{
    return list.count([&](const WorkArea& a) { return a.text(u"tkod"_s).trimmed() == code; }) > 0;
}

// Appends up to `count` of the defaults, skipping codes already in the list, so repeated calls add
// no duplicates and existing rows keep their contents.
void appendRows(WorkArea& list, const std::vector<std::pair<QString, QString>>& rows, size_t count)
{
    for (size_t i = 0; i < count && i < rows.size(); ++i)
        if (!hasCode(list, rows[i].first))
            list.append({{u"tkod"_s, rows[i].first}, {u"megn"_s, rows[i].second}});
    list.goTop();
}

// Picks the two wage cost rows, 37002 and 37003, which the one-row variant does without.
bool detailedRow(const QString& code)
{
    return code == staffDefaults()[1].first || code == staffDefaults()[2].first;
}

/// Deletes the rows `remove` picks and gives their codes.
QStringList removeRows(WorkArea& list, const tbl::Condition& remove)
{
    // The codes are collected before the deletion, as they could not be read from the rows
    // afterwards.
    QStringList codes;
    for (list.goTop(); !list.eof(); list.skip())
        if (remove(list))
            codes << list.text(u"tkod"_s).trimmed();
    if (!codes.isEmpty())
        list.deleteAll(remove);
    list.goTop();
    return codes;
}

} // namespace

void appendStaffDefaults(WorkArea& berlet, int letszam)
{
    // Variant 1 needs just the headcount row; any other value brings in all three.
    appendRows(berlet, staffDefaults(), letszam == 1 ? 1 : 3);
}

void appendContributionDefaults(WorkArea& berlet2)
{
    appendRows(berlet2, contributionDefaults(), 2);
}

bool untouchedDefault(const WorkArea& berlet)
{
    const QString code = berlet.text(u"tkod"_s).trimmed();
    // The caption must equal the default exactly, apart from outer blanks. If a default caption is
    // changed in staffDefaults, stored rows with the old one count as edited.
    for (const auto& [defaultCode, text] : staffDefaults())
        if (code == defaultCode)
            return berlet.text(u"megn"_s).trimmed() == text &&
                   berlet.number(u"fizikai"_s) == Decimal(0) &&
                   berlet.number(u"szellemi"_s) == Decimal(0);
    return false;
}

// Variant 1 removes the wage cost rows the user has not touched; one with an amount or a changed
// caption stays. Other variants add the missing defaults and remove nothing, so the returned list
// is empty.
QStringList applyStaffVariant(WorkArea& berlet, int letszam)
{
    if (letszam == 1)
        return removeRows(berlet, [](const WorkArea& a) {
            return detailedRow(a.text(u"tkod"_s).trimmed()) && untouchedDefault(a);
        });
    appendStaffDefaults(berlet, 2);
    return {};
}

// A row with this caption that carries an amount does not qualify and is kept.
bool lapsedContribution(const WorkArea& berlet2)
{
    return berlet2.text(u"megn"_s).trimmed() == QString::fromUtf16(kHealthContribution) &&
           berlet2.number(u"osszeg"_s) == Decimal(0);
}

QStringList removeBlankStaffRows(WorkArea& list, bool contributions)
{
    return removeRows(list, [contributions](const WorkArea& a) {
        // A row without a caption goes whatever amounts it holds.
        if (a.text(u"megn"_s).trimmed().isEmpty())
            return true;
        return contributions && lapsedContribution(a);
    });
}

QSet<QString> rowCodes(WorkArea& list)
{
    QSet<QString> codes;
    for (list.goTop(); !list.eof(); list.skip())
        codes.insert(list.text(u"tkod"_s).trimmed());
    list.goTop();
    return codes;
}

// A binding belongs to the row named by the first five characters of `atkod`: "3700201" belongs to
// 37002 and is an orphan once `rows` lacks that code. Returns how many were unbound.
int unbindOrphans(const std::shared_ptr<tbl::Database>& db, const QString& prefix,
                  const QSet<QString>& rows)
{
    tbl::DataSession s;
    // Comparing with substr takes the prefix literally, so it cannot act as a pattern.
    tbl::Cursor c = s.select(*db, u"SELECT atkod FROM at WHERE substr(atkod, 1, length(?)) = ?"_s,
                             {prefix, prefix});
    QStringList orphans;
    for (c.goTop(); !c.eof(); c.skip()) {
        const QString code = c.value(0).toString().trimmed();
        if (!rows.contains(code.left(5)))
            orphans << code;
    }
    if (orphans.isEmpty())
        return 0;
    // Both statements for all orphans share one transaction. The `at` row itself stays, with
    // zeroed values; its `athoz` rows are deleted.
    tbl::Transaction tx(*db);
    for (const QString& code : std::as_const(orphans)) {
        db->exec(u"UPDATE at SET ath = 0, osszeg = 0 WHERE atkod = ?"_s, {code});
        db->exec(u"DELETE FROM athoz WHERE atkod = ?"_s, {code});
    }
    tx.commit();
    return int(orphans.size());
}

// --- previous-year take-over ---

const QStringList& takeOverSwitches()
{
    static const QStringList fields{u"leany"_s, u"kozos"_s, u"tarsult"_s, u"egyeb"_s,
                                    u"tobb1"_s, u"kozb1"_s, u"tobb2"_s,   u"kozb2"_s};
    return fields;
}

// Every name must exist in clientSchema(), because readPreviousYear dereferences the result of
// find without a test.
const QStringList& takeOverLists()
{
    static const QStringList lists{u"leanyv"_s,  u"kozosv"_s,  u"tarsultv"_s, u"egyebv"_s,
                                   u"jelbef1"_s, u"tobbef1"_s, u"kozbef1"_s,  u"jelbef2"_s,
                                   u"tobbef2"_s, u"kozbef2"_s};
    return lists;
}

// Callers must look at `readable` first: it stays false for a null source, an empty `tajek`,
// faulty fields or a table error, and `switches` may then be partly filled.
PreviousYear readPreviousYear(const std::shared_ptr<tbl::Database>& source)
{
    PreviousYear out;
    if (!source)
        return out;
    tbl::DataSession s;
    try {
        // Held alone while it is read, so that a previous year open elsewhere is refused.
        WorkArea& tajek = s.use(source, u"tajek"_s, u"tajekr"_s, tbl::OpenMode::Exclusive);
        tajek.goTop();
        if (tajek.eof())
            return out;
        out.faults = sourceFaults(
            *source, copiedFields(*clientSchema().find(u"tajek"_s), takeOverSwitches()));
        if (!out.faults.isEmpty())
            return out;
        for (const QString& f : takeOverSwitches())
            out.switches.emplace_back(f, tajek.value(f));
    } catch (const tbl::Error&) {
        return out;
    }
    out.readable = true;
    // A list that fails does not stop the others. It goes to `unfit` or `unreadable` instead of
    // `lists`, so applyPreviousYear leaves the own list of that name as it is.
    for (const QString& name : takeOverLists()) {
        try {
            if (!source->hasTable(name))
                throw tbl::Error(tbl::Error::Kind::NotFound, name);
            WorkArea& list = s.use(source, name, u"elozo_"_s + name, tbl::OpenMode::Shared);
            if (!sourceFaults(*source, *clientSchema().find(name)).isEmpty()) {
                out.unfit << name;
                continue;
            }
            std::vector<tbl::Record> rows;
            for (list.goTop(); !list.eof(); list.skip())
                rows.push_back(list.record());
            // An empty source list is added too, with no rows; taking it over empties the own
            // list.
            out.lists.emplace_back(name, std::move(rows));
        } catch (const tbl::Error&) {
            out.unreadable << name;
        }
    }
    return out;
}

QStringList listsWithRows(tbl::DataSession& own, const PreviousYear& from)
{
    QStringList out;
    for (const auto& [name, rows] : from.lists) {
        WorkArea& list = own.area(name);
        // Rows with a blank `nev` do not count as contents.
        if (list.count([](const WorkArea& a) { return !a.text(u"nev"_s).trimmed().isEmpty(); }))
            out << name;
        list.goTop();
    }
    return out;
}

// Expects the lists of `from` to be open in `own`. Each is replaced as a whole, not merged.
void applyPreviousYear(tbl::Database& db, tbl::DataSession& own, WorkArea& tajek,
                       const PreviousYear& from, const TakeOverHooks& hooks)
{
    tbl::Transaction tx(db);
    tajek.goTop();
    if (!from.switches.empty())
        tajek.replace(from.switches);
    // The hooks run before the commit, so an exception from one leaves the transaction
    // uncommitted.
    if (hooks.afterTable)
        hooks.afterTable(u"tajek"_s);
    for (const auto& [name, rows] : from.lists) {
        WorkArea& list = own.area(name);
        list.deleteAll();
        for (const tbl::Record& r : rows)
            list.append(r);
        list.goTop();
        if (hooks.afterTable)
            hooks.afterTable(name);
    }
    tx.commit();
}

} // namespace general

namespace general {

// Replaces `list` with the members: `arany` becomes `szavaz`, and `hol` is cut to 50 characters.
// With no members the list ends up empty.
void copyMembers(WorkArea& tagok, WorkArea& list, const TakeOverHooks& hooks)
{
    // All members are read before the transaction starts, so the old rows are deleted only once
    // the new ones are ready.
    std::vector<tbl::Fields> rows;
    for (tagok.goTop(); !tagok.eof(); tagok.skip())
        rows.push_back({{u"nev"_s, tagok.text(u"nev"_s)},
                        {u"hol"_s, tagok.text(u"hol"_s).left(50)},
                        {u"szavaz"_s, tagok.number(u"arany"_s)}});
    tagok.goTop();
    tbl::Transaction tx(list.database());
    list.deleteAll();
    for (const tbl::Fields& r : rows)
        list.append(r);
    list.goTop();
    if (hooks.afterTable)
        hooks.afterTable(list.def().name);
    tx.commit();
}

} // namespace general
