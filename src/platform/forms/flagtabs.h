#pragma once

// A tab bar whose captions can be set bold one by one: a QTabBar draws every tab in its own
// font, so while a caption is bold the tabs are painted here.

#include <QSet>
#include <QTabBar>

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
