#pragma once

#include "clients/open/cegvaltlogic.h"
#include "platform/forms/baseform.h"
#include "shell/menu.h"

class FocusButton;
class InputBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace clients {
class CheckedBox;
}

/// The client and year selection "Ügyfél és a beszámoló évének
/// kiválasztása": the first screen of the program and the only place where
/// the client and the business year are chosen. Modeless; it closes itself
/// when a client and year have been opened, or together with the program.
class cegvalt : public kep1
{
    Q_OBJECT

public:
    explicit cegvalt(QWidget* parent = nullptr);
    ~cegvalt() override;

    /// Opens the form (or ends the program when the register cannot be
    /// opened). Returns the shown form, or null when it did not open.
    static cegvalt* openForm(QWidget* parent = nullptr);

    clients::cegvaltLogic& logic() { return m_logic; }

protected:
    /// Opened at its design size: the window zoom does not apply here.
    void init() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool validateCode();
    void pickClient();
    /// The client's code and name in their boxes, and "Belépés" open to it.
    void showClient(const QString& code, const QString& name);
    void belep();
    void repair();
    void switchUpdate();
    void closeForm();
    void endApplication();
    void handle(clients::cegvaltLogic::Result r);

    /// The menu stays locked while the selection is open, whatever it opens meanwhile.
    menu::MenuLock m_menuLock;
    clients::cegvaltLogic m_logic;
    clients::CheckedBox* m_code;
    QLineEdit* m_name;
    QLabel* m_hint;
    InputBox* m_year;
    FocusButton* m_belep;
    FocusButton* m_kilep;
    FocusButton* m_repair;
    QFrame* m_updateFrame;
    FocusButton* m_update;
    FocusButton* m_konvert;
    bool m_closable = false;
    bool m_ending = false;
};

/// Makes the client/year selection the screen that start-up and the menu
/// open (the shell's `cegvalt` hook), hands it the client database's
/// migration, and makes the client data form the menu's screen for the open
/// client. Called once by the program's main.
void registerClientScreens();
