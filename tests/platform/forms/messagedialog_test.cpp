/*
 * Opens the message dialogs through runMessageDialog() and checks their look, their keys and the
 * answer they return. The call comes back only when the dialog has been answered, so each test
 * first creates a DialogResponder. The responder hands the open dialog to the onOpen callback,
 * then plays the queued keys or clicks, and records the name, caption and lines in shown(). What
 * must be seen while the dialog is up is therefore checked or copied in the callback, and the rest
 * after the call. A dialog without a queued answer is closed by the responder and counted in
 * unexpected().
 */
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/messagedialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using K = MessageDialogKind;

// Counts from 1 like the object names line1, line2 and so on, so label i must show "Sor i". The
// list is empty for 0.
QStringList numberedLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Sor %1").arg(i);
    return lines;
}

// Drops the & that marks a shortcut letter, so a button's text compares with its bare caption. The
// argument is a copy because remove() changes the string in place.
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// Every dialog as it opens: caption, icon, its lines, its buttons in order, the button that
// has the focus and its caption colour, no close, minimise or maximise button (no frame of
// the window system, a caption bar of its own); Enter then gives the focused answer.
TEST(MessageDialogs, OpenWithTheirCaptionLinesButtonsAndFocus)
{
    struct Expected
    {
        K kind;
        QString caption;
        bool icon;
        QStringList buttons;
        QString focused;
        // No value stands for the normal button text colour of the palette.
        std::optional<QColor> colour;
        // What Enter returns, which is the answer of the focused button: false for Nem, true for
        // OK and for Javítás.
        bool enterAnswer;
    };
    const QColor red(255, 0, 0), red225(225, 0, 0), darkRed(128, 0, 0);
    const QString figyelem = QStringLiteral("Figyelem!");
    const QStringList ok{QStringLiteral("OK")};
    const QStringList nemIgen{QStringLiteral("Nem"), QStringLiteral("Igen")};
    const Expected cases[] = {
        {K::uzen1, figyelem, true, ok, "OK", std::nullopt, true},
        {K::uzen2, figyelem, true, ok, "OK", std::nullopt, true},
        {K::uzen2mm, figyelem, false, ok, "OK", red, true},
        {K::uzen3sok, figyelem, false, ok, "OK", std::nullopt, true},
        {K::uzen12, figyelem, true, ok, "OK", std::nullopt, true},
        {K::uzen3, figyelem, true, nemIgen, "Nem", darkRed, false},
        {K::uzen3i, figyelem, true, nemIgen, "Nem", red225, false},
        {K::uzen3m, QStringLiteral("Adatátvétel"), false, nemIgen, "Nem", red, false},
        {K::uzen4, figyelem, true, nemIgen, "Nem", red225, false},
        {K::uzen4m, figyelem, false, nemIgen, "Nem", red, false},
        {K::uzeno,
         figyelem,
         true,
         {QStringLiteral("Kilépés"), QStringLiteral("Javítás")},
         "Javítás",
         darkRed,
         true},
        {K::uzen2m,
         figyelem,
         false,
         {QStringLiteral("Javítás"), QStringLiteral("Kilépés")},
         "Javítás",
         darkRed,
         true},
    };
    // A dialog added to allMessageDialogs() without a row in this table makes the counts differ
    // and stops the test here.
    ASSERT_EQ(std::size(cases), allMessageDialogs().size());

    for (const Expected& c : cases) {
        const MessageDialogDef& def = messageDialogDef(c.kind);
        SCOPED_TRACE(def.name.toStdString());
        DialogResponder r;
        // Set by the callback and checked after the call, since a callback that was not run would
        // otherwise leave all its checks out unnoticed. An ASSERT in the callback leaves only the
        // callback, not the test.
        bool checked = false;
        r.onOpen([&](QWidget* dialog) {
            checked = true;
            EXPECT_EQ(dialog->windowTitle(), c.caption);
            const Qt::WindowFlags flags = dialog->windowFlags();
            EXPECT_TRUE(flags & Qt::FramelessWindowHint);
            for (const Qt::WindowType button :
                 {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
                EXPECT_FALSE(flags & button) << button;
            auto* bar = dialog->findChild<QLabel*>(QStringLiteral("caption"));
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->text(), c.caption);
            // The icon label must exist in the dialogs that have an icon and be absent in the
            // others.
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("icon")) != nullptr, c.icon);
            for (int i = 1; i <= def.lines; ++i) {
                auto* line = dialog->findChild<QLabel*>(QStringLiteral("line%1").arg(i));
                ASSERT_NE(line, nullptr);
                EXPECT_EQ(line->text(), QStringLiteral("Sor %1").arg(i));
                EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
            }
            // The label after the last one must not exist, which makes def.lines the exact number
            // of lines and not just a minimum.
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("line%1").arg(def.lines + 1)),
                      nullptr);
            QStringList captions;
            // The buttons come in the order of the dialog's children, so comparing the lists
            // checks their order as well as their captions.
            for (auto* b : dialog->findChildren<FocusButton*>())
                captions << plain(b->text());
            EXPECT_EQ(captions, c.buttons);
            // The cast gives null if the focus is nowhere or on something other than a
            // FocusButton.
            auto* focused = qobject_cast<FocusButton*>(QApplication::focusWidget());
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(plain(focused->text()), c.focused);
            if (c.colour) {
                EXPECT_EQ(focused->captionColour(), *c.colour);
            } else {
                // Taken from a fresh button, so the test does not depend on the colours of the
                // style in use.
                EXPECT_EQ(focused->captionColour(),
                          QPushButton().palette().color(QPalette::ButtonText));
            }
        });
        r.answer(Qt::Key_Return);
        const bool answer = runMessageDialog(c.kind, numberedLines(def.lines), ZoomLink());
        EXPECT_TRUE(checked);
        EXPECT_EQ(answer, c.enterAnswer);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].name, def.name);
        EXPECT_EQ(r.shown()[0].lines, numberedLines(def.lines));
        EXPECT_EQ(r.unexpected(), 0);
    }
}

// One dialog, the keys pressed on it one after the other, and the answer it must return.
struct Keys
{
    K kind;
    std::vector<ResponderKey> keys;
    bool expected;
};

class MessageDialogKeys : public ::testing::TestWithParam<Keys>
{
};

TEST_P(MessageDialogKeys, AnswerWithTheKeysAUserPresses)
{
    const Keys& c = GetParam();
    DialogResponder r;
    // The whole list is queued as one answer, for the single dialog opened below.
    r.answer(c.keys);
    const bool answer =
        runMessageDialog(c.kind, numberedLines(messageDialogDef(c.kind).lines), ZoomLink());
    EXPECT_EQ(answer, c.expected);
    // Nothing pending means that the queued keys were used, and nothing unexpected that they did
    // answer the dialog, so the responder had no need to close it.
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(r.unexpected(), 0);
}

const auto Alt = Qt::AltModifier;

// A button's letter answers with or without Alt. Space and Enter press the focused button, so
// Right or Tab first goes from Nem to Igen for a true. The arrows go round: Left from Nem, the
// first of the two buttons, also reaches Igen, and Down followed by Up is back on Nem.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageDialogKeys,
    ::testing::Values(Keys{K::uzen1, {{Qt::Key_Space}}, true},
                      Keys{K::uzen2mm, {{Qt::Key_O}}, true},
                      Keys{K::uzen12, {{Qt::Key_O, Alt}}, true},
                      Keys{K::uzen3, {{Qt::Key_I}}, true}, Keys{K::uzen3, {{Qt::Key_N}}, false},
                      Keys{K::uzen3, {{Qt::Key_Right}, {Qt::Key_Return}}, true},
                      Keys{K::uzen3, {{Qt::Key_Tab}, {Qt::Key_Space}}, true},
                      Keys{K::uzen3i, {{Qt::Key_I, Alt}}, true},
                      Keys{K::uzen3i, {{Qt::Key_N, Alt}}, false},
                      Keys{K::uzen3m, {{Qt::Key_I}}, true},
                      Keys{K::uzen4, {{Qt::Key_Left}, {Qt::Key_Return}}, true},
                      Keys{K::uzen4m, {{Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Return}}, false},
                      Keys{K::uzeno, {{Qt::Key_K}}, false}, Keys{K::uzeno, {{Qt::Key_J}}, true},
                      Keys{K::uzen2m, {{Qt::Key_K}}, false},
                      Keys{K::uzen2m, {{Qt::Key_Right}, {Qt::Key_Return}}, false},
                      // A letter of no button does nothing; the dialog waits for a real answer.
                      Keys{K::uzen4, {{Qt::Key_X}, {Qt::Key_I}}, true}));

TEST(MessageDialogs, EscAndTheWindowCloseGiveNoAnswer)
{
    DialogResponder r;
    bool stillOpen = false;
    r.onOpen([&](QWidget* dialog) {
        // The dialog has to ignore the close request. Its visibility is read at once, in the
        // callback, because the later answer closes it for good.
        dialog->close();
        stillOpen = dialog->isVisible();
    });
    // Two answers for a single dialog: the first one does not close it, so the second goes to the
    // same dialog, and shown() still counts one.
    r.answer(Qt::Key_Escape).answer(Qt::Key_I); // Esc leaves it open: "I" answers it
    EXPECT_TRUE(runMessageDialog(K::uzen3, {QStringLiteral("Törli?")}, ZoomLink()));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST(MessageDialogs, AMouseClickOnAButtonAnswers)
{
    DialogResponder r;
    // The button is named by its caption without the shortcut mark. Igen does not have the focus
    // when uzen4 opens, so the true comes from the click.
    r.click(QStringLiteral("Igen"));
    EXPECT_TRUE(runMessageDialog(K::uzen4, {QStringLiteral("a"), QStringLiteral("b")}, ZoomLink()));
    r.click(QStringLiteral("Kilépés"));
    EXPECT_FALSE(runMessageDialog(K::uzen2m, {QStringLiteral("a"), QString()}, ZoomLink()));
}

TEST(MessageDialogs, LinesAlwaysNumberTheDialogsLinesAndEmptyLinesKeepTheirHeight)
{
    DialogResponder r;
    int first = 0, second = 0;
    r.onOpen([&](QWidget* dialog) {
        first = dialog->findChild<QLabel*>(QStringLiteral("line1"))->height();
        second = dialog->findChild<QLabel*>(QStringLiteral("line2"))->height();
    });
    // One answer for each of the two dialogs opened below.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    runMessageDialog(K::uzen2, {QStringLiteral("Az állomány nem található."), QString()},
                     ZoomLink());
    // Checked before the second dialog opens, while both variables hold the heights from uzen2.
    // Equal and above zero means that the empty second line keeps the room of a full one.
    EXPECT_GT(second, 0);
    EXPECT_EQ(first, second);
    // Surplus lines are dropped, missing ones are empty.
    runMessageDialog(K::uzen3sok, {QStringLiteral("egy")}, ZoomLink());
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{QStringLiteral("Az állomány nem található."), QString()}));
    // One line was given for a dialog of three, and the two missing ones are recorded as empty
    // strings.
    EXPECT_EQ(r.shown()[1].lines, (QStringList{QStringLiteral("egy"), QString(), QString()}));
}

// A line wider than two thirds of the screen shows whole; one wider than the screen wraps
// inside it, and none is cut.
TEST(MessageDialogs, LongLinesShowWholeInsideTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(QApplication::font());
    QString wide, wider;
    // Each loop stops at the first text that reaches its limit. On a screen 1920 pixels wide, wide
    // reaches 1536 and still fits in one row, while wider reaches 2880 and has to wrap.
    while (metrics.horizontalAdvance(wide) < screen.width() * 4 / 5)
        wide += QStringLiteral("széles sor ");
    while (metrics.horizontalAdvance(wider) < screen.width() * 3 / 2)
        wider += QStringLiteral("szélesebb sor ");
    for (const QString& line : {wide, wider}) {
        DialogResponder r;
        QRect frame;
        QStringList cut;
        // Runs while the dialog is laid out on the screen. Labels that are too small are collected
        // with their actual and needed sizes, so that one failure message lists them all.
        r.onOpen([&](QWidget* dialog) {
            frame = dialog->frameGeometry();
            for (QLabel* l : dialog->findChildren<QLabel*>()) {
                // A wrapping label needs the height that its text takes at the label's present
                // width; its size hint could assume another width. A label of one row needs its
                // full size hint.
                const QSize need = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width()))
                                                 : l->sizeHint();
                if (l->width() < need.width() || l->height() < need.height())
                    cut << l->objectName() + QStringLiteral(" %1x%2 < %3x%4")
                                                 .arg(l->width())
                                                 .arg(l->height())
                                                 .arg(need.width())
                                                 .arg(need.height());
            }
        });
        r.answer(Qt::Key_Return);
        runMessageDialog(K::uzen3sok, {QStringLiteral("Első sor."), line, QStringLiteral("Vége.")},
                         ZoomLink());
        EXPECT_TRUE(screen.contains(frame)) << line.size();
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char(' ')).toStdString();
    }
}

// Every dialog, with a short line and with one as wide as the screen: its lines, icon and
// buttons keep a margin from the frame on every side and from the caption bar.
TEST(MessageDialogs, TheirContentsKeepAMarginFromTheFrame)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(QApplication::font());
    QString wide;
    while (metrics.horizontalAdvance(wide) < screen.width() * 3 / 2)
        wide += QStringLiteral("Az év nem a program éve ");
    // In pixels, for the left, right and bottom sides. Below the caption bar half of it, 3 pixels,
    // is enough.
    const int margin = 6;
    for (const K kind : allMessageDialogs()) {
        for (const QString& line : {QStringLiteral("Rövid."), wide}) {
            SCOPED_TRACE(messageDialogDef(kind).name.toStdString());
            SCOPED_TRACE(line.size());
            DialogResponder r;
            QStringList tight;
            r.onOpen([&](QWidget* dialog) {
                // A QLabel is a QFrame too, so the search by type could match one; direct children
                // are looked at before deeper ones.
                const auto* frame = dialog->findChild<QFrame*>();
                const auto* caption = dialog->findChild<QLabel*>(QStringLiteral("caption"));
                ASSERT_TRUE(frame && caption);
                // Adding pos() turns the frame's own coordinates into those of the dialog, which
                // holds as long as the frame is a direct child of the dialog.
                const QRect inside = frame->contentsRect().translated(frame->pos());
                // The lower edge of the caption bar in dialog coordinates; the content is measured
                // from here and not from the top of the frame.
                const int below = caption->mapTo(dialog, QPoint(0, caption->height())).y();
                for (const QWidget* w : dialog->findChildren<QWidget*>()) {
                    // The frame and the caption bar are the limits and not content. Of the rest,
                    // only visible labels and push buttons are measured; layout containers may
                    // touch the frame.
                    if (w == frame || w == caption || !w->isVisible() ||
                        !(qobject_cast<const QLabel*>(w) || qobject_cast<const QPushButton*>(w)))
                        continue;
                    // mapTo() brings nested widgets into the same coordinates as inside and below.
                    // Within this loop r is the widget's rectangle, not the responder.
                    const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
                    if (r.left() - inside.left() < margin || inside.right() - r.right() < margin ||
                        inside.bottom() - r.bottom() < margin || r.top() - below < margin / 2)
                        tight << w->objectName();
                }
            });
            r.answer(Qt::Key_Return);
            runMessageDialog(kind, {line, QStringLiteral("Második sor."), QStringLiteral("Vége.")},
                             ZoomLink());
            EXPECT_TRUE(tight.isEmpty()) << tight.join(QLatin1Char(' ')).toStdString();
        }
    }
}

TEST(MessageDialogs, OpenScaledByTheZoomFactorAndCentred)
{
    double nagyitas = 1.25;
    int pszeles = 0, pmagas = 0, pallapot = 0;
    // Linked to the four variables above, so they must outlive the dialog. The sizes start at 0,
    // and the checks below find them above 0 because the dialog writes through the link.
    const ZoomLink zoom(nagyitas, pszeles, pmagas, pallapot);
    DialogResponder r;
    int lineFont = 0;
    QRect frame;
    QRect screen;
    // The font and the positions are copied out while the dialog is open, for the checks after the
    // call.
    r.onOpen([&](QWidget* dialog) {
        lineFont = dialog->findChild<QLabel*>(QStringLiteral("line1"))->font().pointSize();
        frame = dialog->frameGeometry();
        screen = dialog->screen()->availableGeometry();
    });
    r.answer(Qt::Key_Return);
    runMessageDialog(K::uzen1, {QStringLiteral("Kész.")}, zoom);
    // The expected size goes through zoomScaled() as well, so the test does not need a rounding
    // rule of its own.
    EXPECT_EQ(lineFont, zoomScaled(QApplication::font().pointSize(), 1.25));
    EXPECT_GT(pszeles, 0); // the dialog recorded its design size
    EXPECT_GT(pmagas, 0);
    // Two pixels of play, since halving an odd width or height shifts the centre.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2);
}

// No answer is queued on purpose. The responder then gives the answer of the focused button, false
// for Nem in uzen3 and true for Javítás in uzeno, and counts both dialogs as unexpected.
TEST(MessageDialogs, ADialogNobodyAnswersIsClosedWithItsFocusedAnswerAndCounted)
{
    DialogResponder r;
    EXPECT_FALSE(runMessageDialog(K::uzen3, {QStringLiteral("Törli?")}, ZoomLink()));
    EXPECT_TRUE(runMessageDialog(K::uzeno, {QStringLiteral("Eltérés!")}, ZoomLink()));
    EXPECT_EQ(r.unexpected(), 2);
}

TEST(MessageDialogs, TheWrongEntryBoxHasItsCaptionAndOneLine)
{
    DialogResponder r;
    bool warning = false;
    r.onOpen([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // Stays false if the window is not a QMessageBox at all, so this one check covers both the
        // type and the icon.
        warning = box && box->icon() == QMessageBox::Warning;
    });
    r.answer(Qt::Key_Return);
    // Opened by its own function and without a parent, yet the responder answers and records it
    // like the other dialogs.
    badDataBox(nullptr, QStringLiteral("A nagyítás (kicsinyítés) mértéke 0.8 és 2 között lehet!"));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(warning);
    EXPECT_EQ(r.shown()[0].name, QString::fromLatin1(kBadDataBoxName));
    EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Hibás adat!"));
    EXPECT_EQ(r.shown()[0].lines, QStringList{QStringLiteral(
                                      "A nagyítás (kicsinyítés) mértéke 0.8 és 2 között lehet!")});
}

} // namespace
