/*
 * Builds a fuzz target for ledger::readTrialCsv out of five seed exports, a list of byte fragments
 * and a callback. The callback hands each input to the reader and returns true when it is taken
 * and false when it is refused. A result that breaks the reader's promises aborts the process, so
 * it can't pass for an ordinary refusal.
 */
#include "trialfuzz_fixture.h"

#include "ledger/accounts/impinfotcore.h"

#include <cstdlib>

namespace trialfuzz {

namespace {

const QByteArray kHeading = "Ossz;Fokonyvi szam;Megnevezes;Tartozik;Kovetel;Egyenleg T;Egyenleg K";

// Ends the last row too, and an empty row becomes a blank line, as in the third seed.
QByteArray exportOf(const QList<QByteArray>& rows, const QByteArray& end)
{
    QByteArray out = kHeading + end;
    for (const QByteArray& r : rows)
        out += r + end;
    return out;
}

bool exercise(const QByteArray& bytes)
{
    const ledger::TrialRead r = ledger::readTrialCsv(bytes);
    if (r.outcome != ledger::TrialRead::Outcome::Done) {
        if (!r.rows.empty())
            std::abort(); // a refused file keeps nothing
        return false;
    }
    for (const ledger::TrialRow& row : r.rows) {
        // What is taken goes into the work table's fields as it stands.
        if (row.ossz.size() > 1 || row.fszam.size() > 8 || row.fnev.size() > 50)
            std::abort();
        // The fragment of nineteen nines can push an amount past these limits, so the reader has
        // to refuse it.
        for (const tbl::Decimal& d : {row.tart, row.kov, row.etart, row.ekov}) {
            if (!d.fits(15, 2))
                std::abort();
        }
    }
    return true;
}

} // namespace

fuzz::Target target()
{
    fuzz::Target t;
    // Seed order matters: SeedsAreTakenAsTheyShouldBe expects three taken, then two refused. The
    // literal is split after \xC1 because the hex escape would otherwise swallow the F and A.
    t.seeds << exportOf(
                   {";381;P\xC3\xA9nzt\xC3\xA1r \xC5\x91\xC5\xB1;1.234.567,89;1234,5;0;53987.58",
                    "*;38;P\xC3\xA9nzeszk\xC3\xB6z\xC3\xB6k;12;-3;+4; 5 ",
                    ";;\xC3\x96sszesen;1;2;3;4;"},
                   "\r\n")
            << exportOf({";466;Fizetend\xF5 \xC1"
                         "FA;100;200;300;400",
                         ";9;Bev\xE9tel;,5;5,;0,00;-0,01;megjegyz\xE9s"},
                        "\n")
            << exportOf({";1;a;1;2;3;4", "", ";2;b;999999999999,99;0;0;0"}, "\r")
            << exportOf({";1;a;1;2;3", ";2;b;1;2;3;4"}, "\r\n") // a short row
            << exportOf({";1;a;12a;2;3;4"}, "\n");              // not a number
    // The zero byte needs an explicit length, since a plain literal would stop at it and give an
    // empty piece.
    t.pieces << ";"
             << ";;;;;;"
             << "\r\n"
             << "\n"
             << "\r"
             << "*"
             << "1.234"
             << ".567"
             << ",89"
             << "-"
             << "+"
             << " "
             << "\t"
             << "9999999999999999999"
             << "\xC5\x91"
             << "\xF5"
             << "\xFF" << QByteArray(1, '\0') << "\xEF\xBB\xBF";
    t.exercise = exercise;
    return t;
}

} // namespace trialfuzz
