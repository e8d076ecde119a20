#pragma once

#include "clients/register/cegkarblogic.h"
#include "platform/forms/baseform.h"

#include <memory>

class DateBox;
class DigitBox;
class FocusButton;
class InputBox;
class AnswerPair;
class QLabel;
namespace vorlib {
class ocombo;
class radio;
} // namespace vorlib

namespace clients {
class CheckedBox;
}
namespace menu {
class MenuLock;
}

/// The client data form "Ügyfél adatainak karbantartása": registers a new
/// client (`ujv`) or edits the register's current row. Modal; closes after a
/// successful save, with "Kilépés", or with Esc in a text input.
class cegkarb : public kep1
{
    Q_OBJECT

public:
    /// `ceg`: the caller's register (shared); for an existing client on its row.
    /// `kinnt`: opened from the client list (false: the open client from the menu).
    cegkarb(tbl::WorkArea& ceg, bool ujv, bool kinnt, QWidget* parent = nullptr);
    ~cegkarb() override;

    /// Opens the form on the run's register `ceg` and waits until it closes.
    /// True when the row was saved.
    static bool run(bool ujv, bool kinnt, QWidget* parent = nullptr);

    clients::cegkarbLogic& logic() { return *m_logic; }
    bool saved() const { return m_saved; }

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputBox* textInput(const QString& name, int maxLength, bool escCloses = true);
    void collect();
    void refresh();
    void focusOn(clients::cegkarbLogic::Focus focus);
    void updateBookkeeping();
    void compose();
    void boldChosen(vorlib::radio* group);
    void save();
    void takeOver();
    void pickStreetType();

    std::unique_ptr<clients::cegkarbLogic> m_logic;
    bool m_saved = false;
    std::unique_ptr<menu::MenuLock> m_menuLock;
    bool m_closing = false;
    /// The bookkeeping's fields were shown while the codes were typed: the way on from the
    /// codes passes over them to the name this time.
    bool m_passOver = false;

    clients::CheckedBox* m_vkod = nullptr;
    InputBox* m_atkod = nullptr;
    vorlib::radio* m_ktipGroup = nullptr;
    DigitBox* m_ktipBox = nullptr;
    AnswerPair* m_ktip = nullptr;
    QLabel* m_meghLabel = nullptr;
    InputBox* m_megh = nullptr;
    QLabel* m_utvLabel = nullptr;
    InputBox* m_utv = nullptr;
    FocusButton* m_atvesz = nullptr;
    InputBox *m_vnev = nullptr, *m_irszam = nullptr, *m_varos = nullptr, *m_kozter = nullptr;
    InputBox *m_jelleg = nullptr, *m_hsz = nullptr, *m_ep = nullptr, *m_lh = nullptr;
    InputBox *m_em = nullptr, *m_ajto = nullptr, *m_cim = nullptr, *m_telefon = nullptr;
    QLabel* m_jellegHint = nullptr;
    DateBox* m_alakdat = nullptr;
    InputBox *m_adoszam = nullptr, *m_ksh = nullptr, *m_cegjegy = nullptr;
    vorlib::radio* m_mgmtGroup = nullptr;
    DigitBox* m_mgmtBox = nullptr;
    AnswerPair* m_mgmt = nullptr;
    vorlib::radio* m_kindGroup = nullptr;
    DigitBox* m_kindBox = nullptr;
    AnswerPair* m_kind = nullptr;
    vorlib::ocombo *m_emod = nullptr, *m_mmod = nullptr, *m_emod16 = nullptr, *m_mmod16 = nullptr;
    FocusButton* m_ment = nullptr;
    FocusButton* m_ki = nullptr;
};
