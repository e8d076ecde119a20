/*
 * Follows the progress window from start() to finish() and checks its texts, its percentage, its
 * place on the screen and the painting of its bar. start() returns while the window is open, so
 * the caller goes on working and reports through setPercent() and setTask(). Until finish() is
 * called, the window ignores Esc, close() and reject().
 */
#include "platform/forms/progresswindow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A missing label gives a text of its own, so the comparison fails with a readable message instead
// of using a null pointer.
QString labelText(const QWidget& w, const char* name)
{
    const auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

TEST(ProgressWindow, ShowsTitleTaskAndPercentage)
{
    ProgressWindow w(QStringLiteral("Á L L O M Á N Y O K   R EN D E Z É S E"),
                     QStringLiteral("Kis türelmet kérek!"));
    w.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint); // no caption, close box or buttons
    EXPECT_EQ(labelText(w, "title"), QStringLiteral("Á L L O M Á N Y O K   R EN D E Z É S E"));
    EXPECT_EQ(labelText(w, "task"), QStringLiteral("Kis türelmet kérek!"));
    EXPECT_EQ(w.percentText(), QStringLiteral("0%"));
    EXPECT_EQ(w.bar()->filledWidth(), 0);

    // The frame takes one pixel on each side. With more than 100 pixels inside, one percent is
    // worth at least a pixel, so the widths tested below all differ.
    const int inner = w.bar()->width() - 2;
    ASSERT_GT(inner, 100);
    for (int p : {4, 8, 52, 100}) {
        w.setPercent(p);
        EXPECT_EQ(w.percentText(), QString::number(p) + QLatin1Char('%'));
        EXPECT_EQ(w.bar()->filledWidth(), inner * p / 100) << p; // whole pixels, fraction dropped
    }
    // Values out of range are moved to the nearest limit: 104 becomes 100 and -3 becomes 0.
    w.setPercent(104);
    EXPECT_EQ(w.percent(), 100);
    EXPECT_EQ(w.percentText(), QStringLiteral("100%"));
    w.setPercent(-3);
    EXPECT_EQ(w.percent(), 0);

    w.setTask(QStringLiteral("Tömörítés"));
    EXPECT_EQ(w.task(), QStringLiteral("Tömörítés"));
    w.finish();
    EXPECT_FALSE(w.isVisible());
}

TEST(ProgressWindow, CentredOnTheScreen)
{
    ProgressWindow w(QStringLiteral("Cím"), QStringLiteral("Feladat"));
    w.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QRect screen = w.screen()->availableGeometry();
    EXPECT_LE(std::abs(w.frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(w.frameGeometry().center().y() - screen.center().y()), 2);
    w.finish();
}

TEST(ProgressWindow, OnlyTheWorkClosesIt)
{
    ProgressWindow w(QStringLiteral("Cím"), QStringLiteral("Feladat"));
    w.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    // Both requests are made before the one check, so the window must survive the two together.
    w.close();
    w.reject();
    EXPECT_TRUE(w.isVisible());
    w.finish();
    EXPECT_FALSE(w.isVisible());
}

TEST(ProgressWindow, BarPaintsItsFilledPart)
{
    ProgressBar bar;
    bar.resize(202, 22); // 200 pixels inside the frame
    bar.setPercent(25);
    EXPECT_EQ(bar.filledWidth(), 50);
    EXPECT_EQ(bar.text(), QStringLiteral("25%"));
    // grab() paints the bar into an image without showing it on the screen.
    const QImage img = bar.grab().toImage();
    // Left of the filled part's end it is filled, right of it the plain background.
    const QColor filled = img.pixelColor(10, 3);
    const QColor empty = img.pixelColor(190, 3);
    EXPECT_NE(filled, empty);
    // At 25% the fill ends about 50 pixels in, so 45 lies just inside it and 60 just outside.
    EXPECT_EQ(img.pixelColor(45, 3), filled);
    EXPECT_EQ(img.pixelColor(60, 3), empty);
    bar.setPercent(33);
    EXPECT_EQ(bar.filledWidth(), 66); // 66.0
    // Only the size changes. The filled width follows from the stored 33%, now of 150 pixels
    // inside the frame.
    bar.resize(152, 22);
    EXPECT_EQ(bar.filledWidth(), 49); // 49.5 drops the fraction
}

} // namespace
