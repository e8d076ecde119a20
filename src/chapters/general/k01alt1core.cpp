/*
 * Composes the general part's texts and choices from the register, the cover sheet and the balance
 * sheet, and carries a previous year's answers into the open one. The small functions work on
 * plain values or read a single table row; deriveOnOpening applies them to the open tables,
 * gathers the fields that differ from what is stored and writes them in one go.
 * takeOverPreviousYear works in a fixed order: it reads the whole source into memory, asks about
 * typed text that would be lost, and only then writes, inside one transaction. Every return before
 * that transaction leaves the open year's tables unchanged.
 */
#include "chapters/general/k01alt1core.h"

#include "chapters/frame/listrows.h"
#include "chapters/frame/standardtext.h"
#include "platform/table/database.h"
#include "platform/table/workarea.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace general {

namespace {

// Removes blanks only, not tabs or line ends. It serves both to join address parts without a
// double blank and to bring a new text to the form in which it is stored before comparing.
QString rtrim(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

/// Appends " <value>" and, unless the value ends with a full stop, ". <word>" (else " <word>").
void addPart(QString& text, const QString& value, const QString& word)
{
    const QString v = value.trimmed();
    // An empty value drops its word as well, so that no "épület" stands without its letter.
    if (v.isEmpty())
        return;
    // After "Fő utca 12." the value "B" gives "Fő utca 12. B. épület", and "B." gives the same,
    // its full stop not being doubled.
    text = rtrim(text) + u' ' + v + (v.endsWith(u'.') ? u" "_s : u". "_s) + word;
}

// Decides by the beginning of the lowercased text, so "Fszt. 1" counts through "fsz".
bool groundFloor(const QString& floor)
{
    const QString f = floor.trimmed().toLower();
    for (const auto& p : {u"fsz"_s, u"fe"_s, u"tt"_s, u"tető"_s, u"mfsz"_s})
        if (f.startsWith(p))
            return true;
    // "földszint" begins with none of the short forms above, so it has a test of its own, on the
    // whole text.
    return f == u"földszint"_s;
}

// Limits a text to the declared width of its field, so that the comparison and the write in
// deriveOnOpening both use the same cut text. A field that is unknown or has no width leaves the
// text whole.
QString cut(const tbl::WorkArea& area, const QString& field, const QString& text)
{
    const tbl::FieldDef* f = area.def().field(field);
    return f && f->width > 0 ? text.left(f->width) : text;
}

} // namespace

// Parts 0 to 4 make the first stretch, then come building, staircase, floor and door, each left
// out when empty. For example "1051", "Budapest", "Fő", "utca", "12", "B", "", "2", "5" gives
// "1051 Budapest, Fő utca 12. B. épület 2. emelet 5."
QString coverAddress(const AddressParts& p)
{
    QString text;
    bool any = false;
    for (int i = 0; i < 5; ++i)
        any = any || !p[size_t(i)].trimmed().isEmpty();
    // The comma of the first stretch is fixed text: without this test five empty parts would print
    // ",.".
    if (any) {
        text = (p[0].trimmed() + u' ' + p[1].trimmed() + u", "_s + p[2].trimmed() + u' ' +
                p[3].trimmed() + u' ' + p[4].trimmed())
                   .trimmed();
        if (!text.endsWith(u'.'))
            text += u'.';
    }
    addPart(text, p[5], u"épület"_s);
    addPart(text, p[6], u"lépcsőház"_s);
    if (const QString floor = p[7].trimmed(); !floor.isEmpty()) {
        // A ground-floor word stands as typed, with neither a full stop nor "emelet" after it.
        if (groundFloor(floor))
            text = rtrim(text) + u' ' + floor;
        else
            addPart(text, floor, u"emelet"_s);
    }
    if (const QString door = p[8].trimmed(); !door.isEmpty())
        text = rtrim(text) + u' ' + door + (door.endsWith(u'.') ? QString() : u"."_s);
    return text.trimmed();
}

// The prefix brings its blank only when it is filled; the final trim removes the blanks that empty
// parts leave at the ends, so four empty parts give an empty name.
QString composedName(const QString& prefix, const QString& family, const QString& first,
                     const QString& further)
{
    QString name;
    if (!prefix.trimmed().isEmpty())
        name = prefix.trimmed() + u' ';
    name += family.trimmed() + u' ' + first.trimmed() + u' ' + further;
    return name.trimmed();
}

// The fields are the prefix and a two-digit number from 04 to 12: with "a371", part 0 is "a37104"
// and part 8 is "a37112". coverAddress relies on this order.
AddressParts coverParts(const tbl::WorkArea& obradat, const QString& prefix)
{
    AddressParts parts;
    for (int i = 0; i < 9; ++i)
        parts[size_t(i)] = obradat.text(prefix + u"%1"_s.arg(i + 4, 2, 10, QChar(u'0')));
    return parts;
}

QString coverName(const tbl::WorkArea& obradat, const QString& prefix)
{
    return composedName(obradat.text(prefix + u"02"_s), obradat.text(prefix + u"03"_s),
                        obradat.text(prefix + u"04"_s), obradat.text(prefix + u"05"_s));
}

// Mode 1 comes out for report kind "2" only: for the other kinds a stored 1 becomes 2, and any
// other stored value, 0 included, stays.
int reportModeOnOpen(const QString& beszmod, int kmod)
{
    if (beszmod.trimmed() == u"2"_s)
        return 1;
    return kmod == 1 ? 2 : kmod;
}

// Any form not listed, an unanswered 0 included, gives 1.
int managementFor(int mform)
{
    switch (mform) {
    case 2:
    case 3:
        return 2;
    case 9:
        return 3;
    case 8:
        return 4;
    default:
        return 1;
    }
}

QString capitalText(tbl::Decimal thousands)
{
    return thousands.toString(0).trimmed() + u" ezer Ft"_s;
}

QString seatText(const QString& irszam, const QString& varos, const QString& cim)
{
    return irszam.trimmed() + u' ' + varos.trimmed() + u", "_s + cim.trimmed();
}

// Everything except "A", an empty answer included, counts as version "B".
QString versionSentence(const QString& mmod16)
{
    return mmod16.trimmed() == u"A"_s ? u"Mérlegét \"A\" változatban készíti."_s
                                      : u"Mérlegét \"B\" változatban készíti."_s;
}

// Both versions are tried, because the stored sentence may date from before the version was
// changed. The whole text must match, so one with anything added is kept, and an empty one does
// not match either.
bool onlyVersionSentence(const QString& beszamol)
{
    const QString t = beszamol.trimmed();
    return t == versionSentence(u"A"_s) || t == versionSentence(u"B"_s);
}

QString reportFormText(tbl::WorkArea& mszov, const QString& beszmod, const QString& emod16,
                       const QString& mmod16)
{
    const QString kind = beszmod.trimmed();
    const QString first = emod16.trimmed().left(1);
    // The empty case is split off because at(0) needs at least one character.
    const QChar statement = first.isEmpty() ? QChar() : first.at(0);
    QChar variant;
    if (kind == u"1"_s && statement == u'O')
        variant = u'a';
    else if (kind == u"1"_s && statement == u'F')
        variant = u'b';
    else if (kind == u"2"_s && statement == u'O')
        variant = u'c';
    else if (kind == u"2"_s && statement == u'F')
        variant = u'd';
    // With no variant the result is a blank and the version sentence. onlyVersionSentence trims
    // before comparing, so such a text is made again at the next opening, when the report kind may
    // be known.
    const QString text =
        variant.isNull() ? QString() : chapters::standardSentence(mszov, u"0002"_s, variant);
    return text + u' ' + versionSentence(mmod16);
}

// A total is shown only for amounts in forints with other fees present; the explaining text is
// shown exactly when the fees are not given in forints.
FeeView feeRule(int kedij2, int kedij)
{
    FeeView v;
    const bool forints = kedij2 == 1;
    const bool others = kedij == 1;
    v.auditFee = forints;
    v.list = others;
    v.total = forints && others;
    v.text = !forints;
    if (forints) {
        v.caption = u"Könyvvizsgálói díjon felül felszámított díjak:"_s;
        v.header = u"Felszámított díj (áfa nélkül, Ft-ban)"_s;
    } else {
        v.caption = u"Könyvvizsgáló által felszámított díjak jogcímenkénti megoszlása:"_s;
        v.header = u"Felszámított díjak (%)"_s;
    }
    return v;
}

QString otherFeesText()
{
    return u"E jogcímeken felszámított díjak összegéről a társaság a könyvvizsgálói "
           "közfelügyeleti hatóság kérésére részletes tájékoztatást ad."_s;
}

QString auditFeeSentence()
{
    return u"A könyvvizsgáló a beszámoló könyvvizsgálatáért könyvvizsgálati díjat számított "
           "fel, amelynek összegéről a társaság a könyvvizsgálói közfelügyeleti hatóság "
           "kérésére tájékoztatást ad."_s;
}

QString auditFeeText()
{
    return auditFeeSentence() +
           u" A könyvvizsgáló számára kizárólag a könyvvizsgálatért történt díjfizetés."_s;
}

// Differs from feeTextForUnitClick only when there are no other fees: here the audit sentence is
// followed by the statement that nothing but the audit was paid for.
QString feeTextForOtherFees(int kedij)
{
    return kedij == 1 ? otherFeesText() : auditFeeText();
}

QString feeTextForUnitClick(int kedij)
{
    return kedij == 1 ? otherFeesText() : auditFeeSentence();
}

// Values are only collected on the way and written at the end, so every read of the opened record
// sees it as it was stored. The pointers of the balance sheet and the cover sheet are moved and
// not put back.
Opening deriveOnOpening(const OpeningTables& t)
{
    Opening out;
    tbl::WorkArea& b = t.bemutat;
    b.goTop();
    tbl::Fields changes;
    const auto set = [&](const QString& field, const tbl::Value& v) {
        tbl::Value value = v;
        if (const QString* s = v.textIf())
            value = cut(b, field, *s);
        const tbl::Value stored = b.value(field);
        // Text is stored right-trimmed: compare it so.
        const bool differs =
            value.isText() ? stored.toString() != rtrim(value.toString()) : stored != value;
        // Unchanged fields are left out, so an opening that finds nothing new writes nothing.
        if (differs)
            changes.emplace_back(field, value);
    };

    // Page 1: the report mode by the report kind, the founding year from the register.
    const QString beszmod = t.ceg.text(u"beszmod"_s);
    out.reportModeFixed = beszmod.trimmed() == u"2"_s;
    set(u"kmod"_s, reportModeOnOpen(beszmod, int(b.number(u"kmod"_s).toInt64())));
    const QDate founded = t.ceg.date(u"alakdat"_s);
    // Filled only while empty, so a typed year is kept.
    if (b.text(u"alakdat"_s).trimmed().isEmpty() && founded.isValid() && founded.year() != 0)
        set(u"alakdat"_s, u"%1"_s.arg(founded.year(), 4, 10, QChar(u'0')));

    // Page 2: the capital from the balance sheet, the seat from the register.
    t.merleg.setOrder(u"kod"_s);
    // Unlike the founding year, the capital is overwritten at each opening that finds this row;
    // without the row the stored text stays.
    if (t.merleg.seek(u"54"_s))
        set(u"toke"_s, capitalText(t.merleg.number(u"targyev"_s)));
    set(u"szekh"_s,
        seatText(t.ceg.text(u"irszam"_s), t.ceg.text(u"varos"_s), t.ceg.text(u"cim"_s)));
    // The cover-sheet reads for pages 5 and 6 below depend on this positioning too.
    t.obradat.goTop();
    if (b.text(u"internet"_s).trimmed().isEmpty())
        set(u"internet"_s, t.obradat.text(u"a3902"_s));

    // Page 5: who keeps the books, by the cover sheet.
    out.l37101 = int(t.obradat.number(u"l37101"_s).toInt64());
    // Codes 2, 3 and 5 store the outside bookkeeper's address, 4 sets the other choice and clears
    // the address, 1 clears the address but leaves the choice alone, and any other code changes
    // neither.
    switch (out.l37101) {
    case 2:
    case 3:
    case 5:
        set(u"konyvn"_s, 2);
        set(u"kulso"_s, coverAddress(coverParts(t.obradat, u"a371"_s)));
        break;
    case 4:
        set(u"konyvn"_s, 1);
        set(u"kulso"_s, QString());
        break;
    case 1:
        set(u"kulso"_s, QString());
        break;
    default:
        break;
    }

    // Page 6: the bookkeeper, and the auditor of an audited report.
    set(u"konyvnev"_s, coverName(t.obradat, u"a372"_s));
    out.beszell = int(b.number(u"beszell"_s).toInt64());
    // For other values the auditor's fields keep what they hold. The address hangs on field
    // a383102, which is not one of its parts: when that is empty, the address is cleared even if
    // its parts are filled.
    if (out.beszell == 1 || out.beszell == 3) {
        set(u"kvnev"_s, coverName(t.obradat, u"a3832"_s));
        set(u"kvcszekh"_s, t.obradat.text(u"a383102"_s).trimmed().isEmpty()
                               ? QString()
                               : coverAddress(coverParts(t.obradat, u"a3831"_s)));
    }

    // Page 11: a report-form text that holds only the balance-sheet sentence is made again.
    if (onlyVersionSentence(b.text(u"beszamol"_s)))
        set(u"beszamol"_s,
            reportFormText(t.mszov, beszmod, t.ceg.text(u"emod16"_s), t.ceg.text(u"mmod16"_s)));

    if (!changes.empty())
        b.replace(changes);
    return out;
}

// These fields are required: one that the source lacks or holds unfit ends up in the faults and
// stops the whole take-over. A field that older data may lack belongs in takeOverGroups instead.
const QStringList& takeOverFields()
{
    static const QStringList fields{u"alakdat"_s, u"tevkor"_s, u"mform"_s, u"mforme"_s, u"leanyv"_s,
                                    u"tulaj"_s,   u"tulaje"_s, u"tag"_s,   u"kepvis"_s, u"toke"_s};
    return fields;
}

// A group is taken whole or not at all: one missing field passes over all its fields, and its name
// is reported in missingGroups.
const std::vector<FieldGroup>& takeOverGroups()
{
    static const std::vector<FieldGroup> groups{
        {u"honlap, külföldi telephely"_s, {u"internet"_s, u"kulfth"_s}},
        {u"az anyavállalatok adatai"_s,
         {u"lnagynev"_s, u"lnagyhely"_s, u"lnagynez"_s, u"lkisnev"_s, u"lkishely"_s, u"lkisnez"_s}},
        {u"a tulajdoni hányad megjelenítése"_s, {u"aranykell"_s}},
        {u"a könyvvizsgáló cég nyilvántartási száma"_s, {u"kvcnyilvsz"_s}},
    };
    return groups;
}

namespace {

/// Every row of a source list, or nothing when it cannot be read or does not have the fields
/// of `into` in their types (then its name is added to `unfit`).
std::optional<std::vector<tbl::Record>> sourceRows(tbl::DataSession& s,
                                                   const std::shared_ptr<tbl::Database>& source,
                                                   const tbl::WorkArea& into, QStringList& unfit)
{
    const QString table = into.def().name;
    try {
        if (!source->hasTable(table))
            return std::nullopt;
        tbl::WorkArea& list = s.use(source, table, u"elozo_"_s + table, tbl::OpenMode::Shared);
        if (!sourceFaults(*source, into.def()).isEmpty()) {
            unfit << table;
            return std::nullopt;
        }
        std::vector<tbl::Record> rows;
        for (list.goTop(); !list.eof(); list.skip())
            rows.push_back(list.record());
        // An empty source list comes back as an empty vector, not as nothing, so the open year's
        // list is then emptied as well.
        return rows;
    } catch (const tbl::Error&) {
        // A list that fails to read does not stop the take-over; it is left as it is in the open
        // year, and its copied flag stays false.
        return std::nullopt;
    }
}

// Clears the list before appending, so it belongs inside the caller's transaction. The hook runs
// once the new rows are in and the pointer is on the first.
void replaceRows(tbl::WorkArea& list, const std::vector<tbl::Record>& rows,
                 const TakeOverHooks& hooks)
{
    list.deleteAll();
    for (const tbl::Record& r : rows)
        list.append(r);
    list.goTop();
    if (hooks.afterTable)
        hooks.afterTable(list.def().name);
}

/// What of the open year typed by the user `values` and the source's lists would replace.
QStringList
typedReplaced(tbl::WorkArea& bemutat, const tbl::Fields& values,
              const std::vector<std::pair<tbl::WorkArea*, const std::vector<tbl::Record>*>>& lists)
{
    // Set by every opening from the register, the balance sheet and the cover sheet.
    static const QStringList derived{u"alakdat"_s, u"toke"_s, u"internet"_s};
    QStringList out;
    bemutat.goTop();
    for (const auto& [field, value] : values) {
        const tbl::FieldDef* f = bemutat.def().field(field);
        // Only texts and memos count as typed; numeric choices are replaced without being asked
        // about.
        if (!f || derived.contains(field) ||
            (f->type != tbl::FieldType::Text && f->type != tbl::FieldType::Memo))
            continue;
        // An empty field loses nothing, nor does one that differs from the source only in blanks
        // at its ends.
        const QString now = bemutat.text(field).trimmed();
        if (!now.isEmpty() && now != value.toString().trimmed())
            out << field;
    }
    // A null entry is a list that could not be read; it will not be replaced, so it raises no
    // question.
    for (const auto& [list, rows] : lists)
        if (rows && chapters::hasNamedRow(*list, u"nev"_s) && !chapters::holdsRows(*list, *rows))
            out << list->def().name;
    return out;
}

} // namespace

// The result tells how it ended: done after a full commit, declined when the user refused, faults
// when required fields do not fit. With no source, an empty one or one that cannot be opened, none
// of the three is set.
TakeOver takeOverPreviousYear(tbl::Database& own, tbl::WorkArea& bemutat, tbl::WorkArea& tagok,
                              tbl::WorkArea& telhely, const std::shared_ptr<tbl::Database>& source,
                              const TakeOverHooks& hooks, const ReplaceQuestion& ask)
{
    TakeOver out;
    if (!source)
        return out;
    tbl::DataSession s;
    tbl::Fields values;
    try {
        // Held alone for the take-over, so that a previous year open elsewhere is refused.
        tbl::WorkArea& from =
            s.use(source, u"bemutat"_s, u"elozo_bemutat"_s, tbl::OpenMode::Exclusive);
        from.goTop();
        if (from.eof())
            return out;
        const tbl::TableDef& def = from.def();
        // A copy, since the groups found whole are appended to it.
        QStringList fields = takeOverFields();
        for (const FieldGroup& g : takeOverGroups()) {
            bool whole = true;
            for (const QString& f : g.fields)
                whole = whole && def.field(f) != nullptr;
            if (whole)
                fields << g.fields;
            else
                out.missingGroups << g.name;
        }
        // Only a group that older data lack is passed over: any other field that cannot be
        // taken as it is stops the take-over, rather than leave a record of two years.
        out.faults = sourceFaults(*source, copiedFields(bemutat.def(), fields));
        if (!out.faults.isEmpty())
            return out;
        // The values are taken out now, so that the writing below no longer needs the source
        // record.
        for (const QString& f : std::as_const(fields))
            values.emplace_back(f, from.value(f));
    } catch (const tbl::Error&) {
        return out;
    }
    const auto members = sourceRows(s, source, tagok, out.unfitLists);
    const auto sites = sourceRows(s, source, telhely, out.unfitLists);
    if (ask) {
        const QStringList replaced = typedReplaced(
            bemutat, values,
            {{&tagok, members ? &*members : nullptr}, {&telhely, sites ? &*sites : nullptr}});
        // Without an `ask` function everything is replaced unasked; with one, it is called only
        // when something typed would be lost.
        if (!replaced.isEmpty() && !ask(replaced)) {
            out.declined = true;
            return out;
        }
    }

    // The record, both lists and the hooks run inside this one transaction, so an exception from
    // any of them leaves before the commit.
    tbl::Transaction tx(own);
    bemutat.goTop();
    bemutat.replace(values);
    if (hooks.afterTable)
        hooks.afterTable(u"bemutat"_s);
    // A list that could not be taken keeps the open year's rows.
    if (members)
        replaceRows(tagok, *members, hooks);
    if (sites)
        replaceRows(telhely, *sites, hooks);
    tx.commit();
    out.done = true;
    out.membersCopied = members.has_value();
    out.sitesCopied = sites.has_value();
    return out;
}

} // namespace general
