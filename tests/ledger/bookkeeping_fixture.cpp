/*
 * Builds a small set of bookkeeping files for the tests and turns the resulting account table into
 * text they can compare. One function writes the accounts and the journal as DBF files in the
 * chosen layout, the other reads foksz from the database. The take-over under test runs between
 * the two, and the cells are joined in the same column order as they were written.
 */
#include "bookkeeping_fixture.h"

#include "platform/table/workarea.h"
#include "platform/text/codepage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The folder must end in a separator, as the file names are appended directly. The caller names
// the account file, while the journal is always nt.dbf.
void writeBookkeeping(const QString& folder, DbfWriter::Layout layout,
                      const std::vector<BookAccountRow>& accounts,
                      const std::vector<JournalItem>& journal, const QString& accountFile)
{
    const text::CodePage page =
        layout == DbfWriter::Layout::Dos ? text::CodePage::Cp852 : text::CodePage::Cp1250;
    auto enc = [page](const QString& s) { return text::toCodePage(s, page); };

    // The Windows layout's account file has opening amounts too; the take-over ignores them.
    DbfWriter a(layout, {{u"FOKSZAM"_s, 'C', 10},
                         {u"FOKNEV"_s, 'C', 40},
                         {u"KONYVEL"_s, 'C', 1},
                         {u"SZINT"_s, 'N', 1},
                         {u"NYTART"_s, 'N', 16},
                         {u"NYKOV"_s, 'N', 16},
                         {u"ITART"_s, 'N', 16},
                         {u"IKOV"_s, 'N', 16}});
    for (const BookAccountRow& r : accounts) {
        a.addRecord({enc(r.fokszam), enc(r.foknev), enc(r.konyvel), enc(r.szint), enc(r.nytart),
                     enc(r.nykov), enc(r.itart), enc(r.ikov)},
                    r.deleted);
    }
    // A failure here returns before the journal is written.
    ASSERT_TRUE(a.write(folder + accountFile));

    DbfWriter n(layout, {{u"NAPLO"_s, 'C', 1},
                         {u"FOKSZAM"_s, 'C', 10},
                         {u"TK"_s, 'C', 1},
                         {u"OSSZ"_s, 'N', 18, 2}});
    for (const JournalItem& i : journal)
        n.addRecord({enc(i.naplo), enc(i.fokszam), enc(i.tk), enc(i.ossz)});
    ASSERT_TRUE(n.write(folder + u"nt.dbf"_s));
}

std::vector<std::string> accountRows(const std::shared_ptr<tbl::Database>& db)
{
    tbl::DataSession s;
    // Sorting by _r gives the rows a fixed order, so the tests can compare whole lists.
    tbl::Cursor c = s.select(*db, u"SELECT fokszam, foknev, konyvel, szint, nytart, nykov, itart, "
                                  u"ikov FROM foksz ORDER BY _r"_s);
    std::vector<std::string> out;
    for (c.goTop(); !c.eof(); c.skip()) {
        QStringList cells;
        // The first three columns are text; the five from szint on go through Decimal, so numbers
        // are printed in one form.
        for (int i = 0; i < 8; ++i)
            cells << (i < 3 ? c.value(i).toString() : c.value(i).toDecimal().toString());
        out.push_back(cells.join(u'|').toStdString());
    }
    return out;
}
