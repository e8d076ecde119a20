#include "platform/forms/baseform.h"

#include "platform/forms/editcommit.h"
#include "platform/forms/tablegrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QResizeEvent>
#include <cmath>

ZoomForm::ZoomForm(const ZoomLink& zoom, QWidget* parent) : QDialog(parent), m_zoom(zoom) {}

ZoomForm::~ZoomForm()
{
    if (m_keyPreview)
        qApp->removeEventFilter(this);
}

void ZoomForm::meretez(QWidget* tobj)
{
    walk(tobj, m_zoom.nagyitas());
    if (tobj == this)
        m_factor = m_zoom.nagyitas();
}

void ZoomForm::walk(QWidget* tobj, double f)
{
    const bool outer = !m_bennevan;
    m_bennevan = true;
    zoomWalk(tobj, f);
    if (outer)
        m_bennevan = false;
}

void ZoomForm::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void ZoomForm::init()
{
    m_design = size();
    m_designState = windowStateCode(windowState());
    m_zoom.setDesign(width(), height(), m_designState);
    m_recorded = true;
    if (m_zoom.nagyitas() != 1.0)
        meretez(this);
    if (windowStateCode(windowState()) == 0)
        centreOnScreen(this);
}

bool ZoomForm::previewKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return false;
}

bool ZoomForm::event(QEvent* event)
{
    // Before the form's own closing steps see the close: the box or cell being typed in is
    // stored first, and a refused value keeps the form open with the focus in its box.
    if (event->type() == QEvent::Close && m_closingStores && isVisible() && !commitEdits(this)) {
        event->ignore();
        return true;
    }
    const bool handled = QDialog::event(event);
    // A caption grown later (an option in bold, a text set) may wrap onto a line more.
    if (event->type() == QEvent::LayoutRequest && m_opened && isVisible())
        if (const QRect avail = availableArea(this); !avail.isEmpty())
            growForWrapping(avail.size().shrunkBy(windowFrame(this)));
    return handled;
}

void ZoomForm::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        init();
        fitOnScreen();
    }
    QDialog::showEvent(event);
}

void ZoomForm::fitOnScreen()
{
    if (windowStateCode(windowState()) != 0)
        return; // the window system sizes a maximised window
    const QRect avail = availableArea(this);
    if (avail.isEmpty())
        return;
    const QSize room = avail.size().shrunkBy(windowFrame(this));
    // Sizes set here are no resize by the user: the run's factor stays as it is.
    const bool inRule = m_inResizeRule;
    m_inResizeRule = true;
    bool changed = growForWrapping(room);
    if (width() > room.width() || height() > room.height()) {
        const double fits =
            m_factor * std::min(double(room.width()) / width(), double(room.height()) / height());
        // Never smaller than the design (or the smaller zoom the user chose): a design that
        // does not fit keeps its scale and is cut to the screen, its pages scrolling.
        const double f = std::max(fits, std::min(m_factor, 1.0));
        if (m_recorded && f < m_factor - 1e-9) {
            walk(this, 1.0 / m_factor);
            if (std::abs(f - 1.0) > 1e-9)
                walk(this, f);
            m_factor = f;
        }
        if (layout())
            layout()->activate();
        // What cannot shrink further (its controls' least size) keeps its corner on the screen.
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
        changed = true;
    }
    if (m_fillsHeight && height() != room.height()) {
        resize(width(), room.height());
        changed = true;
    }
    m_inResizeRule = inRule;
    const QRect outer = geometry().marginsAdded(windowFrame(this));
    if (changed || !avail.contains(outer))
        centreOnScreen(this);
}

bool ZoomForm::growForWrapping(const QSize& room)
{
    // Captions that wrap need more height at the window's own width than its least size
    // (reckoned without wrapping) gives them: it grows to that, as far as the screen allows.
    QLayout* l = layout();
    if (!l || !l->hasHeightForWidth() || windowStateCode(windowState()) != 0)
        return false;
    const int need = std::min(l->totalHeightForWidth(width()), room.height());
    if (need <= height())
        return false;
    const bool inRule = m_inResizeRule;
    m_inResizeRule = true;
    resize(width(), need);
    if (isVisible())
        keepOnScreen(this);
    m_inResizeRule = inRule;
    return true;
}

void ZoomForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_recorded || m_bennevan || m_inResizeRule)
        return;
    const QSize old = event->oldSize();
    if (old.isValid() && (old.width() < minimumWidth() || old.height() < minimumHeight()) &&
        size() == old.expandedTo(minimumSize())) {
        // Made room for its controls (shown, or grown) up to the size they need: no user can
        // have been smaller than that. The design follows, the zoom stays.
        m_design = QSize(zoomScaled(width(), 1.0 / m_factor), zoomScaled(height(), 1.0 / m_factor));
        if (isVisible() && windowStateCode(windowState()) == 0)
            keepOnScreen(this);
        return;
    }
    applyResizeRule();
}

void ZoomForm::applyResizeRule()
{
    const int designWidth = m_design.width();
    const int designHeight = m_design.height();
    if (designWidth <= 0 || designHeight <= 0)
        return;
    double n = std::min(double(width()) / designWidth, double(height()) / designHeight);
    if (n > 3)
        n = 3;
    // The factor this form is scaled by: another form's resize may have changed the run's.
    const double present = m_factor;
    // A tolerance below any real difference keeps 1.02 against 1.00 at "0.02 apart".
    if (!(std::abs(n - present) > 0.02 + 1e-9 && n >= 0.8 && n <= 3))
        return;

    m_inResizeRule = true;
    // Hiding a dialog would end its exec(): only the painting stops meanwhile.
    setUpdatesEnabled(false);
    walk(this, 1.0 / present);
    const int state = windowStateCode(windowState());
    if (state != m_designState) {
        if (state == 0) {
            resize(designWidth, designHeight);
            n = 1;
        }
        m_designState = state;
        m_zoom.setPallapot(state);
    }
    // The next forms open with the factor the user chose here.
    m_zoom.setNagyitas(n);
    m_factor = n;
    if (n != 1)
        walk(this, n);
    if (state == 0)
        centreOnScreen(this);
    setUpdatesEnabled(true);
    m_inResizeRule = false;
}

void ZoomForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: {
        // The form sees a key only when the control with the focus passed it on; Esc closes
        // the form when no control holds the focus, or from a grid: Esc in a cell being
        // typed stores it there first and reaches the form from the grid.
        QWidget* focus = focusWidget();
        if (!focus || focus == this || qobject_cast<TableGrid*>(focus))
            close();
        event->accept();
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept(); // no default button: Enter acts only on the control that has it
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool ZoomForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_keyPreview && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key passed on to the parents comes by again: only its first receiver counts.
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : focusWidget();
        if (watched == (first ? first : this) && static_cast<QWidget*>(watched)->window() == this &&
            previewKey(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

kep1::kep1(const ZoomLink& zoom, QWidget* parent) : ZoomForm(zoom, parent) {}

QString kep1::defaultCaption(const QString& vnev)
{
    const QString blanks(10, QLatin1Char(' '));
    return vnev.trimmed() + blanks + QLatin1Char('-') + blanks;
}

sform::sform(const ZoomLink& zoom, QWidget* parent) : ZoomForm(zoom, parent)
{
    setWindowTitle(QStringLiteral("Kiegészítő melléklet"));
}
