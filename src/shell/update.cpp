/*
 * Checks whether a newer program version is announced and shows the dialog that leads to it.
 * httpletolt reads the settings row, fetches the version file and lets readVersionFile judge it;
 * an accepted notice goes to letolt, whose modal form offers either the installer or the ordering
 * page. The choice of the installer travels back through state().pvissza, which nothing here
 * clears, so a caller sets it false beforehand. The maker functions build their addresses from the
 * server setting, read anew at each call.
 */
#include "shell/update.h"

#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/http/desktop.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

struct UpdateSettings
{
    bool figyel = false;
    QString szerver;
};

// The settings row read through a session of its own, so that no table of the run's
// session is opened or closed by a look at it.
UpdateSettings readSettings()
{
    // The defaults mean no check and no server; an empty table returns them unchanged.
    UpdateSettings r;
    try {
        tbl::DataSession s;
        auto db = s.openDatabase(progtables::databasePath(state().pakonyv), OpenMode::Shared);
        auto& beall = s.use(db, u"beall"_s, u"beall"_s, OpenMode::Shared);
        beall.goTop();
        if (beall.eof())
            return r;
        r.figyel = beall.logical(u"figyel"_s);
        // A table without this column leaves the server blank instead of failing the whole read.
        if (beall.def().fieldIndex(u"szerver"_s) >= 0)
            r.szerver = beall.text(u"szerver"_s);
    } catch (const tbl::Error&) {
        // Unreadable settings: no server, no check.
        return {};
    }
    return r;
}

bool isDigits(const QString& s)
{
    // Compares with the ASCII digits, so digits of other scripts are refused; an empty text fails
    // too.
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return !s.isEmpty();
}

QLineEdit* readOnlyBox(const QString& name, const QString& value, const QRect& geometry,
                       QWidget* parent)
{
    auto* box = new QLineEdit(value, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // Reachable with the mouse, for copying the text, but skipped by the Tab key.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setGeometry(geometry);
    box->setCursorPosition(0);
    return box;
}

keszlet::kisszov* caption(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* label = new keszlet::kisszov(parent);
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

} // namespace

namespace maker {

QString server()
{
    return readSettings().szerver;
}

QUrl link(const QString& path)
{
    return http::joinUrl(server(), path);
}

QUrl versionFileLink()
{
    return link(u"/static/win2verz/darozeve.txt"_s);
}

QUrl installerLink()
{
    return link(u"/letoltes/frissites/EBSZ_"_s + state().pverzio.left(5) + u"_TEL.exe"_s);
}

QUrl orderLink()
{
    return link(u"/bejelentkezes"_s);
}

QUrl manualLink()
{
    return link(u"/letoltes/kezelesi_leiras/devozu2_kezelesi_leiras.pdf"_s);
}

} // namespace maker

std::optional<VersionNotice> readVersionFile(const QString& body, const QString& pcver,
                                             const QString& pverzio)
{
    // The length limit looks at the trimmed body, while the start test below takes it untrimmed: a
    // leading blank or line break makes the file unacceptable.
    if (body.trimmed().size() > 100 || body.trimmed().isEmpty())
        return std::nullopt;
    if (!body.startsWith(u"EBSZ"_s, Qt::CaseSensitive))
        return std::nullopt;
    // Positions count within the one line of the file.
    const QString line = body.section(u'\n', 0, 0).remove(u'\r');
    // Positions are zero-based here; a line that ends early gives shorter pieces, which the next
    // test refuses.
    const QString build = line.mid(9, 3);
    const QString version = line.mid(13, 22);
    // A build that is not three digits is a wrong file, not a newer build.
    if (build.size() != 3 || !isDigits(build) || version.trimmed().isEmpty())
        return std::nullopt;
    // Between three-digit builds text order equals numeric order: "099" is below "100". An equal
    // or older build announces nothing.
    if (!(pcver < build))
        return std::nullopt;
    // With `pverzio` starting "23", a version text starting "23" gives update = true, and one
    // starting "24" gives false, which leads to the ordering page.
    return VersionNotice{version, !(pverzio.left(2) < version.left(2))};
}

void httpletolt(const UpdateCheckOptions& options)
{
    const UpdateSettings settings = readSettings();
    if (!settings.figyel)
        return;
    // Built from the settings already read; versionFileLink() would open the table a second time.
    // The path must stay the same in both places.
    const QUrl url = http::joinUrl(settings.szerver, u"/static/win2verz/darozeve.txt"_s);
    if (!url.isValid())
        return;
    const QString body = http::get(url, options.timeout);
    const RunState& st = state();
    // The result of letolt is dropped because the caller reads state().pvissza itself.
    if (const auto notice = readVersionFile(body, st.pcver, st.pverzio))
        letolt(notice->version, notice->update);
}

bool letolt(const QString& version, bool update)
{
    // exec() blocks until the form closes. Any way out other than the installer link leaves
    // pvissza as it was before the call.
    letoltForm form(version, update, state().foablak.data());
    form.exec();
    return state().pvissza;
}

// ---------------------------------------------------------------- LinkButton

LinkButton::LinkButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    setPalette(p);
    connect(this, &QPushButton::clicked, this, &LinkButton::open);
}

void LinkButton::open()
{
    // After a failed opening the signal is not emitted, so the dialog stays open and the user can
    // try again.
    if (!desktop::openLink(m_url)) {
        uzen12(u"A hivatkozás nem nyitható meg:"_s, m_url.toString());
        return;
    }
    emit opened();
}

// ---------------------------------------------------------------- letoltForm

letoltForm::letoltForm(const QString& version, bool update, QWidget* parent)
    : sform(runZoom(), parent)
{
    setObjectName(u"letolt"_s);
    setModal(true);
    // CustomizeWindowHint drops the default title bar buttons; just the title and the close button
    // are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    resize(560, 330);
    const RunState& st = state();

    auto* title = new keszlet::szov(this);
    title->setText(u"Frissítések keresése"_s);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    title->setFont(big);
    title->setGeometry(20, 12, 520, 28);

    caption(u"Az Ön által használt verzió:"_s, QRect(20, 52, 190, 22), this);
    readOnlyBox(u"pverzio"_s, st.pverzio, QRect(215, 50, 220, 24), this);
    caption(u"A legfrissebb verzió:"_s, QRect(20, 82, 190, 22), this);
    readOnlyBox(u"ujverzio"_s, version, QRect(215, 80, 220, 24), this);
    caption(u"Tulajdonos:"_s, QRect(20, 112, 190, 22), this);
    readOnlyBox(u"hasznk"_s, st.hasznk, QRect(215, 110, 325, 24), this);
    readOnlyBox(u"hasznv"_s, st.hasznv, QRect(215, 138, 325, 24), this);

    auto* notice =
        caption(update ? u"Töltse le a frissítést!"_s
                       : u"Telepítse vagy rendelje meg a program legfrissebb verzióját!"_s,
                QRect(20, 172, 520, 22), this);
    notice->setObjectName(u"felhivas"_s);

    auto* link = new LinkButton(update ? u"A program frissítésének letöltése"_s
                                       : u"A program legújabb verziójának megrendelése"_s,
                                this);
    link->setObjectName(u"link"_s);
    link->setGeometry(20, 198, 360, 26);
    link->setUrl(update ? maker::installerLink() : maker::orderLink());
    // The flag is set before close(), since letolt reads it as soon as exec() returns. The
    // ordering page closes the dialog too but leaves the flag alone, so start-up goes on.
    connect(link, &LinkButton::opened, this, [this, update] {
        // The installer replaces this program: it ends before any client is opened.
        if (update)
            state().pvissza = true;
        close();
    });

    auto* leave = caption(u"Telepítés előtt minden felhasználó lépjen ki a programból!"_s,
                          QRect(20, 228, 520, 22), this);
    leave->setObjectName(u"kilepjen"_s);
    leave->setVisible(update);

    m_off = new FocusButton(u"Frissítések keresésének kikapcsolása"_s, this);
    m_off->setObjectName(u"kikapcsol"_s);
    m_off->setGeometry(20, 280, 270, 32);
    connect(m_off, &QPushButton::clicked, this, &letoltForm::switchOff);

    auto* ok = new keszlet::ures(this);
    ok->setObjectName(u"ok"_s);
    ok->setText(u"OK"_s);
    ok->setGeometry(330, 280, 100, 32);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto* kilep = new keszlet::kilep(this);
    kilep->setObjectName(u"kilep"_s);
    kilep->setGeometry(440, 280, 100, 32);
    connect(kilep, &QPushButton::clicked, this, &QWidget::close);

    // Each call places the second widget after the first, so the chain is built in visiting order:
    // OK, exit, switch-off, link.
    setTabOrder(ok, kilep);
    setTabOrder(kilep, m_off);
    setTabOrder(m_off, link);
    ok->setFocus();
}

void letoltForm::init()
{
    // Opens unscaled: the zoom factor is not applied to this dialog.
    centreOnScreen(this);
}

void letoltForm::switchOff()
{
    auto& s = session();
    // The table may still be open shared under this alias in the run's session; it is let go
    // before the exclusive opening.
    closeIfOpen(u"beall"_s);
    // Exclusively: the check is switched off for the whole installation.
    nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Exclusive); });
    // nyithiba has already told the user about a failed opening, so leaving quietly is enough.
    if (!s.isOpen(u"beall"_s))
        return;
    // A second guard, because locking and writing can raise table errors as well; the closing
    // below then still runs.
    nyithiba([&] {
        auto& beall = s.area(u"beall"_s);
        beall.goTop();
        if (!beall.eof() && beall.lockRecord()) {
            if (beall.logical(u"figyel"_s)) {
                // The button disappears only after the write went through; if replace throws, it
                // stays and the user can try again.
                beall.replace(u"figyel"_s, false);
                m_off->hide();
            }
            beall.unlock();
        }
    });
    // Ends the exclusive hold, which would keep other users out of the settings table.
    closeIfOpen(u"beall"_s);
}
