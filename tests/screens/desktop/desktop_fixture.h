#pragma once

// The screens on a desktop's screen: the 1280 x 800 screen of the test's platform
// (screen1280.json, which ctest gives) and the 11 pt font of a desktop.

#include "screens_fixture.h"

#include <QApplication>
#include <QFont>

class DesktopTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        m_font = QApplication::font();
        QFont desktop = m_font;
        desktop.setPointSize(11);
        QApplication::setFont(desktop);
    }
    void TearDown() override
    {
        QApplication::setFont(m_font);
        ScreensTest::TearDown();
    }

private:
    QFont m_font;
};
