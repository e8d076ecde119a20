/*
 * Deletion, the caller's program and the new print lines share one transaction, so they take
 * effect together or not at all. The sections are read back from the table after the program ran,
 * not passed by it. Packing waits until the commit is done.
 */
#include "shell/core/textrebuild.h"

#include "platform/table/workarea.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

void rebuildChapterText(tbl::Database& db, tbl::WorkArea& csopfej, tbl::WorkArea& nyom,
                        const QString& nykod, const std::function<void()>& program,
                        const std::function<QStringList(const QString&)>& justify)
{
    // An empty code is a prefix of every code and would delete all rows of both tables.
    if (!program || !justify || nykod.isEmpty())
        throw std::logic_error("no text program, justifier or code");
    const auto ofChapter = [&](const tbl::WorkArea& a) {
        return a.text(u"cskod"_s).startsWith(nykod);
    };
    {
        tbl::Transaction tx(db);
        csopfej.deleteAll(ofChapter);
        nyom.deleteAll(ofChapter);
        program();

        struct Section
        {
            QString cskod, nylist;
        };
        std::vector<Section> sections;
        csopfej.setOrder(u"cskod"_s);
        csopfej.seek(nykod);
        // Ordering by code keeps codes with the same prefix together, so the first one that does
        // not match ends the scan.
        while (!csopfej.eof() && ofChapter(csopfej)) {
            sections.push_back({csopfej.text(u"cskod"_s), csopfej.text(u"nylist"_s)});
            csopfej.skip();
        }
        for (const Section& s : sections)
            appendPrintLines(nyom, s.cskod, justify(s.nylist));
        tx.commit();
    }
    // The removed rows go for good; tables in shared use keep them hidden until the next pack.
    if (csopfej.mode() == tbl::OpenMode::Exclusive)
        csopfej.pack();
    if (nyom.mode() == tbl::OpenMode::Exclusive)
        nyom.pack();
}

void appendPrintLines(tbl::WorkArea& nyom, const QString& cskod, const QStringList& lines)
{
    // Three lines get `sor` 1, 2 and 3; an empty list appends nothing.
    for (int i = 0; i < int(lines.size()); ++i)
        nyom.append({{u"cskod"_s, cskod}, {u"sor"_s, i + 1}, {u"szov1"_s, lines.at(i)}});
}
