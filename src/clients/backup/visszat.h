#pragma once

#include "clients/backup/mentform.h"
#include "clients/backup/visszatlogic.h"
#include "platform/forms/baseform.h"

#include <memory>

/// The restore form: puts the data of a backup archive back, the open client's year or the
/// whole installation, and then ends the program. Modal; closes with "Kilép" or Esc, and
/// after a completed restore; stays open after a stop or a failure.
class visszat : public sform
{
    Q_OBJECT

public:
    visszat(const clients::BackupSettings& settings, QWidget* parent = nullptr);
    ~visszat() override;

    /// Opens the form and waits until it closes; the form does not open when the settings
    /// cannot be read. A completed restore ends the program.
    static void run();

    clients::visszatLogic& logic() { return *m_logic; }
    bool restored() const { return m_restored; }

private:
    void browse();
    void restore();
    void showArchiver(int vt);

    std::unique_ptr<clients::visszatLogic> m_logic;
    QString m_browseFolder;
    bool m_restored = false;
    clients::BackupFormParts m_form;
};
