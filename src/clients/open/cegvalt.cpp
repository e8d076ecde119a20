/*
 * Shows the window where a client code and a report year are chosen, and passes the requests to a
 * logic object. A checked or picked code goes through showClient, which enables Belép; belep sends
 * code and year to the logic, and handle turns the result into closing, a focus move or the
 * program's end. Two flags steer the form: m_ending switches off the code check while the user
 * leaves, and m_closable lets closeEvent accept a close. openForm is the way in, since it opens
 * the logic before showing the window.
 */
#include "clients/open/cegvalt.h"

#include "clients/clientpaths.h"
#include "clients/open/konvertlogic.h"
#include "clients/open/migration_hooks.h"
#include "clients/register/cegkarb.h"
#include "clients/register/checkedbox.h"
#include "clients/register/gyceg.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/zoom.h"
#include "shell/foprog.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using Result = clients::cegvaltLogic::Result;

namespace {

// The caption names what a press will do, so it is the reverse of the present state: on gives the
// text for switching off.
QString updateCaption(bool on)
{
    return on ? u"Frissítések keresésének kikapcsolása"_s
              : u"Frissítések keresésének bekapcsolása"_s;
}

} // namespace

// Members are initialised in the order the class declares them, so m_updateFrame must be declared
// before m_update, which takes it as its parent.
cegvalt::cegvalt(QWidget* parent)
    : kep1(runZoom(), parent), m_code(new clients::CheckedBox(this)), m_name(new QLineEdit(this)),
      m_hint(new QLabel(u"F1    -    Ügyfelek"_s, this)), m_year(new InputBox(this)),
      m_belep(new FocusButton(u"Belép"_s, this)),
      m_kilep(new FocusButton(u"Kilép a programból"_s, this)),
      m_repair(new FocusButton(u"Sérült állomány helyreállítása"_s, this)),
      m_updateFrame(new QFrame(this)),
      m_update(new FocusButton(updateCaption(false), m_updateFrame)),
      m_konvert(new FocusButton(u"Cég állomány konvertálása"_s, this))
{
    setObjectName(u"cegvalt"_s);
    setWindowTitle(u"Kiegészítő melléklet "_s);
    // With CustomizeWindowHint only the title bar is asked for, so the window gets no close button
    // of its own.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    // An accepted close destroys the form, so the pointer from openForm is good only until then.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout(this);
    auto* heading = new vorlib::slabel(u"Ügyfél és a beszámoló évének kiválasztása"_s, this);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    heading->setFont(big);
    grid->addWidget(heading, 0, 0, 1, 4, Qt::AlignHCenter);

    grid->addWidget(new vorlib::slabel(u"Ügyfél:"_s, this), 1, 0);
    m_code->setObjectName(u"vckod"_s);
    m_code->setMask(u"999"_s);
    m_code->installEventFilter(this);
    m_code->setCheck([this] { return validateCode(); });
    grid->addWidget(m_code, 1, 1);
    m_name->setObjectName(u"vcnev"_s);
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    grid->addWidget(m_name, 1, 2, 1, 2);
    m_hint->setObjectName(u"hint"_s);
    // The hint comes and goes with the code field's focus; its row stays, so the fields
    // under it never move under the mouse.
    QSizePolicy keepRow = m_hint->sizePolicy();
    keepRow.setRetainSizeWhenHidden(true);
    m_hint->setSizePolicy(keepRow);
    m_hint->hide();
    grid->addWidget(m_hint, 2, 1, 1, 2);

    grid->addWidget(new vorlib::slabel(u"Év:"_s, this), 3, 0);
    m_year->setObjectName(u"vev"_s);
    m_year->setMask(u"9999"_s);
    m_year->setText(QString::number(clients::cegvaltLogic::startYear()));
    m_year->installEventFilter(this);
    grid->addWidget(m_year, 3, 1);

    auto* buttons = new QHBoxLayout;
    m_belep->setObjectName(u"belep"_s);
    // Enabled by showClient alone. eventFilter also reads the disabled state as the sign that the
    // code has not been validated.
    m_belep->setEnabled(false);
    m_kilep->setObjectName(u"kilep"_s);
    // A press on "Kilép a programból" is no leaving of the code field.
    connect(m_kilep, &QPushButton::pressed, this, [this] { m_ending = true; });
    // Released elsewhere: no click, and the code field is checked again as usual.
    connect(m_kilep, &QPushButton::released, this, [this] {
        // A button emits released before clicked, so the reset waits one turn of the event loop.
        // By then a real click has gone through endApplication and set m_closable, and m_ending
        // stays on.
        QTimer::singleShot(0, this, [this] {
            if (!m_closable)
                m_ending = false;
        });
    });
    buttons->addWidget(m_belep);
    buttons->addWidget(m_kilep);
    grid->addLayout(buttons, 4, 0, 1, 4);

    m_konvert->setObjectName(u"konvert"_s);
    m_konvert->setFocusColour(std::nullopt);
    grid->addWidget(m_konvert, 5, 0, 1, 2);
    // The maintenance buttons are no tab stops.
    m_repair->setObjectName(u"helyreallit"_s);
    // A press also leaves the cursor where it was, so it does not count as leaving the code field.
    m_repair->setFocusPolicy(Qt::NoFocus);
    m_repair->setFocusColour(std::nullopt);
    grid->addWidget(m_repair, 5, 2, 1, 2);
    m_updateFrame->setObjectName(u"frissites"_s);
    m_updateFrame->setFrameShape(QFrame::Box);
    auto* frame = new QHBoxLayout(m_updateFrame);
    m_update->setObjectName(u"frissit"_s);
    m_update->setFocusPolicy(Qt::NoFocus);
    m_update->setFocusColour(std::nullopt);
    frame->addWidget(m_update);
    grid->addWidget(m_updateFrame, 6, 0, 1, 4);
    grid->addWidget(
        new vorlib::slabel(u"Ablakok méretének módosítása a Beállítás menüpont alatt."_s, this), 7,
        0, 1, 4);

    connect(m_belep, &QPushButton::clicked, this, &cegvalt::belep);
    connect(m_kilep, &QPushButton::clicked, this, &cegvalt::endApplication);
    connect(m_repair, &QPushButton::clicked, this, &cegvalt::repair);
    connect(m_update, &QPushButton::clicked, this, &cegvalt::switchUpdate);
    connect(m_konvert, &QPushButton::clicked, this, [this] { m_logic.upgradeRegister(); });
    m_code->setFocus();
}

cegvalt::~cegvalt() = default;

cegvalt* cegvalt::openForm(QWidget* parent)
{
    auto* form = new cegvalt(parent);
    switch (form->m_logic.open()) {
    case clients::cegvaltLogic::Start::NoSettings:
        // No client can be opened without the settings: nothing is left to do but end.
    case clients::cegvaltLogic::Start::NoRegister:
        // Both failures end alike: the form has not been shown by this function, so it is deleted
        // directly, and the caller gets nullptr.
        form->m_closable = true;
        delete form;
        endProgram();
        return nullptr;
    case clients::cegvaltLogic::Start::Ready:
        break;
    }
    // Opened again from the menu, it starts on the client that is open.
    if (const auto current = form->m_logic.startClient())
        form->showClient(current->code, current->name);
    // Asked only now, after the logic has been opened; until here the button carries the
    // constructor's caption for the switched-off state.
    form->m_updateFrame->setVisible(form->m_logic.updateSwitchShown());
    form->m_update->setText(updateCaption(form->m_logic.updateOn()));
    form->show();
    form->raise();
    form->activateWindow();
    form->m_code->setFocus();
    return form;
}

void cegvalt::init()
{
    centreOnScreen(this);
}

bool cegvalt::validateCode()
{
    // While the program is being ended a wrong code must not hold the user back: true is returned
    // without asking the logic, and Belép stays as it was.
    if (m_ending)
        return true;
    const auto v = m_logic.validate(m_code->displayText());
    if (!v.ok) {
        // A failed check also takes back the name and the permission left by an earlier client, so
        // Belép never stands enabled beside a code just refused.
        m_name->clear();
        m_belep->setEnabled(false);
        return false;
    }
    showClient(v.code, v.name);
    return true;
}

void cegvalt::pickClient()
{
    // Zeros are added on the left up to three characters, so a padCode result of "7" becomes "007"
    // and a longer one is left alone.
    const int answer =
        gyceg::run(clients::padCode(m_code->displayText()).rightJustified(3, u'0'), this);
    const auto chosen = m_logic.chosen(answer);
    // Leaving the list without a choice keeps the code, the name and Belép as they were.
    if (!chosen)
        return;
    showClient(chosen->code, chosen->name);
    // Belép is enabled by now, so the year field's focus event does not start a second validation.
    m_year->setFocus(Qt::OtherFocusReason);
}

void cegvalt::showClient(const QString& code, const QString& name)
{
    m_code->setText(code);
    m_name->setText(name);
    m_belep->setEnabled(true);
}

bool cegvalt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_code) {
        if (event->type() == QEvent::FocusIn)
            m_hint->show();
        else if (event->type() == QEvent::FocusOut)
            m_hint->hide();
    }
    // Catches focus that reaches the year while Belép is still disabled, whatever way it came.
    if (watched == m_year && event->type() == QEvent::FocusIn && !m_belep->isEnabled() &&
        !m_ending) {
        // The code has not been validated since it was typed.
        if (!validateCode()) {
            m_code->setFocus(Qt::OtherFocusReason);
            // The event is still let through, so the year field finishes its own focus handling
            // although the focus has been sent back.
            return false;
        }
    }
    if (event->type() == QEvent::KeyPress && (watched == m_code || watched == m_year)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // The key is consumed afterwards, because the form is already closing and nothing else
            // should act on it.
            endApplication();
            return true;
        }
        if (watched == m_code) {
            switch (key->key()) {
            case Qt::Key_F1:
                pickClient();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down: {
                // Like Tab and Shift+Tab: the code is validated before the focus moves.
                QKeyEvent tab(QEvent::KeyPress,
                              key->key() == Qt::Key_Down ? Qt::Key_Tab : Qt::Key_Backtab,
                              Qt::NoModifier);
                // The event comes back through this filter, where Tab matches no case and goes on
                // to the field. sendEvent returns only after delivery, so the event may live on
                // the stack.
                QCoreApplication::sendEvent(m_code, &tab);
                return true;
            }
            default:
                break;
            }
        }
    }
    return kep1::eventFilter(watched, event);
}

void cegvalt::keyPressEvent(QKeyEvent* event)
{
    // Esc ends the program only from the code and year fields.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key without calling kep1 stops it here; neither the base class nor a
        // parent window sees it.
        event->accept();
        return;
    }
    kep1::keyPressEvent(event);
}

void cegvalt::closeEvent(QCloseEvent* event)
{
    // Until the form's own code has set m_closable, a close from outside, such as Alt+F4, has no
    // effect.
    if (m_closable)
        kep1::closeEvent(event);
    else
        event->ignore();
}

void cegvalt::handle(Result r)
{
    switch (r) {
    case Result::Opened:
    case Result::CloseForm:
        closeForm();
        break;
    case Result::FocusCode:
        m_code->setFocus(Qt::OtherFocusReason);
        break;
    case Result::FocusYear:
        // What is typed next replaces the refused year.
        m_year->setFocus(Qt::OtherFocusReason);
        m_year->selectAll();
        break;
    case Result::EndProgram:
        endApplication();
        break;
    // Nothing moves: the form stays as it is for another try.
    case Result::Refused:
        break;
    }
}

void cegvalt::belep()
{
    // A disabled button sends no clicks; the test keeps the same rule for a call that comes
    // another way.
    if (!m_belep->isEnabled())
        return;
    // An empty or unreadable year becomes 0 in toInt and is passed on, so judging it is left to
    // the logic.
    handle(m_logic.belep(m_code->displayText(), m_year->displayText().trimmed().toInt()));
}

void cegvalt::repair()
{
    // Unlike belep, this does not ask for a validated code, and it passes the year as typed,
    // without trimming or conversion.
    handle(m_logic.repair(m_code->displayText(), m_year->displayText()));
}

void cegvalt::switchUpdate()
{
    // The logic returns the new state, so the caption follows what was really set.
    m_update->setText(updateCaption(m_logic.switchUpdate()));
}

void cegvalt::closeForm()
{
    // Both flags must be set before close(): without m_closable closeEvent would ignore it, and
    // without m_ending the code could be checked once more as the focus leaves.
    m_menuLock.release();
    m_closable = true;
    m_ending = true;
    close();
}

void cegvalt::endApplication()
{
    // Sets the same flags as closeForm, but does not release the menu lock, as the whole program
    // ends right after the window closes.
    m_ending = true;
    m_closable = true;
    close();
    endProgram();
}

void registerClientScreens()
{
    // The main window is looked up at each call and not at registration, so this may run before
    // that window exists.
    hooks().cegvalt = [] { cegvalt::openForm(state().foablak); };
    // The selection migrates data of other builds with the client database's migration.
    migrationHooks().konvert = [](const MigrationJob& job) {
        // openClientAssetTotals is passed as a function and not as a result, so the balance sheet
        // is read only if konvert calls for it.
        return konvert(job.container, job.cegall, openClientAssetTotals);
    };
    // The menu's "Ügyfél adatainak módosítása": the open client, from the menu.
    menu::registerScreen(u"cegkarb"_s, [] { cegkarb::run(false, false, state().foablak); });
}
