#pragma once

// The commits of a database handle, each one write that waits for the disk.

#include "platform/table/database.h"

#include <sqlite3.h>

/// Counts the commits of a database handle while it lives.
class Commits
{
public:
    explicit Commits(tbl::Database& db) : m_db(db.handle())
    {
        sqlite3_commit_hook(m_db, &Commits::hook, this);
    }
    ~Commits() { sqlite3_commit_hook(m_db, nullptr, nullptr); }
    Commits(const Commits&) = delete;
    Commits& operator=(const Commits&) = delete;
    int count = 0;

private:
    static int hook(void* self)
    {
        ++static_cast<Commits*>(self)->count;
        return 0;
    }
    sqlite3* m_db;
};
