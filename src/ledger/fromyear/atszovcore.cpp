/*
 * Copies a fixed list of text fields from the first bemutat row of one client/year to that of
 * another. All values are collected in memory before the own row is touched, so a source that
 * fails halfway changes nothing.
 */
#include "ledger/fromyear/atszovcore.h"

#include "database/elavult.h"
#include "database/schema.h"
#include "database/takeover.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace ledger {

const QStringList& atszovFields()
{
    static const QStringList fields = {// general part, screen 1
                                       u"kolthasz"_s, u"celk"_s, u"beszamol"_s, u"kszoveg"_s,
                                       u"kkonyv"_s, u"rendk1"_s, u"imjavr"_s, u"targyir"_s,
                                       // general part, screen 2
                                       u"ertcs"_s, u"ertcsegy"_s, u"ertcsok"_s, u"maradv"_s,
                                       u"tervfel"_s, u"ertekel"_s, u"imjteszk"_s, u"arfsz"_s,
                                       u"annyilv"_s, u"aktpassz"_s, u"lenyhiba"_s, u"jelkul"_s,
                                       u"ismkoz"_s, u"piaci_hely"_s};
    return fields;
}

AtszovResult atszov(const std::shared_ptr<tbl::Database>& own,
                    const std::shared_ptr<tbl::Database>& source)
{
    AtszovResult out;
    tbl::DataSession s;
    tbl::Fields texts;
    try {
        tbl::WorkArea& from = s.use(source, u"bemutat"_s, u"forras"_s, tbl::OpenMode::Shared);
        out.faults =
            sourceFaults(*source, copiedFields(*clientSchema().find(u"bemutat"_s), atszovFields()));
        if (!out.faults.isEmpty()) {
            out.outcome = AtszovResult::Outcome::SourceUnfit;
            return out;
        }
        from.goTop();
        // A source without a row yields an empty text for each field, and these are written over
        // the own texts like any others.
        for (const QString& f : atszovFields())
            texts.emplace_back(f, from.eof() ? tbl::Value(QString()) : from.value(f));
    } catch (const tbl::Error&) {
        // Any tbl::Error while the source is opened, checked or read ends up as this outcome;
        // errors of the own table lie outside the try and reach the caller.
        out.outcome = AtszovResult::Outcome::SourceInUse;
        return out;
    }
    tbl::WorkArea& to = s.use(own, u"bemutat"_s, u"sajat"_s, tbl::OpenMode::Shared);
    to.goTop();
    if (to.eof())
        throw tbl::Error(tbl::Error::Kind::NotFound, u"bemutat"_s);
    replaceMarked(to, texts);
    return out;
}

} // namespace ledger
