#pragma once

#include "decimal.h"

#include <QDate>
#include <QString>
#include <variant>

namespace tbl {

enum class FieldType
{
    Text,
    Number,
    Date,
    Logical,
    Memo
};

/// One field value. Text and memo are QString (UTF-8 inside the program),
/// numbers are exact decimals, an empty date is a null QDate.
class Value
{
public:
    Value() = default;
    Value(const QString& s) : m_v(s) {}
    Value(const char* s) : m_v(QString::fromUtf8(s)) {}
    Value(Decimal d) : m_v(d) {}
    Value(int n) : m_v(Decimal(n)) {}
    Value(long n) : m_v(Decimal(n)) {}
    Value(long long n) : m_v(Decimal(n)) {}
    Value(const QDate& d) : m_v(d) {}
    Value(bool b) : m_v(b) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isText() const { return std::holds_alternative<QString>(m_v); }
    bool isNumber() const { return std::holds_alternative<Decimal>(m_v); }
    bool isDate() const { return std::holds_alternative<QDate>(m_v); }
    bool isLogical() const { return std::holds_alternative<bool>(m_v); }

    /// The text held, without a copy; null when the value is not text.
    const QString* textIf() const { return std::get_if<QString>(&m_v); }
    /// The number held; null when the value is not a number.
    const Decimal* numberIf() const { return std::get_if<Decimal>(&m_v); }

    /// A number put in place (no conversion on the way).
    void setNumber(Decimal d) { m_v = d; }

    /// Conversions are lenient: a null value gives "", 0, a null date, false.
    QString toString() const;
    Decimal toDecimal() const;
    QDate toDate() const;
    bool toBool() const;

    friend bool operator==(const Value& a, const Value& b) = default;

private:
    std::variant<std::monostate, QString, Decimal, QDate, bool> m_v;
};

} // namespace tbl
