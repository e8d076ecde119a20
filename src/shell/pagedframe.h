#pragma once

// The page frame of the paged forms (the chapter screens and the cover sheet): the page tabs
// with their captions, the "Nincs kész / Lapoz", "Kész / Lapoz" and exit buttons under them,
// and where paging goes from the page in front. Ctrl+Tab (Ctrl+Shift+Tab back) turns to the
// next (previous) enabled page from whichever control of the window has the keys, but a
// grid, whose own rule it is; as a click on a tab it stores the value being typed first and
// touches no page's flag. What a page's flag means, how its caption reads and what closing
// does stay with the form.

#include "shell/paging.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class FlagTabBar;
class FocusButton;
class QHBoxLayout;
class QTabWidget;

class PagedFrame : public QWidget
{
    Q_OBJECT

public:
    enum PageKind
    {
        Plain,   ///< the page is the tab itself
        Scrolled ///< the page sits in a scroll area without a frame
    };

    explicit PagedFrame(QWidget* parent = nullptr);
    ~PagedFrame() override;

    /// The page tabs ("lp"), for what the forms read of them.
    QTabWidget* tabs() const { return m_tabs; }
    FlagTabBar* tabBar() const { return m_bar; }

    /// Adds page pageCount() + 1 ("page<n>", captioned "<n>.oldal") and returns it.
    QWidget* addPage(PageKind kind = Plain);
    int pageCount() const { return int(m_pages.size()); }
    /// Page `n` (from 1), where the form puts its controls; null outside the pages.
    QWidget* page(int n) const { return m_pages.value(n - 1, nullptr); }

    /// Page-order number of the page in front.
    int front() const;
    /// Brings page `n` to the front (an enabled page only).
    void setFront(int n);

    bool pageEnabled(int n) const;
    void setPageEnabled(int n, bool on);
    /// One entry per page: whether it is enabled.
    QList<bool> enabledPages() const;
    /// Where paging goes from page `from`, over the pages enabled now.
    paging::PagingStep step(int from) const { return paging::lapozoStep(enabledPages(), from); }
    /// Ctrl+Tab: the next enabled page (`forward`) or the previous one, round from the last
    /// to the first, comes to the front, once the value being typed is stored.
    void turn(bool forward);

    /// Sets the caption of page `n`: its text, colour and whether it is drawn bold.
    void setCaption(int n, const QString& text, const QColor& colour, bool bold = false);
    QString captionText(int n) const;
    bool captionBold(int n) const;

    /// Puts the button row under the pages: "Nincs kész / Lapoz", "Kész / Lapoz" and the exit
    /// button captioned `exitCaption` on the right. The buttons come in the focus chain after
    /// what was made before this call.
    void addButtons(const QString& exitCaption);
    /// Adds `w` to the left end of the button row, after the ones added before.
    void addLeading(QWidget* w);
    FocusButton* command1() const { return m_command1; } ///< "Kész / Lapoz"
    FocusButton* command2() const { return m_command2; } ///< "Nincs kész / Lapoz"
    FocusButton* kiButton() const { return m_ki; }

signals:
    /// A click on a page's tab or Ctrl+Tab is about to bring another page to the front; the
    /// page left is still in front.
    void frontLeaving();
    /// Page `n` came to the front.
    void frontChanged(int n);
    /// "Kész / Lapoz" (true) or "Nincs kész / Lapoz" (false) was pressed.
    void pagingAsked(bool done);
    /// The exit button was pressed.
    void exitAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* m_tabs = nullptr;
    FlagTabBar* m_bar = nullptr;
    QList<QWidget*> m_pages;
    FocusButton* m_command2 = nullptr;
    FocusButton* m_command1 = nullptr;
    FocusButton* m_ki = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    int m_leading = 0;
};
