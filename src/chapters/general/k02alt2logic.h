#pragma once

// `k02alt2`'s steps that open tables, read the run-wide state and speak to the user: the
// opening with its openers and the warnings of the self-revision page.

#include "chapters/frame/screentables.h"
#include "chapters/general/k02alt2core.h"

#include <QStringList>
#include <memory>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace general {

class k02alt2Logic
{
public:
    k02alt2Logic();
    ~k02alt2Logic();

    /// Opens the screen's tables, the client register row, the balance sheet and the income
    /// statement, and brings the record up to date. False when any of them fails (its opener
    /// has shown its message): then everything this call opened is closed again.
    bool open();
    /// The three lists lose their blank rows for good; then every table open() opened is
    /// closed (the register and the statements too).
    void close();

    tbl::WorkArea& area(const QString& alias) const;
    /// Some statement row holds a modification (`modos`).
    bool modos() const { return m_modos; }

    /// Variant `variant` of standard sentence `code`; empty when missing.
    QString standard(const QString& code, QChar variant) const;

    /// The warning of a self-revision (`onell`) or audit (`ellen`) answered 2 while no
    /// statement row shows a modification.
    void warnUnmodified(const QString& field) const;

private:
    chapters::ScreenTables m_tables;
    bool m_modos = false;
};

} // namespace general
