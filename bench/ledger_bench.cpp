// The recompute of ledger-filled amounts over a large ledger: 5 000 accounts and 500
// rules of ten accounts each, every rule writing one row of a list table. Measured
// after a new import (every account's amounts changed) and with nothing changed.
//
// The take-over of the bookkeeping program's account file and opening journal, read
// and summed as the import does it, for 10 000 and 100 000 accounts (one summary
// account over every nine postable ones, two levels of summary accounts), and the
// same accounts stored into the account table.
#include "bookkeeping_fixture.h"
#include "database/createab.h"
#include "gbench.h"
#include "ledger/accounts/fokszimportcore.h"
#include "ledger/fokfriss.h"
#include "platform/table/workarea.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAccounts = 5000;
constexpr int kRules = 500;
constexpr int kAccountsPerRule = 10;

struct Ledger
{
    QTemporaryDir dir;
    std::shared_ptr<tbl::Database> db;

    Ledger()
    {
        const QString folder = dir.filePath(u"00124"_s) + u'/';
        QDir().mkpath(folder);
        createab(ClientYear{folder, u"001"_s, 2024, u"837"_s, dir.path() + u'/'},
                 ClientVersions{u"2"_s, u"O"_s, u"A"_s});
        db = tbl::Database::open(containerPath(folder));
        tbl::Transaction tx(*db);
        tbl::DataSession s;
        tbl::WorkArea& foksz = s.use(db, u"foksz"_s);
        for (int i = 0; i < kAccounts; ++i) {
            foksz.append({{u"fokszam"_s, u"%1"_s.arg(38100000 + i)},
                          {u"konyvel"_s, u"1"_s},
                          {u"nytart"_s, i},
                          {u"nykov"_s, i / 2},
                          {u"itart"_s, 3 * i},
                          {u"ikov"_s, i}});
        }
        tbl::WorkArea& at = s.use(db, u"at"_s);
        tbl::WorkArea& athoz = s.use(db, u"athoz"_s);
        tbl::WorkArea& celtart = s.use(db, u"celtart"_s);
        const QString modes = u"NFE"_s;
        for (int r = 0; r < kRules; ++r) {
            const QString tkod = u"56%1"_s.arg(r + 1, 3, 10, QLatin1Char('0'));
            const QString code = tkod + u'2';
            at.append({{u"atkod"_s, code}, {u"te"_s, QString(modes[r % 3])}, {u"ath"_s, true}});
            for (int k = 0; k < kAccountsPerRule; ++k) {
                const QString account = u"%1"_s.arg(38100000 + (r * kAccountsPerRule + k));
                athoz.append({{u"atkod"_s, code},
                              {u"mekod"_s, account},
                              {u"sszam"_s, account},
                              {u"tk"_s, k % 2 ? u"K"_s : u"T"_s}});
            }
            celtart.append({{u"tkod"_s, tkod}});
        }
        tx.commit();
    }
};

void BM_FokfrissAfterImport(benchmark::State& bs)
{
    Ledger l;
    for (auto _ : bs) {
        bs.PauseTiming();
        l.db->exec(u"UPDATE foksz SET itart = itart + 1, nykov = nykov + 1"_s);
        bs.ResumeTiming();
        const ledger::FokfrissResult r = ledger::fokfriss(l.db);
        bs.counters["accounts"] = r.accountRows;
        bs.counters["cells"] = r.cellsWritten;
    }
}
BENCHMARK(BM_FokfrissAfterImport)->Unit(benchmark::kMillisecond);

void BM_FokfrissNothingChanged(benchmark::State& bs)
{
    Ledger l;
    ledger::fokfriss(l.db);
    for (auto _ : bs)
        benchmark::DoNotOptimize(ledger::fokfriss(l.db));
}
BENCHMARK(BM_FokfrissNothingChanged)->Unit(benchmark::kMillisecond);

/// The bookkeeping program's files of a ledger of `count` accounts (DOS layout):
/// a top summary account per 100 groups, a summary account per group of nine
/// postable accounts, one opening-journal item per postable account.
struct BookkeepingFolder
{
    QTemporaryDir dir;
    QString folder;

    explicit BookkeepingFolder(int count)
    {
        folder = dir.path() + u'/';
        std::vector<BookAccountRow> accounts;
        std::vector<JournalItem> journal;
        for (int g = 0; int(accounts.size()) < count; ++g) {
            const QString group = QString::number(100000 + g);
            if (g % 100 == 0)
                accounts.push_back({group.left(4), u"Főcsoport"_s, u"2"_s, u"1"_s});
            accounts.push_back({group, u"Csoport"_s, u"2"_s, u"2"_s});
            for (int k = 1; k <= 9 && int(accounts.size()) < count; ++k) {
                const QString number = group + u'0' + QString::number(k);
                const QString amount = QString::number(1000 * k + g);
                accounts.push_back(
                    {number, u"Könyvelhető"_s, u"1"_s, u"3"_s, amount, u"0"_s, amount, u"0"_s});
                journal.push_back(
                    {u"1"_s, number, k % 2 ? u"T"_s : u"K"_s, QString::number(500 * k)});
            }
        }
        accounts.resize(size_t(count));
        writeBookkeeping(folder, DbfWriter::Layout::Dos, accounts, journal);
    }
};

void BM_BookkeepingRead(benchmark::State& bs)
{
    const BookkeepingFolder book(int(bs.range(0)));
    for (auto _ : bs) {
        const ledger::BookkeepingRead r =
            ledger::readBookkeeping(book.folder, ledger::BookLayout::Dos, u"1"_s);
        bs.counters["accounts"] = double(r.accounts.size());
    }
}
BENCHMARK(BM_BookkeepingRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BookkeepingReadAndStore(benchmark::State& bs)
{
    const BookkeepingFolder book(int(bs.range(0)));
    Ledger l;
    tbl::DataSession s;
    tbl::WorkArea& foksz = s.use(l.db, u"foksz"_s);
    for (auto _ : bs) {
        const ledger::BookkeepingRead r =
            ledger::readBookkeeping(book.folder, ledger::BookLayout::Dos, u"1"_s);
        ledger::replaceAccounts(foksz, r.accounts);
        bs.counters["accounts"] = double(r.accounts.size());
    }
}
BENCHMARK(BM_BookkeepingReadAndStore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
