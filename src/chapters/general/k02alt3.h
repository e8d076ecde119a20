#pragma once

#include "chapters/frame/lapform.h"
#include "chapters/general/k02alt3logic.h"

#include <QMap>
#include <memory>

class AmountBox;

namespace chapters {
class MemoEditor;
class Question;
class RecordFields;
class TabCaptions;
} // namespace chapters

namespace general {

/// The third and last screen of the general part, "Általános rész   3. képernyő": nine pages
/// of free texts on departures from the accounting act, the statement versions and the
/// comparability of the data, and the proposal for the use of the after-tax profit, all in
/// `bemutat` and rebuilt into chapter 13 when it closes; paging past the last page opens the
/// informative part's screen.
class k02alt3 : public lapform
{
    Q_OBJECT

public:
    explicit k02alt3(QWidget* parent = nullptr);
    ~k02alt3() override;

    /// Opens the screen over the main window; null when it could not open (the reason was
    /// shown, the menu is free again).
    static k02alt3* run();

    static ChapterDef definition();

    /// Pages 3 and 4 (the balance sheet's versions and merged items) on or off; a page
    /// switched off counts as done for the chapter.
    void enged2();
    void tilt2();

    // The controls, built once the tables are open; named by their fields.
    chapters::Question* telter = nullptr;
    QWidget* melterBlock = nullptr; ///< the explanation of page 1
    chapters::Question* teleg = nullptr;
    QWidget* melegBlock = nullptr; ///< the explanation of page 2
    chapters::Question* erfelhtip = nullptr;
    AmountBox* erfn1 = nullptr;
    AmountBox* erfn2 = nullptr;
    /// The text box of `field` ("melter" ... "erfelh"); null when there is none.
    chapters::MemoEditor* memo(const QString& field) const;

protected:
    bool opening() override;
    void atlep() override;
    void pageActivated(int n) override;
    void saving() override;
    bool chapterDone() const override;
    void closing() override;

private:
    void buildPages();
    QWidget* buildAnswerPage(int n, chapters::Question* question, chapters::MemoEditor* text,
                             const QString& hint);
    /// A free text of a page: its field, the caption above it, the article of the act it
    /// answers.
    struct PageText
    {
        QString field;
        QString caption;
        QString reference;
    };
    void buildTextPage(int n, const QList<PageText>& texts);
    void buildProposalPage();
    chapters::MemoEditor* addMemo(QWidget* parent, const QString& field);
    /// The answer of page 1 or 2 shows or hides its explanation.
    void showExplanations();
    /// Page 9's option `option` was answered: its dividend boxes and proposal.
    void applyProposal(int option);
    /// A dividend typed into the box of option 3 or 4 goes into its proposal.
    void writeDividend(int option);
    /// The dividends typed into the open box and not yet left are stored with their proposal.
    void commitDividends();
    /// The pages' controls and their binding go (closing, or destroyed unclosed).
    void dropPages();
    /// What leaving page `n` does, also for the page in front when the screen closes.
    void leavePage(int n);

    k02alt3Logic m_logic;
    chapters::RecordFields* m_fields = nullptr;
    std::unique_ptr<chapters::TabCaptions> m_captions;
    QMap<QString, chapters::MemoEditor*> m_memos;
    QList<QWidget*> m_firstInputs; ///< by page number - 1
    int m_front = 0;
    int m_option = 0; ///< the proposal option before the last answer
};

} // namespace general
