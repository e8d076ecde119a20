#pragma once

// The pages of a chapter screen as objects: each page's controls stand on a scrolling
// content of its page of the frame, and each page has its steps (its first input, what it
// does when it comes to the front, when it is left and when the stored answers are shown
// again). chapters::ChapterScreen keeps one ScreenPages from its opening to its closing and
// hands its steps to it: a page comes to the front (activated), the first input takes the
// focus (focusFirstInput), the screen closes (closing: a cell still being typed is stored and
// the page in front is left, before the flags and the texts).

#include <QObject>
#include <memory>
#include <vector>

class lapform;
class QWidget;

namespace chapters {

/// The grid cells of `form` still being typed store what they hold (before a screen closes).
void commitOpenCells(QWidget& form);

class PageSteps : public QObject
{
    Q_OBJECT

public:
    /// `content`: where the page's controls stand (ScreenPages::content()).
    PageSteps(QObject* parent, QWidget* content, int number);

    int number() const { return m_number; }
    QWidget* widget() const { return m_content; }

    /// The first input of the page (`atlep`): the one set, unless the page decides.
    virtual QWidget* firstInput() const { return m_first; }
    void setFirstInput(QWidget* w) { m_first = w; }
    virtual void entered() {}
    virtual void left() {}
    /// The page's own check as it is left for another page (a warning; the page is left all
    /// the same). It runs while the page is still in front, before the paging or the click on
    /// a tab brings the other page; where the page went otherwise, right after left().
    virtual void leavingCheck() {}
    /// The stored answers again in the controls, with the page's show and hide rules.
    virtual void refresh() {}

private:
    QWidget* m_content;
    int m_number;
    QWidget* m_first = nullptr;
};

class ScreenPages
{
public:
    /// Puts a scrolling content on every page of `form`.
    explicit ScreenPages(lapform& form);
    ScreenPages(const ScreenPages&) = delete;
    ScreenPages& operator=(const ScreenPages&) = delete;
    /// The page objects and every control of the contents go (before the tables they show).
    ~ScreenPages();

    QWidget* content(int n) const;
    /// Takes the steps of page `steps->number()`.
    void add(PageSteps* steps);
    PageSteps* steps(int n) const;

    /// Page `n` came to the front: the page left runs its leaving step, `n` its entering.
    void activated(int n);
    /// Another page is about to come to the front: the page in front runs its check.
    void leaving();
    /// The focus on page `n`'s first input; false when it has none that can take it.
    bool focusFirstInput(int n) const;
    /// Every page shows the stored answers again.
    void refresh();
    /// The screen closes: open cell editors store what they hold, and the page in front is
    /// left.
    void closing();

private:
    lapform& m_form;
    std::vector<QWidget*> m_content; ///< by page number - 1
    std::vector<PageSteps*> m_steps; ///< by page number - 1; null for a page without steps
    int m_front = 0;
    int m_checked = 0; ///< the page whose check ran as it was about to be left
    /// What the deferred steps run in: they go with the pages (a closing drops the pages while
    /// the form stays until its deletion is delivered).
    QObject m_deferred;
    /// Keeps the control that takes the focus from the keyboard in view on its page.
    std::unique_ptr<QObject> m_focusInView;
};

} // namespace chapters
