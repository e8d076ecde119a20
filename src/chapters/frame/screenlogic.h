#pragma once

// The steps of a chapter screen that open its tables, read the run-wide state and speak to
// the user. A screen's logic names its tables and openers and adds its own steps:
//
//     class k02alt3Logic : public chapters::ScreenLogic
//     {
//     public:
//         k02alt3Logic() : ScreenLogic({{u"bemutat"_s}, {u"szaltal"_s, Exclusive}},
//                                      chapters::ScreenTables::Register) {}
//     protected:
//         bool opened() override;     // the screen's own steps once the tables are open
//         void closing() override;    // its clean-up before the tables close
//     };

#include "chapters/frame/screentables.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace chapters {

class ScreenLogic
{
public:
    /// `tables`: the screen's own. Every screen also opens the frame's: the page flags `kesz`
    /// (shared, by `lap`) and the chapter texts `csopfej` and `nyom` (exclusive, by `cskod`).
    ScreenLogic(std::vector<ScreenTables::Use> tables, ScreenTables::Openers openers);
    ScreenLogic(const ScreenLogic&) = delete;
    ScreenLogic& operator=(const ScreenLogic&) = delete;
    /// The tables go, without the screen's clean-up (a screen destroyed unclosed writes
    /// nothing).
    virtual ~ScreenLogic();

    /// Opens the screen's tables with the register row (and the statements where they are
    /// named), then runs the screen's own opening steps. False when any of them fails (the
    /// open-error message or the opener's own was shown): then everything is closed again.
    bool open();
    /// The screen's clean-up, then every table open() opened is closed.
    void close();
    /// The clean-up of the lists once the chapters are rebuilt (blank rows, packing).
    virtual void cleanUp() {}

    tbl::WorkArea& area(const QString& alias) const;
    /// The open work areas by alias, for a core that reads several.
    std::function<tbl::WorkArea&(const QString&)> areas() const;
    /// A one-record table positioned on its record.
    tbl::WorkArea& record(const QString& alias) const;
    std::shared_ptr<tbl::Database> database() const { return m_db; }
    /// open() opened this table (and close() will close it).
    bool holds(const QString& alias) const { return m_tables.opened(alias); }

    /// Packs those of `aliases` this screen holds exclusively (deleted rows go for good).
    void packHeld(const QStringList& aliases) const;

    /// Variant `variant` of standard sentence `code` of `mszov`; empty when missing.
    QString standard(const QString& code, QChar variant) const;

protected:
    /// The screen's own steps once its tables are open; false refuses the opening (after
    /// the message).
    virtual bool opened() { return true; }
    /// What the screen writes before its tables close.
    virtual void closing() {}

    std::shared_ptr<tbl::Database> m_db;

private:
    std::vector<ScreenTables::Use> m_uses;
    ScreenTables::Openers m_openers;
    ScreenTables m_tables;
};

/// The second line of the question a take-over asks before it replaces what the user typed.
inline constexpr char16_t kContinueTakeOver[] = u"Folytatja az átvételt?";

/// The one rule of the take-overs: one that would replace what the user typed asks first,
/// `line1` saying what ("... már vannak adatok, az átvétel felülírja őket."), the second line
/// whether to go on; one that replaces nothing typed asks nothing. True: go on.
bool goOnReplacing(bool typed, const QString& line1);

/// The first line of the message of a previous-year source that cannot be read.
inline constexpr char16_t kSourceMissing[] =
    u"Az átveendő ügyfél adatai használatban vannak, vagy nem léteznek!";

/// The message of a previous-year source that cannot be read: its first line, the client,
/// the year and the file looked for, and that the take-over failed.
void sourceMissing(const QString& line1, const QString& code, int year, const QString& file);

/// The open client's data of the year before the report year, as a take-over reads it.
struct PreviousYear
{
    std::shared_ptr<tbl::Database> source; ///< null when it is missing or cannot be opened
    QString code;
    int year = 0;
    QString file; ///< the database looked for, as the messages name it
    /// The message that `table` of it cannot be read (or, with `line1`, why else it was not
    /// taken over).
    void missing(const QString& table, const QString& line1 = {}) const;
};
PreviousYear previousYear();

} // namespace chapters
