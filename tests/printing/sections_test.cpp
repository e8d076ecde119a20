#include "printing/chapters.h"
#include "printing/justify.h"
#include "printing_fixture.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using printing::ChapterProgram;
using printing::TextRun;

namespace {

using Sections = PrintingClient;

TEST_F(Sections, WritersNumberTheSectionsOfEveryPageAndPart)
{
    tbl::WorkArea& csopfej = m_session.use(m_db, u"csopfej"_s);
    printing::SectionWriter w(csopfej);
    w.page(u"3101"_s, u"1"_s);
    w.szakaszir(); // nothing built: no row, the number stays
    w.kim = u"   "_s;
    w.szakaszir();
    EXPECT_EQ(w.oldal_szakasz, 0);
    w.add(u"Első bekezdés."_s);
    w.szakaszir();
    w.uressor();
    w.vcs1 = u"Megnevezés"_s + QString(80, u'.');
    w.vcs2 = QString(76, u'=');
    w.szakaszir(); // headers only
    EXPECT_TRUE(w.vcs1.isEmpty());
    w.page(u"3102"_s, u"2"_s);
    w.kim = u"\r\n"_s; // line ends only: a row, but no line
    w.szakaszir();
    w.uressor(u"3100"_s, u"1"_s); // explicit codes use the running number too
    EXPECT_EQ(sections(),
              (QStringList{u"3100102"_s, u"3101101"_s, u"3101102"_s, u"3101103"_s, u"3102201"_s}));

    csopfej.setOrder(u"cskod"_s);
    ASSERT_TRUE(csopfej.seek(u"3101102"_s));
    EXPECT_EQ(csopfej.text(u"nylist"_s), u"\n"_s);
    ASSERT_TRUE(csopfej.seek(u"3101103"_s));
    EXPECT_EQ(csopfej.text(u"nylist"_s), u""_s);
    EXPECT_TRUE(printing::sorkizar(csopfej.text(u"nylist"_s)).isEmpty()); // prints nothing
    EXPECT_EQ(csopfej.text(u"csf1"_s), u"Megnevezés"_s + QString(66, u'.'));
    EXPECT_EQ(csopfej.text(u"csf2"_s), QString(76, u'='));
}

TEST_F(Sections, RegenerationJustifiesOneChapterAndLeavesTheOthers)
{
    printing::regenerate(m_session, m_db, sectionsOf(u"21"_s, {u"Tájékoztató rész."_s}));
    printing::regenerate(m_session, m_db, sectionsOf(u"31"_s, {u"Régi szöveg."_s}));
    {
        // A document writes its own codes.
        tbl::WorkArea& csopfej = m_session.use(m_db, u"csopfej"_s);
        csopfej.append({{u"cskod"_s, u"9101"_s}, {u"nylist"_s, u"JEGYZŐKÖNYV"_s}});
        m_session.close(u"csopfej"_s);
        ChapterProgram doc = sectionsOf(u"91"_s, {});
        doc.program = [](TextRun& run) {
            run.table(u"csopfej"_s)
                .append({{u"cskod"_s, u"9101"_s}, {u"nylist"_s, u"JEGYZŐKÖNYV"_s}});
        };
        printing::regenerate(m_session, m_db, doc);
    }
    const QString longText = QString(u"szó "_s).repeated(30);
    printing::regenerate(m_session, m_db,
                         sectionsOf(u"31"_s, {u"Új szöveg."_s, u"\n"_s, longText, u""_s}));
    EXPECT_EQ(lines(u"21"_s), QStringList{u"2101101 1: Tájékoztató rész."_s});
    EXPECT_EQ(lines(u"91"_s), QStringList{u"9101 1: JEGYZŐKÖNYV"_s});
    const QStringList l31 = lines(u"31"_s);
    ASSERT_EQ(l31.size(), 4) << l31.join(u'\n').toStdString();
    EXPECT_EQ(l31.at(0), u"3101101 1: Új szöveg."_s);
    EXPECT_EQ(l31.at(1), u"3101102 1: "_s);
    EXPECT_TRUE(l31.at(2).startsWith(u"3101103 1: szó"_s));
    EXPECT_EQ(l31.at(2).size(), 11 + 76);
    EXPECT_TRUE(l31.at(3).startsWith(u"3101103 2: szó"_s));
    EXPECT_EQ(sections(u"31"_s).size(), 3); // the empty fourth text wrote nothing
    // Nothing of the old text is left behind, not even marked deleted.
    tbl::WorkArea& nyom = m_session.use(m_db, u"nyom"_s);
    EXPECT_EQ(nyom.reccount(), 6);
}

TEST_F(Sections, AFailedProgramKeepsTheChaptersOldText)
{
    printing::regenerate(m_session, m_db, sectionsOf(u"41"_s, {u"Megmarad."_s}));
    ChapterProgram failing = sectionsOf(u"41"_s, {u"Félkész."_s});
    const auto write = failing.program;
    failing.program = [write](TextRun& run) {
        write(run);
        throw std::runtime_error("no data");
    };
    EXPECT_THROW(printing::regenerate(m_session, m_db, failing), std::runtime_error);
    EXPECT_EQ(lines(u"41"_s), QStringList{u"4101101 1: Megmarad."_s});
    EXPECT_EQ(sections(u"41"_s), QStringList{u"4101101"_s});
    EXPECT_FALSE(m_session.isOpen(u"nyom"_s)); // what it opened for itself is closed again
}

TEST_F(Sections, BlankListRowsArePurgedBeforeTheTextIsBuilt)
{
    {
        tbl::WorkArea& list = m_session.use(m_db, u"vhszall"_s);
        list.append({{u"sznev"_s, u"Szállító Kft."_s}, {u"szcim"_s, u"Budapest"_s}});
        list.append({{u"sznev"_s, u"  "_s}, {u"szcim"_s, u"elhagyott sor"_s}});
        list.appendBlank();
        m_session.close(u"vhszall"_s);
    }
    ChapterProgram p;
    p.nykod = u"33"_s;
    p.lists = {{u"vhszall"_s, u"sznev"_s}};
    p.program = [](TextRun& run) {
        EXPECT_FALSE(run.ablakbol());
        run.out().page(u"3305"_s, u"1"_s);
        run.out().vcs1 = u"Szállító neve"_s;
        tbl::WorkArea& list = run.table(u"vhszall"_s);
        for (list.goTop(); !list.eof(); list.skip())
            run.out().add(list.text(u"sznev"_s).leftJustified(36) + list.text(u"szcim"_s));
        if (!run.out().kim.isEmpty())
            run.out().szakaszir(); // a list without rows writes nothing, not even its heading
    };
    printing::regenerate(m_session, m_db, p);
    EXPECT_EQ(lines(u"33"_s),
              QStringList{u"3305101 1: Szállító Kft.                       Budapest"_s});
    EXPECT_FALSE(m_session.isOpen(u"vhszall"_s));

    m_session.use(m_db, u"vhszall"_s).zap();
    m_session.close(u"vhszall"_s);
    printing::regenerate(m_session, m_db, p);
    EXPECT_TRUE(lines(u"33"_s).isEmpty());
    EXPECT_TRUE(sections(u"33"_s).isEmpty());
}

} // namespace
