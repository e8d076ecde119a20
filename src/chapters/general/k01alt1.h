#pragma once

#include "chapters/frame/lapform.h"
#include "chapters/frame/screenpages.h"
#include "chapters/general/k01alt1logic.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace chapters {
class RecordFields;
class TabCaptions;
} // namespace chapters

namespace general {

class k01alt1;

/// One page of `k01alt1`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front, when it is left and after the take-over.
class k01alt1Page : public chapters::PageSteps
{
    Q_OBJECT

public:
    k01alt1Page(k01alt1& screen, int number);

protected:
    k01alt1& m_screen;
    chapters::RecordFields& fields() const;
    k01alt1Logic& logic() const;
};

/// The first screen of the general part, "Általános rész   1. képernyő": fifteen pages on the
/// company, its owners and management, bookkeeping and audit and the accounting policy,
/// rebuilt into chapter 11 when it closes; paging past the last page opens screen 2.
class k01alt1 : public lapform
{
    Q_OBJECT

public:
    explicit k01alt1(QWidget* parent = nullptr);
    ~k01alt1() override;

    /// Opens the screen over the main window; null when it could not open (the reason was
    /// shown, the menu is free again).
    static k01alt1* run();

    static ChapterDef definition();

    k01alt1Logic& logic() { return m_logic; }
    chapters::RecordFields& fields() const { return *m_fields; }
    k01alt1Page* pageObject(int n) const;
    /// Where page `n` puts its controls: a scrolling area on the page, so that a long page
    /// stays reachable on a small screen.
    QWidget* content(int n) const;
    /// Every page shows the stored answers again (after the take-over).
    void refreshPages();

protected:
    bool opening() override;
    void atlep() override;
    void pageActivated(int n) override;
    void saving() override;
    void closing() override;
    void init() override;

private:
    void buildPages();

    k01alt1Logic m_logic;
    chapters::RecordFields* m_fields = nullptr;
    std::unique_ptr<chapters::TabCaptions> m_captions;
    std::unique_ptr<chapters::ScreenPages> m_pages;
};

} // namespace general
