#pragma once

#include <QColor>
#include <QFrame>
#include <QPushButton>
#include <optional>

/// A push button that shows the focus by the colour of its caption: the focus colour while
/// it has the focus, black otherwise. Without a focus colour the caption keeps its colour.
/// Enter and Space press it; with `closesFormOnEsc` Esc closes its window. Before its click
/// the value still being typed in its window is stored (`commitEdits`); a refused value
/// cancels the click.
class FocusButton : public QPushButton
{
    Q_OBJECT

public:
    static QColor red() { return QColor(255, 0, 0); }

    explicit FocusButton(const QString& caption = QString(), QWidget* parent = nullptr);

    void setFocusColour(std::optional<QColor> colour);
    std::optional<QColor> focusColour() const { return m_focusColour; }
    /// The colour the caption has now.
    QColor captionColour() const;
    /// Paints the caption in `colour` until the focus next comes or goes (a screen's marker
    /// held in the caption itself).
    void setCaptionColour(const QColor& colour) { paintCaption(colour); }

    void setClosesFormOnEsc(bool on) { m_closesFormOnEsc = on; }
    bool closesFormOnEsc() const { return m_closesFormOnEsc; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The edit of the window settled before a click; false cancels the click.
    bool settleBeforeClick();
    /// Settles before the release of a press (`hit`: on the button) acts; true when the
    /// release is done with (refused, or clicked here after a question took the press).
    bool settleBeforeRelease(QEvent* event, bool hit);
    void paintCaption(const QColor& colour);

    std::optional<QColor> m_focusColour = red();
    bool m_closesFormOnEsc = false;
};

/// A frame without border holding one button, as the control libraries place them.
class ButtonFrame : public QFrame
{
    Q_OBJECT

public:
    ButtonFrame(const QString& buttonName, const QString& caption, QWidget* parent = nullptr);
    FocusButton* button() const { return m_button; }

private:
    FocusButton* m_button;
};

namespace vorlib {

/// Command button with an empty caption: the form sets caption, picture and click.
class nyomo : public FocusButton
{
    Q_OBJECT

public:
    explicit nyomo(QWidget* parent = nullptr);
};

/// "Átvesz": reloads the standard sentence into the text beside it (the form's click).
class alap : public FocusButton
{
    Q_OBJECT

public:
    explicit alap(QWidget* parent = nullptr);
};

/// "Átvesz": copies one variant of a standard sentence into the answer text (the form's click).
class at : public FocusButton
{
    Q_OBJECT

public:
    explicit at(QWidget* parent = nullptr);
};

/// Frame with the button `ment` "Mentés".
class mentes : public ButtonFrame
{
    Q_OBJECT

public:
    explicit mentes(QWidget* parent = nullptr);
};

/// Frame with the button `ki` "Kilépés"; the form sets its click.
class kilep : public ButtonFrame
{
    Q_OBJECT

public:
    explicit kilep(QWidget* parent = nullptr);
};

/// Frame with the preview button `Command1`.
class nykep : public ButtonFrame
{
    Q_OBJECT

public:
    explicit nykep(QWidget* parent = nullptr);
};

/// Frame with the print button `Command1`.
class nyomtat : public ButtonFrame
{
    Q_OBJECT

public:
    explicit nyomtat(QWidget* parent = nullptr);
};

} // namespace vorlib

namespace keszlet {

/// "Mentés"; Esc closes its form.
class mentes : public FocusButton
{
    Q_OBJECT

public:
    explicit mentes(QWidget* parent = nullptr);
};

/// "Kilép"; Esc closes its form.
class kilep : public FocusButton
{
    Q_OBJECT

public:
    explicit kilep(QWidget* parent = nullptr);
};

/// Empty caption; Esc closes its form.
class ures : public FocusButton
{
    Q_OBJECT

public:
    explicit ures(QWidget* parent = nullptr);
};

} // namespace keszlet
