/*
 * Shows the version notes in a modal dialog and lets the user clear the flag `modkell` in the
 * settings table `beall`. modos() opens `beall` first, then stores the text from versionNotes() in
 * state().kim, and only then builds the form, whose constructor reads that field. The exit button
 * just closes the dialog. The other button runs clearNotes(), which writes under a table lock and
 * closes the dialog only when that went through.
 */
#include "shell/modos.h"

#include "platform/table/workarea.h"
#include "shell/dialogparts.h"
#include "shell/messages.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace dialogparts;
using tbl::OpenMode;

namespace {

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
        // Works on a copy, because replace() changes the string in place: state().kim keeps its CR
        // LF line ends.
        QString shown = state().kim;
        text->setPlainText(shown.replace(u"\r\n"_s, u"\n"_s));
        auto* clear = button(u"torol"_s, u"Szöveg törlése"_s, QRect(300, 368, 160, 34), this);
        auto* quit = button(u"kilep"_s, u"Kilépés"_s, QRect(468, 368, 160, 34), this);
        connect(clear, &QPushButton::clicked, this, &modosForm::clearNotes);
        connect(quit, &QPushButton::clicked, this, &QWidget::close);
        // The focus starts on the exit button, so a stray key press leaves `modkell` as it is.
        quit->setFocus();
    }

private:
    // Lowers the flag that upgradeByBuild() raises when it stamps a newer build; the text in
    // state().kim stays.
    void clearNotes()
    {
        auto& s = session();
        if (!s.isOpen(u"beall"_s))
            nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared); });
        if (!s.isOpen(u"beall"_s))
            return;
        auto& beall = s.area(u"beall"_s);
        try {
            // A lock that is not granted comes back as false, a failure in the steps below as
            // tbl::Error. Both show the same message and keep the dialog open for another try.
            if (!beall.lockTable()) {
                uzen1(shell::kFoglalt);
                return;
            }
            beall.goTop();
            // An empty table has no row to write to: the write is skipped and the dialog still
            // closes.
            if (!beall.eof())
                beall.replace(u"modkell"_s, false);
            beall.unlock();
        } catch (const tbl::Error&) {
            beall.unlock();
            uzen1(shell::kFoglalt);
            return;
        }
        close();
    }
};

} // namespace

QString versionNotes()
{
    const RunState& st = state();
    // With pverzio "23DAV.08", left(5) gives the edition "23DAV" and left(2) gives "23", which the
    // first line turns into the year 2023.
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

void modos()
{
    auto& s = session();
    if (!s.isOpen(u"beall"_s))
        nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared); });
    // nyithiba() has already told the user why the table did not open.
    if (!s.isOpen(u"beall"_s))
        return;
    state().kim = versionNotes();
    // The form lives on the stack and exec() blocks until it closes, so it must not get
    // Qt::WA_DeleteOnClose.
    modosForm form(state().foablak.data());
    form.exec();
}

#include "modos.moc"
