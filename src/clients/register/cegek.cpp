/*
 * Looks up one client by code in a folder's `cegek.dbf`, in either the DOS or the Windows layout.
 * findCegek scans the records in file order and fills a CegekRow from the first match; readFields
 * takes each value as text and notes those that cannot be read. The caller can then pass the
 * fields it needs to firstUnreadable and learn whether one of them is affected.
 */
#include "clients/register/cegek.h"

#include "platform/table/error.h"
#include "platform/text/codepage.h"
#include "platform/text/conversions.h"
#include "platform/xbase/dbfreader.h"

using namespace Qt::StringLiterals;

namespace clients {

namespace {

xbase::Decoder decoderFor(CegekLayout layout)
{
    if (layout == CegekLayout::Dos)
        return [](const QByteArray& b) { return text::doskodol(b); };
    return [](const QByteArray& b) { return text::fromCodePage(b, text::CodePage::Cp1250); };
}

// A field that is absent or was unreadable gives an empty string here; only the `unreadable` list
// tells the latter from a blank value.
QString textOf(const CegekRow& c, const QString& f)
{
    const auto it = c.fields.find(f);
    return it == c.fields.end() ? QString() : it->second.trimmed();
}

/// Every field of the current record as text; one that cannot be read is listed instead, so
/// that a bad value in a field nobody uses stops nothing.
void readFields(const xbase::DbfReader& r, CegekRow& c)
{
    for (const xbase::FieldInfo& f : r.fields()) {
        try {
            c.fields[f.name] = r.text(f.name);
        } catch (const tbl::Error&) {
            c.unreadable << f.name;
        }
    }
    // `alakul` is kept both as text and as a date. The check on the list prevents a second entry
    // when its text has already failed.
    if (r.hasField(u"alakul"_s) && !c.unreadable.contains(u"alakul"_s)) {
        try {
            c.alakul = r.date(u"alakul"_s);
        } catch (const tbl::Error&) {
            c.unreadable << u"alakul"_s;
        }
    }
}

} // namespace

const QStringList& cegekFormFields()
{
    static const QStringList fields{
        u"vnev"_s,    u"irszam"_s,  u"helyseg"_s,  u"utca"_s,    u"kozter"_s, u"hazszam"_s,
        u"epulet"_s,  u"lepcso"_s,  u"emelet"_s,   u"ajto"_s,    u"szvnev"_s, u"banksz95"_s,
        u"telefon"_s, u"adoszam"_s, u"cegjegyz"_s, u"kshszam"_s, u"alakul"_s, u"erkim"_s,
        u"merleg"_s,  u"erkim16"_s, u"merleg16"_s};
    return fields;
}

QString firstUnreadable(const CegekRow& row, const QStringList& used)
{
    // The order of `used` decides, not the order in the file: with `vnev` and `ajto` both
    // unreadable, a list starting with `ajto` returns `ajto`.
    for (const QString& f : used)
        if (row.unreadable.contains(f))
            return f;
    return {};
}

CegekLookup findCegek(const QString& folder, CegekLayout layout, const QString& code)
{
    CegekLookup out;
    const auto path = xbase::findFile(folder, u"cegek.dbf"_s);
    if (!path)
        return out;
    // Set before the file is opened, so the path is available to the caller for the failing
    // outcomes too.
    out.path = *path;
    xbase::DbfReader r(decoderFor(CegekLayout::Dos), decoderFor(CegekLayout::Windows),
                       layout == CegekLayout::Dos ? xbase::Layout::Dos : xbase::Layout::Windows);
    if (!r.open(*path) || !r.hasField(u"vkod"_s)) {
        // An error text without damage means the file could not be read, for which Unreadable is
        // returned. Everything else is Damaged, including a file that opens but has no `vkod`
        // field.
        const bool held = !r.isDamaged() && !r.errorString().isEmpty();
        out.outcome = held ? CegekLookup::Outcome::Unreadable : CegekLookup::Outcome::Damaged;
        return out;
    }
    // Blanks around the code are ignored on both sides, but zeros count: "12 " finds "12" and not
    // "00012".
    const QString wanted = code.trimmed();
    for (qint64 i = 0; i < r.recordCount(); ++i) {
        // A record that cannot be read ends the search, because the wanted client might be in it
        // and NotFound would then be wrong.
        if (!r.read(i)) {
            out.outcome =
                r.isDamaged() ? CegekLookup::Outcome::Damaged : CegekLookup::Outcome::Unreadable;
            return out;
        }
        // Skipped before the code is compared, so a deleted row never hides a live one with the
        // same code further on.
        if (r.isDeleted())
            continue;
        try {
            if (r.text(u"vkod"_s).trimmed() != wanted)
                continue;
        } catch (const tbl::Error&) {
            continue; // a code that cannot be read is no client's
        }
        CegekRow& c = out.row;
        readFields(r, c);
        // The named members are trimmed copies, while `fields` keeps the text as the reader
        // returned it.
        c.vnev = textOf(c, u"vnev"_s);
        c.irszam = textOf(c, u"irszam"_s);
        c.helyseg = textOf(c, u"helyseg"_s);
        c.utca = textOf(c, u"utca"_s);
        c.kozter = textOf(c, u"kozter"_s);
        c.hazszam = textOf(c, u"hazszam"_s);
        c.epulet = textOf(c, u"epulet"_s);
        c.lepcso = textOf(c, u"lepcso"_s);
        c.emelet = textOf(c, u"emelet"_s);
        c.ajto = textOf(c, u"ajto"_s);
        c.szvnev = textOf(c, u"szvnev"_s);
        c.banksz95 = textOf(c, u"banksz95"_s);
        c.telefon = textOf(c, u"telefon"_s);
        c.adoszam = textOf(c, u"adoszam"_s);
        c.cegjegyz = textOf(c, u"cegjegyz"_s);
        c.kshszam = textOf(c, u"kshszam"_s);
        c.erkim = textOf(c, u"erkim"_s);
        c.merleg = textOf(c, u"merleg"_s);
        c.erkim16 = textOf(c, u"erkim16"_s);
        c.merleg16 = textOf(c, u"merleg16"_s);
        out.outcome = CegekLookup::Outcome::Found;
        return out;
    }
    // Reached only after every record was read without a match.
    out.outcome = CegekLookup::Outcome::NotFound;
    return out;
}

} // namespace clients
