// The question before a bookkeeping file is read: asked when the page its text is read in is
// not the client's layout's, or its header names the other layout, a page the program does not
// know, or a page its letters belie.

#include "clients/codepagelogic.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using xbase::Layout;

namespace {

const QString kOwn = u"Átveszi az adatokat az állomány saját kódlapjával?"_s;

TEST(CodePageQuestion, AskedWhenTheHeaderOrTheLettersSayAnotherPage)
{
    const struct
    {
        const char* what;
        int mark;
        std::optional<Layout> marked, byText;
        Layout chosen;
        QStringList question; ///< empty: none
    } cases[] = {
        {"marked as chosen, letters alike", 0x64, Layout::Dos, std::nullopt, Layout::Dos, {}},
        {"marked as chosen, letters agree", 0x64, Layout::Dos, Layout::Dos, Layout::Dos, {}},
        {"marked as chosen, letters of the other page",
         0x64,
         Layout::Dos,
         Layout::Windows,
         Layout::Dos,
         {u"A(z) vevo.dbf állomány fejléce szerint 852-es (DOS) kódlapú, de a szövege 1250-es "
          u"(Windows) kódlapúnak látszik, a választott formátum DOS (852-es kódlap)."_s,
          kOwn}},
        {"marked as the other, letters of the chosen page",
         0xC8,
         Layout::Windows,
         Layout::Dos,
         Layout::Dos,
         {}},
        {"marked as the other, letters alike",
         0xC8,
         Layout::Windows,
         std::nullopt,
         Layout::Dos,
         {u"A(z) vevo.dbf állomány fejléce szerint 1250-es (Windows) kódlapú, a választott "
          u"formátum DOS (852-es kódlap)."_s,
          kOwn}},
        {"unmarked, letters of the other page",
         0,
         std::nullopt,
         Layout::Dos,
         Layout::Windows,
         {u"A(z) vevo.dbf állomány fejléce nem jelöl kódlapot, de a szövege 852-es (DOS) "
          u"kódlapúnak látszik, a választott formátum Windows (1250-es kódlap)."_s,
          kOwn}},
        {"unmarked, letters alike", 0, std::nullopt, std::nullopt, Layout::Windows, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const xbase::CodePageEvidence e{c.mark, c.marked, c.byText};
        const std::optional<QStringList> q = clients::codePageQuestion(u"vevo.dbf"_s, e, c.chosen);
        EXPECT_EQ(q.value_or(QStringList()), c.question);
        // What the readers read it in after a yes: its letters' page where they tell one.
        EXPECT_EQ(e.reading(c.chosen), c.byText.value_or(c.marked.value_or(c.chosen)));
    }
}

} // namespace
