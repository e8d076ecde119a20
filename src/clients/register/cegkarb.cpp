/*
 * Builds the client data form widget by widget and moves values between its inputs and the logic
 * object, which holds the row and the choices. refresh() writes the logic's values into the inputs
 * and collect() reads them back; save(), takeOver() and compose() collect first, so that the logic
 * works on what is on the screen. The logic answers saving and take-over with a result and a focus
 * target, which focusOn() turns into a widget. Two flags steer the typing: m_closing lets the code
 * check pass while the form is being left, and m_passOver sends the way on from the codes straight
 * to the name.
 */
#include "clients/register/cegkarb.h"

#include "clients/register/checkedbox.h"
#include "clients/register/clientrow.h"
#include "clients/runregister.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/optiongroup.h"
#include "shell/menu.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using clients::cegkarbLogic;

namespace {

const QString kChooseAPoint = u"Válasszon a megadott pontok közül!"_s;

// Drops everything but digits, the separators of a mask and its unfilled blanks alike:
// "12345678-1-42" becomes "12345678142".
QString digitsOf(const QString& s)
{
    QString out;
    for (const QChar c : s)
        if (c.isDigit())
            out += c;
    return out;
}

} // namespace

// Qt's default tab order is the order of creation, so moving a block in here also moves its place
// in the way through the form.
cegkarb::cegkarb(tbl::WorkArea& ceg, bool ujv, bool kinnt, QWidget* parent)
    : kep1(runZoom(), parent), m_logic(std::make_unique<cegkarbLogic>(ceg, ujv, kinnt)),
      m_menuLock(std::make_unique<menu::MenuLock>())
{
    setObjectName(u"cegkarb"_s);
    setWindowTitle(u"Ügyfél adatainak karbantartása"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setClosingStoresEdits(false); // only "Mentés" stores; leaving drops what was typed

    auto* grid = new QGridLayout(this);
    // The current grid row. The last widget of a row carries the `line++`; without it the next
    // block would land in the same cells.
    int line = 0;
    const auto label = [&](const QString& text, int row, int col, int span = 1) {
        auto* l = new vorlib::slabel(text, this);
        grid->addWidget(l, row, col, 1, span);
        return l;
    };

    label(u"Ügyfél kódja:"_s, line, 0);
    m_vkod = new clients::CheckedBox(this);
    m_vkod->setObjectName(u"vkod"_s);
    m_vkod->setMask(u"999"_s);
    m_vkod->installEventFilter(this);
    m_vkod->setCheck([this] {
        // A form being left must not be held back by a half-typed code, and an existing client's
        // code is not open to typing at all.
        if (m_closing || !m_logic->ujv())
            return true;
        // acceptNewCode() judges the code in the row, so the typed text goes there first. Both
        // codes are then read back from the row, which is what counts from here on.
        m_logic->row.vkod = m_vkod->displayText().trimmed();
        if (!m_logic->acceptNewCode())
            return false;
        m_vkod->setText(m_logic->row.vkod);
        m_atkod->setText(m_logic->row.atkod);
        updateBookkeeping();
        return true;
    });
    grid->addWidget(m_vkod, line++, 1);

    label(u"Ügyfél kódja a könyvelő programban:"_s, line, 0);
    m_atkod = new InputBox(this);
    m_atkod->setObjectName(u"atkod"_s);
    m_atkod->setMask(u"999"_s);
    m_atkod->installEventFilter(this);
    connect(m_atkod, &InputBox::validated, this, [this] {
        // updateBookkeeping() asks the logic what to show, so the row gets the new value before
        // the call.
        m_logic->row.atkod = m_atkod->displayText().trimmed();
        updateBookkeeping();
    });
    grid->addWidget(m_atkod, line++, 1);

    // The bookkeeping's program kind, drive or path and take-over stand beside the codes and
    // keep their room while hidden: showing them moves no field under the typing.
    m_ktipGroup = new vorlib::radio(this);
    m_ktipGroup->setObjectName(u"ktipopt"_s);
    m_ktipGroup->setOptions(clients::programKindOptions());
    m_ktipBox = new DigitBox(this);
    m_ktipBox->setObjectName(u"ktip"_s);
    m_ktip = new AnswerPair(m_ktipGroup, m_ktipBox, this);
    connect(m_ktip, &AnswerPair::answered, this, [this](int kind) {
        m_logic->row.ktip = kind;
        boldChosen(m_ktipGroup);
        updateBookkeeping();
    });
    // The fixed rows 0 and 1 are those of the two codes; a row inserted above them would need
    // these numbers changed too.
    grid->addWidget(m_ktipBox, 0, 2, 2, 1, Qt::AlignVCenter);
    grid->addWidget(m_ktipGroup, 0, 3, 2, 3);

    // Drive and path share one grid row and the same first cells. That works because
    // updateBookkeeping() shows at most one of the two pairs, the drive for kind 1 and the path
    // for kind 2.
    m_meghLabel = label(u"A könyvelőprogram meghajtója:"_s, line, 0);
    m_megh = new InputBox(this);
    m_megh->setObjectName(u"megh"_s);
    m_megh->setMask(u"!:"_s);
    grid->addWidget(m_megh, line, 1);

    m_utvLabel = label(u"A könyvelőprogram útvonala:"_s, line, 0);
    m_utv = textInput(u"utv"_s, 30);
    connect(m_utv, &InputBox::validated, this,
            [this] { m_utv->setText(cegkarbLogic::withBackslash(m_utv->text())); });
    grid->addWidget(m_utv, line, 1, 1, 2);

    m_atvesz = new FocusButton(u"Cég adatainak átvétele a könyvelő programból"_s, this);
    m_atvesz->setObjectName(u"atvesz"_s);
    connect(m_atvesz, &QPushButton::clicked, this, &cegkarb::takeOver);
    grid->addWidget(m_atvesz, line++, 3, 1, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{m_ktipGroup, m_ktipBox, m_meghLabel, m_megh,
                                                      m_utvLabel, m_utv, m_atvesz}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    label(u"Ügyfélnév:"_s, line, 0);
    m_vnev = textInput(u"vnev"_s, 120);
    m_vnev->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    grid->addWidget(m_vnev, line++, 1, 1, 5);

    label(u"Cím:"_s, line, 0);
    m_irszam = textInput(u"irszam"_s, 4);
    m_irszam->setMask(u"9999"_s);
    grid->addWidget(m_irszam, line, 1);
    m_varos = textInput(u"varos"_s, 25);
    grid->addWidget(m_varos, line++, 2, 1, 3);

    label(u"Közterület neve:"_s, line, 0);
    m_kozter = textInput(u"kozter"_s, 50);
    grid->addWidget(m_kozter, line++, 1, 1, 5);
    label(u"Közterület jellege:"_s, line, 0);
    m_jelleg = textInput(u"jelleg"_s, 50);
    grid->addWidget(m_jelleg, line, 1, 1, 3);
    m_jellegHint = new QLabel(u"F1   -   Keresés"_s, this);
    m_jellegHint->setObjectName(u"jelleghint"_s);
    m_jellegHint->hide();
    grid->addWidget(m_jellegHint, line++, 4);

    // The five short inputs get a layout of their own across all six columns, so that their widths
    // do not follow the grid's columns.
    auto* parts = new QHBoxLayout;
    const auto part = [&](const QString& caption, const QString& name, int width) {
        parts->addWidget(new vorlib::slabel(caption, this));
        InputBox* box = textInput(name, width);
        parts->addWidget(box);
        return box;
    };
    m_hsz = part(u"házszám/helyr.szám:"_s, u"hsz"_s, 50);
    m_ep = part(u"épület:"_s, u"ep"_s, 15);
    m_lh = part(u"lépcsőház:"_s, u"lh"_s, 15);
    m_em = part(u"emelet:"_s, u"em"_s, 10);
    m_ajto = part(u"ajtó:"_s, u"ajto"_s, 10);
    grid->addLayout(parts, line++, 0, 1, 6);
    // Each of these parts goes through compose() when validated, which sets the joined address
    // anew. The postcode and the town are not among them.
    for (InputBox* box : {m_kozter, m_jelleg, m_hsz, m_ep, m_lh, m_em, m_ajto})
        connect(box, &InputBox::validated, this, &cegkarb::compose);

    label(u"Cím összefüggően:"_s, line, 0);
    m_cim = textInput(u"cim"_s, 100);
    // Tab passes over the joined address, since compose() fills it; a click still gets into it for
    // a correction by hand.
    m_cim->setFocusPolicy(Qt::ClickFocus);
    grid->addWidget(m_cim, line++, 1, 1, 5);

    label(u"Telefon:"_s, line, 0);
    m_telefon = textInput(u"telefon"_s, 12);
    grid->addWidget(m_telefon, line, 1);
    label(u"Alakulás dátuma:"_s, line, 2);
    m_alakdat = new DateBox(this);
    m_alakdat->setObjectName(u"alakdat"_s);
    m_alakdat->installEventFilter(this);
    grid->addWidget(m_alakdat, line++, 3);

    label(u"Adószám:"_s, line, 0);
    m_adoszam = textInput(u"adoszam"_s, 13);
    m_adoszam->setMask(u"99999999-9-99"_s);
    grid->addWidget(m_adoszam, line, 1);
    label(u"KSH-szám:"_s, line, 2);
    m_ksh = textInput(u"ksh"_s, 20);
    m_ksh->setMask(u"99999999-9999-999-99"_s);
    grid->addWidget(m_ksh, line++, 3);
    label(u"Cégjegyzékszám:"_s, line, 0);
    m_cegjegy = textInput(u"cegjegy"_s, 12);
    m_cegjegy->setMask(QString::fromUtf16(clients::kCompanyNumberMask));
    grid->addWidget(m_cegjegy, line++, 1);

    label(u"Az ügyfélnél van:"_s, line, 0);
    m_mgmtGroup = new vorlib::radio(this);
    m_mgmtGroup->setObjectName(u"mgmtopt"_s);
    m_mgmtGroup->setOptions(clients::managementOptions());
    m_mgmtBox = new DigitBox(this);
    m_mgmtBox->setObjectName(u"mgmt"_s);
    m_mgmt = new AnswerPair(m_mgmtGroup, m_mgmtBox, this);
    m_mgmtBox->setRefusalMessage(kChooseAPoint);
    connect(m_mgmt, &AnswerPair::answered, this, [this](int n) {
        m_logic->management = n;
        boldChosen(m_mgmtGroup);
    });
    grid->addWidget(m_mgmtBox, line, 1);
    grid->addWidget(m_mgmtGroup, line++, 2, 1, 3);

    label(u"Beszámolás módja:"_s, line, 0);
    m_kindGroup = new vorlib::radio(this);
    m_kindGroup->setObjectName(u"kindopt"_s);
    m_kindGroup->setOptions(clients::reportKindOptions());
    m_kindBox = new DigitBox(this);
    m_kindBox->setObjectName(u"beszmod"_s);
    m_kind = new AnswerPair(m_kindGroup, m_kindBox, this);
    m_kindBox->setRefusalMessage(kChooseAPoint);
    connect(m_kind, &AnswerPair::answered, this, [this](int n) {
        m_logic->reportKind = n;
        boldChosen(m_kindGroup);
    });
    grid->addWidget(m_kindBox, line, 1);
    grid->addWidget(m_kindGroup, line++, 2, 1, 3);

    // Puts the caption into column `col` and the list beside it, hence the columns 0 and 2 for two
    // lists in a row. The box knows the captions only: its value is used as the 1-based position
    // in the same CodeList, so captions and codes have to keep the same order.
    const auto list = [&](const QString& caption, const QString& name,
                          const clients::CodeList& codes, int row, int col) {
        label(caption, row, col);
        auto* c = new vorlib::ocombo(this);
        c->setObjectName(name);
        c->setEntries(codes.captions);
        grid->addWidget(c, row, col + 1);
        return c;
    };
    m_emod = list(u"Eredménykimutatás 2015-ig:"_s, u"emod"_s, clients::emodList(), line, 0);
    m_mmod = list(u"Mérleg 2015-ig:"_s, u"mmod"_s, clients::mmodList(), line++, 2);
    m_emod16 = list(u"Eredménykimutatás 2016-tól:"_s, u"emod16"_s, clients::emod16List(), line, 0);
    m_mmod16 = list(u"Mérleg 2016-tól:"_s, u"mmod16"_s, clients::mmod16List(), line++, 2);

    auto* mentes = new vorlib::mentes(this);
    m_ment = mentes->button();
    connect(m_ment, &QPushButton::clicked, this, &cegkarb::save);
    auto* kilep = new vorlib::kilep(this);
    m_ki = kilep->button();
    // A press on "Kilépés" is no leaving of the input that had the focus.
    connect(m_ki, &QPushButton::pressed, this, [this] { m_closing = true; });
    // A button sends `released` before `clicked`, so the flag cannot be cleared at once: the
    // click's reject() still needs it. The zero timer runs after the click is handled. If the form
    // is still visible by then, for example because the mouse was let go beside the button, the
    // checks apply again.
    connect(m_ki, &QPushButton::released, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                m_closing = false;
        });
    });
    connect(m_ki, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mentes);
    buttons->addWidget(kilep);
    grid->addLayout(buttons, line++, 0, 1, 6);

    // Once the focus is elsewhere than in the codes, the fields shown beside them are in the
    // way on as any other.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // `now` is null when the focus leaves the application. Neither that nor a focus in another
        // window ends the pass through the codes.
        if (now && now != m_vkod && now != m_atkod && now->window() == this)
            m_passOver = false;
    });

    // The order counts: updateBookkeeping() reads the program kind that refresh() has set. It also
    // runs before any input gets the focus, so fields shown at opening are not taken for fields
    // shown by typing, and m_passOver stays false.
    refresh();
    m_vkod->setEnabled(m_logic->ujv());
    updateBookkeeping();
    // The code of an existing client is disabled, so the typing starts at the name.
    if (!m_logic->ujv())
        m_vnev->setFocus();
    else
        m_vkod->setFocus();
}

// Defined here because the header only declares menu::MenuLock, and the unique_ptr needs the whole
// type to delete it.
cegkarb::~cegkarb() = default;

// exec() waits in its own event loop. m_saved is set in save() alone, so leaving by Esc or
// "Kilépés" gives false.
bool cegkarb::run(bool ujv, bool kinnt, QWidget* parent)
{
    cegkarb form(clients::runRegister(), ujv, kinnt, parent);
    form.exec();
    return form.saved();
}

// QDialog leads both accept() and reject() through done(), so the lock is released whether the
// form was saved or dropped.
void cegkarb::done(int result)
{
    // The menu is back as it was before the form opened, whoever opened it.
    m_menuLock->release();
    kep1::done(result);
}

// With `escCloses` the input's events pass through eventFilter(), which the F1 of the street type
// and the Down key of the path need as well as Esc.
InputBox* cegkarb::textInput(const QString& name, int maxLength, bool escCloses)
{
    auto* box = new InputBox(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    if (escCloses)
        box->installEventFilter(this);
    return box;
}

// Sees the keys before the input does; returning true keeps a key from the input, and whatever is
// not handled goes on to the base form.
bool cegkarb::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Set before reject(), so that the code check passes if closing takes the focus from
            // the code.
            m_closing = true;
            reject();
            return true;
        }
        if (watched == m_jelleg && key->key() == Qt::Key_F1) {
            pickStreetType();
            return true;
        }
        // Only keys without a modifier lead onward; going back with Shift+Tab keeps its usual way.
        const bool onward = key->modifiers() == Qt::NoModifier &&
                            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return ||
                             key->key() == Qt::Key_Enter);
        if (watched == m_atkod && onward && m_passOver && m_atkod->hasFocus()) {
            // The edit is committed first, because that may refuse the value or move the focus
            // itself. The name gets the focus only when neither happened, and the key is used up
            // in both cases.
            if (m_atkod->commitEdit() && m_atkod->hasFocus())
                m_vnev->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Down leads from the path straight to the take-over button while that is shown. The path
        // is completed here in the same way as when the input is validated.
        if (watched == m_utv && key->key() == Qt::Key_Down && m_atvesz->isVisible()) {
            m_utv->setText(cegkarbLogic::withBackslash(m_utv->text()));
            m_atvesz->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (watched == m_jelleg && event->type() == QEvent::FocusIn) {
        m_jellegHint->show();
    } else if (watched == m_jelleg && event->type() == QEvent::FocusOut) {
        m_jellegHint->hide();
    }
    return kep1::eventFilter(watched, event);
}

// Copies the whole screen into the row and the choices. It checks nothing; that is left to the
// logic.
void cegkarb::collect()
{
    clients::ClientRow& r = m_logic->row;
    // For an existing client the row keeps its stored code, whatever the disabled input shows.
    if (m_logic->ujv())
        r.vkod = m_vkod->displayText().trimmed();
    r.atkod = m_atkod->displayText().trimmed();
    r.ktip = m_ktip->value();
    const QString drive = m_megh->displayText();
    // The mask's colon is there even when no letter is typed: "C:" gives "C:", while " :" has a
    // blank in front and gives an empty drive. The size test comes first, so at(0) is not reached
    // with an empty text.
    r.megh = drive.trimmed().size() >= 1 && drive.at(0) != u' ' ? drive.left(1) + u':' : QString();
    r.utv = m_utv->text();
    r.vnev = m_vnev->text().trimmed();
    r.irszam = m_irszam->displayText().trimmed();
    r.varos = m_varos->text().trimmed();
    r.kozter = m_kozter->text().trimmed();
    r.jelleg = m_jelleg->text().trimmed();
    r.hsz = m_hsz->text().trimmed();
    r.ep = m_ep->text().trimmed();
    r.lh = m_lh->text().trimmed();
    r.em = m_em->text().trimmed();
    r.ajto = m_ajto->text().trimmed();
    r.cim = m_cim->text().trimmed();
    r.telefon = m_telefon->text().trimmed();
    r.alakdat = m_alakdat->date();
    // The three numbers are kept as bare digits, without the hyphens of their masks, and refresh()
    // puts them back in that form.
    r.adoszam = digitsOf(m_adoszam->displayText());
    r.ksh = digitsOf(m_ksh->displayText());
    r.cegjegy = digitsOf(m_cegjegy->displayText());
    m_logic->management = m_mgmt->value();
    m_logic->reportKind = m_kind->value();
    m_logic->emodPos = m_emod->value();
    m_logic->mmodPos = m_mmod->value();
    m_logic->emod16Pos = m_emod16->value();
    m_logic->mmod16Pos = m_mmod16->value();
}

// The reverse of collect(). It overwrites every input, so typed text that was not collected before
// is lost.
void cegkarb::refresh()
{
    const clients::ClientRow& r = m_logic->row;
    m_vkod->setText(r.vkod);
    m_atkod->setText(r.atkod);
    m_ktip->setValue(r.ktip);
    m_megh->setText(r.megh);
    m_utv->setText(r.utv);
    m_vnev->setText(r.vnev);
    m_irszam->setText(r.irszam);
    m_varos->setText(r.varos);
    m_kozter->setText(r.kozter);
    m_jelleg->setText(r.jelleg);
    m_hsz->setText(r.hsz);
    m_ep->setText(r.ep);
    m_lh->setText(r.lh);
    m_em->setText(r.em);
    m_ajto->setText(r.ajto);
    m_cim->setText(r.cim);
    // A long address would otherwise show its end; with the cursor in front, its beginning is
    // seen.
    m_cim->setCursorPosition(0);
    m_telefon->setText(r.telefon);
    m_alakdat->setDate(r.alakdat);
    m_adoszam->setText(r.adoszam);
    m_ksh->setText(r.ksh);
    m_cegjegy->setText(r.cegjegy);
    m_mgmt->setValue(m_logic->management);
    m_kind->setValue(m_logic->reportKind);
    m_emod->setValue(m_logic->emodPos);
    m_mmod->setValue(m_logic->mmodPos);
    m_emod16->setValue(m_logic->emod16Pos);
    m_mmod16->setValue(m_logic->mmod16Pos);
    // The bold option is set here as well, without relying on the `answered` signal for values set
    // by code.
    boldChosen(m_ktipGroup);
    boldChosen(m_mgmtGroup);
    boldChosen(m_kindGroup);
}

// Goes through all options, numbered from 1, so that the one chosen before loses its bold. A value
// outside the group leaves none bold.
void cegkarb::boldChosen(vorlib::radio* group)
{
    for (int i = 1; i <= group->count(); ++i) {
        QFont f = group->option(i)->font();
        f.setBold(i == group->value());
        group->option(i)->setFont(f);
    }
}

void cegkarb::updateBookkeeping()
{
    const bool shown = m_logic->bookkeepingShown();
    const int kind = m_ktip->value();
    // Shown by the codes being typed: the pass through the codes goes on to the name.
    const QWidget* focus = focusWidget();
    // Has to stand before the setVisible() calls, after which the group no longer counts as
    // hidden. isHidden() asks for the group's own state; isVisible() would also be false while the
    // form itself is not up yet.
    if (shown && m_ktipGroup->isHidden() && (focus == m_vkod || focus == m_atkod))
        m_passOver = true;
    m_ktipGroup->setVisible(shown);
    m_ktipBox->setVisible(shown);
    m_atvesz->setVisible(shown);
    // A kind other than 1 or 2 shows neither the drive nor the path.
    m_meghLabel->setVisible(shown && kind == 1);
    m_megh->setVisible(shown && kind == 1);
    m_utvLabel->setVisible(shown && kind == 2);
    m_utv->setVisible(shown && kind == 2);
}

// Collects first so that the logic joins the parts as they stand on the screen. Only the joined
// address is written back, which leaves the input being typed in alone.
void cegkarb::compose()
{
    collect();
    m_logic->composeAddress();
    m_cim->setText(m_logic->row.cim);
    m_cim->setCursorPosition(0);
}

// Moves to the input the logic names; None leaves the focus where it is. The code is also
// selected, so that the next key replaces it.
void cegkarb::focusOn(cegkarbLogic::Focus focus)
{
    switch (focus) {
    case cegkarbLogic::Focus::Code:
        m_vkod->setFocus();
        m_vkod->selectAll();
        break;
    case cegkarbLogic::Focus::Atkod:
        m_atkod->setFocus();
        break;
    case cegkarbLogic::Focus::Emod16:
        m_emod16->setFocus();
        break;
    case cegkarbLogic::Focus::Mmod16:
        m_mmod16->setFocus();
        break;
    case cegkarbLogic::Focus::ReportKind:
        m_kindBox->setFocus();
        break;
    case cegkarbLogic::Focus::None:
        break;
    }
}

void cegkarb::save()
{
    collect();
    const auto out = m_logic->save();
    if (out.done) {
        // Both flags are set before accept(): run() reads the first after closing, and the second
        // lets the code check pass while the form goes away. When saving fails, the form stays
        // open with its inputs as typed.
        m_saved = true;
        m_closing = true;
        accept();
        return;
    }
    focusOn(out.focus);
}

void cegkarb::takeOver()
{
    // The logic gets the current codes, drive and path this way, and typed values that the
    // take-over does not change survive the refresh() below.
    collect();
    const auto out = m_logic->takeOver();
    // A take-over that did not succeed leaves the inputs untouched; the focus is placed in either
    // case.
    if (out.done)
        refresh();
    focusOn(out.focus);
}

// Without a choice nothing changes. After one the address is composed by a direct call, not left
// to the input's `validated` signal, and the typing goes on at the house number.
void cegkarb::pickStreetType()
{
    const std::optional<QString> name = cegkarbLogic::pickStreetType(this);
    if (!name)
        return;
    m_jelleg->setText(name->trimmed());
    compose();
    m_jellegHint->hide();
    m_hsz->setFocus();
}
