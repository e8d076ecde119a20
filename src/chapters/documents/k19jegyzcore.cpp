/*
 * Builds the sentences of the meeting's minutes from a filled MinutesFacts, and maintains the
 * attendee list that some of those facts come from. The sentence functions touch no table and
 * depend on their argument alone, so the caller must gather fresh facts before asking for text.
 * The work-area functions supply the names and total of the attendees, check typed weights and
 * replace the list, from the members or from a previous year. That last take-over reads its whole
 * source before it writes, so a source that fails leaves the client's data as it was.
 */
#include "chapters/documents/k19jegyzcore.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/listrows.h"
#include "platform/table/database.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

/// The signatory stands in for the first attendee when a non-member manager attends.
bool signatoryAttends(const MinutesFacts& f)
{
    return f.vanugyv && !f.signatoryFamily.trimmed().isEmpty();
}

// QStringList::value() gives an empty string when the list is empty, where at(0) would be out of
// range; the sentences then carry no name.
QString firstAttendee(const MinutesFacts& f)
{
    return f.attendees.value(0);
}

} // namespace

QString minutesOpening(const MinutesFacts& f)
{
    // The Hungarian article depends on the sound that follows it, yet here it is picked by mform
    // and not from the text. A new wording of legal.vmform means checking that forms 2 and 7 are
    // still the ones that need "Az".
    return u"Mely készült "_s + dateText(f.kelt) + u". napján a "_s + f.company.trimmed() +
           u" hivatalos helyiségében "_s + u"("_s + f.postcode.trimmed() + u" "_s +
           f.town.trimmed() + u", "_s + f.address.trimmed() + u"). "_s +
           (f.mform == 2 || f.mform == 7 ? u"Az "_s : u"A "_s) + f.legal.vmform +
           u" tagjai külön értesítés nélkül jelentek meg a "_s + f.legal.vtaggy0 + u". "_s +
           u"A "_s + f.legal.vtaggy + u" határozatképesnek nyilváníttatott. "_s;
}

QString minutesQuorum(const MinutesFacts& f)
{
    QString s = u"Az "_s + f.management.vugyv +
                (f.tobbv == 2 ? u" megállapítják, "_s : u" megállapítja, "_s);
    s += u"hogy a "_s + f.legal.vtaggy + u" határozatképes, mert azon a tagok "_s;
    // Unless szavtip is 2 the attendees' weights are percentages already, and their total is
    // printed as it stands. With szavtip 2 they are votes, and szdb2 is added to them to form the
    // whole: 750 votes present and szdb2 of 250 give 750 / 1000, written as 75,00%. Rounding to
    // four places before multiplying by 100 leaves two decimals of a percent, so one third becomes
    // 33,33.
    tbl::Decimal share = f.vossz;
    if (f.szavtip == 2) {
        const tbl::Decimal all = f.szdb2 + f.vossz;
        // With no votes at all nobody's share can be told: it is written as none.
        share = all.isZero() ? tbl::Decimal() : (f.vossz / all).rounded(4) * tbl::Decimal(100);
    }
    s += text::formatNumber(share, 2, text::Grouping::None) + u"%-a jelen van."_s + crlf;
    // The signatory can replace the keeper only. The authenticator below is the second attendee
    // row in either case, or blanks when there is just one row. With no attendees a signatory who
    // attends is still named as keeper.
    const QString keeper = signatoryAttends(f) ? f.signatory : firstAttendee(f);
    if (!f.attendees.isEmpty()) {
        const QString second = f.attendees.size() > 1 ? f.attendees.at(1) : blanks(3);
        s += u"A jegyzőkönyvet "_s + keeper + u" vezeti,"_s + u" hitelesítőnek "_s + second +
             (f.mform == 2 || f.mform == 3 ? u" részvényest választotta meg a "_s
                                           : u" tagot választotta meg a "_s) +
             f.legal.vtaggy + u"."_s;
    } else {
        s += u"A jegyzőkönyvet "_s + keeper + u" vezeti,"_s + u" hitelesítőnek "_s + blanks(3) +
             u"t választotta meg a "_s + f.legal.vtaggy + u"."_s;
    }
    return s;
}

QString minutesAgenda(const MinutesFacts& f)
{
    QString s = f.mform == 4 || f.mform == 5
                    ? u"A tagok gyűlésének napirendi pontjai a következők:"_s
                    : u"A "_s + f.legal.vtaggy + u" napirendi pontjai a következők:"_s;
    s += crlf + u"     1.) "_s + QString::number(f.year) +
         u". évi számviteli beszámoló elfogadása."_s + crlf;
    s += u"     2.) Osztalék összegéről döntés."_s + crlf;
    // The third point depends on felm, and minutesResolutions() tests the same value. Change both
    // together, or the numbered resolutions no longer answer the agenda.
    if (f.felm == 1)
        s += u"     3.) Felmentvény megadása az "_s + f.management.vugyv2 + u"."_s + crlf;
    return s;
}

tbl::Decimal dividendThousands(const MinutesFacts& f)
{
    // Decimal's raw form counts ten-thousandths, so fromRaw(10) is 0.001. A dividend kept in
    // forints (osztft 2) of 2500000 becomes 2500, comparable with aeredm, which is in thousands.
    return f.osztft == 2 ? f.osztalek * tbl::Decimal::fromRaw(10) : f.osztalek;
}

QString minutesResult(const MinutesFacts& f)
{
    const QString year = QString::number(f.year);
    QString s = u"A "_s + f.legal.vtaggy + u" megtárgyalta a "_s + year +
                u". évi gazdálkodás eredményét és a róla készült eredménykimutatást. "_s;
    s += u"A "_s + year + u". évi adózott eredmény "_s + amountText(f.aeredm) + u" ezer Ft"_s;
    const tbl::Decimal zero;
    // Both sides of the comparison must be in thousands. With a profit of 2500, a dividend of
    // 2500000 Ft is paid "in full", one of 1000000 Ft "in part", and zero gives the sentence that
    // none is paid. A dividend above the profit also counts as full.
    const tbl::Decimal dividend = dividendThousands(f);
    if (f.aeredm > zero) {
        if (dividend >= f.aeredm)
            s += u", mely teljes összegben kifizetésre kerül osztalék címén."_s;
        else if (dividend > zero)
            s += u", mely összeg részben kifizetésre kerül osztalék címén."_s;
        else
            s += u", osztalék kifizetésére nem kerül sor."_s;
    } else if (f.aeredm.isZero()) {
        s += u"."_s;
    } else {
        const tbl::Decimal loss = zero - f.aeredm;
        s += u", a társaság az évet veszteséggel zárta."_s;
        if (loss == f.ertart)
            s += u" A veszteség az eredménytartalékból fedezhető."_s;
        else if (loss > f.ertart)
            s += u" A veszteség az eredménytartalékból nem fedezhető."_s
                 u" A következő évi gazdálkodást úgy kell irányítani, hogy az nyereséggel "
                 u"záródjon, ellenkező esetben pótbefizetésről kell gondoskodni."_s;
    }
    s += crlf;
    // Several managers declare in the plural and without names. A single one is named, by the same
    // rule that picks the keeper in minutesQuorum(), so both paragraphs show the same person.
    if (f.tobbv == 2) {
        s += u"Az "_s + f.management.vugyv + u" nyilatkoznak, "_s;
    } else {
        const QString declarant = signatoryAttends(f) ? f.signatory : firstAttendee(f);
        s += u"Az "_s + f.management.vugyv0 + u" "_s + declarant + u" nyilatkozik, "_s;
    }
    s += u"hogy a beszámoló a jogszabályi rendelkezéseknek megfelelően került összeállításra, "
         u"továbbá a beszámoló a gazdálkodó működéséről,"_s;
    s += u" vagyoni, pénzügyi és jövedelmi helyzetéről, a gazdálkodó vagyonáról, annak "
         u"összetételéről (eszközeiről és forrásairól), pénzügyi helyzetéről és tevékenysége "
         u"eredményéről"_s;
    s += u" megbízható és valós összképet ad."_s;
    return s;
}

QString minutesDebate()
{
    return u"A napirendi pontokkal kapcsolatos előterjesztést követően sem nyilatkozat, sem "
           u"további hozzászólás nem volt."_s;
}

QString minutesResolutions(const MinutesFacts& f)
{
    QString s = u"1.) A "_s + QString::number(f.year) + u". évi számviteli beszámolót "_s +
                amountText(f.aeredm) + u" ezer Ft adózott eredménnyel, "_s + amountText(f.merfo) +
                u" ezer Ft mérlegfőösszeggel a "_s + f.legal.vtaggy + u" elfogadta."_s + crlf;
    // The amount is printed in the unit it is kept in, with the matching label, and is not
    // converted as it is for the comparison in minutesResult().
    if (f.osztalek > tbl::Decimal())
        s += u"2.) Osztalék elfogadásra került "_s + amountText(f.osztalek) +
             (f.osztft == 2 ? u" Ft"_s : u" ezer Ft"_s) + u" összegben."_s + crlf;
    else
        s += u"2.) Osztalék jóváhagyására nem került sor."_s + crlf;
    if (f.felm == 1)
        s += u"3.) A "_s + f.legal.vtaggy + u" az "_s + f.management.vugyv2 +
             u" a felmentvényt megadta."_s;
    return s;
}

tbl::Decimal attendeeTotal(tbl::WorkArea& kepvis2)
{
    tbl::Decimal total;
    kepvis2.scan([&](tbl::WorkArea& a) {
        // The same test on the trimmed name stands in attendeeNames(). The two must agree, or the
        // share present would count people whom the minutes do not list.
        if (!a.text(u"nev"_s).trimmed().isEmpty())
            total = total + a.number(u"szarany"_s);
        return true;
    });
    return total;
}

QStringList attendeeNames(tbl::WorkArea& kepvis2)
{
    QStringList names;
    kepvis2.scan([&](tbl::WorkArea& a) {
        const QString name = a.text(u"nev"_s).trimmed();
        if (!name.isEmpty())
            names << name;
        return true;
    });
    return names;
}

int copyMembers(tbl::WorkArea& tagok, tbl::WorkArea& kepvis2)
{
    // The list is emptied first, so repeated calls do not pile up rows. Members without a name are
    // copied and counted too; the member's arany becomes the attendee's szarany.
    kepvis2.deleteAll();
    int copied = 0;
    tagok.scan([&](tbl::WorkArea& t) {
        kepvis2.append({{u"nev"_s, t.text(u"nev"_s)}, {u"szarany"_s, t.number(u"arany"_s)}});
        ++copied;
        return true;
    });
    return copied;
}

QString voteText(tbl::Decimal weight, bool votes)
{
    return votes ? text::formatNumber(weight, 0) : text::formatNumber(weight, 2);
}

QStringList voteRefused(tbl::Decimal weight, bool votes)
{
    if (votes) {
        // Comparing the weight with its rounded value catches fractions: 12,5 rounds to another
        // number and is refused, 12 is not. Both limits are themselves accepted.
        if (weight < tbl::Decimal() || weight > tbl::Decimal(99999) || weight != weight.rounded(0))
            return {u"A szavazatok száma 0 és 99.999 közötti egész szám lehet!"_s};
        return {};
    }
    // In ten-thousandths 999999900 is 99999,99, the limit named in the message.
    if (weight < tbl::Decimal() || weight > tbl::Decimal::fromRaw(999999900))
        return {u"A szavazati arány 0 és 99999,99 közötti szám lehet!"_s};
    return {};
}

// Works in three stages: read and check both source tables, ask if typed attendees are at stake,
// then write in one transaction. Read errors are caught and reported by table name in the result;
// errors while writing are not caught here and reach the caller.
AttendeesTakeOver takeOverAttendees(tbl::Database& own, tbl::WorkArea& jegyzk,
                                    tbl::WorkArea& kepvis2,
                                    const std::shared_ptr<tbl::Database>& source, bool withVoteType,
                                    const TakeOverHooks& hooks, const std::function<bool()>& ask)
{
    AttendeesTakeOver out;
    if (!source) {
        if (withVoteType)
            out.unreadable << u"jegyzk"_s;
        out.unreadable << u"kepvis2"_s;
        return out;
    }
    tbl::DataSession s;
    // Holds the value between reading and writing. It stays empty when the vote type is not
    // wanted, and the client's own szavtip is then left alone.
    std::optional<tbl::Value> voteType;
    if (withVoteType) {
        try {
            // Held alone while it is read, so that a previous year open elsewhere is refused.
            tbl::WorkArea& from =
                s.use(source, u"jegyzk"_s, u"elozo_jegyzk"_s, tbl::OpenMode::Exclusive);
            from.goTop();
            // Only szavtip has to fit, since no other field of this table is copied. An empty
            // source table has no value to give and counts as unfit, though it leaves faults
            // empty.
            out.faults = sourceFaults(*source, copiedFields(jegyzk.def(), {u"szavtip"_s}));
            if (from.eof() || !out.faults.isEmpty())
                out.unfit << u"jegyzk"_s;
            else
                voteType = from.value(u"szavtip"_s);
        } catch (const tbl::Error&) {
            out.unreadable << u"jegyzk"_s;
        }
    }
    std::vector<tbl::Record> rows;
    try {
        // A missing table is turned into the same error as one that cannot be opened, so the
        // handler below reports both alike.
        if (!source->hasTable(u"kepvis2"_s))
            throw tbl::Error(tbl::Error::Kind::NotFound, u"kepvis2"_s);
        tbl::WorkArea& list =
            s.use(source, u"kepvis2"_s, u"elozo_kepvis2"_s, tbl::OpenMode::Exclusive);
        // Whole records are copied, so here the full definition of the client's table must fit,
        // not one field.
        if (!sourceFaults(*source, kepvis2.def()).isEmpty())
            out.unfit << u"kepvis2"_s;
        else
            for (list.goTop(); !list.eof(); list.skip())
                rows.push_back(list.record());
    } catch (const tbl::Error&) {
        out.unreadable << u"kepvis2"_s;
    }
    // Tested only after both tables were tried, so the caller can name every table at fault at
    // once. One bad table stops the copying of the other as well.
    if (!out.unreadable.isEmpty() || !out.unfit.isEmpty())
        return out;
    // The question is put only if a named attendee exists and the list differs from the rows read;
    // repeating the same take-over asks nothing. Without an ask function the list is replaced
    // unasked. Refusal returns before the transaction begins.
    if (ask && chapters::hasNamedRow(kepvis2, u"nev"_s) && !chapters::holdsRows(kepvis2, rows) &&
        !ask()) {
        out.declined = true;
        return out;
    }

    tbl::Transaction tx(own);
    if (voteType) {
        // replace() writes to the current row, so the cursor is put on the first one beforehand.
        jegyzk.goTop();
        jegyzk.replace(u"szavtip"_s, *voteType);
        if (hooks.afterTable)
            hooks.afterTable(u"jegyzk"_s);
    }
    kepvis2.deleteAll();
    for (const tbl::Record& r : rows)
        kepvis2.append(r);
    kepvis2.goTop();
    if (hooks.afterTable)
        hooks.afterTable(u"kepvis2"_s);
    // The hooks run before this point, so an exception from one of them, or from a write, leaves
    // without a commit and done stays false.
    tx.commit();
    out.done = true;
    return out;
}

} // namespace chapters::documents
