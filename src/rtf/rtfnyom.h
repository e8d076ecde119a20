#pragma once

// The RTF export screen: one button per document, the statements' options, the export
// folder, the print date and the automatic opening of the written file. Modeless: the menu
// stays enabled while it is open.

#include "platform/forms/baseform.h"
#include "rtf/rtfnyomlogic.h"

class FocusButton;
class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace vorlib {
class radio;
}

class rtfnyom : public kep1
{
    Q_OBJECT

public:
    explicit rtfnyom(QWidget* parent = nullptr);
    ~rtfnyom() override;

    /// False when its tables could not be opened (the message was shown).
    bool opened() const { return m_opened; }
    rtf::rtfnyomLogic& logic() { return m_logic; }

    FocusButton* button(rtf::Document d) const;
    vorlib::radio* evek() const { return m_evek; }
    vorlib::radio* sorok() const { return m_sorok; }
    vorlib::radio* nyelv() const { return m_nyelv; }
    QLineEdit* folderBox() const { return m_folder; }
    QCheckBox* autoOpen() const { return m_autoOpen; }
    QDateEdit* dateBox() const { return m_date; }

protected:
    void done(int r) override;

private:
    void press(rtf::Document d);
    void browse();
    void folderLeft();

    rtf::rtfnyomLogic m_logic;
    bool m_opened = false;
    std::vector<std::pair<rtf::Document, FocusButton*>> m_buttons;
    vorlib::radio* m_evek = nullptr;
    vorlib::radio* m_sorok = nullptr;
    vorlib::radio* m_nyelv = nullptr;
    QLineEdit* m_folder = nullptr;
    QCheckBox* m_autoOpen = nullptr;
    QDateEdit* m_date = nullptr;
};

/// Puts the RTF export screen on the menu.
void registerRtfScreens();
