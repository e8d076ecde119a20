#pragma once

// What the print dialog and the PDF set show alike: the rows and years options of the
// statements, the folder of the PDF files, the print date and the exit button, over one
// nyomtatLogic that holds the print tables while the form is open.

#include "platform/forms/baseform.h"
#include "printing/nyomtatlogic.h"
#include "shell/menu.h"

#include <memory>

class FocusButton;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;

namespace vorlib {
class radio;
}

class PrintForm : public kep1
{
    Q_OBJECT

public:
    PrintForm(bool pdfSet, const QString& caption, QWidget* parent = nullptr);
    ~PrintForm() override;

    /// False when the tables could not be opened (the message was shown): not to be shown.
    bool ready() const { return m_ready; }
    printing::nyomtatLogic& logic() { return *m_logic; }

    /// The button of an output (preview, printer or PDF); null when the form has none.
    FocusButton* button(printing::Output output, statements::PrintButton kind) const;
    vorlib::radio* sorok() const { return m_sorok; }
    vorlib::radio* evek() const { return m_evek; }
    QLineEdit* folderBox() const { return m_folder; }
    QDateEdit* dateBox() const { return m_date; }

protected:
    /// A press of an output button, with the options of the form.
    void press(printing::Output output, statements::PrintButton kind);
    /// Adds an output's button to the form.
    FocusButton* addButton(printing::Output output, statements::PrintButton kind,
                           const QString& caption);
    /// The area above the common part, where each form puts its output rows.
    QVBoxLayout* outputArea() const { return m_outputs; }
    /// The column beside the common options (the print dialog's language).
    QVBoxLayout* optionArea() const { return m_options; }
    virtual void readOptions() {}

    void done(int r) override;

private:
    void browse();
    void folderLeft();

    std::unique_ptr<printing::nyomtatLogic> m_logic;
    menu::MenuLock m_lock;
    bool m_ready = false;
    QVBoxLayout* m_outputs = nullptr;
    QVBoxLayout* m_options = nullptr;
    vorlib::radio* m_sorok = nullptr;
    vorlib::radio* m_evek = nullptr;
    QLineEdit* m_folder = nullptr;
    QDateEdit* m_date = nullptr;
    std::vector<std::tuple<printing::Output, statements::PrintButton, FocusButton*>> m_buttons;
};
