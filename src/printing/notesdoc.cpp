/*
 * Turns the stored headers of `csopfej` and lines of `nyom` into documents. printRows joins each
 * section's headers to its lines in one cursor, linesLayout describes how that cursor is drawn,
 * and cover makes a title page from the client's data alone; outputDocument picks and appends
 * these for the output asked for. The tables come from the caller already open, and printRows puts
 * back their order and row pointer when it has read them.
 */
#include "printing/notesdoc.h"

#include "clients/register/clientrow.h"

#include "printing/justify.h"
#include "printing/nyomtatcore.h"
#include "printing/pagekeep.h"
#include "printing/sections.h"
#include "statements/export/keszit.h"
#include "statements/layouts/layout_frame.h"

#include <QHash>

using namespace Qt::StringLiterals;
using rpt::Align;
using rpt::Band;
using rpt::Font;
using rpt::Item;

namespace printing {

namespace {

/// Pitch of the print lines: 76 characters of the fixed-width font fill 162 millimetres.
constexpr double kLinePt = 10;
constexpr double kLineHeight = 4.4;

QString yearText(int pev)
{
    return u"%1. év"_s.arg(pev);
}

QDate firstDay(const PrintClient& c)
{
    return c.kdat.isValid() ? c.kdat : QDate(c.pev, 1, 1);
}

// Each end of the period falls back on its own: with only `kdat` set to 2024.05.10 and `pev` 2024,
// the period runs from that day to 2024.12.31.
QDate lastDay(const PrintClient& c)
{
    return c.vdat.isValid() ? c.vdat : QDate(c.pev, 12, 31);
}

QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(u"yyyy.MM.dd."_s) : QString();
}

/// A cover: the client, the document's title and what it belongs to, the print date.
rpt::Document cover(const QString& name, const QStringList& title, const QStringList& under,
                    const PrintClient& client)
{
    rpt::Layout l;
    l.name = name;
    l.font = Font::serif(12);
    const double w = l.contentWidth();
    Band band(250);
    double y = 20;
    band.add(Item::constant(client.vnev.trimmed(), 0, w, Align::Center)
                 .withFont(Font::serif(18, true))
                 .at(y)
                 .wrapped());
    y += 16;
    // A blank number leaves out its line and its step of 7 together, so no gap shows in its place.
    if (!client.adoszam.trimmed().isEmpty()) {
        band.add(Item::constant(u"Adószám: "_s + statements::taxNumberText(client.adoszam), 0, w,
                                Align::Center)
                     .at(y));
        y += 7;
    }
    if (!client.cegjegy.trimmed().isEmpty()) {
        band.add(Item::constant(u"Cégjegyzékszám: "_s + clients::companyNumberText(client.cegjegy),
                                0, w, Align::Center)
                     .at(y));
        y += 7;
    }
    // With both numbers printed `y` has reached only 50 (20 + 16 + 7 + 7), so the title starts at
    // 90 whichever of them is missing.
    y = std::max(y, 90.0);
    for (const QString& t : title) {
        band.add(Item::constant(t, 0, w, Align::Center).withFont(Font::serif(22, true)).at(y));
        y += 12;
    }
    y += 6;
    for (const QString& t : under) {
        band.add(Item::constant(t, 0, w, Align::Center).withFont(Font::serif(13)).at(y));
        y += 8;
    }
    band.add(Item::constant(u"Kelt: "_s + dateText(client.nydat), 0, w, Align::Left).at(235));
    l.detail = band;
    // The one-row cursor makes the detail band print once; no item of the cover reads its column.
    return rpt::render(l, tbl::Cursor(QStringList{u"lap"_s}, {{tbl::Value(1)}}),
                       rpt::RenderOptions{client.nydat});
}

QString periodText(const PrintClient& c)
{
    // Drops the full stop that ends each date: "2024.01.01 - 2024.12.31". chopped(1) needs a
    // non-empty text, which the fallbacks of firstDay and lastDay give for any `pev` that QDate
    // accepts as a year.
    return u"%1 - %2"_s.arg(dateText(firstDay(c)).chopped(1), dateText(lastDay(c)).chopped(1));
}

} // namespace

bool LineFilter::takes(const QString& cskod) const
{
    // With `notes` set the prefix is not looked at; without it, an empty prefix would take every
    // row.
    return notes ? !isDocumentCode(cskod) : cskod.startsWith(prefix);
}

LineFilter notesLines()
{
    return LineFilter{QString(), true};
}

LineFilter linesOf(const QString& prefix)
{
    return LineFilter{prefix, false};
}

namespace {

/// Puts a table's order and row pointer back as they were when it was made.
class KeepPlace
{
public:
    // Record number 0 stands for "on no row", when the area is at either end. The area is held by
    // reference and must outlive this object.
    explicit KeepPlace(tbl::WorkArea& a)
        : m_area(a), m_order(a.order()), m_recno(a.eof() || a.bof() ? 0 : a.recno())
    {
    }
    ~KeepPlace()
    {
        // The order goes back first, so that goTop() below means the first row of the caller's
        // order. An area that stood at its end is left on that first row.
        m_area.setOrder(m_order);
        if (m_recno > 0)
            m_area.goTo(m_recno);
        else
            m_area.goTop();
    }
    KeepPlace(const KeepPlace&) = delete;
    KeepPlace& operator=(const KeepPlace&) = delete;

private:
    tbl::WorkArea& m_area;
    QString m_order;
    qint64 m_recno;
};

/// Visits the rows the filter takes: a prefix's rows by their key range in code order, the
/// notes' in the present order.
void forEachTaken(tbl::WorkArea& a, const LineFilter& take,
                  const std::function<void(tbl::WorkArea&)>& fn)
{
    if (take.notes) {
        // The notes are whatever is not a document, which is no single key range, so every row
        // visited is tested.
        a.scan([&](tbl::WorkArea& row) {
            if (take.takes(row.text(u"cskod"_s)))
                fn(row);
            return true;
        });
        return;
    }
    a.setOrder(u"cskod"_s);
    a.seek(take.prefix);
    // The prefix is tested before each call, so a seek that finds no such code visits nothing.
    // `fn` must leave the row pointer where it is, because skip() goes on from there.
    for (; !a.eof() && a.text(u"cskod"_s).startsWith(take.prefix); a.skip())
        fn(a);
}

} // namespace

tbl::Cursor printRows(tbl::WorkArea& nyom, tbl::WorkArea& csopfej, const LineFilter& take)
{
    QHash<QString, QStringList> headers;
    {
        // The inner block ends this guard before `nyom` is read, and an exception on the way
        // restores the table too.
        const KeepPlace kept(csopfej);
        forEachTaken(csopfej, take, [&](tbl::WorkArea& s) {
            QStringList h;
            for (int i = 1; i <= 4; ++i) {
                const QString line = s.text(u"csf%1"_s.arg(i));
                if (!line.trimmed().isEmpty())
                    h << line;
            }
            if (!h.isEmpty())
                headers.insert(s.text(u"cskod"_s), h);
        });
    }
    std::vector<PageLine> lines;
    {
        const KeepPlace kept(nyom);
        QString section;
        forEachTaken(nyom, take, [&](tbl::WorkArea& line) {
            const QString cskod = line.text(u"cskod"_s);
            const QString text = line.text(u"szov1"_s);
            // Marks are dropped before the section change is looked at, so a section holding
            // nothing but marks prints no headers.
            if (isListMark(cskod, text))
                return;
            // Headers go out whenever the code changes, so a section's lines must stand together:
            // codes in the order A, A, B, A would print A's headers twice.
            if (cskod != section) {
                section = cskod;
                for (const QString& h : headers.value(cskod))
                    lines.push_back({cskod, h, true});
            }
            lines.push_back({cskod, text, false});
        });
    }
    // Worked out over the finished list, headers included, because the result is matched to the
    // lines by index below.
    const std::vector<int> keep = keptWithNext(lines);
    std::vector<std::vector<tbl::Value>> rows;
    rows.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        rows.push_back({lines[i].cskod, lines[i].text, lines[i].header, keep[i]});
    // The names must stay in the order of the values pushed above; linesLayout finds `szov1` and
    // `tart` by name.
    return tbl::Cursor(QStringList{u"cskod"_s, u"szov1"_s, u"fej"_s, u"tart"_s}, std::move(rows));
}

rpt::Layout linesLayout(const QString& name, const QString& caption, const PrintClient& client)
{
    rpt::Layout l;
    l.name = name;
    l.font = Font::mono(kLinePt);
    l.marginLeft = 20;
    const double w = l.contentWidth();
    l.pageHeader = Band(12);
    l.pageHeader.add(
        Item::constant(client.vnev.trimmed(), 0, w * 0.6).withFont(Font::sans(8)).at(1));
    l.pageHeader.add(
        Item::constant(caption, w * 0.6, w * 0.4, Align::Right).withFont(Font::sans(8)).at(1));
    l.pageHeader.add(Item::rule(0, w, 7));
    l.detail = Band(kLineHeight);
    l.detail.add(Item::field(u"szov1"_s, 0, w));
    // Hands the renderer the count stored in `tart` for the row. The lambda captures nothing, so
    // the layout may outlive `client`.
    l.keepWithNext = [](const rpt::Context& c) { return int(c.number(u"tart"_s).toInt64()); };
    l.pageFooter = Band(10);
    l.pageFooter.add(
        Item::pageNumber(0, w, Align::Center, u"- %1 -"_s).withFont(Font::sans(8)).at(3));
    return l;
}

rpt::Layout nyom1(const PrintClient& client)
{
    return linesLayout(u"nyom1"_s, u"Kiegészítő melléklet"_s, client);
}

rpt::Layout nyom2(const PrintClient& client)
{
    return linesLayout(u"nyom2"_s, u"Kiegészítő melléklet %1"_s.arg(client.pev), client);
}

rpt::Layout nyom4(const PrintClient& client)
{
    // The caption can be empty because the header band that would show it is replaced next; the
    // footer with the page number stays.
    rpt::Layout l = linesLayout(u"nyom4"_s, QString(), client);
    l.pageHeader = Band(); // a document of the meeting carries its own heading
    return l;
}

rpt::Layout nyomu(const PrintClient& client)
{
    return linesLayout(u"nyomu"_s, u"Üzleti jelentés %1"_s.arg(client.pev), client);
}

rpt::Document fedolap2(const PrintClient& client)
{
    return cover(u"fedolap2"_s, {u"KIEGÉSZÍTŐ MELLÉKLET"_s},
                 {u"a %1. évi beszámolóhoz"_s.arg(client.pev), periodText(client)}, client);
}

rpt::Document fedolap3(const PrintClient& client)
{
    // Only "2", blanks around it ignored, gives the full annual report; any other value, a blank
    // one included, gives the simplified title.
    const QString kind = client.beszmod.trimmed() == u"2"_s ? u"ÉVES BESZÁMOLÓ"_s
                                                            : u"EGYSZERŰSÍTETT ÉVES BESZÁMOLÓ"_s;
    return cover(u"fedolap3"_s, {kind}, {yearText(client.pev), periodText(client)}, client);
}

rpt::Document fedolapu(const PrintClient& client)
{
    return cover(u"fedolapu"_s, {u"ÜZLETI JELENTÉS"_s}, {yearText(client.pev), periodText(client)},
                 client);
}

rpt::Document linesDocument(const rpt::Layout& layout, tbl::WorkArea& nyom, tbl::WorkArea& csopfej,
                            const LineFilter& take, const PrintClient& client)
{
    return rpt::render(layout, printRows(nyom, csopfej, take), rpt::RenderOptions{client.nydat});
}

rpt::Document notesDocument(tbl::WorkArea& nyom, tbl::WorkArea& csopfej, tbl::WorkArea& cash,
                            const PrintClient& client)
{
    rpt::Document doc = fedolap2(client);
    doc.append(linesDocument(nyom2(client), nyom, csopfej, notesLines(), client));
    // The same test as in fedolap3 decides on the cash flow statement, so `cash` is read only for
    // the full annual report.
    if (client.beszmod.trimmed() == u"2"_s) {
        // Values are given by position, and the two dates could be swapped without a compile
        // error. They come from the helpers the cover uses, so both show the same period.
        const statements::StatementHeading heading{client.vnev,     client.adoszam,
                                                   client.cegjegy,  firstDay(client),
                                                   lastDay(client), client.pev};
        statements::PrintGlobals globals;
        globals.pnyelv = client.pnyelv;
        doc.append(rpt::render(statements::cashk(heading, globals), statements::keszitCash(cash),
                               rpt::RenderOptions{client.nydat}));
    }
    return doc;
}

rpt::Document outputDocument(Output output, tbl::WorkArea& nyom, tbl::WorkArea& csopfej,
                             tbl::WorkArea& cash, const PrintClient& client)
{
    switch (output) {
    case Output::Notes:
        return notesDocument(nyom, csopfej, cash, client);
    case Output::Cover:
        return fedolap3(client);
    case Output::Business: {
        rpt::Document doc = fedolapu(client);
        doc.append(linesDocument(nyomu(client), nyom, csopfej, linesOf(u"96"_s), client));
        return doc;
    }
    case Output::Balance:
    case Output::Income:
        // These two are not built from print lines: the caller gets an empty document.
        break;
    default:
        // Any output without a case of its own lands here and prints the rows under its prefix in
        // outputDef, with no cover.
        return linesDocument(nyom4(client), nyom, csopfej, linesOf(outputDef(output).prefix),
                             client);
    }
    return {};
}

} // namespace printing
