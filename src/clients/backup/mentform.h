#pragma once

// The layout the backup and restore forms share, and how they are opened.

#include "clients/backup/mentlogic.h"
#include "shell/state.h"

#include <QString>
#include <QStringList>
#include <optional>

class AnswerPair;
class FocusButton;
class InputBox;
class QDialog;
namespace vorlib {
class radio;
}

namespace clients {

class ArchiverBox;

/// What sets the two forms apart on their common layout.
struct BackupFormTexts
{
    QString title;
    QString pathLabel;
    int pathLength = 0; ///< characters the path field takes
    int pathWidth = 0;  ///< characters the path field shows
    QString archiverRefusal;
    QStringList archivers;
    QString warning;
};

/// The widgets of the layout, for the form to connect.
struct BackupFormParts
{
    InputBox* path = nullptr;
    FocusButton* browse = nullptr;
    ArchiverBox* archiver = nullptr;
    vorlib::radio* options = nullptr;
    AnswerPair* pair = nullptr;
    FocusButton* run = nullptr;
    FocusButton* leave = nullptr;

    /// Shows archiver `vt` in the number and the option group, the chosen one coloured.
    void showArchiver(int vt) const;
};

/// Lays out `form`: the title, the path with "Tallóz ...", the archiver number beside its
/// options starting on `vt`, the warning and the run and leave buttons ("Kilép" rejects),
/// tabbing path, number, run, leave.
BackupFormParts layOutBackupForm(QDialog* form, const BackupFormTexts& texts, int vt);

/// Reads the stored settings and runs a `Form(args..., settings, main window)` modally;
/// nothing opens when the settings cannot be read (the open-error message has shown).
template <class Form, class... Args> void execBackupForm(const Args&... args)
{
    const std::optional<BackupSettings> settings = readBackupSettings();
    if (!settings)
        return;
    Form form(args..., *settings, state().foablak.data());
    form.exec();
}

} // namespace clients
