#include "generalnotes.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using RegistryRun = GeneralNotes;

/// Lines as one text, for a readable difference; trailing blanks dropped, as the stored
/// header lines drop them.
std::string text(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines) {
        qsizetype n = l.size();
        while (n > 0 && l.at(n - 1) == u' ')
            --n;
        out << l.left(n);
    }
    return out.join(u'\n').toStdString();
}

TEST_F(RegistryRun, ChaptersRebuiltWithoutTheirScreenReadTheClientsRegisterRowAndLetItGo)
{
    for (const Chapter& chapter : chapterLines()) {
        if (chapter.nykod != u"11"_s && chapter.nykod != u"21"_s)
            continue;
        const QString& nykod = chapter.nykod;
        SCOPED_TRACE(nykod.toStdString());
        // As the chapter screen rebuilds it, its register row open and positioned.
        ASSERT_TRUE(m_session.isOpen(u"ceg"_s));
        printing::regenerate(m_session, m_db, nykod, true);
        const QStringList onScreen = printedLines(m_db, nykod);
        for (const QString& line : chapter.lines)
            EXPECT_TRUE(onScreen.contains(line)) << line.toStdString() << "\n" << text(onScreen);

        // Away from the screen: the row is found in the program folder and closed again.
        closeRegister();
        printing::regenerate(m_session, m_db, nykod, client());
        EXPECT_EQ(text(printedLines(m_db, nykod)), text(onScreen));
        EXPECT_FALSE(m_session.isOpen(u"ceg"_s));

        // A preview reads it the same way.
        const auto program = printing::chapterProgram(nykod);
        ASSERT_TRUE(program);
        EXPECT_EQ(
            text(printing::printedLines(printing::preview(m_session, m_db, *program, client()))),
            text(onScreen));
        EXPECT_FALSE(m_session.isOpen(u"ceg"_s));

        // Back on the screen for the next chapter.
        tbl::WorkArea& ceg = m_session.use(m_programDb, u"ceg"_s);
        ceg.setOrder(u"vkod"_s);
        ASSERT_TRUE(ceg.seek(u"123"_s));
    }
}

TEST_F(RegistryRun, AClientMissingFromTheRegisterIsSaidAndTheChapterKeepsItsText)
{
    printing::regenerate(m_session, m_db, u"11"_s, true);
    const QStringList before = printedLines(m_db, u"11"_s);
    ASSERT_FALSE(before.isEmpty());
    closeRegister();

    try {
        printing::regenerate(m_session, m_db, u"11"_s, client(u"999"_s));
        ADD_FAILURE() << "a client missing from the register was rebuilt";
    } catch (const printing::ClientNotRegistered& e) {
        EXPECT_EQ(e.message(), u"999 kódú ügyfél nem található az ügyfelek között!"_s);
    }
    EXPECT_EQ(printedLines(m_db, u"11"_s), before);
    EXPECT_FALSE(m_session.isOpen(u"ceg"_s));
    const auto nytaj = printing::chapterProgram(u"21"_s);
    ASSERT_TRUE(nytaj);
    EXPECT_THROW(printing::preview(m_session, m_db, *nytaj, client(u"999"_s)),
                 printing::ClientNotRegistered);

    // Without the client's values the row cannot be found at all: refused, not printed blank.
    EXPECT_THROW(printing::regenerate(m_session, m_db, u"11"_s), std::logic_error);
    EXPECT_EQ(printedLines(m_db, u"11"_s), before);

    // A chapter that reads no register row needs none.
    printing::regenerate(m_session, m_db, u"13"_s);
    EXPECT_TRUE(matchesGolden(printedLines(m_db, u"13"_s), golden("13_elteres.txt")));
}

} // namespace
