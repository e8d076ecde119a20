#pragma once

#include "platform/forms/inputbox.h"
#include "platform/table/decimal.h"

#include <QValidator>

/// An amount as the forms show it: "." between every three digits, a decimal comma,
/// exactly `decimals` places, "-" before a negative amount ("-1.234.567,50").
QString groupedAmount(tbl::Decimal value, int decimals);

/// Accepts what may be typed into an amount box of a number field n,d: an optional "-" (when
/// negatives are allowed), at most n - d - 1 (d > 0) or n digits before the comma, at most d
/// after it; the "." of the grouping is ignored. A negative amount needs a position for its
/// sign, as in the field itself: a field of 9 holds 999.999.999 down to -99.999.999.
class AmountValidator : public QValidator
{
    Q_OBJECT

public:
    AmountValidator(int width, int decimals, bool negatives, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    int integerDigits() const;

private:
    int m_width;
    int m_decimals;
    bool m_negatives;
};

/// The amount box of a number field n,d: right-aligned, shows the amount grouped while it is
/// typed, takes "," or the keypad's "." as the decimal comma, refuses what does not fit the
/// field. A stored value wider than the field shows as asterisks and is kept until a new
/// amount is typed.
class AmountBox : public InputBox
{
    Q_OBJECT

public:
    AmountBox(int width, int decimals, QWidget* parent = nullptr);

    int fieldWidth() const { return m_width; }
    int decimals() const { return m_decimals; }
    void setNegativesAllowed(bool on);
    /// Typing goes on past the field's width, up to the widest amount the program holds (a
    /// grid cell, which refuses a wider amount when it is stored and keeps what was typed to
    /// be corrected, instead of cutting it).
    void setTypedPastWidth(bool on);

    /// The amount in the box (0 when blank).
    tbl::Decimal amount() const;
    void setAmount(tbl::Decimal value);
    /// The value does not fit the field: the box shows asterisks.
    bool overflow() const { return m_overflow; }

protected:
    bool isFull() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void regroup();
    void makeValidator();

    int m_width;
    int m_decimals;
    bool m_negatives = true;
    bool m_pastWidth = false;
    AmountValidator* m_validator = nullptr;
    bool m_overflow = false;
    tbl::Decimal m_kept; // the wide value behind the asterisks
};

namespace vorlib {

/// A read-only amount of up to ten digits ("9,999,999,999").
class szammez : public AmountBox
{
    Q_OBJECT

public:
    explicit szammez(QWidget* parent = nullptr);
};

} // namespace vorlib
