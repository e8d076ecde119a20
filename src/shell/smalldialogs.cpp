#include "shell/smalldialogs.h"

#include "platform/forms/baseform.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/messagebox.h"
#include "platform/http/desktop.h"
#include "platform/table/workarea.h"
#include "shell/foprog.h"
#include "shell/hooks.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/update.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

/// A modeless small dialog is opened once: choosing it again brings the open one forward.
template <class Form> kep1* openOnce(const QString& name)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->objectName() == name && w->isVisible()) {
            if (auto* form = qobject_cast<Form*>(w)) {
                form->raise();
                form->activateWindow();
                return form;
            }
        }
    }
    auto* form = new Form(state().foablak.data());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return form;
}

QLabel* label(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* l = new vorlib::slabel(text, parent);
    l->setGeometry(geometry);
    return l;
}

QLineEdit* readOnlyBox(const QString& name, const QString& value, const QRect& geometry,
                       QWidget* parent)
{
    auto* box = new QLineEdit(value, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(geometry);
    box->setCursorPosition(0);
    return box;
}

FocusButton* button(const QString& name, const QString& caption, const QRect& geometry,
                    QWidget* parent)
{
    auto* b = new FocusButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

const QString foglalt = u"Az állomány foglalt!"_s;

// ---------------------------------------------------------------- print date

/// The print date must be a real date: a blank box would leave the printouts undated.
class PrintDateBox : public DateBox
{
public:
    using DateBox::DateBox;

protected:
    bool acceptLeave() override
    {
        if (isBlank()) {
            badDataBox(this, u"Érvénytelen dátum!"_s);
            return false;
        }
        return DateBox::acceptLeave();
    }
};

class nydatumForm : public kep1
{
    Q_OBJECT

public:
    explicit nydatumForm(QWidget* parent) : kep1(runZoom(), parent)
    {
        setObjectName(u"nydatum"_s);
        setWindowTitle(u"Nyomtatási dátum beállítása"_s);
        resize(340, 130);
        label(u"Listák nyomtatási dátuma:"_s, QRect(20, 26, 180, 22), this);
        auto* box = new PrintDateBox(this);
        box->setObjectName(u"nydat"_s);
        box->setGeometry(205, 24, 110, 24);
        box->setDate(state().nydat);
        // Bound to the run's print date: every complete date typed takes effect at once
        // (a half-typed one such as "2024.02.3" is not a date yet).
        connect(box, &QLineEdit::textChanged, this, [box] {
            if (box->displayText().contains(u' '))
                return;
            if (const QDate d = box->date(); d.isValid())
                state().nydat = d;
        });
        auto* ok = button(u"ok"_s, u"OK"_s, QRect(120, 76, 100, 32), this);
        connect(ok, &QPushButton::clicked, this, [this, box] {
            // A wrong date is reported by the box itself, which keeps the focus.
            if (!box->displayText().contains(u' ') && box->date().isValid())
                close();
        });
        box->setFocus();
    }
};

// ---------------------------------------------------------------- window size

/// The factor box: two decimals with a point, arrows from 0.80 to 2.00 by 0.10; a typed
/// value outside them is refused when the box is left.
class FactorBox : public QDoubleSpinBox
{
public:
    explicit FactorBox(QWidget* parent) : QDoubleSpinBox(parent)
    {
        setLocale(QLocale::c());
        setDecimals(2);
        setRange(0.0, 99.99); // typing may go beyond the arrows' limits, to be refused
        setSingleStep(0.1);
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    }

    /// The factor in hundredths (exact: 1.50 is 150).
    int cents() const { return qRound(value() * 100); }
    void setCents(int c) { setValue(c / 100.0); }
    bool inRange() const { return cents() >= 80 && cents() <= 200; }

    bool checkLeave()
    {
        interpretText();
        if (inRange())
            return true;
        badDataBox(this, zoomRangeMessage());
        selectAll();
        return false;
    }

    void stepBy(int steps) override
    {
        setCents(std::clamp(cents() + steps * 10, 80, 200));
        selectAll();
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled e = StepNone;
        if (cents() < 200)
            e |= StepUpEnabled;
        if (cents() > 80)
            e |= StepDownEnabled;
        return e;
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !checkLeave()) {
                event->accept();
                return true;
            }
        }
        return QDoubleSpinBox::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (checkLeave())
                focusNextChild();
            event->accept();
            return;
        }
        QDoubleSpinBox::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QDoubleSpinBox::focusOutEvent(event);
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ShortcutFocusReason)
            return;
        // Left with the mouse: check once the focus has moved, and come back when refused.
        QPointer<FactorBox> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->isVisible() && self->isEnabled() && !self->checkLeave())
                self->setFocus(Qt::OtherFocusReason);
        });
    }
};

class meretForm : public kep1
{
    Q_OBJECT

public:
    explicit meretForm(QWidget* parent) : kep1(runZoom(), parent)
    {
        setObjectName(u"meret"_s);
        setWindowTitle(u"Méretezés"_s);
        resize(460, 250);

        auto* title = label(u"Ablakok méretének módosítása"_s, QRect(20, 14, 420, 26), this);
        QFont f = title->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        title->setFont(f);
        label(u"Nagyítás (0.80 és 2.00 közötti szám) :"_s, QRect(20, 56, 270, 24), this);
        m_box = new FactorBox(this);
        m_box->setObjectName(u"novel"_s);
        m_box->setGeometry(295, 54, 80, 26);

        m_preview = button(u"megtekint"_s, u"Megtekintés"_s, QRect(20, 100, 200, 32), this);
        m_restore =
            button(u"visszaall"_s, u"Nézet visszaállítása"_s, QRect(20, 100, 200, 32), this);
        m_restore->hide();
        m_save = button(u"ment"_s, u"Nagyítás értékének mentése"_s, QRect(240, 100, 200, 32), this);
        m_default =
            button(u"alap"_s, u"Alapértelmezés visszaállítása"_s, QRect(20, 146, 200, 32), this);
        auto* quit = button(u"kilep"_s, u"Kilépés"_s, QRect(240, 196, 200, 32), this);

        connect(m_preview, &QPushButton::clicked, this, &meretForm::preview);
        connect(m_restore, &QPushButton::clicked, this, &meretForm::restore);
        connect(m_save, &QPushButton::clicked, this, &meretForm::save);
        connect(m_default, &QPushButton::clicked, this, &meretForm::setDefault);
        connect(quit, &QPushButton::clicked, this, &QWidget::close);

        // The factor comes from the settings row, opened shared for the dialog's life.
        RunState& st = state();
        closeIfOpen(u"beall"_s);
        int cents = 100;
        if (openBeall()) {
            auto& beall = session().area(u"beall"_s);
            beall.goTop();
            if (!beall.eof())
                cents = int(beall.number(u"novel"_s).rounded(2).raw() / 100);
        } else {
            st.pvissza = false;
        }
        m_box->setCents(cents);
        m_box->setFocus();
    }

protected:
    void init() override
    {
        // Opens at its design size whatever the zoom factor: it has a zoom walk of its own.
        centreOnScreen(this);
    }

    void closeEvent(QCloseEvent* event) override
    {
        kep1::closeEvent(event);
        if (event->isAccepted())
            closeIfOpen(u"beall"_s);
    }

private:
    static bool openBeall()
    {
        auto& s = session();
        if (!s.isOpen(u"beall"_s))
            nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared); });
        return s.isOpen(u"beall"_s);
    }

    void walk(double f)
    {
        zoomWalk(this, f);
        centreOnScreen(this);
    }

    void preview()
    {
        if (!m_box->inRange())
            return; // the box reports it
        m_previewCents = m_box->cents();
        walk(m_previewCents / 100.0);
        m_preview->hide();
        m_restore->show();
        m_default->hide();
        m_box->setEnabled(false);
        m_restore->setFocus();
    }

    void restore()
    {
        walk(100.0 / m_previewCents);
        m_previewCents = 100;
        m_restore->hide();
        m_preview->show();
        m_default->show();
        m_box->setEnabled(true);
        m_preview->setFocus();
    }

    /// Writes `cents` into `novel` under a lock of the row and makes it the run's factor.
    bool store(int cents)
    {
        if (!openBeall())
            return false;
        auto& beall = session().area(u"beall"_s);
        try {
            beall.goTop();
            if (beall.eof() || !beall.lockRecord()) {
                uzen1(foglalt);
                return false;
            }
            beall.replace(u"novel"_s, tbl::Decimal::fromRaw(qint64(cents) * 100));
            beall.unlock();
        } catch (const tbl::Error&) {
            beall.unlock();
            uzen1(foglalt);
            return false;
        }
        state().nagyitas = cents / 100.0;
        return true;
    }

    void save()
    {
        if (!m_box->inRange())
            return;
        if (store(m_box->cents()))
            close();
    }

    void setDefault()
    {
        m_box->setCents(100);
        store(100);
    }

    FactorBox* m_box;
    FocusButton* m_preview;
    FocusButton* m_restore;
    FocusButton* m_save;
    FocusButton* m_default;
    int m_previewCents = 100;
};

// ---------------------------------------------------------------- version notes

class modosForm : public kep1
{
    Q_OBJECT

public:
    explicit modosForm(QWidget* parent) : kep1(runZoom(), parent)
    {
        setObjectName(u"modos"_s);
        setWindowTitle(u"Kiegészítő melléklet"_s);
        // Not closable from the title bar: one of the two buttons decides.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setModal(true);
        resize(640, 420);
        auto* text = new QPlainTextEdit(this);
        text->setObjectName(u"szoveg"_s);
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setGeometry(12, 12, 616, 340);
        QString shown = state().kim;
        text->setPlainText(shown.replace(u"\r\n"_s, u"\n"_s));
        auto* clear = button(u"torol"_s, u"Szöveg törlése"_s, QRect(300, 368, 160, 34), this);
        auto* quit = button(u"kilep"_s, u"Kilépés"_s, QRect(468, 368, 160, 34), this);
        connect(clear, &QPushButton::clicked, this, &modosForm::clearNotes);
        connect(quit, &QPushButton::clicked, this, &QWidget::close);
        quit->setFocus();
    }

private:
    void clearNotes()
    {
        auto& s = session();
        if (!s.isOpen(u"beall"_s))
            nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared); });
        if (!s.isOpen(u"beall"_s))
            return;
        auto& beall = s.area(u"beall"_s);
        try {
            if (!beall.lockTable()) {
                uzen1(foglalt);
                return;
            }
            beall.goTop();
            if (!beall.eof())
                beall.replace(u"modkell"_s, false);
            beall.unlock();
        } catch (const tbl::Error&) {
            beall.unlock();
            uzen1(foglalt);
            return;
        }
        close();
    }
};

// ---------------------------------------------------------------- About box

class nevjForm : public kep1
{
    Q_OBJECT

public:
    explicit nevjForm(QWidget* parent) : kep1(runZoom(), parent)
    {
        setObjectName(u"nevj"_s);
        setWindowTitle(u"Névjegy"_s);
        resize(470, 330);
        const RunState& st = state();

        auto* title = label(u"Beszámolókészítő program"_s, QRect(20, 14, 430, 30), this);
        QFont f = title->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 4);
        title->setFont(f);
        title->setAlignment(Qt::AlignCenter);

        const QString server = maker::server();
        label(u"A program fejlesztőjének honlapja:"_s, QRect(20, 56, 430, 22), this);
        readOnlyBox(u"honlap"_s, server.isEmpty() ? u"nincs megadva"_s : server,
                    QRect(20, 80, 430, 24), this);
        label(u"A program felhasználója:"_s, QRect(20, 116, 430, 22), this);
        readOnlyBox(u"hasznk"_s, st.hasznk, QRect(20, 140, 430, 24), this);
        readOnlyBox(u"hasznv"_s, st.hasznv, QRect(20, 168, 430, 24), this);
        label(u"Program verzió:"_s, QRect(20, 206, 120, 24), this);
        readOnlyBox(u"pverzio"_s, st.pverzio, QRect(145, 204, 305, 24), this);

        auto* link = new LinkButton(u"A program frissítésének letöltése"_s, this);
        link->setObjectName(u"link"_s);
        link->setGeometry(20, 240, 300, 26);
        link->setUrl(maker::installerLink());
        // Without a server there is nothing to download from.
        link->setVisible(link->url().isValid());
        connect(link, &LinkButton::opened, this, [this] {
            close();
            endProgram();
        });

        auto* ok = button(u"ok"_s, u"OK"_s, QRect(350, 284, 100, 32), this);
        connect(ok, &QPushButton::clicked, this, &QWidget::close);
        ok->setFocus();
    }
};

} // namespace

// ---------------------------------------------------------------- entry points

QString zoomRangeMessage()
{
    return u"A nagyítás (kicsinyítés) mértéke 0.8 és 2 között lehet!"_s;
}

QString versionNotes()
{
    const RunState& st = state();
    const QString edition = st.pverzio.left(5);
    const QStringList lines = {
        u"A program "_s + edition + u" verziója a 20"_s + st.pverzio.left(2) +
            u". évről szóló beszámolók elkészítésére szolgál."_s,
        QString(),
        u"23DAV.01 (2023.11.20.)"_s,
        u"       A 2023. évről szóló beszámolók első kiadása."_s,
        u"       Az OBR rendszer 1.14-es nyomtatványának kitöltése."_s,
        u"23DAV.02 (2024.01.24.)"_s,
        u"       A kiegészítő melléklet szövegeinek pontosítása."_s,
        u"23DAV.03 (2024.02.14.)"_s,
        u"       A főkönyvi adatátvétel szabályainak javítása."_s,
        u"23DAV.04 (2024.02.14.)"_s,
        u"        A mérleg és az eredménykimutatás nyomtatásának javítása."_s,
        u"23DAV.05 (2024.03.15.)"_s,
        u"       A cash-flow kimutatás táblázatos exportjának javítása."_s,
        u"23DAV.06 (2024.03.27.)"_s,
        u"       Az elektronikus beszámoló csatolmányainak ellenőrzése bővült."_s,
        u"23DAV.07 (2024.04.11.)"_s,
        u"       A vevő- és szállítólisták átvétele gyorsabb lett."_s,
        u"        A társasági dokumentumok nyomtatásának javítása."_s,
        u"23DAV.08 (2024.06.18.)"_s,
        u"       Az ablakok méretezésének és a frissítések keresésének javítása."_s,
    };
    return lines.join(u"\r\n"_s);
}

kep1* nydatum()
{
    return openOnce<nydatumForm>(u"nydatum"_s);
}

kep1* meret()
{
    return openOnce<meretForm>(u"meret"_s);
}

void modos()
{
    auto& s = session();
    if (!s.isOpen(u"beall"_s))
        nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared); });
    if (!s.isOpen(u"beall"_s))
        return;
    state().kim = versionNotes();
    modosForm form(state().foablak.data());
    form.exec();
}

kep1* nevj()
{
    return openOnce<nevjForm>(u"nevj"_s);
}

void kezleir()
{
    const QUrl url = maker::manualLink();
    if (!url.isValid()) {
        uzen1(u"A program honlapjának címe nincs beállítva!"_s);
        return;
    }
    if (!desktop::openLink(url))
        uzen12(u"A hivatkozás nem nyitható meg:"_s, url.toString());
}

void elozoev(const QString& ev)
{
    const RunState& st = state();
    const QString name = u"EBSZ"_s + ev + u"OBR"_s;
    const QString path = st.pakonyv + name;
    // Only the program folder, and only a two-digit year: nothing else can be started.
    static const QRegularExpression twoDigits(u"^[0-9]{2}$"_s);
    const QFileInfo program(path);
    if (!twoDigits.match(ev).hasMatch() || !program.isFile() || !program.isExecutable()) {
        uzen12(u"A program nem található:"_s, path);
        return;
    }
    // The other edition uses the same program folder: this program lets go of it first.
    session().closeDatabases();
    if (!desktop::startProgram(program.absoluteFilePath(), {}, st.pakonyv))
        uzen12(u"A program nem indítható:"_s, path);
    endProgram();
}

void registerSmallDialogs()
{
    hooks().modos = [] { modos(); };
    hooks().httpletolt = [] { httpletolt(); };
    hooks().kezleir = [] { kezleir(); };
}

#include "smalldialogs.moc"
