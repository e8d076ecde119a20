#pragma once

#include "clients/open/migration_hooks.h"
#include "database/createab.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/hooks.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QSettings>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

/// A fresh run on a real, empty temporary program folder with its program
/// tables, a main window, a short lock retry, and the user's settings file
/// in a temporary folder (drive C: maps to the folder "c/" there).
class ClientsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Back in the event loop, as an idle program is.
    static void idle() { QCoreApplication::processEvents(); }

    /// A new run on the same program folder (state and session reset).
    void freshRun();

    QString program() const { return folder.path(); }
    QString driveC() const { return settings.path() + QStringLiteral("c/"); }
    QString yearFolder(const QString& code, int year) const;

    /// Another user's handle on the program-folder database.
    std::shared_ptr<tbl::Database> programDb(tbl::OpenMode mode = tbl::OpenMode::Shared) const;
    /// Registers a client through another user's handle.
    void addClient(const QString& code, const QString& name, const tbl::Fields& more = {}) const;
    /// One field of a register row, read through a handle of its own.
    tbl::Value cegField(const QString& code, const QString& field) const;
    bool hasClient(const QString& code) const;

    /// The data of a client and year as created by this build (copied from one
    /// creation per test program), stamped with `cverzio`.
    QString makeYear(const QString& code, int year, const QString& cverzio = QStringLiteral("838"));
    /// Replaces fields of the one row of a table of a year's container (or of `cegall`).
    void setRow(const QString& folder, const QString& table, const tbl::Fields& values) const;
    tbl::Value rowValue(const QString& folder, const QString& table, const QString& field) const;

    TempFolder folder;
    TempFolder settings;
    std::unique_ptr<MainWindow> window;
};

/// Two registered clients, "001" and "002", each with its 2023 year, the first one's open:
/// what the backup and restore tests start from. Skipped where there is no 7-Zip command
/// line.
class BackupTest : public ClientsTest
{
protected:
    void SetUp() override;

    QString first, second; ///< the two year folders
};
