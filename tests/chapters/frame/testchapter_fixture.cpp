/*
 * Gives each chapter test an empty program registry and removes leftover chapter screens
 * afterwards, and supplies a simple screen that records page changes and savings. The screen takes
 * its page count from the definition and can be told to refuse opening.
 */
#include "testchapter_fixture.h"

#include "shell/state.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void ChapterTest::SetUp()
{
    ClientTest::SetUp();
    // A code accepts one program only, so a leftover registration would make a later test's
    // registration throw.
    printing::resetTextPrograms();
}

void ChapterTest::TearDown()
{
    // The widget list is a copy, so deleting a screen does not change the list being walked.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<lapform*>(w))
            delete w;
    printing::resetTextPrograms();
    ClientTest::TearDown();
}

void ChapterTest::registerProgram(const QString& nykod,
                                  std::function<void(printing::TextRun&)> program)
{
    printing::ChapterProgram p;
    p.nykod = nykod;
    p.name = u"proba"_s + nykod;
    p.program = std::move(program);
    printing::registerTextProgram(std::move(p));
}

ChapterDef TestChapter::def(int pages, const QStringList& texts)
{
    ChapterDef d;
    d.pageCount = pages;
    d.firstPage = u"401"_s;
    d.chapterRow = u"400"_s;
    d.nextScreen = u"k05merl2"_s;
    d.texts = texts;
    return d;
}

TestChapter::TestChapter(ChapterDef def, bool refuse)
    : lapform(std::move(def), state().foablak.data()), m_refuse(refuse)
{
    setWindowTitle(u"Próba fejezet"_s);
    // Pages count from 1 but m_inputs from 0, so input(n) reads entry n - 1.
    for (int n = 1; n <= pageCount(); ++n) {
        auto* layout = new QVBoxLayout(page(n));
        auto* edit = new QLineEdit(page(n));
        edit->setObjectName(u"valasz%1"_s.arg(n));
        layout->addWidget(edit);
        layout->addStretch();
        m_inputs << edit;
    }
}

bool TestChapter::opening()
{
    // A refusal skips the base class's opening altogether.
    return !m_refuse && lapform::opening();
}

void TestChapter::pageActivated(int n)
{
    activated << n;
}

void TestChapter::saving()
{
    ++savings;
}
