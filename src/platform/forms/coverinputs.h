#pragma once

#include "platform/forms/inputbox.h"

#include <functional>
#include <optional>

namespace vorlib {

/// An input box of the filing cover sheet: its width or mask, whether it selects its
/// content on entry, and the checks its host form runs when it is left (`hostChecks`).
class CoverInput : public InputBox
{
    Q_OBJECT

public:
    CoverInput(QWidget* parent, int maxLength, const QString& mask, bool selectOnEntry, int checks);
};

// Inputs whose host form runs the mandatory-field check when they are left.

/// Company registration number, "99-99-999999".
class ocegjszam : public CoverInput
{
    Q_OBJECT
public:
    explicit ocegjszam(QWidget* parent = nullptr);
};

/// Tax number, "99999999-9-99": the mandatory-field check, then the tax-number check.
class oasz : public CoverInput
{
    Q_OBJECT
public:
    explicit oasz(QWidget* parent = nullptr);
};

/// First given name, 50 characters.
class outo1 : public CoverInput
{
    Q_OBJECT
public:
    explicit outo1(QWidget* parent = nullptr);
};

/// Family name, 50 characters.
class ocsaladi : public CoverInput
{
    Q_OBJECT
public:
    explicit ocsaladi(QWidget* parent = nullptr);
};

/// House or land-registry number, 50 characters.
class ohsz : public CoverInput
{
    Q_OBJECT
public:
    explicit ohsz(QWidget* parent = nullptr);
};

/// Street name, 50 characters.
class okoztnev : public CoverInput
{
    Q_OBJECT
public:
    explicit okoztnev(QWidget* parent = nullptr);
};

/// Country, 50 characters.
class oorszag : public CoverInput
{
    Q_OBJECT
public:
    explicit oorszag(QWidget* parent = nullptr);
};

/// Town, 50 characters; the only cover-sheet input that does not select its content.
class ovaros : public CoverInput
{
    Q_OBJECT
public:
    explicit ovaros(QWidget* parent = nullptr);
};

/// Company name, 150 characters.
class ocegnev : public CoverInput
{
    Q_OBJECT
public:
    explicit ocegnev(QWidget* parent = nullptr);
};

/// Postcode, 10 characters.
class oirszam : public CoverInput
{
    Q_OBJECT
public:
    explicit oirszam(QWidget* parent = nullptr);
};

/// Tax identification number of a person, 20 characters.
class oadoazon : public CoverInput
{
    Q_OBJECT
public:
    explicit oadoazon(QWidget* parent = nullptr);
};

/// Street type, 50 characters. While it has the focus the hint `f3` of its container
/// stands just above it; F1 opens the street-type picker (the form's picker), Esc closes
/// the form.
class okoztjell : public CoverInput
{
    Q_OBJECT
public:
    /// Opens the picker; the chosen street type, or nothing when the picker was left.
    using Picker = std::function<std::optional<QString>()>;

    explicit okoztjell(QWidget* parent = nullptr);
    void setPicker(Picker picker) { m_picker = std::move(picker); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* hint() const;
    Picker m_picker;
};

// Inputs without a check of their own.

/// Name prefix, 15 characters.
class oelo : public CoverInput
{
    Q_OBJECT
public:
    explicit oelo(QWidget* parent = nullptr);
};

/// Staircase, 15 characters.
class olh : public CoverInput
{
    Q_OBJECT
public:
    explicit olh(QWidget* parent = nullptr);
};

/// Building, 15 characters.
class oep : public CoverInput
{
    Q_OBJECT
public:
    explicit oep(QWidget* parent = nullptr);
};

/// Further given names, 50 characters.
class outo2 : public CoverInput
{
    Q_OBJECT
public:
    explicit outo2(QWidget* parent = nullptr);
};

/// Door, 10 characters.
class oajto : public CoverInput
{
    Q_OBJECT
public:
    explicit oajto(QWidget* parent = nullptr);
};

/// Floor, 10 characters.
class oem : public CoverInput
{
    Q_OBJECT
public:
    explicit oem(QWidget* parent = nullptr);
};

/// Short free text, 10 characters unless the form sets a mask.
class ouresc : public CoverInput
{
    Q_OBJECT
public:
    explicit ouresc(QWidget* parent = nullptr);
};

/// Date entry.
class ouresd : public DateBox
{
    Q_OBJECT
public:
    explicit ouresd(QWidget* parent = nullptr);
};

} // namespace vorlib
