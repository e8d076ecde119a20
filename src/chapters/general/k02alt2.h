#pragma once

#include "chapters/frame/lapform.h"
#include "chapters/frame/screenpages.h"
#include "chapters/general/k02alt2logic.h"

#include <memory>

namespace chapters {
class RecordFields;
}

namespace general {

class k02alt2;

/// One page of `k02alt2`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front and when it is left.
class k02alt2Page : public chapters::PageSteps
{
    Q_OBJECT

public:
    k02alt2Page(k02alt2& screen, int number);

protected:
    k02alt2& m_screen;
    chapters::RecordFields& fields() const;
    k02alt2Logic& logic() const;
};

/// The second screen of the general part, "Általános rész   2. képernyő": fifteen pages on
/// the depreciation and valuation policy, classification, currency conversion, records,
/// errors, self-revision and the going concern, rebuilt into chapter 12 when it closes;
/// paging past the last page opens screen 3.
class k02alt2 : public lapform
{
    Q_OBJECT

public:
    explicit k02alt2(QWidget* parent = nullptr);
    ~k02alt2() override;

    /// Opens the screen over the main window; null when it could not open (the reason was
    /// shown, the menu is free again).
    static k02alt2* run();

    static ChapterDef definition();

    k02alt2Logic& logic() { return m_logic; }
    chapters::RecordFields& fields() const { return *m_fields; }
    k02alt2Page* pageObject(int n) const;
    /// The pages' contents and steps, from the opening to the closing.
    chapters::ScreenPages& pages() const { return *m_pages; }

    /// The depreciation answer decides the asset-group page (enabled, its columns, caption).
    void depreciationRule();
    /// The valuation-procedure answer decides the valuation-change page.
    void valuationRule();

protected:
    bool opening() override;
    void atlep() override;
    void pageActivated(int n) override;
    void saving() override;
    void closing() override;
    void init() override;

private:
    void buildPages();

    k02alt2Logic m_logic;
    chapters::RecordFields* m_fields = nullptr;
    std::unique_ptr<chapters::ScreenPages> m_pages;
};

} // namespace general
