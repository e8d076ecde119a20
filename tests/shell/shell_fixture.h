#pragma once

#include "platform/table/lockfile.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/hooks.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <gtest/gtest.h>

/// The opening failure's message (`nyithiba`).
inline const QStringList kOpenError{
    QStringLiteral("Az állományok megnyitása sikertelen."),
    QStringLiteral("Az állományt más felhasználó használja vagy megsérültek az adatok.")};

/// A fresh run on a real, empty temporary program folder, with a short lock
/// retry and hooks that count their calls.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        resetState();
        resetHooks();
        tbl::engineSettings().lockRetry = std::chrono::milliseconds(100);
        hooks().modos = [this] { ++modosCalls; };
        hooks().httpletolt = [this] { ++updateCalls; };
        hooks().cegvalt = [this] { ++cegvaltCalls; };
    }
    void TearDown() override
    {
        resetState();
        resetHooks();
        tbl::engineSettings().lockRetry = std::chrono::milliseconds(5000);
    }

    /// Back in the event loop, as another user's idle program is: open work
    /// areas let their read statements go, so they block nobody's writes.
    static void idle() { QCoreApplication::processEvents(); }

    QString dbPath() const { return progtables::databasePath(folder.path()); }

    /// A handle of another user on the program-folder database.
    std::shared_ptr<tbl::Database> openDb(tbl::OpenMode mode = tbl::OpenMode::Shared) const
    {
        return tbl::Database::open(dbPath(), mode);
    }

    /// Another user's program holding the database exclusively. (A second
    /// Database handle would not do: in one process the engine hands the
    /// same handle to every session.)
    std::unique_ptr<tbl::LockFile> holdExclusively() const
    {
        auto lock = std::make_unique<tbl::LockFile>(dbPath());
        EXPECT_TRUE(lock->tryLock(tbl::LockFile::kDatabaseByte, 1, tbl::LockFile::Type::Write));
        return lock;
    }

    /// One field of the settings row, read through a handle of its own.
    tbl::Value beall(const QString& field) const
    {
        tbl::DataSession s;
        auto& b = s.use(openDb(), QStringLiteral("beall"), {}, tbl::OpenMode::Shared);
        b.goTop();
        return b.value(field);
    }
    void setBeall(const tbl::Fields& values) const
    {
        tbl::DataSession s;
        auto& b = s.use(openDb(), QStringLiteral("beall"), {}, tbl::OpenMode::Shared);
        b.goTop();
        b.replace(values);
    }

    TempFolder folder;
    int modosCalls = 0;
    int updateCalls = 0;
    int cegvaltCalls = 0;
};
