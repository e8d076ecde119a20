#pragma once

// A tab bar whose captions can be set bold one by one: a QTabBar draws every tab in its own
// font, so while a caption is bold the tabs are painted here. A press or a wheel turn that
// would bring another page to the front first stores the value being typed on this one
// (`commitEdits`); a refused value keeps the page. A press that brings another page to the
// front tells it first (`leavingCurrent`), while the page left is still in front, and the
// tab pressed is the page that comes, even where storing or telling set other captions.
//
// Every tab is in view: the bar asks its window for the width of all its tabs (as far as its
// screen has room), so no tab hides behind the scroll buttons, where a click on its caption
// would only scroll the bar. The tabs keep a narrow margin around their captions for it.

#include <QSet>
#include <QTabBar>

class FlagTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit FlagTabBar(QWidget* parent = nullptr);

    void setTabBold(int index, bool bold);
    bool isTabBold(int index) const { return m_bold.contains(index); }

    /// The width of every tab, up to the room its screen gives a window around it.
    QSize minimumSizeHint() const override;

signals:
    /// A press on tab `index` is about to bring it to the front: the value typed is stored,
    /// the current tab is still in front.
    void leavingCurrent(int index);

protected:
    QSize tabSizeHint(int index) const override;
    void tabLayoutChange() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override;
#endif

private:
    QFont boldFont() const;
    QSet<int> m_bold;
    int m_tabsWidth = 0; ///< the width of every tab when the tabs were last laid out
};
