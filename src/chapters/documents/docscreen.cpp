#include "chapters/documents/docscreen.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/lapform.h"
#include "chapters/frame/screenpages.h"
#include "clients/open/indexlogic.h"
#include "platform/forms/buttons.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "shell/pagedframe.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/openers.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace chapters::documents {

DocScreen::DocScreen(DocumentDef def, QWidget* parent)
    : ZoomForm(runZoom(), parent), m_def(std::move(def))
{
    setWindowTitle(m_def.caption);
    setKeyPreview(true);
    setWindowIcon(QIcon(u"kepek:clip072.ico"_s));
    m_frame = new PagedFrame(this);
    for (int n = 1; n <= m_def.inputPages; ++n) {
        m_frame->addPage();
        m_k << false;
    }
    QWidget* preview = m_frame->addPage();
    m_preview = new QPlainTextEdit(preview);
    m_preview->setObjectName(u"preview"_s);
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(u"Courier New"_s);
    mono.setStyleHint(QFont::Monospace);
    m_preview->setFont(mono);
    auto* pl = new QVBoxLayout(preview);
    pl->addWidget(m_preview);
    m_frame->addButtons(u"Kilép"_s);
    kiButton()->setIcon(QIcon(u"kepek:close.bmp"_s));
    kiButton()->setToolTip(u"Kilépés"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    resize(900, 640);

    connect(m_frame, &PagedFrame::exitAsked, this, &QWidget::close);
    connect(m_frame, &PagedFrame::pagingAsked, this, &DocScreen::lapozo);
    connect(m_frame, &PagedFrame::frontChanged, this, &DocScreen::frontChanged);
}

DocScreen::~DocScreen()
{
    closeTables();
}

DocScreen* DocScreen::present(DocScreen* screen)
{
    std::unique_ptr<DocScreen> owned(screen);
    if (!screen->opening()) {
        screen->closeTables();
        return nullptr;
    }
    const bool read = nyithiba([&] {
        screen->m_k = lapformLogic::readFlags(screen->table(u"kesz"_s), screen->m_def.firstPage,
                                              screen->m_def.inputPages);
    });
    if (!read) {
        screen->closeTables();
        return nullptr;
    }
    for (int n = 1; n <= screen->previewPage(); ++n)
        screen->refreshCaption(n);
    screen->frontChanged(screen->m_frame->front());
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    screen->atlep();
    return owned.release();
}

QWidget* DocScreen::page(int n) const
{
    return m_frame->page(n);
}

void DocScreen::setAktlap(int n)
{
    m_frame->setFront(n);
}

bool DocScreen::k(int n) const
{
    return m_k.value(n - 1, false);
}

void DocScreen::setK(int n, bool done)
{
    if (n < 1 || n > m_def.inputPages)
        return;
    m_k[n - 1] = done;
    refreshCaption(n);
}

bool DocScreen::pageEnabled(int n) const
{
    return m_frame->pageEnabled(n);
}

bool DocScreen::documentDone() const
{
    for (int n = 1; n <= m_def.inputPages; ++n)
        if (pageEnabled(n) && !k(n))
            return false;
    return true;
}

FocusButton* DocScreen::command1() const
{
    return m_frame->command1();
}

FocusButton* DocScreen::command2() const
{
    return m_frame->command2();
}

FocusButton* DocScreen::kiButton() const
{
    return m_frame->kiButton();
}

std::shared_ptr<tbl::Database> DocScreen::clientDatabase()
{
    return session().openDatabase(clientDatabasePath(state().pkonyv), OpenMode::Shared);
}

tbl::WorkArea& DocScreen::table(const QString& name)
{
    auto& s = session();
    if (s.isOpen(name))
        return s.area(name);
    const OpenMode mode = m_def.exclusive.contains(name) || name == u"csopfej"_s ||
                                  name == u"nyom"_s
                              ? OpenMode::Exclusive
                              : OpenMode::Shared;
    tbl::WorkArea& a = s.use(clientDatabase(), name, name, mode);
    m_own << name;
    return a;
}

void DocScreen::lapozo(bool kesze)
{
    if (m_aktlap == previewPage()) {
        // "Visszalép": back to the last enabled input page.
        int last = 1;
        for (int n = m_def.inputPages; n >= 1; --n)
            if (pageEnabled(n)) {
                last = n;
                break;
            }
        setAktlap(last);
        atlep();
        return;
    }
    setK(m_aktlap, kesze);
    int next = previewPage();
    for (int n = m_aktlap + 1; n <= m_def.inputPages; ++n)
        if (pageEnabled(n)) {
            next = n;
            break;
        }
    setAktlap(next);
    atlep();
}

QString DocScreen::previewLines()
{
    const std::optional<printing::ChapterProgram> program = printing::chapterProgram(m_def.nykod);
    if (!program)
        return {};
    return previewText(
        printing::preview(session(), clientDatabase(), *program, clients::runClientYear(), true));
}

bool DocScreen::opening()
{
    if (!cegnyit())
        return false;
    if (m_def.statements && !(nyitmerl() && nyitered()))
        return false;
    QStringList all = m_def.shared;
    all << u"kesz"_s << m_def.exclusive << u"csopfej"_s << u"nyom"_s;
    return nyithiba([&] {
        for (const QString& t : std::as_const(all))
            table(t);
        table(u"kesz"_s).setOrder(u"lap"_s);
    });
}

void DocScreen::atlep()
{
    if (m_aktlap == previewPage()) {
        m_preview->setFocus();
        return;
    }
    command1()->setFocus();
}

void DocScreen::pageActivated(int) {}

void DocScreen::saving() {}

void DocScreen::closing() {}

void DocScreen::showPreview()
{
    QString text;
    try {
        text = previewLines();
    } catch (const std::exception&) {
        uzen2(u"A dokumentum szövegét nem sikerült elkészíteni!"_s, QString());
    }
    m_preview->setPlainText(text);
}

void DocScreen::refreshCaption(int n)
{
    if (n < 1 || n > previewPage())
        return;
    QString caption;
    QColor colour = Qt::black;
    if (n == previewPage()) {
        caption = u"Nyomt. kép"_s;
        colour = n == m_front ? paging::red() : teal();
    } else if (n == m_front) {
        caption = u"%1. oldal"_s.arg(n);
        colour = paging::red();
    } else if (k(n)) {
        caption = u"%1.o K"_s.arg(n);
        colour = paging::navy();
    } else {
        caption = u"%1.oldal"_s.arg(n);
    }
    m_frame->setCaption(n, caption, colour);
}

void DocScreen::frontChanged(int n)
{
    const int previous = m_front;
    m_front = n;
    m_aktlap = n;
    refreshCaption(previous);
    refreshCaption(n);
    const bool preview = n == previewPage();
    command1()->setText(preview ? u"Visszalép"_s : u"Kész / Lapoz"_s);
    command2()->setText(u"Nincs kész / Lapoz"_s);
    command2()->setEnabled(!preview);
    if (preview) {
        // What is being typed on the page left shows in the preview.
        saving();
        showPreview();
    }
    pageActivated(n);
}

bool DocScreen::previewKey(QKeyEvent* event)
{
    if (m_preview->hasFocus() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        command1()->setFocus();
        return true;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closed once the key has been handled: closing takes the page's controls away,
        // the one that has the key among them.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return true;
    }
    return ZoomForm::previewKey(event);
}

void DocScreen::done(int r)
{
    if (m_closing) {
        ZoomForm::done(r);
        return;
    }
    m_closing = true;
    commitOpenCells(*this);
    saving();
    closing();
    const bool complete = documentDone();
    nyithiba([&] {
        lapformLogic::writeFlags(table(u"kesz"_s), m_def.firstPage, m_k, m_def.documentRow,
                                 complete);
    });
    menu::setTick(m_def.documentRow, complete);
    try {
        const std::optional<printing::ChapterProgram> program =
            printing::chapterProgram(m_def.nykod);
        if (!program)
            throw std::logic_error("no text program is registered under this print code");
        printing::regenerate(session(), clientDatabase(), *program, clients::runClientYear(), true);
    } catch (const std::exception&) {
        // Nothing was changed: the document keeps the text it had.
        uzen2(u"A dokumentum nyomtatási szövegét nem sikerült elkészíteni!"_s,
              u"A korábbi nyomtatási szöveg megmaradt."_s);
    }
    releaseControls();
    closeTables();
    ZoomForm::done(r);
    m_lock.release();
}

void DocScreen::closeTables()
{
    closeIfOpen(u"ceg"_s);
    closeIfOpen(u"merleg"_s);
    closeIfOpen(u"eredm"_s);
    for (const QString& t : std::as_const(m_own))
        closeIfOpen(t);
    m_own.clear();
}

} // namespace chapters::documents
