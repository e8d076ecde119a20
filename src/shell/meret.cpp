/*
 * Lets the user try out a zoom factor on the dialog itself and store it in the settings table
 * `beall`. The constructor opens the table and loads the factor into a FactorBox, which refuses
 * values outside 0.80 to 2.00 when it is left. Preview scales the dialog and locks the box until
 * restore scales it back; saving writes the row first and then the run's factor. Factors are
 * handled as whole hundredths throughout, so comparisons are exact, and closing the dialog closes
 * the table.
 */
#include "shell/meret.h"

#include "platform/forms/messagebox.h"
#include "platform/forms/zoom.h"
#include "platform/table/workarea.h"
#include "shell/dialogparts.h"
#include "shell/messages.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace dialogparts;
using tbl::OpenMode;

namespace {

/// The factor box: two decimals with a point, arrows from 0.80 to 2.00 by 0.10; a typed
/// value outside them is refused when the box is left.
class FactorBox : public QDoubleSpinBox
{
public:
    explicit FactorBox(QWidget* parent) : QDoubleSpinBox(parent)
    {
        // The C locale makes the decimal sign a point whatever the system's language settings are.
        setLocale(QLocale::c());
        setDecimals(2);
        setRange(0.0, 99.99); // typing may go beyond the arrows' limits, to be refused
        setSingleStep(0.1);
        // Text that is no complete number falls back to the last valid value instead of the
        // nearest one.
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    }

    /// The factor in hundredths (exact: 1.50 is 150).
    int cents() const { return qRound(value() * 100); }
    // The counterpart of cents(). That one rounds because a product such as 1.15 * 100 comes out
    // just below 115 in floating point, and cutting it off would give 114.
    void setCents(int c) { setValue(c / 100.0); }
    bool inRange() const { return cents() >= 80 && cents() <= 200; }

    // The typed text is turned into the value first, so the test judges what the user sees. On
    // refusal the text is left selected, so that typing replaces it; the caller must keep or bring
    // back the focus.
    bool checkLeave()
    {
        interpretText();
        if (inRange())
            return true;
        badDataBox(this, zoomRangeMessage());
        selectAll();
        return false;
    }

    void stepBy(int steps) override
    {
        // Steps in whole hundredths and stops at the limits: 195 plus one step is 205 and becomes
        // 200. A typed 5.00 stepped down gives 490 and also lands on 200.
        setCents(std::clamp(cents() + steps * 10, 80, 200));
        selectAll();
    }

protected:
    // The base class would judge by the wide typing range of 0 to 99.99, so the arrows are
    // switched by the real limits here.
    StepEnabled stepEnabled() const override
    {
        StepEnabled e = StepNone;
        if (cents() < 200)
            e |= StepUpEnabled;
        if (cents() > 80)
            e |= StepDownEnabled;
        return e;
    }

    // Tab has to be caught here, because QWidget::event() moves the focus on Tab before
    // keyPressEvent() would see it. Returning true without calling the base keeps the focus in the
    // box.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !checkLeave()) {
                event->accept();
                return true;
            }
        }
        return QDoubleSpinBox::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter acts like Tab: the value is checked and the focus moves on when it is good.
        // Accepting the event keeps the key from reaching the dialog.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (checkLeave())
                focusNextChild();
            event->accept();
            return;
        }
        QDoubleSpinBox::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QDoubleSpinBox::focusOutEvent(event);
        // Tab and Enter have already been checked, and switching to another window must not bring
        // up the message, so just the mouse and shortcut keys count here.
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ShortcutFocusReason)
            return;
        // Left with the mouse: check once the focus has moved, and come back when refused.
        QPointer<FactorBox> self(this);
        // Runs after the current event, when the new focus is settled. By then the dialog may be
        // closed or a preview may have disabled the box, and in both cases there is nothing left
        // to check.
        QTimer::singleShot(0, this, [self] {
            if (self && self->isVisible() && self->isEnabled() && !self->checkLeave())
                self->setFocus(Qt::OtherFocusReason);
        });
    }
};

// The two states are normal and previewing, told apart by which of m_preview and m_restore is
// visible. Q_OBJECT in a .cpp file needs the include of meret.moc at the end.
class meretForm : public kep1
{
    Q_OBJECT

public:
    explicit meretForm(QWidget* parent) : kep1(runZoom(), parent)
    {
        setObjectName(u"meret"_s);
        setWindowTitle(u"Méretezés"_s);
        resize(460, 250);

        auto* title = label(u"Ablakok méretének módosítása"_s, QRect(20, 14, 420, 26), this);
        QFont f = title->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        title->setFont(f);
        label(u"Nagyítás (0.80 és 2.00 közötti szám) :"_s, QRect(20, 56, 270, 24), this);
        m_box = new FactorBox(this);
        m_box->setObjectName(u"novel"_s);
        m_box->setGeometry(295, 54, 80, 26);

        m_preview = button(u"megtekint"_s, u"Megtekintés"_s, QRect(20, 100, 200, 32), this);
        // Takes the same place as the preview button; one of the two is hidden at any time.
        m_restore =
            button(u"visszaall"_s, u"Nézet visszaállítása"_s, QRect(20, 100, 200, 32), this);
        m_restore->hide();
        m_save = button(u"ment"_s, u"Nagyítás értékének mentése"_s, QRect(240, 100, 200, 32), this);
        m_default =
            button(u"alap"_s, u"Alapértelmezés visszaállítása"_s, QRect(20, 146, 200, 32), this);
        auto* quit = button(u"kilep"_s, u"Kilépés"_s, QRect(240, 196, 200, 32), this);

        connect(m_preview, &QPushButton::clicked, this, &meretForm::preview);
        connect(m_restore, &QPushButton::clicked, this, &meretForm::restore);
        connect(m_save, &QPushButton::clicked, this, &meretForm::save);
        connect(m_default, &QPushButton::clicked, this, &meretForm::setDefault);
        connect(quit, &QPushButton::clicked, this, &QWidget::close);

        // The factor comes from the settings row, opened shared for the dialog's life.
        RunState& st = state();
        // openBeall() keeps an area that is already open, so an earlier one is closed first to be
        // sure of a fresh shared opening.
        closeIfOpen(u"beall"_s);
        // The factor 1.00 stands when the table cannot be opened or has no row.
        int cents = 100;
        if (openBeall()) {
            auto& beall = session().area(u"beall"_s);
            beall.goTop();
            // The raw number counts ten-thousandths, as in store(): 1.50 is 15000, and divided by
            // 100 it gives 150. Rounding to two decimals first leaves no remainder to cut off.
            if (!beall.eof())
                cents = int(beall.number(u"novel"_s).rounded(2).raw() / 100);
        } else {
            st.pvissza = false;
        }
        m_box->setCents(cents);
        m_box->setFocus();
    }

protected:
    void init() override
    {
        // Opens at its design size whatever the zoom factor: it has a zoom walk of its own.
        centreOnScreen(this);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The base class decides first; if it refuses the close, the dialog stays up and still
        // needs its table.
        kep1::closeEvent(event);
        if (event->isAccepted())
            closeIfOpen(u"beall"_s);
    }

private:
    // Can be called repeatedly: an open table is left alone, and one closed in the meantime is
    // opened again. The result is read from the session itself, so it holds for both cases.
    static bool openBeall()
    {
        auto& s = session();
        if (!s.isOpen(u"beall"_s))
            nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared); });
        return s.isOpen(u"beall"_s);
    }

    // `f` is relative to the present size, not to the design size, which is why restore() passes
    // the inverse.
    void walk(double f)
    {
        zoomWalk(this, f);
        centreOnScreen(this);
    }

    void preview()
    {
        if (!m_box->inRange())
            return; // the box reports it
        // Remembered for the way back: 150 enlarges by 1.5 here, and restore() then walks by 100 /
        // 150.
        m_previewCents = m_box->cents();
        walk(m_previewCents / 100.0);
        m_preview->hide();
        m_restore->show();
        // Resetting to the default would change the box in the middle of a preview, so it is
        // hidden. Saving stays possible, as the disabled box keeps its value.
        m_default->hide();
        m_box->setEnabled(false);
        m_restore->setFocus();
    }

    void restore()
    {
        // Cannot divide by zero: preview() accepts no less than 80, and the initial value is 100.
        walk(100.0 / m_previewCents);
        m_previewCents = 100;
        m_restore->hide();
        m_preview->show();
        m_default->show();
        m_box->setEnabled(true);
        m_preview->setFocus();
    }

    /// Writes `cents` into `novel` under a lock of the row and makes it the run's factor.
    bool store(int cents)
    {
        if (!openBeall())
            return false;
        auto& beall = session().area(u"beall"_s);
        try {
            beall.goTop();
            // An empty table and a row locked by another user end with the same message, and
            // nothing is written.
            if (beall.eof() || !beall.lockRecord()) {
                uzen1(shell::kFoglalt);
                return false;
            }
            // Hundredths to ten-thousandths: 150 becomes 15000, which the constructor reads back
            // as 150.
            beall.replace(u"novel"_s, tbl::Decimal::fromRaw(qint64(cents) * 100));
            beall.unlock();
        } catch (const tbl::Error&) {
            // The row may already be locked when the write fails, so the lock is released here
            // too; otherwise other users would stay shut out.
            beall.unlock();
            uzen1(shell::kFoglalt);
            return false;
        }
        // Set after the write has succeeded, so a failed save leaves the run's factor as it was.
        state().nagyitas = cents / 100.0;
        return true;
    }

    void save()
    {
        if (!m_box->inRange())
            return;
        // The dialog closes on success alone; after a failure it stays open with the typed value,
        // ready for another try.
        if (store(m_box->cents()))
            close();
    }

    // Stores 1.00 at once, without a separate save, and leaves the dialog open.
    void setDefault()
    {
        m_box->setCents(100);
        store(100);
    }

    FactorBox* m_box;
    FocusButton* m_preview;
    FocusButton* m_restore;
    FocusButton* m_save;
    FocusButton* m_default;
    // The factor of the running preview in hundredths; 100 means the dialog is not scaled.
    int m_previewCents = 100;
};

} // namespace

QString zoomRangeMessage()
{
    return u"A nagyítás (kicsinyítés) mértéke 0.8 és 2 között lehet!"_s;
}

kep1* meret()
{
    return openOnce<meretForm>(u"meret"_s);
}

#include "meret.moc"
