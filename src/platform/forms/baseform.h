#pragma once

#include "platform/forms/zoom.h"

#include <QDialog>

/// What every zoomable window shares: on opening it records its design size in the run's
/// zoom values and scales itself by the run's factor (`init`), it keeps the scale when the
/// user resizes it (the resize rule), and Esc closes it while no control has the focus.
/// Derived forms build their controls in their constructor; `init` runs once, right
/// before the form is first shown.
class ZoomForm : public QDialog
{
    Q_OBJECT

public:
    ZoomForm(const ZoomLink& zoom, QWidget* parent = nullptr);
    ~ZoomForm() override;

    const ZoomLink& zoom() const { return m_zoom; }

    /// The zoom walk on `tobj` (the form or one of its controls) with the run's factor.
    void meretez(QWidget* tobj);
    /// Set while the zoom walk runs; the resize rule ignores size changes meanwhile.
    bool bennevan() const { return m_bennevan; }

    /// With key preview the form sees every key of its controls first (`previewKey`).
    void setKeyPreview(bool on);
    bool keyPreview() const { return m_keyPreview; }

protected:
    /// The opening step after the controls exist: design size, window state, zoom, centring.
    /// A form that replaces it without calling it records no design size, is not scaled, and
    /// the resize rule leaves it alone.
    virtual void init();
    /// Key preview: return true when the key is handled. The default closes the form on Esc.
    virtual bool previewKey(QKeyEvent* event);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyResizeRule();

    ZoomLink m_zoom;
    bool m_bennevan = false;
    bool m_inResizeRule = false;
    bool m_opened = false;
    bool m_recorded = false; // the base init ran: the resize rule applies
    bool m_keyPreview = false;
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
