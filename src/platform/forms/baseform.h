#pragma once

#include "platform/forms/zoom.h"

#include <QDialog>

/// What every zoomable window shares: on opening it records its design size (its own, and
/// as the last form's in the run's zoom values) and scales itself by the run's factor
/// (`init`), it keeps the scale when the user resizes it (the resize rule, measured against
/// its own design size, so no other window opened meanwhile changes it), and Esc closes it
/// while no control has the focus. When the form grows to make room for its controls (shown
/// later, or grown), that is the form's new design, not a resize by the user.
/// Derived forms build their controls in their constructor; `init` runs once, right
/// before the form is first shown. However it was scaled, a form opens inside the screen's
/// free area: where the run's factor (set by maximising another window) would make it
/// larger, this form takes the largest scale at which it fits, down to its design (a design
/// larger than the screen is cut to it); the run's factor stays. Before the form
/// closes (close(), Esc, the close box) the value still being typed is stored (`commitEdits`); a
/// refused value keeps the form open.
class ZoomForm : public QDialog
{
    Q_OBJECT

public:
    ZoomForm(const ZoomLink& zoom, QWidget* parent = nullptr);
    ~ZoomForm() override;

    const ZoomLink& zoom() const { return m_zoom; }

    /// The zoom walk on `tobj` (the form or one of its controls) with the run's factor; on
    /// the form itself that factor is the form's scale from then on.
    void meretez(QWidget* tobj);
    /// Set while the zoom walk runs; the resize rule ignores size changes meanwhile.
    bool bennevan() const { return m_bennevan; }
    /// The design size recorded on opening (followed when the form grows for its controls);
    /// empty before the opening step and for a form that records none.
    QSize designSize() const { return m_design; }

    /// With key preview the form sees every key of its controls first (`previewKey`).
    void setKeyPreview(bool on);
    bool keyPreview() const { return m_keyPreview; }

    /// On for a form that opens as tall as the screen's free area lets it (a long list that
    /// shows as many rows as it can), whatever its design height.
    void setFillsScreenHeight(bool on) { m_fillsHeight = on; }

    /// Off for a form whose closing drops what was typed (it stores only on its own button):
    /// its closing then settles no edit.
    void setClosingStoresEdits(bool on) { m_closingStores = on; }
    bool closingStoresEdits() const { return m_closingStores; }

protected:
    /// The opening step after the controls exist: design size, window state, zoom, centring.
    /// A form that replaces it without calling it records no design size, is not scaled, and
    /// the resize rule leaves it alone.
    virtual void init();
    /// Key preview: return true when the key is handled. The default closes the form on Esc.
    virtual bool previewKey(QKeyEvent* event);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyResizeRule();
    /// The form's opening size and place kept inside the screen's free area.
    void fitOnScreen();
    /// Grows the form to the height its wrapping captions need at its width, within `room`;
    /// whether it grew.
    bool growForWrapping(const QSize& room);
    void walk(QWidget* tobj, double f);

    ZoomLink m_zoom;
    QSize m_design; // the form's own design size and window state
    int m_designState = 0;
    double m_factor = 1.0; // the factor the form is scaled by
    bool m_bennevan = false;
    bool m_inResizeRule = false;
    bool m_opened = false;
    bool m_recorded = false; // the base init ran: the resize rule applies
    bool m_keyPreview = false;
    bool m_closingStores = true;
    bool m_fillsHeight = false;
};

/// The plain base form.
class kep1 : public ZoomForm
{
    Q_OBJECT

public:
    explicit kep1(const ZoomLink& zoom, QWidget* parent = nullptr);

    /// The caption a form gets when it sets none: the open client's name, ten blanks, "-"
    /// and ten blanks.
    static QString defaultCaption(const QString& vnev);
};

/// The older twin of `kep1`, with the caption "Kiegészítő melléklet".
class sform : public ZoomForm
{
    Q_OBJECT

public:
    explicit sform(const ZoomLink& zoom, QWidget* parent = nullptr);
};
