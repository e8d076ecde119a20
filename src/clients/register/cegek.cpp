#include "clients/register/cegek.h"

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

QString textOf(const xbase::DbfReader& r, const QString& f)
{
    return r.hasField(f) ? r.text(f).trimmed() : QString();
}

} // namespace

CegekLookup findCegek(const QString& folder, CegekLayout layout, const QString& code)
{
    CegekLookup out;
    const auto path = xbase::findFile(folder, u"cegek.dbf"_s);
    if (!path)
        return out;
    out.path = *path;
    xbase::DbfReader r(decoderFor(layout));
    if (!r.open(*path) || !r.hasField(u"vkod"_s)) {
        out.outcome = CegekLookup::Outcome::Unreadable;
        return out;
    }
    const QString wanted = code.trimmed();
    for (qint64 i = 0; i < r.recordCount(); ++i) {
        if (!r.read(i)) {
            out.outcome = CegekLookup::Outcome::Unreadable;
            return out;
        }
        if (r.isDeleted() || r.text(u"vkod"_s).trimmed() != wanted)
            continue;
        CegekRow& c = out.row;
        c.vnev = textOf(r, u"vnev"_s);
        c.irszam = textOf(r, u"irszam"_s);
        c.helyseg = textOf(r, u"helyseg"_s);
        c.utca = textOf(r, u"utca"_s);
        c.kozter = textOf(r, u"kozter"_s);
        c.hazszam = textOf(r, u"hazszam"_s);
        c.epulet = textOf(r, u"epulet"_s);
        c.lepcso = textOf(r, u"lepcso"_s);
        c.emelet = textOf(r, u"emelet"_s);
        c.ajto = textOf(r, u"ajto"_s);
        c.szvnev = textOf(r, u"szvnev"_s);
        c.banksz95 = textOf(r, u"banksz95"_s);
        c.telefon = textOf(r, u"telefon"_s);
        c.adoszam = textOf(r, u"adoszam"_s);
        c.cegjegyz = textOf(r, u"cegjegyz"_s);
        c.kshszam = textOf(r, u"kshszam"_s);
        if (r.hasField(u"alakul"_s))
            c.alakul = r.date(u"alakul"_s);
        c.erkim = textOf(r, u"erkim"_s);
        c.merleg = textOf(r, u"merleg"_s);
        c.erkim16 = textOf(r, u"erkim16"_s);
        c.merleg16 = textOf(r, u"merleg16"_s);
        for (const xbase::FieldInfo& f : r.fields())
            c.fields[f.name] = r.text(f.name);
        out.outcome = CegekLookup::Outcome::Found;
        return out;
    }
    out.outcome = CegekLookup::Outcome::NotFound;
    return out;
}

} // namespace clients
