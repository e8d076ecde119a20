#pragma once

#include <QString>

namespace tbl {
class WorkArea;
}

namespace clients {

/// What the client list `gyceg` does on the caller's register `ceg`: its
/// positioning at a start code, the search by name, and the test for an
/// empty register. No questions, no run-wide state.
class gycegCore
{
public:
    explicit gycegCore(tbl::WorkArea& ceg) : m_ceg(ceg) {}

    tbl::WorkArea& ceg() { return m_ceg; }

    /// Client-code order, positioned at `startCode` (or the next higher code,
    /// or the last client). False for an empty register.
    bool open(const QString& startCode);
    /// Name order, positioned at the first name at or after the text
    /// (trimmed, upper-cased), or at the last name.
    void search(const QString& text);
    /// The previous (-1) or next (+1) row, staying on the first or last.
    void step(int delta);
    /// A register without a row to stand on (the position is moved to the
    /// first row when it was past the last).
    bool isEmpty();
    /// Client-code order without leaving the current row.
    void codeOrder();
    /// The current row's name ("" past the last).
    QString currentName() const;

private:
    tbl::WorkArea& m_ceg;
};

} // namespace clients
