#pragma once

#include "chapters/frame/lapform.h"
#include "client_fixture.h"
#include "printing/chapters.h"

#include <QLineEdit>
#include <functional>

/// A started program with client 001 and year 2023 open (ClientTest), an empty registry of
/// text programs, and no chapter screen left behind.
class ChapterTest : public ClientTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Registers a stand-in text program under `nykod`, named "proba" and the code.
    static void registerProgram(const QString& nykod,
                                std::function<void(printing::TextRun&)> program);
};

/// A chapter screen for the tests: pages with one input each, completion rows from "401",
/// chapter row "400", the print codes `texts` and the next screen "k05merl2".
class TestChapter : public lapform
{
    Q_OBJECT

public:
    static ChapterDef def(int pages = 6, const QStringList& texts = {});
    explicit TestChapter(ChapterDef def = TestChapter::def(), bool refuse = false);

    QLineEdit* input(int n) const { return m_inputs.value(n - 1); }
    QList<int> activated; ///< pages in the order they came to the front
    int savings = 0;

protected:
    bool opening() override;
    void pageActivated(int n) override;
    void saving() override;

private:
    QList<QLineEdit*> m_inputs;
    bool m_refuse;
};
