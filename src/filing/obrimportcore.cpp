#include "filing/obrimportcore.h"

#include "database/schema.h"
#include "database/takeover.h"
#include "platform/table/database.h"
#include "platform/table/schema.h"
#include "platform/table/workarea.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace filing {

namespace {

const QString kDomesticCountry = u"Magyarország"_s;

QString part(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

/// The source words of a person's parts, from the prefix to the door: the parts 02-15 of a
/// page 6-8 person block, 01-14 of the first signatory. The country is the fifth.
const char* const kPersonWords[] = {"grof",   "veznev",  "utonev", "uto2nev", "orszag",
                                    "irszam", "helyseg", "utca",   "kozter",  "hazszam",
                                    "epulet", "lepcso",  "emelet", "ajto"};
constexpr int kPersonCountry = 4; ///< index of "orszag"

/// The source words of an organisation's parts 02-12 (name, country, address).
const char* const kOrganisationWords[] = {"cegnev",  "corszag", "cirszam",  "chelyseg",
                                          "cutca",   "ckozter", "chazszam", "cepulet",
                                          "clepcso", "cemelet", "cajto"};

/// Collects the writes of one import and what keeps them from being written.
class Planner
{
public:
    explicit Planner(const CoverRecord& r) : m_r(r) {}

    /// A text into a record field; one that does not fit is a fault naming `source`.
    void text(const QString& field, const QString& value, const QString& source)
    {
        const QString v = value.trimmed();
        const int width = m_r.width(field);
        if (width > 0 && v.size() > width) {
            plan.faults << u"%1: „%2” (%3 karakter, legfeljebb %4 fér el)"_s.arg(source, v)
                               .arg(v.size())
                               .arg(width);
            return;
        }
        put(field, v);
    }
    void choice(const QString& code, int n, const QString& entry)
    {
        put(u"l"_s + code, tbl::Value(n));
        put(u"a"_s + code, entry);
    }
    void put(const QString& field, const tbl::Value& v)
    {
        if (m_r.has(field))
            plan.writes.push_back({field, v});
    }
    void fault(const QString& line) { plan.faults << line; }
    /// The kind a field will hold: the last planned write, else the record's.
    int number(const QString& field) const
    {
        for (auto it = plan.writes.rbegin(); it != plan.writes.rend(); ++it)
            if (it->first == field)
                return int(it->second.toDecimal().toInt64());
        return m_r.number(field);
    }

    ImportPlan plan;

private:
    const CoverRecord& m_r;
};

// --- the bookkeeping program's client file ---

class CegekReader
{
public:
    CegekReader(const CegekFields& f, const QStringList& unreadable, Planner& p)
        : m_f(f), m_unreadable(unreadable), m_p(p)
    {
    }

    QString get(const QString& name) const
    {
        if (m_unreadable.contains(name) && !m_p.plan.faults.contains(unreadableFault(name)))
            m_p.fault(unreadableFault(name));
        const auto it = m_f.find(name);
        return it == m_f.end() ? QString() : it->second.trimmed();
    }
    /// Source field `name` into record field `field`.
    void copy(const QString& name, const QString& field) { m_p.text(field, get(name), name); }

    /// Person parts from group `g` into block `block` (parts 02-15 from the prefix on); the
    /// country only when `withCountry`.
    void personParts(QChar g, const QString& block, int first, bool withCountry)
    {
        for (int i = 0; i < 14; ++i) {
            if (i == kPersonCountry && !withCountry)
                continue;
            copy(g + QString::fromLatin1(kPersonWords[i]), u"a"_s + block + part(first + i));
        }
    }
    /// Organisation parts 02, 04-13 and 16 from group `g`.
    void organisationParts(QChar g, const QString& block)
    {
        for (int i = 0; i < 11; ++i)
            if (i != 1)
                copy(g + QString::fromLatin1(kOrganisationWords[i]), u"a"_s + block + part(2 + i));
        const QString taxName = g + u"adoszam"_s;
        const std::optional<QString> tax = bookkeepingTaxNumber(get(taxName));
        if (tax)
            m_p.text(u"a"_s + block + u"13"_s, *tax, taxName);
        else
            m_p.fault(u"%1: „%2” (az adószám 11 számjegy)"_s.arg(taxName, get(taxName)));
        const QString regName = g + u"cegj"_s;
        const std::optional<QString> reg = bookkeepingCompanyNumber(get(regName));
        if (!reg)
            m_p.fault(
                u"%1: „%2” (a cégjegyzékszám legfeljebb 10 karakter)"_s.arg(regName, get(regName)));
        else if (!reg->isEmpty())
            m_p.text(u"a"_s + block + u"16"_s, *reg, regName);
    }

private:
    static QString unreadableFault(const QString& name)
    {
        return u"%1: az értéke nem olvasható"_s.arg(name);
    }
    const CegekFields& m_f;
    const QStringList& m_unreadable;
    Planner& m_p;
};

struct KindRule
{
    const char* code; ///< the source's kind code ("" for empty)
    int kind;
    enum Country
    {
        Keep,
        Empty,
        Domestic,
        Source
    } country;
};

/// The kind a source code gives (the kept kind for an unknown code), with its country and,
/// for any kind, its text. Returns the kind.
int applyKind(Planner& p, CegekReader& src, QChar group, const QString& codeWord,
              const QString& block, int countryPart, const QString& countryWord,
              const QStringList& texts, const std::vector<KindRule>& rules)
{
    const QString code = src.get(group + codeWord).toUpper();
    const QString kindCode = block + u"01"_s;
    int kind = p.number(u"l"_s + kindCode);
    for (const KindRule& rule : rules) {
        if (code != QString::fromLatin1(rule.code))
            continue;
        kind = rule.kind;
        const QString country = u"a"_s + block + part(countryPart);
        if (rule.country == KindRule::Empty)
            p.put(country, QString());
        else if (rule.country == KindRule::Domestic)
            p.put(country, kDomesticCountry);
        else if (rule.country == KindRule::Source)
            src.copy(group + countryWord, country);
        break;
    }
    if (kind >= 1 && kind <= texts.size())
        p.choice(kindCode, kind, texts.at(kind - 1));
    return kind;
}

/// An organisation group: kind "" none, "B" the first copying kind, "E" (with `withE`) the
/// second, "M" domestic, "K" foreign; its own parts for a domestic or foreign kind.
int organisationGroup(Planner& p, CegekReader& src, QChar group, const QString& block,
                      const QStringList& texts, bool withE)
{
    std::vector<KindRule> rules{{"", 1, KindRule::Empty},
                                {"B", 4, KindRule::Keep},
                                {"M", 2, KindRule::Domestic},
                                {"K", 3, KindRule::Source}};
    if (withE)
        rules.push_back({"E", 5, KindRule::Keep});
    const int kind = applyKind(p, src, group, u"szerv"_s, block, 3, u"corszag"_s, texts, rules);
    if (kind == 2 || kind == 3)
        src.organisationParts(group, block);
    return kind;
}

/// A person group: "B" the first copying kind, "E" (with `withE`) the second, "" and "M"
/// domestic, "K" foreign; parts 02-15 but the country for a domestic or foreign kind.
int personGroup(Planner& p, CegekReader& src, QChar group, const QString& block,
                const QStringList& texts, bool withE)
{
    std::vector<KindRule> rules{{"B", 3, KindRule::Keep},
                                {"", 1, KindRule::Domestic},
                                {"M", 1, KindRule::Domestic},
                                {"K", 2, KindRule::Source}};
    if (withE)
        rules.push_back({"E", 4, KindRule::Keep});
    const int kind = applyKind(p, src, group, u"szemely"_s, block, 6, u"orszag"_s, texts, rules);
    if (kind == 1 || kind == 2)
        src.personParts(group, block, 2, false);
    return kind;
}

} // namespace

std::optional<QString> bookkeepingTaxNumber(const QString& adoszam)
{
    QString digits = adoszam;
    digits.remove(u'-').remove(u' ');
    if (digits.isEmpty())
        return QString();
    if (digits.size() != 11)
        return std::nullopt;
    for (QChar c : std::as_const(digits))
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return digits.mid(0, 8) + u'-' + digits.mid(8, 1) + u'-' + digits.mid(9, 2);
}

std::optional<QString> bookkeepingCompanyNumber(const QString& cegj)
{
    QString rest = cegj.trimmed();
    rest.remove(u'-');
    if (rest.isEmpty())
        return QString();
    if (rest.size() > 10)
        return std::nullopt;
    return rest.mid(0, 2) + u'-' + rest.mid(2, 2) + u'-' + rest.mid(4, 6);
}

ImportPlan planBookkeeping(const CoverRecord& r, const CegekFields& source,
                           const QStringList& unreadable)
{
    Planner p(r);
    CegekReader src(source, unreadable, p);

    // First signatory: every part; a Hungarian or missing country makes it domestic.
    src.personParts(u'v', u"1402"_s, 1, true);
    src.copy(u"vadoazon2"_s, u"a140215"_s);
    const QString country = src.get(u"vorszag"_s);
    if (country.isEmpty() || country == kDomesticCountry) {
        p.choice(u"140200"_s, 1, signatoryKinds().at(0));
        p.put(u"a140205"_s, kDomesticCountry);
    }

    // Sender organisation and person, and the capacity of representation.
    organisationGroup(p, src, u'b', u"351"_s, senderOrganisationKinds(), false);
    if (const int kind = personGroup(p, src, u'b', u"352"_s, senderPersonKinds(), false);
        kind == 1 || kind == 2)
        src.copy(u"badoazon"_s, u"a35216"_s);
    bool parsed = false;
    const double capacity = src.get(u"bkmin"_s).toDouble(&parsed);
    if (parsed && capacity >= 1 && capacity <= 8 && capacity == int(capacity))
        p.choice(u"35217"_s, int(capacity), representationCapacities().at(int(capacity) - 1));

    // Bookkeeping organisation and bookkeeper, whose registration number is always taken.
    organisationGroup(p, src, u'z', u"371"_s, bookkeepingOrganisationKinds(), true);
    personGroup(p, src, u'z', u"372"_s, bookkeeperKinds(), true);
    src.copy(u"zregszam"_s, u"a37216"_s);

    // Audit.
    const QString audit = src.get(u"kvizsg"_s).toUpper();
    int obligation = r.number(u"l381"_s);
    if (audit == u"I")
        obligation = 1;
    else if (audit == u"N" || audit.isEmpty())
        obligation = 2;
    else if (audit == u"K")
        obligation = 3;
    if (obligation >= 1 && obligation <= 3)
        p.choice(u"381"_s, obligation, auditObligations().at(obligation - 1));
    if (obligation == 2) {
        p.plan.auditCleared = true;
    } else if (obligation == 1 || obligation == 3) {
        organisationGroup(p, src, u'k', u"3831"_s, auditOrganisationKinds(), false);
        personGroup(p, src, u'k', u"3832"_s, auditorKinds(), false);
        src.copy(u"kregszam"_s, u"a384"_s);
    }
    return p.plan;
}

// --- the previous year ---

namespace {

class PreviousReader
{
public:
    PreviousReader(const QString& table, const std::map<QString, tbl::Value>& from, Planner& p)
        : m_table(table), m_from(from), m_p(p)
    {
    }

    void copy(const FieldCopy& c)
    {
        const auto it = m_from.find(c.from);
        if (it == m_from.end()) {
            // Never a record of two years: what cannot be taken stops the whole import.
            m_p.fault(missingFieldFault(m_table, c.from));
            return;
        }
        if (it->second.isText())
            m_p.text(c.to, it->second.toString(), c.to);
        else
            m_p.put(c.to, it->second);
    }

private:
    const QString m_table;
    const std::map<QString, tbl::Value>& m_from;
    Planner& m_p;
};

/// Last year's signatory count, as the import takes it.
int signatoryCount(const PreviousCover& previous)
{
    const auto it = previous.obradat.find(u"l1401"_s);
    const int n = it == previous.obradat.end() ? 0 : int(it->second.toDecimal().toInt64());
    return std::clamp(n, 1, 10);
}

} // namespace

PreviousYearCopies previousYearCopies(std::optional<int> signatories)
{
    PreviousYearCopies out;
    const auto same = [&](const QString& field) { out.obradat.push_back({field, field}); };
    const auto range = [&](std::vector<FieldCopy>& into, const QString& prefix, int first,
                           int last) {
        for (int n = first; n <= last; ++n)
            into.push_back({prefix + part(n), prefix + part(n)});
    };
    if (signatories) {
        same(u"l1401"_s);
        same(u"a1401"_s);
        range(out.obradat, u"a1402"_s, 0, 15);
        same(u"l140200"_s);
        for (int ki = 2; ki <= *signatories; ++ki) {
            const QString block = u"14"_s + part(ki + 1);
            out.obradat2.push_back({u"l"_s + block + u"00"_s, u"l"_s + block + u"00"_s});
            range(out.obradat2, u"a"_s + block, 0, 15);
        }
    }
    // The sender, the bookkeeping and the audit as another client's pages 6-8 give them (the
    // audit flag `a382` is set anew after the copy); between them the employee counts move
    // on by one year, this year's own count staying.
    const auto page = [&](int n) {
        for (const QString& f : otherClientFields(n))
            same(f);
    };
    page(6);
    out.obradat.push_back({u"a361"_s, u"a362"_s});
    out.obradat.push_back({u"a362"_s, u"a363"_s});
    page(7);
    page(8);
    same(u"a3901"_s);
    same(u"a3902"_s);
    return out;
}

ImportPlan planPreviousYear(const CoverRecord& r, const PreviousCover& previous)
{
    Planner p(r);
    std::optional<int> count;
    if (previous.hasObradat2)
        count = signatoryCount(previous);
    p.plan.count = count;
    const PreviousYearCopies copies = previousYearCopies(count);
    PreviousReader last(u"obradat"_s, previous.obradat, p);
    for (const FieldCopy& c : copies.obradat)
        last.copy(c);
    PreviousReader last2(u"obradat2"_s, previous.obradat2, p);
    for (const FieldCopy& c : copies.obradat2)
        last2.copy(c);
    return p.plan;
}

void applyImport(CoverRecord& r, const ImportPlan& plan)
{
    if (!plan.faults.isEmpty())
        return;
    if (plan.count)
        for (int ki = 2; ki <= 10; ++ki)
            signatoryShown(r, ki, ki <= *plan.count);
    for (const auto& [field, value] : plan.writes)
        r.set(field, value);
    if (plan.auditCleared) {
        // As for a company that is not audited: the blocks blanked and refilled by their
        // kept kinds, and no clause.
        organisationData(r, 3831, r.number(u"l383101"_s));
        personData(r, 3832, r.number(u"l383201"_s));
        r.setChoice(u"3822"_s, 1, auditClauses().at(0));
    }
    r.set(u"a382"_s, tbl::Value(r.number(u"l381"_s) == 2 || r.number(u"l3822"_s) == 3));
}

PreviousRead readPreviousCover(const QString& databasePath)
{
    PreviousRead out;
    tbl::DataSession s;
    const auto read = [](tbl::WorkArea& t, std::map<QString, tbl::Value>& into) {
        t.goTop();
        if (t.eof())
            return;
        for (const tbl::FieldDef& f : t.def().fields)
            into[f.name] = t.value(f.name);
    };
    std::shared_ptr<tbl::Database> db;
    try {
        db = s.openDatabase(databasePath, tbl::OpenMode::Shared);
        if (!db->hasTable(u"obradat"_s))
            return out;
        read(s.use(db, u"obradat"_s, {}, tbl::OpenMode::Shared), out.cover.obradat);
    } catch (const tbl::Error& e) {
        out.outcome = e.kind() == tbl::Error::Kind::NotFound ? PreviousOutcome::Missing
                                                             : PreviousOutcome::InUse;
        return out;
    }
    out.outcome = PreviousOutcome::Read;
    try {
        if (db->hasTable(u"obradat2"_s)) {
            read(s.use(db, u"obradat2"_s, {}, tbl::OpenMode::Shared), out.cover.obradat2);
            out.cover.hasObradat2 = true;
        } else {
            out.obradat2InUse = true;
        }
    } catch (const tbl::Error&) {
        out.obradat2InUse = true;
    }
    // The fields taken, checked against this program's record (a field of another width
    // fits; planPreviousYear() refuses a value wider than its field here).
    const PreviousYearCopies copies = previousYearCopies(
        out.cover.hasObradat2 ? std::optional(signatoryCount(out.cover)) : std::nullopt);
    const auto check = [&](const QString& table, const std::vector<FieldCopy>& taken) {
        QStringList fields;
        for (const FieldCopy& c : taken)
            fields << c.from;
        out.faults << sourceFaults(*db, copiedFields(*clientSchema().find(table), fields));
    };
    try {
        check(u"obradat"_s, copies.obradat);
        if (out.cover.hasObradat2)
            check(u"obradat2"_s, copies.obradat2);
    } catch (const tbl::Error&) {
        out.outcome = PreviousOutcome::InUse;
    }
    return out;
}

} // namespace filing
