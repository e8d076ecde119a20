/*
 * Shows a progress dialog driven by the caller's own loop, with changes painted before the setter
 * returns. The bar keeps the clamped percentage and draws itself, while the window decides when a
 * paint is forced. start() resets and shows the window, the setters move it along, and finish()
 * raises the flag that both done() and closeEvent() obey. Until then Esc and close requests leave
 * it open.
 */
#include "platform/forms/progresswindow.h"

#include "platform/forms/zoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor kFill(0, 0, 160);

} // namespace

// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("bar"));
    setMinimumHeight(22);
}

void ProgressBar::setPercent(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == m_percent)
        return;
    m_percent = percent;
    // This only schedules a paint; paintNow() in the window makes it happen at once.
    update();
}

QString ProgressBar::text() const
{
    return QString::number(m_percent) + QLatin1Char('%');
}

QRect ProgressBar::inner() const
{
    return rect().adjusted(1, 1, -1, -1);
}

int ProgressBar::filledWidth() const
{
    // Multiplying before dividing keeps the integer result useful: a bar 300 wide has 298 inside,
    // and 4 % gives 1192 / 100 = 11 pixels, where 4 / 100 first would give 0.
    return inner().width() * m_percent / 100;
}

QSize ProgressBar::sizeHint() const
{
    return {300, 22};
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect in = inner();
    p.setPen(palette().color(QPalette::WindowText));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle's size, so it is
    // shrunk by one to stay within the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(in, palette().color(QPalette::Base));
    const QRect filled(in.left(), in.top(), filledWidth(), in.height());
    p.fillRect(filled, kFill);

    // The percentage reads in both halves: dark on the empty part, white on the filled one.
    p.setPen(palette().color(QPalette::Text));
    p.drawText(in, Qt::AlignCenter, text());
    // The same text is drawn again at the same place, so the clip can change its colour in the
    // middle of a digit.
    p.setClipRect(filled);
    p.setPen(Qt::white);
    p.drawText(in, Qt::AlignCenter, text());
}

// ---------------------------------------------------------------- ProgressWindow

ProgressWindow::ProgressWindow(const QString& title, const QString& task, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("progressWindow"));

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    m_title = new QLabel(title, frame);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);

    m_task = new QLabel(task, frame);
    m_task->setObjectName(QStringLiteral("task"));
    m_task->setAlignment(Qt::AlignCenter);

    m_bar = new ProgressBar(frame);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addWidget(m_task);
    layout->addWidget(m_bar);
    // The size comes from the texts given here, at least 380 wide, and stays fixed, so later
    // titles and tasks have to fit into it.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

ProgressWindow::~ProgressWindow() = default;

QString ProgressWindow::title() const
{
    return m_title->text();
}

void ProgressWindow::setTitle(const QString& title)
{
    m_title->setText(title);
    paintNow();
}

QString ProgressWindow::task() const
{
    return m_task->text();
}

void ProgressWindow::setTask(const QString& task)
{
    m_task->setText(task);
    paintNow();
}

int ProgressWindow::percent() const
{
    return m_bar->percent();
}

void ProgressWindow::setPercent(int percent)
{
    // The comparison uses the clamped value, so going from 100 to 120 paints nothing, and a tight
    // loop pays only for visible steps.
    const int before = m_bar->percent();
    m_bar->setPercent(percent);
    if (m_bar->percent() != before)
        paintNow();
}

QString ProgressWindow::percentText() const
{
    return m_bar->text();
}

void ProgressWindow::start()
{
    // Clearing the flag lets a finished window be started again and protects it from closing once
    // more.
    m_finishing = false;
    m_bar->setPercent(0);
    show();
    centreOnScreen(this);
    paintNow();
}

void ProgressWindow::finish()
{
    // The flag must be set before close(), or closeEvent() would ignore the request.
    m_finishing = true;
    close();
}

void ProgressWindow::paintNow()
{
    // Before start() and after finish() the setters only store their values. While the window is
    // visible, timers and queued calls may also run in here.
    if (!isVisible())
        return;
    repaint();
    // Paint events only: the user's keys and clicks wait until the work is done.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::done(int result)
{
    // Both accept() and reject() end in done(), so this one check covers them.
    if (m_finishing)
        QDialog::done(result);
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    if (m_finishing)
        event->accept();
    else
        event->ignore();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close it (QDialog would reject).
    event->accept();
}
