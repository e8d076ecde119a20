/*
 * Builds a page of questions over one record and writes each answer back as soon as it is given.
 * Yes/no pairs work in a loop: a click stores the flag, then the matching allit method reads the
 * record again and sets both boxes and the visibility of the dependent fields. The three
 * paragraphs at the end may stay unanswered, so they keep two flags each and bypass that loop. The
 * report period is not stored here but passed on by signal. After the record changes from outside,
 * reload brings the widgets back in line with it.
 */
#include "statements/mikrolap.h"

#include "clients/register/checkedbox.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"
#include "shell/routines.h"
#include "shell/uzen.h"
#include "statements/mikrocore.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

// Widgets take their values from the record before their signals are connected, so filling the
// page does not store anything back. The area is kept by reference and must outlive the page.
mikrolap::mikrolap(tbl::WorkArea& obradat, int pev, QDate kdat, QDate vdat, QWidget* parent)
    : QWidget(parent), m_obradat(obradat), m_pev(pev)
{
    setObjectName(u"kerdesek"_s);
    auto* grid = new QGridLayout(this);
    int line = 0;
    // Puts the text in column 0 of the current grid row without moving on; the last widget added
    // to a row advances `line`.
    const auto question = [&](const QString& text) {
        auto* l = new vorlib::slabel(text, this);
        l->setWordWrap(true);
        grid->addWidget(l, line, 0);
    };

    question(u"Beszámolási időszak:"_s);
    m_kdat = new DateBox(this);
    m_kdat->setObjectName(u"kdat"_s);
    m_kdat->setDate(kdat);
    m_vdat = new DateBox(this);
    m_vdat->setObjectName(u"vdat"_s);
    m_vdat->setDate(vdat);
    // Validating either date reports both, so the receiver gets the whole pair each time.
    for (DateBox* d : {m_kdat, m_vdat})
        connect(d, &InputBox::validated, this,
                [this] { emit periodChanged(m_kdat->date(), m_vdat->date()); });
    grid->addWidget(m_kdat, line, 1);
    grid->addWidget(m_vdat, line++, 2);

    question(u"Mérlegkészítés időpontja:"_s);
    m_mikromdat = new DateBox(this);
    m_mikromdat->setObjectName(u"mikromdat"_s);
    m_mikromdat->setDate(m_obradat.date(u"mikromdat"_s));
    connect(m_mikromdat, &InputBox::validated, this,
            [this] { store(u"mikromdat"_s, tbl::Value(m_mikromdat->date())); });
    grid->addWidget(m_mikromdat, line++, 1);

    question(u"A beszámolót az Szt. 151. § (3) bekezdése szerinti nyilvántartásban szereplő "
             u"könyvviteli szolgáltatást nyújtó személy készítette"_s);
    m_szemi = box(u"szemi"_s, u"igen"_s);
    m_szemn = box(u"szemn"_s, u"nem"_s);
    // Both boxes write the same flag, the second one inverted. Clicking an already ticked "igen"
    // arrives with false, stores false and so ticks "nem"; the pair can't end up with both or
    // neither ticked. The limit, stock and related-party pairs below work the same way.
    connect(m_szemi, &QCheckBox::clicked, this, [this](bool on) {
        store(u"szemely"_s, tbl::Value(on));
        allitszemely();
    });
    connect(m_szemn, &QCheckBox::clicked, this, [this](bool on) {
        store(u"szemely"_s, tbl::Value(!on));
        allitszemely();
    });
    grid->addWidget(m_szemi, line, 1);
    grid->addWidget(m_szemn, line++, 2);
    m_szemsz1 = new vorlib::slabel(u"A beszámolót készítő személy neve:"_s, this);
    m_szemnev = new InputBox(this);
    m_szemnev->setObjectName(u"szemnev"_s);
    m_szemnev->setMaxLength(100);
    m_szemnev->setText(m_obradat.text(u"sznev"_s));
    connect(m_szemnev, &InputBox::validated, this,
            [this] { store(u"sznev"_s, m_szemnev->text()); });
    grid->addWidget(m_szemsz1, line, 0);
    grid->addWidget(m_szemnev, line++, 1, 1, 2);
    m_szemsz2 = new vorlib::slabel(u"Regisztrációs száma:"_s, this);
    m_szemreg = new InputBox(this);
    m_szemreg->setObjectName(u"szemreg"_s);
    m_szemreg->setMaxLength(30);
    m_szemreg->setText(m_obradat.text(u"szreg"_s));
    connect(m_szemreg, &InputBox::validated, this,
            [this] { store(u"szreg"_s, m_szemreg->text()); });
    grid->addWidget(m_szemsz2, line, 0);
    grid->addWidget(m_szemreg, line++, 1, 1, 2);

    question(statements::limitQuestion(pev));
    m_hatari = box(u"hatari"_s, u"igen"_s);
    m_hatarn = box(u"hatarn"_s, u"nem"_s);
    connect(m_hatari, &QCheckBox::clicked, this, [this](bool on) {
        store(u"hatar"_s, tbl::Value(on));
        allithatar();
    });
    connect(m_hatarn, &QCheckBox::clicked, this, [this](bool on) {
        store(u"hatar"_s, tbl::Value(!on));
        allithatar();
    });
    grid->addWidget(m_hatari, line, 1);
    grid->addWidget(m_hatarn, line++, 2);
    m_hatarszov = new vorlib::slabel(u"Értékhatár (ezer Ft) :"_s, this);
    m_hatarszam = new clients::CheckedBox(this);
    m_hatarszam->setObjectName(u"hatarszam"_s);
    m_hatarszam->setMask(u"999999999"_s);
    m_hatarszam->setText(m_obradat.number(u"mashat"_s).toString(0));
    // The check also does the storing, so a refused limit never reaches the record. For 2020, 200
    // brings the message and returns false, while 150 is stored. Text that does not parse counts
    // as 0.
    m_hatarszam->setCheck([this] {
        const tbl::Decimal limit = text::parseAmount(m_hatarszam->text()).value_or(0);
        if (statements::limitRefused(limit, m_pev)) {
            uzen1(statements::limitRefusal(m_pev));
            return false;
        }
        store(u"mashat"_s, tbl::Value(limit));
        return true;
    });
    grid->addWidget(m_hatarszov, line, 0);
    grid->addWidget(m_hatarszam, line++, 1);

    question(u"A készletekről év közben folyamatos értékbeni nyilvántartást"_s);
    m_keszleti = box(u"keszleti"_s, u"vezet"_s);
    m_keszletn = box(u"keszletn"_s, u"nem vezet"_s);
    connect(m_keszleti, &QCheckBox::clicked, this, [this](bool on) {
        store(u"keszlet"_s, tbl::Value(on));
        allitkeszlet();
    });
    connect(m_keszletn, &QCheckBox::clicked, this, [this](bool on) {
        store(u"keszlet"_s, tbl::Value(!on));
        allitkeszlet();
    });
    grid->addWidget(m_keszleti, line, 1);
    grid->addWidget(m_keszletn, line++, 2);

    question(u"Kapcsolt felekkel folytatott, az Szt. 89. § (6) bekezdése szerinti ügyletek a "
             u"tárgyévben"_s);
    m_kapcsolti = box(u"kapcsolti"_s, u"voltak"_s);
    m_kapcsoltn = box(u"kapcsoltn"_s, u"nem voltak"_s);
    connect(m_kapcsolti, &QCheckBox::clicked, this, [this](bool on) {
        store(u"kapcsolt"_s, tbl::Value(on));
        allitkapcs();
    });
    connect(m_kapcsoltn, &QCheckBox::clicked, this, [this](bool on) {
        store(u"kapcsolt"_s, tbl::Value(!on));
        allitkapcs();
    });
    grid->addWidget(m_kapcsolti, line, 1);
    grid->addWidget(m_kapcsoltn, line++, 2);
    m_kapcssz = new vorlib::slabel(u"Ügylet bemutatása:"_s, this);
    m_kapcsedit = new QPlainTextEdit(this);
    m_kapcsedit->setObjectName(u"kapcsedit"_s);
    m_kapcsedit->setPlainText(m_obradat.text(u"a9904"_s));
    connect(m_kapcsedit, &QPlainTextEdit::textChanged, this, [this] {
        QString text = m_kapcsedit->toPlainText();
        // Setting the shortened text fires textChanged again, and that nested call does the
        // storing; hence the return. A text of 205 characters is cut to 200, which then passes
        // this test and is stored once.
        if (text.size() > 200) {
            text.truncate(200);
            m_kapcsedit->setPlainText(text);
            return;
        }
        store(u"a9904"_s, text);
    });
    grid->addWidget(m_kapcssz, line, 0);
    grid->addWidget(m_kapcsedit, line++, 1, 1, 2);

    // The yes box is named after its field plus "i" and the no box exactly after its field, as
    // "ecsi" and "ecsn" for the first paragraph. reload finds the boxes by these names, so the two
    // places must change together.
    const auto paragraph = [&](const QString& text, const QString& yes, const QString& no) {
        question(text);
        QCheckBox* y = box(yes + u'i', u"igen"_s);
        QCheckBox* n = box(no, u"nem"_s);
        threeWay(yes, no, y, n);
        grid->addWidget(y, line, 1);
        grid->addWidget(n, line, 2);
        grid->addWidget(new vorlib::slabel(u"Maradhat üresen mindkettő"_s, this), line++, 3);
    };
    paragraph(u"A 13. § szerinti mikrogazdálkodó a terven felüli értékcsökkenési szabályokat "
              u"alkalmazza"_s,
              u"ecs"_s, u"ecsn"_s);
    paragraph(u"A 13. § szerinti mikrogazdálkodó az értékvesztési szabályokat alkalmazza"_s,
              u"ertveszt"_s, u"ertvesztn"_s);
    paragraph(u"A 13. § szerinti mikrogazdálkodó a céltartalékképzési szabályokat alkalmazza"_s,
              u"celtart"_s, u"celtartn"_s);
    // `line` is now one past the last used row; this empty row takes the spare height and keeps
    // the questions together at the top.
    grid->setRowStretch(line, 1);

    // The yes/no pairs were created unticked; these calls give them their first state and hide the
    // fields that don't apply.
    allitszemely();
    allithatar();
    allitkeszlet();
    allitkapcs();
}

QCheckBox* mikrolap::box(const QString& name, const QString& caption)
{
    auto* b = new QCheckBox(caption, this);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::ClickFocus); // out of the tab order
    // As wide as its caption: a click beside the caption of a stretched box would miss it.
    b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return b;
}

// Writes one field of the first row, moving the area there first. The rest of the page reads the
// current row, so the area is expected to stand on that same row.
void mikrolap::store(const QString& field, const tbl::Value& value)
{
    nyithiba([&] {
        m_obradat.goTop();
        m_obradat.replace(field, value);
    });
}

// Each box has its own flag, so unticking one leaves both false, which is the unanswered state.
// Ticking one clears the other box and its flag, so a click never leaves both set.
void mikrolap::threeWay(const QString& yes, const QString& no, QCheckBox* yesBox, QCheckBox* noBox)
{
    yesBox->setChecked(m_obradat.logical(yes));
    noBox->setChecked(m_obradat.logical(no));
    // The lambda outlives this call, so the field names are captured by copy. The clicked signal
    // comes only from the user, not from setChecked, so clearing the other box below does not run
    // its handler; its flag has to be stored explicitly.
    connect(yesBox, &QCheckBox::clicked, this, [=, this](bool on) {
        store(yes, tbl::Value(on));
        if (on) {
            noBox->setChecked(false);
            store(no, tbl::Value(false));
        }
    });
    connect(noBox, &QCheckBox::clicked, this, [=, this](bool on) {
        store(no, tbl::Value(on));
        if (on) {
            yesBox->setChecked(false);
            store(yes, tbl::Value(false));
        }
    });
}

// Sets the boxes from the stored flag rather than from the click. setChecked does not emit
// clicked, so this can run from the click handlers without storing again.
void mikrolap::allitszemely()
{
    const bool on = m_obradat.logical(u"szemely"_s);
    m_szemi->setChecked(on);
    m_szemn->setChecked(!on);
    // Hiding leaves the name and registration number in the record, so they are back when the
    // answer returns to yes.
    for (QWidget* w : std::initializer_list<QWidget*>{m_szemsz1, m_szemnev, m_szemsz2, m_szemreg})
        w->setVisible(on);
}

// The typed limit stays in `mashat` while hidden; storeAnswerTexts leaves it out of the answer
// text when `hatar` is false.
void mikrolap::allithatar()
{
    const bool on = m_obradat.logical(u"hatar"_s);
    m_hatari->setChecked(on);
    m_hatarn->setChecked(!on);
    m_hatarszov->setVisible(on);
    m_hatarszam->setVisible(on);
}

// No field depends on this answer, so only the pair is set.
void mikrolap::allitkeszlet()
{
    const bool on = m_obradat.logical(u"keszlet"_s);
    m_keszleti->setChecked(on);
    m_keszletn->setChecked(!on);
}

// Answering no only hides the description; `a9904` itself is emptied later by storeAnswerTexts.
void mikrolap::allitkapcs()
{
    const bool on = m_obradat.logical(u"kapcsolt"_s);
    m_kapcsolti->setChecked(on);
    m_kapcsoltn->setChecked(!on);
    m_kapcssz->setVisible(on);
    m_kapcsedit->setVisible(on);
}

// The period comes from the caller because the page does not keep it in the record; everything
// else is read from the current row.
void mikrolap::reload(QDate kdat, QDate vdat)
{
    m_kdat->setDate(kdat);
    m_vdat->setDate(vdat);
    m_mikromdat->setDate(m_obradat.date(u"mikromdat"_s));
    m_szemnev->setText(m_obradat.text(u"sznev"_s));
    m_szemreg->setText(m_obradat.text(u"szreg"_s));
    m_hatarszam->setText(m_obradat.number(u"mashat"_s).toString(0));
    {
        const QSignalBlocker quiet(m_kapcsedit); // the text is the record's already
        m_kapcsedit->setPlainText(m_obradat.text(u"a9904"_s));
    }
    // The paragraph boxes have no members, so they are looked up by object name: "ecs" gives
    // "ecsi" and "ecsn". The no field's name is also the yes field's plus "n".
    for (const QString& yes : {u"ecs"_s, u"ertveszt"_s, u"celtart"_s}) {
        if (auto* b = findChild<QCheckBox*>(yes + u'i'))
            b->setChecked(m_obradat.logical(yes));
        if (auto* b = findChild<QCheckBox*>(yes + u'n'))
            b->setChecked(m_obradat.logical(yes + u'n'));
    }
    // Last come the yes/no pairs, which also show or hide the fields filled above.
    allitszemely();
    allithatar();
    allitkeszlet();
    allitkapcs();
}
