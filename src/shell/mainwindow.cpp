/*
 * Builds the menu bar from the menu definitions, keeps its enabling and check marks current, and
 * shows reports in the window's centre. Building can be put off: the accessors that need the menu
 * build it on first use, so callers need not know whether it is up. Enabling is recomputed from
 * the run-wide lock and the registered screens whenever the window changes activation, a popup is
 * about to open or the menu bar gets a click or key. Closing is refused until it has been
 * explicitly allowed.
 */
#include "shell/mainwindow.h"

#include "shell/menudef.h"
#include "shell/menuseq.h"
#include "shell/state.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    // The window's face until something is written on it: the text box's
    // first font and layout set-up is costly, and most runs never need it.
    auto* face = new QWidget(this);
    face->setBackgroundRole(QPalette::Base);
    face->setAutoFillBackground(true);
    setCentralWidget(face);
}

void MainWindow::ensureMenu()
{
    if (m_menuPending)
        defineMenu();
}

void MainWindow::defineMenu()
{
    // Cleared first, so that the accessors calling ensureMenu() later do not build the menu again
    // and lose its check marks.
    m_menuPending = false;
    QMenuBar* menuBar = this->menuBar();
    menuBar->removeEventFilter(this);
    menuBar->installEventFilter(this);
    menuBar->clear();
    m_pads.clear();
    m_bars.clear();
    m_tickBars.clear();
    m_ticks.clear();
    m_manual = nullptr;
    for (const menu::PadDef& pad : menu::padDefs()) {
        if (pad.popup.isEmpty()) {
            QAction* a = menuBar->addAction(pad.caption);
            // The handler keeps a pointer into the definition table, as the bars below do, so that
            // table must stay in place for as long as the menu exists.
            const menu::BarDef* def = &pad.action;
            connect(a, &QAction::triggered, this, [def] { menu::run(*def); });
            if (def->id == u"kezleir")
                m_manual = a;
            m_pads << a;
        } else {
            QMenu* popup = menuBar->addMenu(pad.caption);
            popup->setObjectName(pad.popup);
            fillPopup(popup, pad.bars);
            m_pads << popup->menuAction();
        }
    }
    updateMenu();
}

void MainWindow::fillPopup(QMenu* popup, const std::vector<menu::BarDef>& bars)
{
    for (const menu::BarDef& def : bars) {
        if (def.act == menu::Act::Separator) {
            popup->addSeparator();
            continue;
        }
        if (def.act == menu::Act::SubPopup) {
            // A sub-popup takes its bars from their own list, not from the definition that opens
            // it, and is filled by the same routine, so its bars are enabled and ticked like the
            // others.
            QMenu* sub = popup->addMenu(def.caption);
            sub->setObjectName(def.id);
            fillPopup(sub, menu::earlierEditionBars());
            continue;
        }
        QAction* a = popup->addAction(def.caption);
        m_bars.insert(a, &def);
        if (!def.tickRow.isEmpty()) {
            a->setCheckable(true);
            m_tickBars.insert(def.tickRow, a);
        }
        const QString tickRow = def.tickRow;
        // Qt has already flipped a checkable action when this signal arrives, so the stored mark
        // is put back before the bar's action runs.
        connect(a, &QAction::triggered, this, [this, a, &def, tickRow] {
            // Choosing a bar does not change its mark: only the completion flags do.
            if (!tickRow.isEmpty())
                a->setChecked(tick(tickRow));
            menu::run(def);
        });
    }
    connect(popup, &QMenu::aboutToShow, this, &MainWindow::updateMenu);
}

const QList<QAction*>& MainWindow::pads() const
{
    // The const accessors may still have to build the menu, hence the cast; without it they would
    // return nothing before the window is first shown.
    const_cast<MainWindow*>(this)->ensureMenu();
    return m_pads;
}

QAction* MainWindow::manualPad() const
{
    const_cast<MainWindow*>(this)->ensureMenu();
    return m_manual;
}

void MainWindow::updateMenu()
{
    // A menu not put up yet gets the state it has then.
    const bool enabled = !state().menutilt;
    // The manual's pad is exempt from the lock. Bars are judged separately by availability, as a
    // pad that is enabled can still hold bars with nothing behind them.
    for (QAction* pad : std::as_const(m_pads))
        pad->setEnabled(pad == m_manual || enabled);
    for (auto it = m_bars.cbegin(); it != m_bars.cend(); ++it)
        it.key()->setEnabled(menu::available(*it.value()));
}

QMenu* MainWindow::popup(const QString& name) const
{
    const_cast<MainWindow*>(this)->ensureMenu();
    return menuBar()->findChild<QMenu*>(name);
}

QAction* MainWindow::bar(const QString& popupName, int n) const
{
    const QMenu* m = popup(popupName);
    // Bars count from 1 and actions from 0, so bar 1 is action 0; a number outside the popup gives
    // null.
    if (!m || n < 1 || n > m->actions().size())
        return nullptr;
    return m->actions().at(n - 1);
}

void MainWindow::setTick(const QString& lap, bool on)
{
    ensureMenu();
    QAction* a = m_tickBars.value(lap);
    if (!a)
        return;
    // The mark is stored apart from the action, because a click changes the action's own state and
    // the handler needs the true value to restore. A row without a bar is not stored and reads as
    // off.
    m_ticks.insert(lap, on);
    a->setChecked(on);
}

bool MainWindow::tick(const QString& lap) const
{
    const_cast<MainWindow*>(this)->ensureMenu();
    return m_ticks.value(lap, false);
}

void MainWindow::showReport(const QStringList& lines)
{
    // Making the text box the central widget deletes the plain one set by the constructor. The box
    // then stays for the window's life, and later reports only replace its text.
    if (!m_report) {
        m_report = new QPlainTextEdit(this);
        m_report->setObjectName(u"report"_s);
        m_report->setReadOnly(true);
        m_report->setFrameShape(QFrame::NoFrame);
        m_report->setFocusPolicy(Qt::NoFocus);
        setCentralWidget(m_report);
    }
    m_report->setPlainText(lines.join(u'\n'));
}

void MainWindow::clearReport()
{
    if (m_report)
        m_report->clear();
}

QString MainWindow::reportText() const
{
    return m_report ? m_report->toPlainText() : QString();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The flag is set here rather than in allowClose(), so ended() turns true only when a
    // permitted close request really arrives.
    if (m_closable) {
        m_ended = true;
        QMainWindow::closeEvent(event);
    } else
        event->ignore();
}

void MainWindow::changeEvent(QEvent* event)
{
    // Coming back from another window is a moment when the lock or the registered screens may have
    // changed.
    if (event->type() == QEvent::ActivationChange)
        updateMenu();
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // menuWidget() only reports the bar that exists, while menuBar() would create one when there
    // is none.
    if (watched == menuWidget()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Shortcut:
        case QEvent::KeyPress:
            updateMenu();
            break;
        default:
            break;
        }
    }
    // The event is passed on, not consumed, so the menu bar acts on it with the enabling just
    // refreshed.
    return QMainWindow::eventFilter(watched, event);
}
