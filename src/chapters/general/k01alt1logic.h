#pragma once

// `k01alt1`'s steps that open tables, read the run-wide state and speak to the user: the
// opening with its openers, the previous-year take-over and its messages.

#include "chapters/frame/screentables.h"
#include "chapters/general/k01alt1core.h"

#include <QStringList>
#include <memory>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace general {

class k01alt1Logic
{
public:
    k01alt1Logic();
    ~k01alt1Logic();

    /// Opens the screen's tables, the client register row, the balance sheet and the income
    /// statement, and derives the values of the opening. False when any of them fails (its
    /// opener has shown its message): then everything this call opened is closed again.
    bool open();
    /// Closes the tables open() opened (the register and the statements too).
    void close();

    tbl::WorkArea& area(const QString& alias) const;
    std::shared_ptr<tbl::Database> database() const { return m_db; }
    const Opening& opening() const { return m_opening; }

    /// The previous-year take-over with its messages. True when anything was copied.
    bool takeOverPreviousYear();

    /// Variant `variant` of standard sentence `code`; empty when missing.
    QString standard(const QString& code, QChar variant) const;
    /// The report-form text for the open client.
    QString reportForm() const;

private:
    chapters::ScreenTables m_tables;
    std::shared_ptr<tbl::Database> m_db;
    Opening m_opening;
};

/// The message of a previous-year source that cannot be read: its first line, the client,
/// the year and the file looked for.
void sourceMissing(const QString& line1, const QString& code, int year, const QString& file);

inline constexpr char16_t kSourceMissing[] =
    u"Az átveendő ügyfél adatai használatban vannak, vagy nem léteznek!";
inline constexpr char16_t kSitesMissing[] =
    u"Az átveendő ügyfél adatai használatban vannak, vagy abban a verzióban nincs telephely!";

} // namespace general
