#pragma once

#include "clients/backup/mentform.h"
#include "clients/backup/mentlogic.h"
#include "platform/forms/baseform.h"

#include <QChar>
#include <memory>

/// The backup form: packs the open client's year ('A') or the whole installation into one
/// archive in a folder the user names, with the archiver chosen. Modal; closes after a
/// backup was made, with "Kilép" or with Esc; stays open after a stop or a failure.
class ment : public sform
{
    Q_OBJECT

public:
    ment(QChar mit, const clients::BackupSettings& settings, QWidget* parent = nullptr);
    ~ment() override;

    /// Opens the form on the program folder's settings and waits until it closes; the form
    /// does not open when the settings cannot be read (the open-error message shows).
    static void run(QChar mit);

    clients::mentLogic& logic() { return *m_logic; }

private:
    void browse();
    void save();
    void showArchiver(int vt);

    std::unique_ptr<clients::mentLogic> m_logic;
    clients::BackupFormParts m_form;
};

/// Registers the backup form `ment` and the restore form `visszat` with the menu, and the
/// start-up's settling of a restore that was cut off.
void registerBackupForms();
