/*
 * An input field for amounts that shows "1.234.567,5" while the user types. Each edit passes
 * AmountValidator, which ignores the grouping points and limits the digits, and then regroup()
 * puts the points back and restores the cursor. setAmount() and amount() convert between the text
 * and a decimal; a value too wide for the field is kept in m_kept and shown as asterisks, with
 * m_overflow telling the two states apart.
 */
#include "platform/forms/amountbox.h"

#include "platform/text/numberformat.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

QString groupDigits(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A point goes where the digits still to come are a multiple of three: with seven digits,
        // before the second and the fifth, giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits.at(i);
    }
    return out;
}

// "-1234567,5" as typed (no grouping) to "-1.234.567,5"; a partial amount stays partial.
QString groupTyped(const QString& plain)
{
    QString sign;
    QString rest = plain;
    if (rest.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        rest.remove(0, 1);
    }
    const int comma = int(rest.indexOf(QLatin1Char(',')));
    const QString whole = comma < 0 ? rest : rest.left(comma);
    const QString tail = comma < 0 ? QString() : rest.mid(comma);
    return sign + groupDigits(whole) + tail;
}

// What split() finds in an ungrouped amount; the counts can be relied on only when `ok` is set,
// since a bad character ends the scan at once.
struct Parts
{
    bool ok = false;
    bool negative = false;
    int wholeDigits = 0; // without leading zeros
    int fractionDigits = 0;
    bool comma = false;
};

// Leading zeros take no room: "-007,50" gives negative, one whole digit and two fraction digits,
// and "0" gives no whole digit at all. A second comma or a character other than an ASCII digit
// leaves `ok` false.
Parts split(const QString& plain)
{
    Parts p;
    int i = 0;
    if (i < plain.size() && plain.at(i) == QLatin1Char('-')) {
        p.negative = true;
        ++i;
    }
    bool leading = true;
    for (; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (c == QLatin1Char(',')) {
            if (p.comma)
                return p;
            p.comma = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            if (p.comma) {
                ++p.fractionDigits;
            } else if (!(leading && c == QLatin1Char('0'))) {
                leading = false;
                ++p.wholeDigits;
            }
        } else {
            return p;
        }
    }
    p.ok = true;
    return p;
}

} // namespace

QString groupedAmount(tbl::Decimal value, int decimals)
{
    return text::formatNumber(value, decimals, text::Grouping::Thousands);
}

AmountValidator::AmountValidator(int width, int decimals, bool negatives, QObject* parent)
    : QValidator(parent), m_width(width), m_decimals(decimals), m_negatives(negatives)
{
}

// The width counts the comma and the decimals: width 10 with 2 decimals leaves 10 - 2 - 1 = 7
// whole digits.
int AmountValidator::integerDigits() const
{
    return m_decimals > 0 ? m_width - m_decimals - 1 : m_width;
}

QValidator::State AmountValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    QString plain = input;
    // Points are dropped before counting, so grouping uses up no width and a point left in an odd
    // place by an edit is not refused.
    plain.remove(QLatin1Char('.'));
    plain = plain.trimmed();
    if (plain.isEmpty())
        return Acceptable;
    const Parts p = split(plain);
    if (!p.ok || (p.negative && !m_negatives))
        return Invalid;
    if (p.comma && m_decimals == 0)
        return Invalid;
    if (p.fractionDigits > m_decimals)
        return Invalid;
    // The minus sign takes one place of the width: 10 places without decimals hold ten digits, or
    // nine after a minus.
    const int room = integerDigits() - (p.negative ? 1 : 0);
    if (p.wholeDigits > room)
        return Invalid;
    if (plain == QLatin1String("-"))
        return Intermediate;
    return Acceptable;
}

AmountBox::AmountBox(int width, int decimals, QWidget* parent)
    : InputBox(parent), m_width(width), m_decimals(decimals)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeValidator();
    // textEdited comes only from the user's edits, not from setText(), so regroup() does not call
    // itself and setAmount() does not lose the overflow it has just set.
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_overflow = false;
        regroup();
    });
    setAmount(tbl::Decimal());
}

void AmountBox::setNegativesAllowed(bool on)
{
    m_negatives = on;
    makeValidator();
}

void AmountBox::setTypedPastWidth(bool on)
{
    m_pastWidth = on;
    makeValidator();
}

// The limits are handed over when a validator is made, so a changed setting needs a new one.
void AmountBox::makeValidator()
{
    // Fourteen whole digits are the most an amount of the program holds.
    const int typed = m_pastWidth ? 14 + (m_decimals > 0 ? m_decimals + 1 : 0) : m_width;
    auto* old = m_validator;
    m_validator = new AmountValidator(std::max(typed, m_width), m_decimals, m_negatives, this);
    setValidator(m_validator);
    // Deleted only after the field has been given the new one, so it does not point at a validator
    // that is gone.
    delete old;
}

tbl::Decimal AmountBox::amount() const
{
    // The asterisks cannot be read back as a number, so the value behind them is returned
    // unrounded.
    if (m_overflow)
        return m_kept;
    QString typed = text().trimmed();
    if (typed == QLatin1String("-"))
        return tbl::Decimal();
    if (typed.endsWith(QLatin1Char(',')))
        typed.chop(1); // "12," is 12 until the decimals follow
    // Text that cannot be parsed, an empty field included, counts as zero.
    return text::parseAmount(typed).value_or(tbl::Decimal());
}

void AmountBox::setAmount(tbl::Decimal value)
{
    if (!value.fits(m_width, m_decimals)) {
        m_overflow = true;
        m_kept = value;
        setText(QString(m_width, QLatin1Char('*')));
        return;
    }
    m_overflow = false;
    setText(groupedAmount(value.rounded(m_decimals), m_decimals));
}

// Full means that no further digit can be added at the end. With 2 decimals "12,50" is full, but
// "1234567" is not, as a comma may still follow; without decimals the whole digits decide, by the
// validator's limit rather than the field's width.
bool AmountBox::isFull() const
{
    if (cursorPosition() < text().size())
        return false;
    QString plain = text();
    plain.remove(QLatin1Char('.'));
    const Parts p = split(plain);
    if (!p.ok)
        return false;
    if (m_decimals > 0)
        return p.comma && p.fractionDigits >= m_decimals;
    return p.wholeDigits >= m_validator->integerDigits() - (p.negative ? 1 : 0);
}

void AmountBox::keyPressEvent(QKeyEvent* event)
{
    if (event->text() == QLatin1String(".")) {
        // The keypad's point is the decimal comma here; "." is only the grouping.
        if (m_decimals > 0) {
            QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
            InputBox::keyPressEvent(&comma);
        }
        // Accepted even when the field has no decimals, so the key does nothing there and is not
        // passed on to the parent widget.
        event->accept();
        return;
    }
    InputBox::keyPressEvent(event);
}

void AmountBox::focusOutEvent(QFocusEvent* event)
{
    // "12," becomes "12,00", "-" becomes "0"; an amount typed wider than the field stays as
    // typed, to be corrected.
    if (!m_overflow && amount().fits(m_width, m_decimals))
        setAmount(amount());
    InputBox::focusOutEvent(event);
}

// The cursor is kept by counting the characters before it that are not points. Typing 9 into
// "1.234" after the 2 gives "1.2934" with three of them; the text becomes "12.934" and the cursor
// lands after the 9, at position 4.
void AmountBox::regroup()
{
    const QString t = text();
    const int cursor = cursorPosition();
    int significant = 0;
    for (int i = 0; i < cursor && i < t.size(); ++i) {
        if (t.at(i) != QLatin1Char('.'))
            ++significant;
    }
    QString plain = t;
    plain.remove(QLatin1Char('.'));
    const QString grouped = groupTyped(plain);
    // setText() clears the selection and the undo history, so it is avoided when the grouping is
    // already right.
    if (grouped == t)
        return;
    int pos = 0;
    for (int seen = 0; pos < grouped.size() && seen < significant; ++pos) {
        if (grouped.at(pos) != QLatin1Char('.'))
            ++seen;
    }
    setText(grouped);
    // setText() has moved the cursor to the end, so it must be placed afterwards.
    setCursorPosition(pos);
}

namespace vorlib {

// A display-only amount of ten places without decimals: disabled for the user, while code can
// still fill it through setAmount().
szammez::szammez(QWidget* parent) : AmountBox(10, 0, parent)
{
    setEnabled(false);
}

} // namespace vorlib
