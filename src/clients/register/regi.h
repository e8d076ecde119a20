#pragma once

// The older backup and restore forms: a diskette drive or a folder as the destination, the
// parameter file MENTES.PAR beside one archive per destination. No menu item opens them.

#include "clients/register/regilogic.h"
#include "platform/forms/baseform.h"

#include <memory>

class AnswerPair;
class FocusButton;
class InputBox;
class QLabel;
namespace vorlib {
class radio;
}

namespace clients {

/// What the two older forms share: medium, drive, folder and archiver.
class regiForm : public kep1
{
    Q_OBJECT

public:
    regiLogic& logic() { return *m_logic; }
    /// Opens the settings; false when they cannot be read (the form is not to open).
    bool opened() const { return m_opened; }

protected:
    regiForm(QChar mit, bool backup, QWidget* parent);
    ~regiForm() override;

    /// Puts the controls' values into the logic.
    void collect();
    void showMedium(int vm);
    void showArchiver(int vt);

    std::unique_ptr<regiLogic> m_logic;
    bool m_opened = false;
    FocusButton* m_run = nullptr;
    FocusButton* m_erase = nullptr;

private:
    void browse();

    QLabel* m_folderLabel = nullptr;
    InputBox* m_drive = nullptr;
    InputBox* m_folder = nullptr;
    vorlib::radio* m_media = nullptr;
    vorlib::radio* m_archivers = nullptr;
    AnswerPair* m_mediumPair = nullptr;
    AnswerPair* m_archiverPair = nullptr;
};

} // namespace clients

/// The older backup form: 'A' the open client and year, anything else every client.
/// Closes after every run.
class mentr : public clients::regiForm
{
    Q_OBJECT

public:
    explicit mentr(QChar mit, QWidget* parent = nullptr);
    /// Opens the form and waits until it closes.
    static void run(QChar mit);

private:
    void save();
};

/// The older restore form; a completed restore ends the program.
class visszatr : public clients::regiForm
{
    Q_OBJECT

public:
    explicit visszatr(QWidget* parent = nullptr);
    /// Opens the form and waits until it closes.
    static void run();

    bool restored() const { return m_restored; }

private:
    void restore();
    bool m_restored = false;
};
