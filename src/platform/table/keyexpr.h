#pragma once

#include "schema.h"

#include <memory>
#include <vector>

namespace tbl {

/// A compiled tag key expression (the language documented on TagDef),
/// evaluated in C++ against one row's values in stored field order.
class KeyExpr
{
public:
    /// Throws Error(Invalid) naming the fault when the expression does not compile.
    static KeyExpr compile(const TableDef& def, const QString& expression);

    /// The key text as the expression builds it (padded fields, no trimming).
    QString evaluate(const std::vector<Value>& row) const;
    /// The stored and compared form: right-trimmed.
    QString key(const std::vector<Value>& row) const;
    /// The field index when the whole expression depends on one field, else -1.
    int singleField() const { return m_singleField; }
    /// Indexes of every field the key reads.
    const std::vector<int>& fieldsUsed() const { return m_fields; }

    struct Node;

private:
    std::shared_ptr<const Node> m_root;
    std::vector<int> m_fields;
    int m_singleField = -1;
};

/// Right-trims blanks (the stored and compared form of text and keys).
QString rightTrimmed(const QString& s);
/// xBase STR(value, width, decimals): right-justified, asterisks when too wide.
QString strOf(Decimal value, int width, int decimals);

} // namespace tbl
