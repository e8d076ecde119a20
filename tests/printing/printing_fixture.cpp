/*
 * Gives each test a freshly created client year in a temporary folder, a way to generate sections
 * in it, and the stored rows read back as plain strings to compare. SetUp must run first, since
 * the readers query the m_db it opens. Each read runs a new select, so it can follow a
 * regeneration directly.
 */
#include "printing_fixture.h"

using namespace Qt::StringLiterals;

void PrintingClient::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_folder = m_dir.mkdir(u"00123"_s);
    createab(ClientYear{m_folder, u"001"_s, 2023, u"838"_s, m_dir.mkdir(u"prog"_s)},
             ClientVersions{u"2"_s, u"O"_s, u"A"_s});
    m_db = m_session.openDatabase(containerPath(m_folder));
}

printing::ChapterProgram PrintingClient::sectionsOf(const QString& nykod, const QStringList& texts)
{
    printing::ChapterProgram p;
    p.nykod = nykod;
    p.name = u"proba"_s + nykod;
    // Captured by value, because the program runs after this function has returned.
    p.program = [nykod, texts](printing::TextRun& run) {
        // Opened once, before the loop, so all texts share one page: "21" gives "2101".
        run.out().page(nykod + u"01"_s, u"1"_s);
        for (const QString& t : texts) {
            // szakaszir() takes no argument; the text reaches it through kim.
            run.out().kim = t;
            run.out().szakaszir();
        }
    };
    return p;
}

QStringList PrintingClient::lines(const QString& prefix)
{
    // substr matches literally, unlike LIKE: "21" finds "2101101", and a % or _ is no wildcard.
    tbl::Cursor c = m_session.select(
        *m_db,
        u"SELECT cskod, sor, szov1 FROM nyom WHERE substr(cskod, 1, length(?1)) = ?1 ORDER BY cskod, sor"_s,
        {prefix});
    QStringList out;
    // The text is substituted last, so a "%1" inside it stays as written.
    for (c.goTop(); !c.eof(); c.skip())
        out << u"%1 %2: %3"_s.arg(c.value(0).toString().trimmed())
                   .arg(c.value(1).toDecimal().toInt64())
                   .arg(c.value(2).toString());
    return out;
}

QStringList PrintingClient::sections(const QString& prefix)
{
    tbl::Cursor c = m_session.select(
        *m_db,
        u"SELECT cskod FROM csopfej WHERE substr(cskod, 1, length(?1)) = ?1 ORDER BY cskod"_s,
        {prefix});
    QStringList out;
    for (c.goTop(); !c.eof(); c.skip())
        out << c.value(0).toString().trimmed();
    return out;
}
