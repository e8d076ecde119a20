/*
 * Builds the form-data XML of the filing in memory: cover-sheet values picked by a catalogue, then
 * the amounts of the balance sheet and the income statement. CoverValues holds the two cover
 * records that the other functions query. statementTable() names the table to read,
 * readCatalogue() and readStatement() turn tables into plain rows, and balanceForm() joins the
 * parts. formCodeFault() belongs before that, because statementLines() builds its element ids from
 * the stored form codes as they are. Problems come back as text or empty results; no message is
 * shown here.
 */
#include "filing/xml_keszitcore.h"

#include "database/obrfeltet.h"
#include "filing/obrtext.h"
#include "platform/table/workarea.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace filing {

namespace {

const QByteArray kEnd = "\r\n";

QByteArray line(const QByteArray& text)
{
    return text + kEnd;
}

// Only the id is escaped here. The value goes in as it is, so text must already have passed
// through utf8kod(), as catalogueLines() does it.
QByteArray field(const QString& id, const QByteArray& value)
{
    return line("<mezo eazon=\"" + utf8kod(id) + "\">" + value + "</mezo>");
}

QByteArray emptyField(const QString& id)
{
    return line("<mezo eazon=\"" + utf8kod(id) + "\"/>");
}

// Decides whether a catalogue row's condition is met. A blank condition holds; one that cannot be
// parsed or evaluated does not. Its fields are looked up in `obradat` alone, so a condition naming
// a field of `obradat2` finds no value.
bool conditionHolds(const CoverValues& r, const QString& feltet)
{
    if (feltet.trimmed().isEmpty())
        return true;
    const std::optional<ObrFeltetel> c = ObrFeltetel::parse(feltet);
    if (!c)
        return false; // a condition outside the grammar files nothing
    const ObrFeltetel::Result res = c->evaluate(
        [&](const QString& f) -> std::optional<tbl::Value> { return r.obradatValue(f); });
    return res.ok && res.holds;
}

QByteArray amount(qint64 v)
{
    return QByteArray::number(v);
}

} // namespace

// Moves both work areas to their first row and keeps the records found there, so a caller that
// needs its old position in them must restore it.
CoverValues::CoverValues(const CoverRecord& r)
{
    r.obradat().goTop();
    r.obradat2().goTop();
    m_obradat = r.obradat().record();
    m_obradat2 = r.obradat2().record();
}

// `obradat2` is asked first and `obradat` after it. A field that neither has gives a default Value
// instead of an error.
tbl::Value CoverValues::value(const QString& field) const
{
    // Signatories 2 to 10 ("A1403" up to "A15") live in `obradat2`.
    if (!m_obradat2.isEmpty() && m_obradat2.def().field(field))
        return m_obradat2.value(field);
    return obradatValue(field).value_or(tbl::Value());
}

std::optional<tbl::Value> CoverValues::obradatValue(const QString& field) const
{
    if (m_obradat.isEmpty() || !m_obradat.def().field(field))
        return std::nullopt;
    return m_obradat.value(field);
}

QString CoverValues::text(const QString& field) const
{
    return value(field).toString();
}

// Meant for the small choice codes such as `l20` to `l31`: the result is narrowed to int, so
// amounts take the qint64 way through toInt64() and amount().
int CoverValues::number(const QString& field) const
{
    return int(value(field).toDecimal().toInt64());
}

// Texts are trimmed while reading, so later comparisons such as `tip` with "N" need no padding.
// The sort is stable: rows with the same code keep their table order.
std::vector<CatalogueRow> readCatalogue(tbl::WorkArea& obr)
{
    std::vector<CatalogueRow> rows;
    obr.scan([&](tbl::WorkArea& a) {
        rows.push_back({a.text(u"kod"_s).trimmed(), a.text(u"tip"_s).trimmed(),
                        a.text(u"xmlnev"_s).trimmed(), a.text(u"kot"_s).trimmed(),
                        a.text(u"feltet"_s).trimmed()});
        return true;
    });
    // A blank sorts before every character of a code: comparing padded codes is comparing
    // them with a shorter one first where one is the start of the other.
    std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
        const qsizetype w = std::max(a.kod.size(), b.kod.size());
        return a.kod.leftJustified(w, u' ') < b.kod.leftJustified(w, u' ');
    });
    return rows;
}

// For the balance sheet `l21` = 2 decides alone, whatever `l22` holds; otherwise `l22` picks
// between two tables. The income statement depends on `l23` only. Any other choice gives an empty
// name, which the caller has to check before opening a table.
QString statementTable(const CoverValues& r, Statement s)
{
    if (s == Statement::Balance) {
        if (r.number(u"l21"_s) == 2)
            return u"merlegm"_s;
        switch (r.number(u"l22"_s)) {
        case 1:
            return u"merlega"_s;
        case 2:
            return u"merlegb"_s;
        default:
            return {};
        }
    }
    switch (r.number(u"l23"_s)) {
    case 1:
        return u"eredmkf"_s;
    case 2:
        return u"eredmko"_s;
    case 3:
        return u"eredmkm"_s;
    default:
        return {};
    }
}

QString statementOrder(Statement s)
{
    return s == Statement::Balance ? u"mkod"_s : u"ekod"_s;
}

// The rows keep the order in which the area scans them, and statementLines() writes them in that
// same order, so the order has to be set on the area beforehand.
std::vector<StatementRow> readStatement(tbl::WorkArea& table, Statement s)
{
    const QString level = s == Statement::Balance ? u"mszint"_s : u"eszint"_s;
    const QString xml = s == Statement::Balance ? u"mxml"_s : u"exml"_s;
    std::vector<StatementRow> rows;
    table.scan([&](tbl::WorkArea& a) {
        rows.push_back({a.text(level).trimmed(), a.text(xml).trimmed(),
                        a.number(u"elozo"_s).toInt64(), a.number(u"mod"_s).toInt64(),
                        a.number(u"targyev"_s).toInt64()});
        return true;
    });
    return rows;
}

// True when `l31` is 2, with which statementLines() writes no `mod` amounts, although at least one
// row has a non-zero one that would be lost from the file.
bool modificationLeftOut(const CoverValues& r, const std::vector<StatementRow>& rows)
{
    return r.number(u"l31"_s) == 2 &&
           std::any_of(rows.begin(), rows.end(), [](const StatementRow& x) { return x.mod != 0; });
}

// Gives the three lines of a message, or an empty list when both codes can be used. Contradictory
// statement data are reported first, since no code can be settled from them; then the balance code
// is checked before the income code, and the first fault ends the search.
QStringList formCodeFault(const CoverRecord& r, int year)
{
    const QStringList conflict = codeConflict(r, year);
    if (!conflict.isEmpty())
        return {u"Az OBR fájl nem készíthető el, mert az OBR űrlapkód nem állapítható meg:"_s,
                conflict.join(u' '), u"Javítsa a beszámoló adatait az OBR fedőlap 5. oldalán!"_s};
    const FormCodes settled = formCodes(r.number(u"l20"_s), r.number(u"l21"_s), r.number(u"l22"_s),
                                        r.number(u"l23"_s), year);
    struct Code
    {
        QString field, statement;
        std::optional<QString> settled;
        QStringList known;
    };
    // `known` counts only where no code could be settled. One balance code depends on the year:
    // 2019 accepts M_48 and refuses M_57, 2020 the other way round.
    const Code codes[] = {
        {u"a001"_s,
         u"mérleg"_s,
         settled.a001,
         {u"M_51"_s, u"M_32"_s, u"M_28"_s, u"M_31"_s, year < 2020 ? u"M_48"_s : u"M_57"_s}},
        {u"a002"_s,
         u"eredménykimutatás"_s,
         settled.a002,
         {u"Ek_61"_s, u"Ek_59"_s, u"Ek_41"_s, u"Ek_38"_s, u"Ek_58"_s}},
    };
    for (const Code& c : codes) {
        const QString stored = r.text(c.field).trimmed();
        const QString shown = stored.isEmpty() ? u"nincs megadva"_s : stored;
        if (c.settled && stored != *c.settled)
            return {
                // The adjacent literals become one string before arg() runs, so all three markers
                // are found. The single call with three arguments fills them in one pass, and a
                // "%" inside a stored code is not taken for a marker.
                u"Az OBR fedőlapon tárolt %1 űrlapkód (%2) nem felel meg a beszámoló "
                u"adatainak, amelyekhez a(z) %3 tartozik!"_s.arg(c.statement, shown, *c.settled),
                u"Lépjen be az OBR fedőlapba, ellenőrizze az 5. oldal 20-23. pontját, és "
                u"zárja be a fedőlapot!"_s,
                QString()};
        if (!c.settled && !c.known.contains(stored))
            return {
                stored.isEmpty()
                    ? u"Az OBR fedőlapon nincs megadva a %1 űrlapkódja!"_s.arg(c.statement)
                    : u"Az OBR fedőlapon tárolt %1 űrlapkód (%2) a %3. évben nem érvényes!"_s.arg(
                          c.statement, stored, QString::number(year)),
                u"A 20. pontban (Beadvány típusa) választott beadványhoz a program nem tud "
                u"űrlapkódot megállapítani."_s,
                u"Ellenőrizze az OBR fedőlap 5. oldalán a 17. és a 20. pontot!"_s};
    }
    return {};
}

// Leaves `nyomtatvanyok`, `nyomtatvany` and `mezok` open; xmlClosing() closes them in reverse
// order, so a change to one needs the same change in the other.
QByteArray xmlOpening(const QString& formVersion)
{
    QByteArray out;
    out += line(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    out += line(R"(<nyomtatvanyok xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
                R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                R"(xmlns="http://iop.gov.hu/2007/01/nyk/altalanosnyomtatvany">)");
    out += line("<nyomtatvany>");
    out += line("<nyomtatvanyinformacio>");
    out += line("<nyomtatvanyazonosito>CEGINFO_EB</nyomtatvanyazonosito>");
    out += line("<nyomtatvanyverzio>" + utf8kod(formVersion) + "</nyomtatvanyverzio>");
    out += line("<megjegyzes />");
    out += line("<datfile />");
    out += line("</nyomtatvanyinformacio>");
    out += line("<mezok>");
    return out;
}

QByteArray catalogueLines(const CoverValues& r, const std::vector<CatalogueRow>& catalogue)
{
    QByteArray out;
    for (const CatalogueRow& row : catalogue) {
        if (row.xmlnev.isEmpty() || row.kod.size() < 2)
            continue;
        // The first character of the code is replaced by the prefix of the field: a code ending in
        // "1403" after its first letter reads `a1403`, or `l1403` for type N.
        const QString code = row.kod.mid(1).toLower();
        const bool met = conditionHolds(r, row.feltet);
        // Numbers come from `obradat` only, and a met condition files even a zero. The other types
        // leave out an empty value.
        if (row.tip == u"N"_s) {
            if (met) {
                const tbl::Value v = r.obradatValue(u"l"_s + code).value_or(tbl::Value());
                out += field(row.xmlnev, amount(v.toDecimal().toInt64()));
            }
            continue;
        }
        const tbl::Value v = r.value(u"a"_s + code);
        if (row.tip == u"C"_s) {
            const QString text = v.toString().trimmed();
            const QByteArray converted = utf8kod(text);
            if (converted.isEmpty())
                continue;
            // An unmet condition normally drops the text. With `kot` 8 or 9 the element is still
            // written, but empty, and with 9 a lone "-" counts as empty too. A blank text has
            // already been skipped above, whatever `kot` says.
            if ((row.kot == u"9"_s && (text == u"-"_s || !met)) || (row.kot == u"8"_s && !met))
                out += emptyField(row.xmlnev);
            else if (met)
                out += field(row.xmlnev, converted);
        } else if (row.tip == u"L"_s) {
            if (met && v.isLogical() && v.toBool())
                out += field(row.xmlnev, "X");
        } else if (row.tip == u"D"_s) {
            const QDate d = v.isDate() ? v.toDate() : QDate();
            if (met && d.isValid())
                out += field(row.xmlnev, d.toString(u"yyyy-MM-dd"_s).toLatin1());
        }
    }
    return out;
}

// Each row gives two elements, previous and current year, or three when `l31` is 1. Rows of level
// "1" are details, written only when `l20` is 1.
QByteArray statementLines(const CoverValues& r, Statement s, const std::vector<StatementRow>& rows)
{
    const QString code = r.text(s == Statement::Balance ? u"a001"_s : u"a002"_s).trimmed();
    const bool full = r.number(u"l20"_s) == 1;
    const bool withMod = r.number(u"l31"_s) == 1;
    const bool micro = s == Statement::Balance ? r.number(u"l21"_s) == 2 : r.number(u"l23"_s) == 3;
    const QString current = micro ? u"_2_2_0"_s : u"_3_2_0"_s;
    QByteArray out;
    for (const StatementRow& row : rows) {
        if (row.xml.isEmpty())
            continue;
        const bool detail = row.level == u"1"_s;
        if (detail && !full)
            continue;
        // With code M_51 and a row `xml` of "01", the previous year goes to M_51_01_1_0_0 and the
        // current year to M_51_01_3_2_0, or M_51_01_2_2_0 in the micro form.
        const QString stem = code + u'_' + row.xml;
        auto write = [&](const QString& suffix, qint64 v) {
            // A zero in a detail row becomes an empty element, while in any other row it is
            // written as 0.
            if (detail && v == 0)
                out += emptyField(stem + suffix);
            else
                out += field(stem + suffix, amount(v));
        };
        write(u"_1_0_0"_s, row.elozo);
        if (withMod)
            write(u"_2_1_0"_s, row.mod);
        write(current, row.targyev);
    }
    return out;
}

QByteArray xmlClosing()
{
    return line("</mezok>") + line("</nyomtatvany>") + line("</nyomtatvanyok>");
}

// Gives the folder that holds the attachment folder, and whether the default had to be used. The
// setting counts only if its last part is the attachment folder's name, in upper or lower case,
// with something before it.
XmlFolder xmlFolder(const QString& e3301, const QString& defaultUpload)
{
    // Cuts the name off by length without comparing it, so the path must end in it,
    // `defaultUpload` included. The separator before the name stays on the result.
    auto parentOf = [](QString folder) {
        while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
            folder.chop(1);
        folder.chop(kAttachmentFolder.size());
        return folder;
    };
    const QString upload = e3301.trimmed();
    QString bare = upload;
    while (bare.endsWith(u'/') || bare.endsWith(u'\\'))
        bare.chop(1);
    const qsizetype cut = bare.size() - kAttachmentFolder.size();
    // The character before the name must be a separator, so a longer folder name that merely ends
    // the same way is refused. With `cut` 0 the name stands alone and has no parent, which leads
    // to the default below.
    const bool named = bare.toUpper().endsWith(kAttachmentFolder) &&
                       (cut == 0 || bare.at(cut - 1) == u'/' || bare.at(cut - 1) == u'\\');
    if (named && cut > 0)
        return {parentOf(upload), false};
    return {parentOf(defaultUpload), true};
}

QByteArray balanceForm(const CoverValues& r, const std::vector<CatalogueRow>& catalogue,
                       const StatementRows& statements, const QString& formVersion)
{
    return xmlOpening(formVersion) + catalogueLines(r, catalogue) +
           statementLines(r, Statement::Balance, statements.balance) +
           statementLines(r, Statement::Income, statements.income) + xmlClosing();
}

} // namespace filing
