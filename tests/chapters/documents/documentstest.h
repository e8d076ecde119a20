#pragma once

// The ground of the document tests: the chapter fixture with a document's printed lines read
// back after a rebuild, the check that a preview shows those lines and changes nothing, and
// the records of the documents as the tests fill them (shared by each document's own tests
// and the print dialog's PDF).

#include "chapterfixture.h"
#include "goldentext.h"

#include <QDate>

class DocumentTest : public ChapterTest
{
protected:
    using Rows = std::vector<tbl::Fields>;

    /// Rebuilds the document as its screen does on closing and returns what it prints.
    QStringList document(const printing::ChapterProgram& program)
    {
        regenerate(program);
        return printedLines(m_db, program.nykod);
    }

    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }

    /// Everything a document run could touch: the sections and print lines, and the rows of
    /// the tables the program reads (deleted rows counted).
    QStringList stored(const printing::ChapterProgram& program)
    {
        QStringList out;
        const auto rows = [&](const QString& sql) {
            tbl::Cursor c = m_session.select(*m_db, sql);
            for (c.goTop(); !c.eof(); c.skip()) {
                QStringList cells;
                for (int i = 0; i < int(c.columns().size()); ++i)
                    cells << c.value(i).toString();
                out << cells.join(u'|');
            }
        };
        rows(QStringLiteral("SELECT cskod, nylist, csf1, csf2 FROM csopfej ORDER BY cskod"));
        rows(QStringLiteral("SELECT cskod, sor, szov1 FROM nyom ORDER BY cskod, sor"));
        for (const QString& table : program.tables) {
            if (table == QStringLiteral("ceg"))
                continue;
            tbl::DataSession s;
            tbl::WorkArea& a = s.use(m_db, table);
            out << table + QStringLiteral(": %1 rows, %2 visible").arg(a.reccount()).arg(a.count());
            a.scan([&](tbl::WorkArea& r) {
                QStringList cells;
                const tbl::Record row = r.record();
                for (const tbl::Value& v : row.values())
                    cells << v.toString();
                out << cells.join(u'|');
                return true;
            });
        }
        return out;
    }

    /// A preview, from the screen and away from it, shows the lines the stored text prints,
    /// and changes nothing stored.
    ::testing::AssertionResult previewMatches(const printing::ChapterProgram& program)
    {
        const QStringList printed = printedLines(m_db, program.nykod);
        const QStringList before = stored(program);
        for (const bool ablakbol : {true, false}) {
            const std::vector<printing::Section> sections =
                ablakbol ? printing::preview(m_session, m_db, program, client(), true)
                         : printing::preview(m_session, m_db, program, client());
            const QStringList shown = printing::printedLines(sections);
            if (shown != printed)
                return ::testing::AssertionFailure()
                       << "preview (ablakbol " << ablakbol << ") shows\n"
                       << shown.join(u'\n').toStdString() << "\nbut the document prints\n"
                       << printed.join(u'\n').toStdString();
            if (stored(program) != before)
                return ::testing::AssertionFailure() << "a preview changed the stored data";
        }
        return ::testing::AssertionSuccess();
    }

    // --- the records of the documents ---

    /// The first signatory of the cover sheet.
    void signatory(const QString& prefix, const QString& family, const QString& first,
                   const QString& further = QString())
    {
        fill(QStringLiteral("obradat"), {{QStringLiteral("a140201"), prefix},
                                         {QStringLiteral("a140202"), family},
                                         {QStringLiteral("a140203"), first},
                                         {QStringLiteral("a140204"), further}});
    }

    /// The minutes of a limited liability company with two members and several managers, the
    /// managing director and the auditor present.
    void minutesOfTwoMembers()
    {
        using namespace Qt::StringLiterals;
        fill(u"bemutat"_s, {{u"mform"_s, 1}, {u"kvnev"_s, u"Szabó Éva"_s}});
        signatory(u"Dr."_s, u"Kovács"_s, u"Péter"_s);
        fill(u"jegyzk"_s,
             {{u"szavtip"_s, 1},
              {u"vanugyv"_s, true},
              {u"vankv"_s, true},
              {u"tobbv"_s, 2},
              {u"igen"_s, 100},
              {u"nem"_s, 0},
              {u"hsz"_s, u"2024/01"_s},
              {u"sz1"_s, u"Készült a Próba Kft. székhelyén (1111 Budapest, Fő utca 1.) 2024. "
                         "május 31-én megtartott taggyűléséről.\r\n"_s},
              {u"sz2"_s, u"A taggyűlés határozatképes, a szavazatok 100 %-a képviselve van.\r\n"
                         "Jegyzőkönyvvezető: Nagy Anna, hitelesítő: Kovács Péter."_s},
              {u"sz3"_s, u"Napirend:\r\n1. A 2023. évi beszámoló elfogadása\r\n"
                         "2. Döntés az adózott eredmény felhasználásáról"_s},
              {u"sz4"_s, u"A társaság 2023. évi adózott eredménye 1.250 ezer Ft.  \r\n"_s},
              {u"sz5"_s, u"  \r\n"_s},
              {u"sz6"_s, u"A jelenlévők a napirendi pontokat megvitatták."_s},
              {u"sz7"_s, u"1/2024. A taggyűlés a beszámolót elfogadja.\r\n"
                         "2/2024. Az adózott eredmény az eredménytartalékba kerül."_s}});
        fill(u"kepvis2"_s, Rows{{{u"nev"_s, u"Kovács Péter"_s}, {u"szarany"_s, 60}},
                                {{u"nev"_s, u"  "_s}, {u"szarany"_s, 5}},
                                {{u"nev"_s, u"Nagy Anna"_s}, {u"szarany"_s, 40}}});
    }
    /// The sole member's resolution of a limited liability company and the director's clause.
    void soleMemberOf(int mform)
    {
        using namespace Qt::StringLiterals;
        fill(u"bemutat"_s, {{u"mform"_s, mform}});
        fill(u"jegyzk"_s,
             {{u"sz8"_s, u"Az egyedüli tag a társaság 2023. évi beszámolóját 52.300 ezer Ft "
                         "mérlegfőösszeggel elfogadja.\r\n"_s},
              {u"sz9"_s, u"Z á r a d é k :\r\nAlulírott Kovács Péter ügyvezető a fenti "
                         "határozatot a Határozatok Könyvébe bevezettem."_s}});
    }

    /// The extract of a limited liability company's resolution on the use of its profit (the
    /// company's name is the fixture client's, "Próba Kft.").
    void extractOfALimitedCompany()
    {
        using namespace Qt::StringLiterals;
        fill(u"bemutat"_s, {{u"mform"_s, 1}});
        fill(u"jegyzk"_s,
             {{u"kelt"_s, QDate(2024, 5, 31)},
              {u"hsz"_s, u"2024/01"_s},
              {u"kiv"_s, u"A taggyűlés a Próba Kft. 2023. évi gazdálkodására vonatkozó "
                         "beszámolót, és annak kiegészítő mellékleteit, az alábbi adatokkal "
                         "fogadja el:\r\n\r\n"
                         "         adózott eredmény:       1.250  ezer Ft\r\n"
                         "     jóváhagyott osztalék:           0  ezer Ft\r\n"
                         "           mérlegfőösszeg:      52.300  ezer Ft\r\n\r\n"
                         "Budapest, 2024.05.31.\r\n"_s}});
    }

    /// The body, place and date of the power of attorney.
    void attorneyBody()
    {
        using namespace Qt::StringLiterals;
        fill(u"megh"_s,
             {{u"sz1"_s, u"Alulírott Kovács Péter, a Próba Kft. ügyvezetője meghatalmazom Nagy "
                         "Annát, hogy a társaság 2023. évi beszámolóját elektronikus úton "
                         "benyújtsa.\r\n\r\n"_s},
              {u"kelthely"_s, u"Budapest"_s},
              {u"kelt"_s, QDate(2024, 5, 31)}});
    }

    /// The two witnesses of the power of attorney; the second's first address line given.
    void witnesses(const QString& firstAddress2)
    {
        using namespace Qt::StringLiterals;
        fill(u"megh"_s, {{u"tanu1nev"_s, u"Kiss Anna"_s},
                         {u"tanu1cim1"_s, u"1111 Budapest,"_s},
                         {u"tanu1cim2"_s, u"Fő utca 1."_s},
                         {u"tanu2nev"_s, u"Tóth Béla"_s},
                         {u"tanu2cim1"_s, firstAddress2},
                         {u"tanu2cim2"_s, u"Baross út 2."_s}});
    }

    /// A business report with text in four of its topics.
    void businessReport()
    {
        using namespace Qt::StringLiterals;
        fill(u"uzleti"_s,
             {{u"bevsz"_s, u"A Próba Kft. vezetése az alábbiakban mutatja be a társaság 2023. "
                           "évi üzleti tevékenységét, vagyoni, pénzügyi és jövedelmi "
                           "helyzetét."_s},
              {u"lenysz"_s, u"A mérlegfordulónap után jelentős esemény nem történt.\r\n"_s},
              {u"tel1sz"_s, u"A társaság székhelye: 1111 Budapest, Fő utca 1."_s},
              {u"tel2sz"_s, u"   "_s},
              {u"ertsz"_s, u"A valós értéken történő értékelést a társaság nem alkalmazza."_s},
              {u"kozzesz"_s, u"A társaság az üzleti jelentését nem teszi közzé."_s}});
    }
};
