#pragma once

#include "clients/register/gyceglogic.h"
#include "platform/forms/baseform.h"

class FocusButton;
class TableGridModel;
class TablePicker;

/// The client list "Kiegészítő melléklet   -    Ügyfelek" over the caller's
/// register: finds a client by the start of its name, answers which one was
/// chosen, and opens the client data, deletion and renumbering forms.
class gyceg : public kep1
{
    Q_OBJECT

public:
    gyceg(tbl::WorkArea& ceg, const QString& startCode, QWidget* parent = nullptr);

    /// Opens the list modally on the run's register `ceg`, positioned at
    /// `startCode`. Returns `billkod`: 13 with the register on the chosen
    /// row, 27 without a choice; the register is in client-code order.
    static int run(const QString& startCode, QWidget* parent = nullptr);

    int answer() const { return m_answer; }
    /// The list is to be opened again (a form it opened reopened the register).
    bool reopen() const { return m_reopen; }

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool command(int key);
    void refreshGrid();
    /// Back from a form the list opened: the list is the active window again and the grid
    /// has the focus, so the next Enter chooses a client and starts no command.
    void focusList();
    int search(const QString& text);
    bool refuseEmpty(const QString& line1);
    void modify();
    void remove();
    void addNew();
    void renumber();
    void choose();
    void leave();

    clients::gycegLogic m_logic;
    TablePicker* m_picker;
    TableGridModel* m_model;
    QString m_order; ///< the register's order the grid shows
    FocusButton* m_new = nullptr;
    int m_answer = 27;
    bool m_reopen = false;
};
