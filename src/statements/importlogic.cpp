/*
 * Takes a statement over from the bookkeeping program's files and reports the result to the user.
 * fromBookkeeping reads everything first, refuses on the first problem found, and only then hands
 * the plan to applyImport. For the micro balance sheet the answers to the questions travel with
 * the amounts. After the write it refreshes the screen through the callbacks in ImportScreen,
 * which may be left empty.
 */
#include "statements/importlogic.h"

#include "platform/table/workarea.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/importbookcore.h"
#include "statements/importcore.h"
#include "statements/statementlogic.h"

using namespace Qt::StringLiterals;

namespace statements {

namespace {

/// Where the mismatch messages send the user for help.
const QString kSupportEmail = u"tamogatas@beszamolo.hu"_s;

const QString kFailed = u"Az átvétel sikertelen!"_s;
const QString kNotStored = u"Az adatok nem tárolhatók, a kimutatás összegei nem változtak."_s;

bool isIncome(Kind k)
{
    return k == Kind::IncomeO || k == Kind::IncomeF || k == Kind::IncomeM;
}

QString amountText(tbl::Decimal v)
{
    return v.toString(0);
}

} // namespace

QString mismatchAdvice()
{
    return u"Használja a program 24REZ verzióját, a programról érdeklődjön a "_s + kSupportEmail +
           u" email-címen!"_s;
}

ImportLogic::ImportLogic(ImportScreen screen) : m_screen(std::move(screen)) {}

bool ImportLogic::fromBookkeeping()
{
    StatementLogic& logic = m_screen.logic;
    const Kind kind = logic.def().kind;
    const BookLayout layout = bookLayout(m_screen.ktip);
    const QString folder = state().atkonyv.trimmed();
    // The code was trimmed, so one made of blanks counts as missing too.
    if (folder.isEmpty()) {
        uzen2(u"Nics megadva az ügyfélnek a könyvelőprogrambeli kódja."_s,
              u"Adja meg az ügyfelek karbantaró képernyőjén azt."_s);
        return false;
    }
    const BookRead read =
        readBookStatement(kind, folder, layout, importRows(logic.def(), logic.table()));
    // Ok and MissingLines leave the switch and are handled below; the other outcomes end here,
    // before the statement is touched.
    switch (read.outcome) {
    case BookRead::Outcome::Ok:
    case BookRead::Outcome::MissingLines:
        break;
    case BookRead::Outcome::NoFolder:
    case BookRead::Outcome::NotFound:
        uzen2(u"A könyvelőprogramban nincs meg a keresett adat."_s, kFailed);
        return false;
    case BookRead::Outcome::Unreadable:
        uzen2(u"Az adatokat a könyvelőprogramban használják!"_s, kFailed);
        return false;
    case BookRead::Outcome::NoAmount:
        uzen3sok(u"Ha kapott a könyvelőprogramból új verziót, készítse el újra az ügyfél"_s,
                 u"mérlegét, eredménykimutatását és a Chash Flow-t!"_s,
                 u"Ha továbbra sem sikerül az adatot átvenni, szerezze be a könyvelőprogram "
                 u"újabb verzióját!"_s);
        return false;
    case BookRead::Outcome::MissingField:
        uzen2(u"A könyvelőprogram fájljában nincs meg a(z) "_s + read.field + u" mező."_s, kFailed);
        return false;
    case BookRead::Outcome::WrongType:
        uzen2(u"A könyvelőprogram fájljában a(z) "_s + read.field + u" mező típusa eltérő."_s,
              kFailed);
        return false;
    }
    if (read.outcome == BookRead::Outcome::MissingLines) {
        // Nothing is taken from a file whose lines do not match the statement's.
        const QString what = kind == Kind::Cash ? u"a Cash flow sorai"_s
                             : isIncome(kind)   ? u"eredménykimutatás sorai"_s
                                                : u"mérlegsorai"_s;
        uzen3sok(u"Az adatátvétel nem teljes, nincs egyezőség a két program "_s + what +
                     u" között."_s,
                 u"A könyvelőprogram fájljából hiányzó sorok: "_s + read.missing.join(u", "_s) +
                     u". "_s + kFailed,
                 mismatchAdvice());
        return false;
    }
    // The whole plan is checked before anything is written, and just the first amount that does
    // not fit is named.
    if (const auto fault = firstOutOfRange(read.plan)) {
        uzen2(u"Túl nagy szám (max 9 jegy) a(z) "_s + logic.def().codeText(fault->code) +
                  u". sorban: "_s + amountText(fault->value),
              kFailed);
        return false;
    }

    // The micro balance sheet brings the micro-entity answers along.
    std::optional<AnswersRead> answers;
    // Read before the write, so answers that cannot be opened stop the import while the amounts
    // are still unchanged.
    if (kind == Kind::BalanceM) {
        answers = readMicroAnswers(folder, layout);
        if (answers->outcome == AnswersRead::Outcome::Unreadable) {
            uzen2(u"Az adatokat a könyvelőprogramban használják!"_s, kFailed);
            return false;
        }
    }
    // An outcome other than Ok that got past the check above does not stop the import: the amounts
    // go in without the answers.
    const bool withAnswers = answers && answers->outcome == AnswersRead::Outcome::Ok;
    tbl::WorkArea& obradat = m_screen.obradat;
    // The callback lets applyImport store the answers as part of its own work. goTop comes first
    // because the answers belong in the first row of obradat, where kmerleg::closing also looks
    // for them.
    const ApplyOutcome applied = applyImport(logic.sheet(), logic.table(), read.plan, [&] {
        if (withAnswers) {
            obradat.goTop();
            storeMicroAnswers(obradat, answers->answers);
        }
    });
    if (!applied.ok) {
        uzen2(kNotStored, applied.error);
        return false;
    }
    // These boxes come after the write, so they inform the user and cannot hold the import back. A
    // count of 2 shows the same message twice.
    for (int i = 0; i < applied.pass.unpaidCapitalWarnings; ++i)
        uzen1(kUnpaidCapital);
    if (m_screen.redraw)
        m_screen.redraw();
    // The amounts are already stored, so the result is true although the message reports a
    // failure; the success box is left out.
    if (answers && !withAnswers) {
        uzen2(u"A könyvelőprogramban nem található: Mikrogazdálkodói mérleg kérdései."_s, kFailed);
        return true;
    }
    if (withAnswers) {
        const MicroAnswers& a = answers->answers;
        // The period has to come before answersTaken: kmerleg keeps the dates in its members here
        // and then reloads the question page from those members. In the opposite order the page
        // would load with the old dates.
        if (m_screen.setPeriod)
            m_screen.setPeriod(a.bkezd, a.bveg);
        if (m_screen.answersTaken)
            m_screen.answersTaken();
        const QString line =
            u"Adattípus eltérés miatt a kérdésesre adott választ nem tudja átvenni a program:"_s;
        // An answer that could not be read costs one message of its own and does not undo the
        // amounts, the period or the other answers.
        if (!a.ecs.read)
            uzen12(line, u"A 13. § szerinti mikrogazdálkodó a terven felüli értékcsökkenési "
                         u"szabályokat alkalmazza"_s);
        if (!a.ertveszt.read)
            uzen12(line,
                   u"A 13. § szerinti mikrogazdálkodó az értékvesztési szabályokat alkalmazza"_s);
        if (!a.celtart.read)
            uzen12(
                line,
                u"A 13. § szerinti mikrogazdálkodó a céltartalékképzési szabályokat alkalmazza"_s);
    }
    // Reached when there were no answers to take or they were taken, even if a message above named
    // an unreadable one.
    if (showSuccess)
        showSuccess();
    return true;
}

} // namespace statements
