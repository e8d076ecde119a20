#pragma once

// The tables a chapter screen opens for the time it is open, with the client register row
// and, where the screen reads them, the balance sheet and the income statement.
//
//     chapters::ScreenTables tables;
//     if (!tables.open({{u"bemutat"_s, OpenMode::Shared},
//                       {u"tleiras"_s, OpenMode::Exclusive},
//                       {u"kesz"_s, OpenMode::Shared, u"lap"_s}},
//                      chapters::ScreenTables::Statements))
//         return false;                 // the failed opener has said why; nothing stays open
//     ...
//     tables.close();                   // what open() opened, and only that
//
// A table some other form holds open already is used as it is and left open on closing.

#include "platform/table/database.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace chapters {

/// A screen that reads the balance sheet, opened before the register row names its version.
inline constexpr char kNoBalanceSheet[] = "A mérleg változata még nincs megadva!";
/// Its second line: what to fill in first.
inline constexpr char kNoBalanceSheetDetail[] =
    "Előbb töltse ki és zárja be az OBR fedőlapot (OBR fedőlap kitöltése)!";

class ScreenTables
{
public:
    struct Use
    {
        Use(QString table, tbl::OpenMode openMode = tbl::OpenMode::Shared, QString tag = {})
            : name(std::move(table)), mode(openMode), order(std::move(tag))
        {
        }
        QString name;
        tbl::OpenMode mode;
        QString order; ///< index tag; empty for the stored order
    };
    enum Openers
    {
        Register,   ///< the client register row (`cegnyit`)
        Statements, ///< the register row, `merleg` and `eredm` (`nyitmerl`, `nyitered`)
        /// The register row and `merleg`; a register row that names no balance-sheet version
        /// yet is refused first with a message saying what to fill in.
        BalanceSheet,
    };

    ScreenTables() = default;
    ScreenTables(const ScreenTables&) = delete;
    ScreenTables& operator=(const ScreenTables&) = delete;
    ~ScreenTables();

    /// Opens the client's tables not open yet, then the register row and the statements as
    /// `openers` says. False when any of them fails (after the open-error message or the
    /// opener's own): then everything this call opened is closed again.
    bool open(const std::vector<Use>& tables, Openers openers);
    /// Closes what open() opened.
    void close();
    /// open() opened this table (and close() will close it).
    bool opened(const QString& alias) const { return m_opened.contains(alias); }
    /// The client's database the tables were opened on (null before open()).
    std::shared_ptr<tbl::Database> database() const { return m_db; }

private:
    std::shared_ptr<tbl::Database> m_db;
    QStringList m_opened;
};

} // namespace chapters
