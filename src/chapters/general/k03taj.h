#pragma once

#include "chapters/frame/lapform.h"
#include "chapters/frame/screenpages.h"
#include "chapters/general/k03tajlogic.h"

#include <memory>
#include <vector>

namespace chapters {
class RecordFields;
}

namespace general {

class k03taj;

/// One page of `k03taj`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front, when it is left and after the take-over.
class k03tajPage : public chapters::PageSteps
{
    Q_OBJECT

public:
    k03tajPage(k03taj& screen, int number);

protected:
    k03taj& m_screen;
    chapters::RecordFields& fields() const;
    k03tajLogic& logic() const;
};

/// The informative part of the notes, "Tájékoztató adatok": fourteen pages on holdings,
/// influence, related-party transactions, the officers' pay, advances and loans, staff
/// numbers and wage costs and two free texts, rebuilt into chapters 21 and 41 when it
/// closes; paging past the last page opens the first balance-sheet notes screen.
class k03taj : public lapform
{
    Q_OBJECT

public:
    explicit k03taj(QWidget* parent = nullptr);
    ~k03taj() override;

    /// Opens the screen over the main window; null when it could not open (the reason was
    /// shown, the menu is free again).
    static k03taj* run();

    /// The screen as declared; print codes that have no text program yet are left out of
    /// the rebuild when the screen is made.
    static ChapterDef definition();

    k03tajLogic& logic() { return m_logic; }
    /// The answers of `tajek` and the amounts of `elkolcs`.
    chapters::RecordFields& fields() const { return *m_fields; }
    chapters::RecordFields& loans() const { return *m_loans; }
    k03tajPage* pageObject(int n) const;
    /// Where page `n` puts its controls; they go with it when the screen closes.
    QWidget* content(int n) const;
    /// Every page shows the stored answers again (after the take-over).
    void refreshPages();

protected:
    bool opening() override;
    void atlep() override;
    void pageActivated(int n) override;
    void saving() override;
    void closing() override;

private:
    void buildPages();

    k03tajLogic m_logic;
    chapters::RecordFields* m_fields = nullptr;
    chapters::RecordFields* m_loans = nullptr;
    std::unique_ptr<chapters::ScreenPages> m_pages;
};

} // namespace general
