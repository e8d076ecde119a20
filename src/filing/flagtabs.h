#pragma once

// A page frame whose tab captions can be set bold one by one: a QTabBar draws every tab in
// its own font, so the bold ones are painted by a tab bar of our own.

#include <QSet>
#include <QTabBar>
#include <QTabWidget>

namespace filing {

class FlagTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit FlagTabBar(QWidget* parent = nullptr);

    void setTabBold(int index, bool bold);
    bool isTabBold(int index) const { return m_bold.contains(index); }

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont boldFont() const;
    QSet<int> m_bold;
};

class FlagTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit FlagTabs(QWidget* parent = nullptr);
    FlagTabBar* flagBar() const { return m_bar; }

private:
    FlagTabBar* m_bar;
};

} // namespace filing
