#pragma once

// `k02alt3`'s steps that open and close its tables and read the run-wide state.

#include "chapters/frame/screentables.h"

#include <QStringList>
#include <memory>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace general {

class k02alt3Logic
{
public:
    k02alt3Logic() = default;
    ~k02alt3Logic();
    k02alt3Logic(const k02alt3Logic&) = delete;
    k02alt3Logic& operator=(const k02alt3Logic&) = delete;

    /// Opens the screen's tables and the client register row. False when any of them fails
    /// (the open-error message or the register's own was shown): then everything this call
    /// opened is closed again.
    bool open();
    /// Closes the tables open() opened, the register too.
    void close();

    tbl::WorkArea& area(const QString& alias) const;

private:
    chapters::ScreenTables m_tables;
};

} // namespace general
