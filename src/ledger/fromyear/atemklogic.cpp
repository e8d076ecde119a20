/*
 * Runs the take-over of previous-year figures from the question to the closing message. runAtemk
 * settles the statement versions of both sides, opens both databases, calls the core atemk, and
 * turns its outcome into messages. The databases are released before anything is rebuilt, and
 * statements already taken over are passed to storedInto even when a later one was refused.
 */
#include "ledger/fromyear/atemklogic.h"

#include "clients/open/indexlogic.h"
#include "clients/takeoverlogic.h"
#include "database/openercore.h"
#include "ledger/fromyear/atemkcore.h"
#include "ledger/fromyear/forraslogic.h"
#include "platform/table/workarea.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace ledger {

namespace {

/// The open client's statement versions from its register row.
std::optional<StatementVersions> ownVersions()
{
    if (!cegnyit())
        return std::nullopt;
    // Stays empty when the register row cannot be read, which makes runAtemk stop before any
    // question is asked.
    std::optional<StatementVersions> v;
    nyithiba([&] {
        tbl::WorkArea& ceg = session().area(u"ceg"_s);
        v = StatementVersions{ceg.text(u"mmod16"_s).trimmed(), ceg.text(u"emod16"_s).trimmed()};
    });
    return v;
}

/// The second line of the closing message: the source's statements were of other versions.
QString versionsNote(const StatementVersions& own, const StatementVersions& source)
{
    if (own.mmod16 == source.mmod16 && own.emod16 == source.emod16)
        return {};
    // Source versions come first in each pair: a source of B and O taken into a client of A and O
    // reads "mérleg B / A, eredménykimutatás O / O".
    return u"Az átvett kimutatások más változatúak (mérleg %1 / %2, eredménykimutatás %3 / %4), "
           u"a sorok tartalmuk szerint kerültek át."_s.arg(source.mmod16, own.mmod16, source.emod16,
                                                           own.emod16);
}

} // namespace

bool runAtemk(const ClientYearRef& source)
{
    const std::optional<StatementVersions> own = ownVersions();
    if (!own)
        return false;
    // The own balance-sheet table must be known here because confirmedSource takes its name.
    const std::optional<QString> balance = statements::balanceSheetTable(own->mmod16);
    if (!balance) {
        uzen2(statements::kNyitmerlFailed, QString());
        return false;
    }
    const std::optional<QString> folder =
        confirmedSource(source, *balance,
                        u"Biztosan át akarja venni a %1 kódú ügyfél %2 évébe előző évi adatként"_s,
                        u" a %1 kódú ügyfél %2 évi adatainak tárgyév oszlopát?"_s);
    if (!folder)
        return false;
    const RunState& st = state();
    allbe();
    AtemkInput in;
    in.source = openSourceOrSay(*folder);
    if (!in.source)
        return false;
    in.ownVersions = *own;
    // An unreadable or unknown source version counts as the own one, so the core then matches keys
    // within one layout and versionsNote adds no line.
    in.sourceVersions = sourceVersions(*folder).value_or(*own);
    in.openYear = st.pev;
    in.sourceYear = source.year;
    AtemkResult result;
    const bool ran = nyithiba([&] {
        in.own = session().openDatabase(clientDatabasePath(st.pkonyv));
        result = atemk(in);
    });
    // Neither database stays open past the take-over: the index rebuild needs the own one.
    in.own.reset();
    in.source.reset();
    // This test has to come before the outcome is read: an AtemkResult that was never assigned
    // still says Done.
    if (!ran)
        return false;

    // What was taken over, the part before a table in use included, reaches the chapters
    // printed from it.
    storedInto(session(), result.written);

    // Every refusal returns false, which keeps the window open. Under IncomeInUse the balance
    // sheet has been replaced all the same, and under CashInUse both the balance sheet and the
    // income statement have.
    switch (result.outcome) {
    case AtemkResult::Outcome::BalanceInUse:
        sourceInUse();
        return false;
    case AtemkResult::Outcome::IncomeInUse:
        uzen2(u"Átveendő eredménykim. használatban van!"_s,
              u"Csak a mérleg átvétele történt meg!"_s);
        return false;
    case AtemkResult::Outcome::SourceUnfit:
        clients::sourceFaulty(result.faults);
        return false;
    case AtemkResult::Outcome::CashInUse:
        uzen2(u"Átveendő cash flow használatban van!"_s, u"Átvétele nem történt meg!"_s);
        return false;
    case AtemkResult::Outcome::Done:
        break;
    }
    // The 2019 refusal arrives with the outcome Done, so it adds a message and the run still ends
    // as a completed one.
    if (result.cashRefused) {
        uzen1(u"2019-ben a cash flow kimutatás sorai változtak az előző évhez képest, előző év "
              u"adatainak átvétele nem lehetséges!"_s);
    }
    uzen2(u"Az átvétel befejeződött."_s, versionsNote(*own, in.sourceVersions));
    session().closeDatabases();
    clients::index();
    return true;
}

} // namespace ledger
