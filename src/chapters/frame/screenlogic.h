#pragma once

// The steps of a chapter screen that open its tables, read the run-wide state and speak to
// the user. A screen's logic names its tables and openers and adds its own steps:
//
//     class k02alt3Logic : public chapters::ScreenLogic
//     {
//     public:
//         k02alt3Logic() : ScreenLogic({{u"bemutat"_s}, {u"kesz"_s, Shared, u"lap"_s}, ...},
//                                      chapters::ScreenTables::Register) {}
//     protected:
//         bool opened() override;     // the screen's own steps once the tables are open
//         void closing() override;    // its clean-up before the tables close
//     };

#include "chapters/frame/screentables.h"

#include <QChar>
#include <QString>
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
    /// A one-record table positioned on its record.
    tbl::WorkArea& record(const QString& alias) const;
    std::shared_ptr<tbl::Database> database() const { return m_db; }
    /// open() opened this table (and close() will close it).
    bool holds(const QString& alias) const { return m_tables.opened(alias); }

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

} // namespace chapters
