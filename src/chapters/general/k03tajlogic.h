#pragma once

// `k03taj`'s steps that open tables, read the run-wide state and speak to the user: the
// opening with the register row and the statements, the closing clean-up of the lists and
// the staff rules, and the previous-year take-over with its question and messages.

#include "chapters/frame/screentables.h"
#include "chapters/general/k03tajcore.h"

#include <QStringList>
#include <memory>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace general {

class k03tajLogic
{
public:
    k03tajLogic();
    ~k03tajLogic();

    /// Opens the screen's tables (appending the one record of `elkolcs` when it has none),
    /// the client register row, the balance sheet and the income statement. False when any
    /// of them fails (its opener has shown its message): what this call opened is closed.
    bool open();
    /// Closes the tables open() opened (the register and the statements too).
    void close();

    tbl::WorkArea& area(const QString& alias) const;
    std::shared_ptr<tbl::Database> database() const { return m_db; }

    /// The client's officer bodies and report kind, as the register row held at opening.
    OfficerKind officers() const { return m_officers; }
    QString beszmod() const { return m_beszmod; }

    /// The lists of pages 1 to 8 (with the two that no page shows), rid of their nameless
    /// rows and packed; the rules of staff cells whose rows are gone are unbound.
    void cleanUp();

    /// The previous-year take-over with its question and messages. True when anything was
    /// copied.
    bool takeOverPreviousYear();

private:
    std::shared_ptr<tbl::Database> m_db;
    chapters::ScreenTables m_tables;
    OfficerKind m_officers;
    QString m_beszmod;
};

/// The lists whose rows are entries only with a name, in the order they are cleaned.
const QStringList& namedLists();

inline constexpr char16_t kSourceBusy[] = u"Az átveendő ügyfél adatai használatban vannak!";
inline constexpr char16_t kTakeOverFailed[] = u"Az átvétel sikertelen!";

} // namespace general
