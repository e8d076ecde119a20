#include "platform/forms/buttons.h"

#include "platform/forms/editcommit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

FocusButton::FocusButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void FocusButton::setFocusColour(std::optional<QColor> colour)
{
    m_focusColour = colour;
    if (!colour)
        setPalette(QPalette());
    else
        paintCaption(hasFocus() ? *colour : QColor(Qt::black));
}

QColor FocusButton::captionColour() const
{
    return palette().color(QPalette::ButtonText);
}

void FocusButton::paintCaption(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, colour);
    setPalette(p);
}

void FocusButton::focusInEvent(QFocusEvent* event)
{
    if (m_focusColour)
        paintCaption(*m_focusColour);
    QPushButton::focusInEvent(event);
}

void FocusButton::focusOutEvent(QFocusEvent* event)
{
    if (m_focusColour)
        paintCaption(Qt::black);
    QPushButton::focusOutEvent(event);
}

void FocusButton::keyPressEvent(QKeyEvent* event)
{
    if (m_closesFormOnEsc && event->key() == Qt::Key_Escape) {
        window()->close();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool FocusButton::settleBeforeClick()
{
    if (commitEdits(this))
        return true;
    setDown(false); // the refused box has the focus: no click
    return false;
}

bool FocusButton::settleBeforeRelease(QEvent* event, bool hit)
{
    if (!settleBeforeClick()) {
        event->accept();
        return true;
    }
    if (isDown())
        return false;
    // A question the settling asked (a bound amount typed over) took the press from the
    // button: once it is answered the click the user made goes on.
    event->accept();
    if (hit)
        click();
    return true;
}

void FocusButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A press and its release can come in one batch, before the check of the box the press
    // left has had its turn; and a box left by the press waits for the release (InputBox):
    // the check runs here, ahead of the click.
    if (event->button() == Qt::LeftButton) {
        if (isDown() && settleBeforeRelease(event, hitButton(event->position().toPoint())))
            return;
        if (!isDown())
            commitEdits(this); // dragged off: no click, but the box the press left is settled
    }
    QPushButton::mouseReleaseEvent(event);
}

void FocusButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown() &&
        settleBeforeRelease(event, true))
        return;
    QPushButton::keyReleaseEvent(event);
}

ButtonFrame::ButtonFrame(const QString& buttonName, const QString& caption, QWidget* parent)
    : QFrame(parent), m_button(new FocusButton(caption, this))
{
    setFrameShape(QFrame::NoFrame);
    m_button->setObjectName(buttonName);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
}

namespace vorlib {

nyomo::nyomo(QWidget* parent) : FocusButton(QString(), parent) {}

alap::alap(QWidget* parent) : FocusButton(QStringLiteral("Átvesz"), parent)
{
    setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    setToolTip(QStringLiteral("Alapértelmezett szöveg visszatöltése"));
}

at::at(QWidget* parent) : FocusButton(QStringLiteral("Átvesz"), parent)
{
    setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    setToolTip(QStringLiteral("Minta szöveg áthelyezése"));
}

mentes::mentes(QWidget* parent)
    : ButtonFrame(QStringLiteral("ment"), QStringLiteral("Mentés"), parent)
{
    button()->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    button()->setToolTip(QStringLiteral("Adatok mentése"));
}

kilep::kilep(QWidget* parent) : ButtonFrame(QStringLiteral("ki"), QStringLiteral("Kilépés"), parent)
{
    button()->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

nykep::nykep(QWidget* parent) : ButtonFrame(QStringLiteral("Command1"), QString(), parent)
{
    button()->setFocusColour(std::nullopt); // a button without code of its own
    button()->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button()->setToolTip(QStringLiteral("Nyomtatandó szöveg megtekintése"));
}

nyomtat::nyomtat(QWidget* parent) : ButtonFrame(QStringLiteral("Command1"), QString(), parent)
{
    button()->setFocusColour(std::nullopt);
    button()->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    button()->setToolTip(QStringLiteral("Nyomtatás"));
}

} // namespace vorlib

namespace keszlet {

mentes::mentes(QWidget* parent) : FocusButton(QStringLiteral("Mentés"), parent)
{
    setClosesFormOnEsc(true);
    setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    setStatusTip(QStringLiteral("Adatok mentése"));
    setToolTip(QStringLiteral("Mentés"));
}

kilep::kilep(QWidget* parent) : FocusButton(QStringLiteral("Kilép"), parent)
{
    setClosesFormOnEsc(true);
    setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

ures::ures(QWidget* parent) : FocusButton(QString(), parent)
{
    setClosesFormOnEsc(true);
}

} // namespace keszlet
