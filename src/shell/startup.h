#pragma once

#include <QString>
#include <functional>

/// The plain part of the program's start: run-wide state, program-folder
/// tables, settings and the hand-over hooks, without any window of its own.
namespace startup {

enum class Outcome
{
    Selection, ///< start-up went through; the event loop runs
    Failed,    ///< show message(); the program ends
    Download,  ///< the user chose the installer in the update check; the program ends
};

struct Result
{
    Outcome outcome = Outcome::Selection;
    QString message;
};

/// The window's steps, called at their place in the sequence.
struct WindowSteps
{
    std::function<void()> prepare;    ///< main window up with its caption (state is set)
    std::function<void()> defineMenu; ///< the menu bar (the tables exist)
};

/// The whole start-up on `programFolder` (ends with '/'), in order: start
/// values of the state, program folder, environment, tables created when
/// missing, register check or index rebuild, upgrade by build, zoom factor,
/// the installation's user, version notes and update check when due, then the
/// client/year selection.
Result run(const QString& programFolder, const WindowSteps& window = {});

/// Program folder, search path and environment (every other value keeps its
/// start value).
void prepareState(const QString& programFolder);
/// The user company's name and town from the installation record ("" when unreadable).
void readInstallation();
/// Closes every database, then checks the register. Returns "" or the message.
QString checkRegister();
/// Opens the settings table, upgrades by build, completes its columns and
/// takes the zoom factor. Returns "" or the message.
QString upgrade();
/// Version notes and update check when the settings row asks for them.
/// Returns false when the program is to end (the installer was chosen).
bool dueDialogs();

} // namespace startup

/// The main window's caption before a client is opened.
QString mainCaption();
