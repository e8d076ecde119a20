#pragma once

#include "shell/floorguard.h"

#include "clients/register/clientrow.h"

#include <QString>
#include <memory>
#include <optional>

namespace tbl {
class Database;
}

namespace clients {

/// The logic of the client and year selection `cegvalt`: what the form
/// checks and does when it opens, when a code is validated, when "Belép"
/// opens a client and year, and behind its maintenance buttons. It works on
/// the run's data session, where it keeps the register `ceg` open shared
/// while the form waits; questions and messages go through the system's dialogs.
class cegvaltLogic
{
public:
    enum class Start
    {
        Ready,
        NoSettings, ///< the settings table could not be opened: the form does not open
        NoRegister, ///< the register could not be opened: the program ends
    };
    /// The opening of the form: reads the update switch and closes the data
    /// of a client opened before. The form holds the menu lock meanwhile.
    Start open();
    bool updateSwitchShown() const { return m_updateShown; }
    bool updateOn() const { return m_updateOn; }

    struct Validation
    {
        bool ok = false;
        QString code; ///< padded
        QString name;
    };
    /// The code check of the code field: a blank code and a code the register
    /// lacks are refused with their messages.
    Validation validate(const QString& typed);
    /// The client the client list chose (`answer` its `billkod`, 13 for a choice), as the
    /// register's row stands; nothing without a choice.
    std::optional<Validation> chosen(int answer) const;
    /// The year the form starts with: the year of the run.
    static int startYear();
    /// The client the form starts with: the run's client when one has been opened and the
    /// register holds it (the menu's "Átlépés másik ügyfélre"), found without a message;
    /// nothing at start-up.
    std::optional<Validation> startClient();

    enum class Result
    {
        Opened,     ///< the client and year are open: the form closes
        Refused,    ///< the form waits for the next attempt
        FocusCode,  ///< refused; the code field gets the focus
        FocusYear,  ///< the year refused; the year field gets the focus
        CloseForm,  ///< the register could not be reopened: the form closes
        EndProgram, ///< the program ends (after a repair)
    };
    /// "Belép": opens the client `code` (as validated) for `year`.
    Result belep(const QString& code, int year);

    /// "Sérült állomány helyreállítása" on the code and year as typed.
    Result repair(const QString& typedCode, const QString& typedYear);

    /// "Cég állomány konvertálása": adds the register columns an older
    /// register lacks. Silent; nothing changes while anybody has the register open.
    void upgradeRegister();

    /// The update-check switch; returns whether the check is on afterwards.
    bool switchUpdate();

    /// Reopens the register when it is not open (after a refusal).
    void cegny();

private:
    enum class Repair
    {
        Declined,
        Done,
        Failed,
        InUse,
        NoData,
    };
    Result refuse();
    bool create(const QString& folder, const ClientRow& reg);
    Repair repairFolder(const QString& code, int year, const QString& folder);
    Result offerRecreate(const QString& code, int year, const QString& folder, bool& created);
    void evtorol(const QString& code, int year);
    void enterFolder(const QString& code, int year, const QString& folder);
    Result checkAndTest(const QString& folder);
    Result finish();

    bool m_updateShown = true;
    bool m_updateOn = false;
    /// The container of the client/year being opened: held exclusively from
    /// the completeness check through the one-user test and the index marker,
    /// then shared for the work, so that one opening opens it once.
    std::shared_ptr<tbl::Database> m_held;
};

/// Rebuilds the indexes of one client/year folder, named explicitly: the
/// index hook when it is set, otherwise the client database's index rebuild.
/// Every database of the run is closed afterwards. True when it completed.
bool rebuildIndexes(const QString& folder);

} // namespace clients
