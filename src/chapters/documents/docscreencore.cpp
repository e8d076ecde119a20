/*
 * Chooses the wording of the documents from stored codes and keeps the jegyzk record in step with
 * the cover sheet. The word functions work from their arguments alone. copyCoverSheet takes date
 * and number from obradat, then sends the stored texts through carriedOver, which finds the old
 * values by the wording that dateText and resolutionNumber give them.
 */
#include "chapters/documents/docscreencore.h"

#include "chapters/documents/documenttext.h"
#include "database/openercore.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace chapters::documents {

LegalFormWords legalFormWords(int mform, const QString& mforme, bool profitUse)
{
    // Codes outside 2-9, 0 among them, get the kft. words; mforme and profitUse count only for
    // code 6.
    switch (mform) {
    case 2:
        return {u"rt."_s, u"közgyűlés"_s, u"közgyűlésen"_s};
    case 3:
        return {u"zrt."_s, u"közgyűlés"_s, u"közgyűlésen"_s};
    case 4:
        return {u"bt."_s, u"tagok gyűlése"_s, u"tagok gyűlésén"_s};
    case 5:
        return {u"kkt."_s, u"tagok gyűlése"_s, u"tagok gyűlésén"_s};
    case 6:
        return {mforme.trimmed(), profitUse ? u"taggyűlés"_s : u"közgyűlés"_s, u"közgyűlésen"_s};
    case 7:
        return {u"egyéni cég"_s, u"taggyűlés"_s, u"taggyűlésen"_s};
    case 8:
        return {u"ügyvédi iroda"_s, u"taggyűlés"_s, u"taggyűlésen"_s};
    case 9:
        return {u"szövetkezet"_s, u"közgyűlés"_s, u"közgyűlésen"_s};
    default:
        return {u"kft."_s, u"taggyűlés"_s, u"taggyűlésen"_s};
    }
}

ManagementWords managementWords(int mform, int vezetoseg, const QString& vezetosege, int tobbv)
{
    struct Title
    {
        const char16_t* one;
        const char16_t* oneTo;
        const char16_t* several;
        const char16_t* severalTo;
    };
    // Row n serves vezetoseg n + 1, so the stored codes fix the order of the rows.
    static const Title titles[] = {
        {u"ügyvezető", u"ügyvezetőnek", u"ügyvezetők", u"ügyvezetőknek"},
        {u"igazgató", u"igazgatónak", u"igazgatók", u"igazgatóknak"},
        {u"elnök", u"elnöknek", u"elnökök", u"elnököknek"},
        {u"irodavezető", u"irodavezetőnek", u"irodavezetők", u"irodavezetőknek"},
        {u"végelszámoló", u"végelszámolónak", u"végelszámolók", u"végelszámolóknak"},
    };
    ManagementWords w;
    const bool several = tobbv == 2;
    if (vezetoseg == 6) {
        const QString own = vezetosege.trimmed();
        w.vugyv = own;
        w.vugyv2 = own + (several ? u"knak"_s : u"nak"_s);
        w.vugyv0 = own;
    } else {
        // A code outside 1-5 falls back to the first row: 3 gives index 2 (elnök), 0 gives index 0
        // (ügyvezető).
        const Title& t = titles[(vezetoseg >= 1 && vezetoseg <= 5 ? vezetoseg : 1) - 1];
        w.vugyv = QString::fromUtf16(several ? t.several : t.one);
        w.vugyv2 = QString::fromUtf16(several ? t.severalTo : t.oneTo);
        w.vugyv0 = QString::fromUtf16(t.one);
    }
    // Runs last because it overrides the title chosen above; vugyv0 still keeps that title.
    if (mform == 7) {
        w.vugyv = u"egyedüli tag"_s;
        w.vugyv2 = u"egyedüli tagnak"_s;
    }
    return w;
}

QString amountText(tbl::Decimal amount)
{
    // Room for the longest amount of the record's fields with its separators and sign.
    return text::deci(amount, 30).trimmed();
}

tbl::Decimal statementAmount(tbl::WorkArea& statement, const QString& key)
{
    return statements::lineAmount(statement, key);
}

CoverSheetCopy copyCoverSheet(tbl::WorkArea& jegyzk, const tbl::WorkArea& obradat)
{
    CoverSheetCopy c;
    const QDate kelt = jegyzk.date(u"kelt"_s);
    // Read before the record is written: carriedOver has to search for the old date and number,
    // which the replaces below overwrite.
    const QString number = resolutionNumber(jegyzk);
    const QDate a28 = obradat.date(u"a28"_s);
    if (kelt != a28) {
        jegyzk.replace(u"kelt"_s, a28);
        c.dateChanged = true;
    }
    const QString a29 = obradat.text(u"a29"_s);
    if (jegyzk.text(u"hsz"_s) != a29) {
        jegyzk.replace(u"hsz"_s, a29);
        c.numberChanged = true;
    }
    if (c.dateChanged || c.numberChanged) {
        // The texts of the three documents kept in the record, the opening of the minutes,
        // the extract and the sole member's resolution with its clause.
        const QString newNumber = resolutionNumber(jegyzk);
        tbl::Fields texts;
        for (const QString& field : {u"sz1"_s, u"kiv"_s, u"sz8"_s, u"sz9"_s}) {
            const QString text = jegyzk.text(field);
            // Only texts that really changed are collected, and they are written together in one
            // replace.
            const QString now = carriedOver(text, kelt, a28, number, newNumber);
            if (now != text)
                texts.emplace_back(field, now);
        }
        if (!texts.empty())
            jegyzk.replace(texts);
    }
    return c;
}

bool blankText(const QString& text)
{
    return text.trimmed().isEmpty();
}

QString registryNumber(const QString& cegjegy)
{
    // Padding to ten keeps both dashes in place for a short number: "0109123456" gives
    // "01-09-123456", "01" gives "01-", two blanks, a dash and six blanks. Characters after the
    // tenth are dropped.
    const QString r = cegjegy.leftJustified(10, u' ');
    return r.mid(0, 2) + u'-' + r.mid(2, 2) + u'-' + r.mid(4, 6);
}

QString carriedOver(QString text, const QDate& from, const QDate& to, const QString& fromNumber,
                    const QString& toNumber)
{
    if (from != to)
        text.replace(dateText(from), dateText(to));
    // The number is swapped only inside this phrase, since the same digits may stand elsewhere in
    // the text; where the user has reworded the phrase, the text keeps its number.
    if (fromNumber != toNumber)
        text.replace(u"következő "_s + fromNumber + u" számú"_s,
                     u"következő "_s + toNumber + u" számú"_s);
    return text;
}

} // namespace chapters::documents
