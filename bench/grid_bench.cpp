// The table grid on a 100 000-row table (offscreen): the time from opening the
// table to the first painted grid, and from there to the last row painted
// (Ctrl+End, which reads every row's position but only the shown rows' values).

#include "gbench.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 100000;

// The table is built on the first call and kept for the whole run, so both benchmarks and each of
// their arguments share one file. The folder is declared before the path because the path's
// initializer writes into it.
const QString& databasePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(u"grid.db"_s);
        auto db = Database::create(p);
        db->createTable(TableDef(u"tetel"_s)
                            .text(u"kod"_s, 10)
                            .text(u"nev"_s, 40)
                            .number(u"ar"_s, 12)
                            .number(u"db"_s, 9, 2)
                            .date(u"datum"_s)
                            .tag(u"kod"_s, u"kod"_s));
        DataSession s;
        auto& t = s.use(db, u"tetel"_s);
        Transaction tx(db);
        // The number is padded to seven digits so that text order equals number order: row 42 gets
        // K0000042. Key order and stored order therefore show the same sequence, and both end at i
        // = 99999.
        for (int i = 0; i < kRows; ++i)
            t.append({{u"kod"_s, u"K%1"_s.arg(i, 7, 10, QLatin1Char('0'))},
                      {u"nev"_s, u"Tétel %1"_s.arg(i)},
                      {u"ar"_s, i * 13},
                      {u"db"_s, Decimal::fromRaw(i * 25)},
                      {u"datum"_s, QDate(2023, 1, 1).addDays(i % 365)}});
        tx.commit();
        return p;
    }();
    return path;
}

std::vector<GridColumn> columns()
{
    return {GridColumn::ofField(u"kod"_s, u"Kód"_s, 80),
            GridColumn::ofField(u"nev"_s, u"Megnevezés"_s, 240).editing(),
            GridColumn::ofField(u"ar"_s, u"Ár"_s, 110).editing(),
            GridColumn::ofField(u"db"_s, u"Mennyiség"_s, 90).editing(),
            GridColumn::computed(
                u"Érték"_s,
                [](const GridRow& r) { return Value(r.number(u"ar"_s) * r.number(u"db"_s)); }, 120),
            GridColumn::ofField(u"datum"_s, u"Dátum"_s, 90)};
}

// One opening of the table, from session to painted grid. The members stand in order of
// dependence: the model works on an area of the session, and the grid on the model.
struct Opened
{
    DataSession session;
    std::unique_ptr<TableGridModel> model;
    std::unique_ptr<TableGrid> grid;

    explicit Opened(bool ordered)
    {
        auto& area = session.use(session.openDatabase(databasePath()), u"tetel"_s);
        if (ordered)
            area.setOrder(u"kod"_s);
        model = std::make_unique<TableGridModel>(area, columns());
        grid = std::make_unique<TableGrid>();
        grid->resize(800, 600);
        grid->setGridModel(model.get());
        grid->show();
        paint();
    }
    // The grid goes first because it holds a bare pointer to the model, and the model before the
    // session whose area it reads.
    ~Opened()
    {
        grid.reset();
        model.reset();
    }
    // grab() renders the widget at once, without waiting for the event loop, so the painting falls
    // inside the timed section.
    void paint() { benchmark::DoNotOptimize(grid->grab()); }
};

void BM_FirstPaint(benchmark::State& state)
{
    // Builds the table before the loop; otherwise the first iteration would time 100 000 appends.
    databasePath();
    for (auto _ : state) {
        auto o = std::make_unique<Opened>(state.range(0) != 0);
        benchmark::DoNotOptimize(o->model->rowCount());
        // Closing is not part of the measurement.
        state.PauseTiming();
        o.reset();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "key order" : "stored order");
}
BENCHMARK(BM_FirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScrollToEnd(benchmark::State& state)
{
    databasePath();
    for (auto _ : state) {
        state.PauseTiming();
        auto o = std::make_unique<Opened>(state.range(0) != 0);
        state.ResumeTiming();
        // sendEvent returns only after the grid has handled the key, so the paint that follows
        // shows the new position.
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(o->grid.get(), &end);
        o->paint();
        state.PauseTiming();
        // A jump that stops short would look fast; the error makes the program exit with 1.
        if (o->grid->currentIndex().row() != kRows - 1)
            state.SkipWithError("not on the last row");
        o.reset();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "key order" : "stored order");
}
BENCHMARK(BM_ScrollToEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed. A platform set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
