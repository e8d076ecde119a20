/*
 * Carries a paged chapter screen from opening to closing. opened() runs the opening step, reads
 * the stored page flags and applies the report mode before anything is shown; after that lapozo()
 * records a flag for each page it leaves and frontChanged() keeps captions, buttons and focus in
 * step with the page in front. done() stores the flags, rebuilds the print texts and closes the
 * tables, in an order that matters because each step needs the tables still open. Tables opened
 * through useTable() are remembered in m_ownTables, and only those are closed by that list.
 */
#include "chapters/frame/lapform.h"

#include "clients/open/indexlogic.h"
#include "platform/forms/buttons.h"
#include "platform/table/workarea.h"
#include "platform/text/conversions.h"
#include "printing/chapterprint.h"
#include "printing/chapters.h"
#include "shell/pagedframe.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

// A caption listed for the page itself wins and is used as it stands; then comes `format`, then
// the definition's own pattern, then the default. With none set, page 3 gives "3.o K".
QString ChapterDef::doneCaptionOf(int n, const QString& format) const
{
    for (const auto& [page, caption] : doneCaptions)
        if (page == n)
            return caption;
    if (!format.isEmpty())
        return format.arg(n);
    return (doneCaption.isEmpty() ? u"%1.o K"_s : doneCaption).arg(n);
}

namespace lapformLogic {

// The first character stays and the rest counts on as a number of at least two digits. From "221",
// page 3 is 21 + 3 - 1 = 23, so "223", and page 10 is "230"; the padding keeps "201" from becoming
// "21".
QString pageCode(const QString& firstPage, int n)
{
    const int number = firstPage.mid(1).toInt() + n - 1;
    return firstPage.left(1) + u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

// A page with no row reads as not done. The order is set first because seek() looks the code up in
// it.
QList<bool> readFlags(tbl::WorkArea& kesz, const QString& firstPage, int count)
{
    kesz.setOrder(u"lap"_s);
    QList<bool> flags;
    for (int n = 1; n <= count; ++n)
        flags << (kesz.seek(pageCode(firstPage, n)) && kesz.logical(u"lkesz"_s));
    return flags;
}

namespace {

// Returns true only when something was written. A flag that is false and has no row needs none,
// since readFlags() reads both cases alike. The caller must have set the order "lap".
bool storeFlag(tbl::WorkArea& kesz, const QString& lap, bool flag)
{
    if (kesz.seek(lap)) {
        if (kesz.logical(u"lkesz"_s) == flag)
            return false;
        kesz.replace(u"lkesz"_s, flag);
        return true;
    }
    if (!flag)
        return false;
    kesz.append({{u"lap"_s, lap}, {u"lkesz"_s, true}});
    return true;
}

} // namespace

// Returns the number of rows changed or added, so unchanged flags give 0. An empty `chapterRow`
// leaves the chapter's own flag out.
int writeFlags(tbl::WorkArea& kesz, const QString& firstPage, const QList<bool>& flags,
               const QString& chapterRow, bool chapterFlag)
{
    kesz.setOrder(u"lap"_s);
    int writes = 0;
    for (int n = 1; n <= int(flags.size()); ++n)
        writes += storeFlag(kesz, pageCode(firstPage, n), flags.at(n - 1));
    if (!chapterRow.isEmpty())
        writes += storeFlag(kesz, chapterRow, chapterFlag);
    return writes;
}

} // namespace lapformLogic

ChapterDef screenDef(QString name, QString caption, QString firstPage, QStringList texts,
                     QStringList records, QString nextScreen)
{
    ChapterDef d;
    d.name = std::move(name);
    d.caption = std::move(caption);
    // Has to come before `firstPage` is moved from. "221" loses its last character and gets a "0",
    // giving "220".
    d.chapterRow = firstPage.isEmpty() ? QString() : firstPage.chopped(1) + u'0';
    d.firstPage = std::move(firstPage);
    d.texts = std::move(texts);
    d.records = std::move(records);
    d.nextScreen = std::move(nextScreen);
    return d;
}

lapform::lapform(ChapterDef def, QWidget* parent)
    : ZoomForm(runZoom(), parent), m_def(std::move(def))
{
    if (!m_def.pageNames.isEmpty())
        m_def.pageCount = int(m_def.pageNames.size());
    // The names, when given, decide the page count, and the result is held between 1 and 15, so a
    // definition without pages still gets one.
    m_def.pageCount = std::clamp(m_def.pageCount, 1, 15);
    setWindowIcon(QIcon(u"kepek:clip072.ico"_s));
    if (!m_def.name.isEmpty())
        setObjectName(m_def.name);
    if (!m_def.caption.isEmpty())
        setWindowTitle(m_def.caption);

    m_frame = new PagedFrame(this);
    for (int n = 1; n <= m_def.pageCount; ++n) {
        m_frame->addPage();
        m_k << false;
        m_fixedCaption << QString();
        if (n <= int(m_def.pageNames.size()))
            page(n)->setObjectName(m_def.pageNames.at(n - 1));
    }
    // The preview page comes after the input pages and gets no entry in m_k or m_fixedCaption, so
    // setK() and setPageEnabled() must ignore it, which their range checks do.
    if (previewPage() != 0)
        m_frame->addPage();
    m_frame->addButtons(u"Kilép"_s);
    kiButton()->setIcon(QIcon(u"kepek:close.bmp"_s));
    kiButton()->setToolTip(u"Kilépés"_s);
    // The exit button comes first in the focus chain of a chapter screen; a document's
    // screen keeps the frame's own order and has no developer buttons.
    if (previewPage() == 0) {
        setTabOrder(kiButton(), command2());
        setTabOrder(command2(), command1());
    }
    const QStringList nyomoCaptions{u"Nyomt.kép"_s, u"Rtf"_s, u"Nyomt.kép"_s};
    // The loop makes no buttons when there is a preview page; otherwise they start hidden and
    // init() decides whether they show.
    for (int i = 0; i < (previewPage() == 0 ? 3 : 0); ++i) {
        auto* b = new vorlib::nyomo(this);
        b->setObjectName(u"Nyomo%1"_s.arg(i + 1));
        b->setText(nyomoCaptions.at(i));
        b->setIcon(QIcon(u"kepek:preview.bmp"_s));
        b->hide();
        m_frame->addLeading(b);
        m_nyomo << b;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    resize(900, 620);

    // "Kilép" closes unless the screen's exit check keeps it open.
    connect(m_frame, &PagedFrame::exitAsked, this, [this] {
        if (exitAllowed())
            close();
    });
    connect(m_frame, &PagedFrame::pagingAsked, this, &lapform::lapozo);
    connect(m_frame, &PagedFrame::frontChanged, this, &lapform::frontChanged);
    connect(m_frame, &PagedFrame::frontLeaving, this, [this] { pageLeaving(); });

    // The developer buttons: the chapter's print text in the preview, and as a PDF file.
    if (!m_nyomo.isEmpty()) {
        connect(m_nyomo.at(0), &QPushButton::clicked, this, [this] {
            if (!m_def.texts.empty())
                nyomtatas(m_def.texts.front(), false, false, false);
        });
        connect(m_nyomo.at(2), &QPushButton::clicked, this, [this] {
            if (!m_def.texts.empty())
                nyomtatas(m_def.texts.front(), false, false, true);
        });
    }
    // Both steps are replaceable members, and nyomtatas() copes with either being empty. A
    // cancelled file dialog returns an empty string, which ends the PDF printing.
    printLines = printing::printChapterLines;
    askPdfFile = [this](const QString& proposed) {
        QFileDialog dialog(this, u"Mentett fájl neve:"_s, QFileInfo(proposed).absolutePath(),
                           u"PDF (*.pdf)"_s);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(u"PDF"_s);
        dialog.selectFile(QFileInfo(proposed).fileName());
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

lapform::~lapform()
{
    // A screen destroyed without closing (its window went with the main window) still
    // gives its tables back.
    for (const QString& table : std::as_const(m_ownTables))
        closeIfOpen(table);
}

// Takes ownership of `screen`: a refused opening deletes it and returns null. Once shown it
// deletes itself on closing, so the caller must not delete it.
lapform* lapform::present(lapform* screen)
{
    std::unique_ptr<lapform> owned(screen);
    if (!screen->opened())
        return nullptr;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    screen->shown();
    return owned.release();
}

bool lapform::opened()
{
    if (m_opened != 0)
        return m_opened > 0;
    // 0 means not tried, -1 refused or still under way, 1 open. Setting -1 first makes a nested
    // call return false instead of opening twice, and keeps focusFollowsFront() false while the
    // pages are being set up.
    m_opened = -1;
    if (!opening())
        return false;
    bool ready = kesze();
    // The report mode comes after the flags and may disable pages; a mode below 0 means it could
    // not be read, and the opening is refused.
    if (ready) {
        applyReportMode();
        ready = m_kmod >= 0;
    }
    if (!ready) {
        // What the opening step opened goes with the refused screen.
        closing();
        return false;
    }
    for (int n = 1; n <= m_frame->pageCount(); ++n)
        refreshCaption(n);
    frontChanged(m_frame->front());
    m_opened = 1;
    return true;
}

QTabWidget* lapform::lp() const
{
    return m_frame->tabs();
}

QWidget* lapform::page(int n) const
{
    return m_frame->page(n);
}

void lapform::setAktlap(int n)
{
    m_frame->setFront(n);
}

bool lapform::k(int n) const
{
    return m_k.value(n - 1, false);
}

void lapform::setK(int n, bool done)
{
    if (n < 1 || n > pageCount())
        return;
    m_k[n - 1] = done;
    refreshCaption(n);
}

bool lapform::pageEnabled(int n) const
{
    return m_frame->pageEnabled(n);
}

void lapform::setPageEnabled(int n, bool on, const QString& caption)
{
    if (n < 1 || n > pageCount())
        return;
    // The fixed caption lasts only while the page is disabled; enabling it brings back the caption
    // worked out from its flag.
    m_fixedCaption[n - 1] = on ? QString() : caption;
    if (!on)
        m_plain.remove(n);
    m_frame->setPageEnabled(n, on);
    refreshCaption(n);
}

// Shows a done page under its plain caption without touching its flag. frontChanged() ends this
// when another page comes to the front.
void lapform::showPlainUntilLeft(int n)
{
    if (n < 1 || n > pageCount() || !pageEnabled(n))
        return;
    m_plain.insert(n);
    refreshCaption(n);
}

FocusButton* lapform::kiButton() const
{
    return m_frame->kiButton();
}

FocusButton* lapform::command1() const
{
    return m_frame->command1();
}

FocusButton* lapform::command2() const
{
    return m_frame->command2();
}

vorlib::nyomo* lapform::nyomo(int i) const
{
    return m_nyomo.value(i - 1, nullptr);
}

void lapform::lapozo(bool kesze)
{
    if (previewPage() != 0 && m_aktlap == previewPage()) {
        // "Visszalép": back to the last enabled input page.
        int last = 1;
        for (int n = pageCount(); n >= 1; --n) {
            if (pageEnabled(n)) {
                last = n;
                break;
            }
        }
        bringToFront(last);
        return;
    }
    // The flag belongs to the page being left, so it is set before the front moves.
    beforePaging(kesze);
    const lapformLogic::PagingStep step = m_frame->step(m_aktlap);
    setK(step.flagPage, kesze);
    // No page follows, so the screen closes; m_kovkep tells done() to go on to the next screen,
    // which a plain exit does not do.
    if (step.nextFront == 0) {
        m_kovkep = true;
        close();
        return;
    }
    // With only one page left to show, the step can lead back to the same page, which is then not
    // left.
    if (step.nextFront != m_aktlap)
        pageLeaving();
    bringToFront(step.nextFront);
}

bool lapform::focusFollowsFront() const
{
    return m_opened == 1 && isVisible();
}

// When the front does change, frontChanged() updates m_front and sets the focus itself, so the
// focus step here covers the case where the page was already in front.
void lapform::bringToFront(int n)
{
    const int was = m_front;
    setAktlap(n);
    // A page that came to the front took the focus as it came.
    if (m_front == was || !focusFollowsFront())
        atlep();
}

// Code "13" with page 3 in front gives "1303".
QString lapform::pageCodeOf(const QString& nykod) const
{
    return nykod + u"%1"_s.arg(m_aktlap, 2, 10, QChar(u'0'));
}

// The text is rebuilt first in every case; `csakszerk` stops there, `csakold` narrows the printing
// to the page in front, and `pdfnyom` writes a file instead of the preview. False also means that
// the user gave no file name.
bool lapform::nyomtatas(const QString& nykod, bool csakold, bool csakszerk, bool pdfnyom)
{
    const QString prefix = csakold ? pageCodeOf(nykod) : nykod;
    if (!nyomtatas(nykod))
        return false;
    if (csakszerk)
        return true;
    if (!printLines)
        return false;
    if (!pdfnyom)
        return printLines(prefix, QString(), QString());
    // The file is named after the text program; the rebuild has just found it.
    const QString name = text::torol(printing::chapterProgram(nykod)->name);
    // The chapter PDFs go beside the client folders, into "PDF".
    const QString proposed = QDir(state().pkonyv).absoluteFilePath(u"../PDF/"_s + name + u".pdf"_s);
    QDir().mkpath(QFileInfo(proposed).absolutePath());
    const QString path =
        text::withPdfSuffix(askPdfFile ? askPdfFile(QDir::cleanPath(proposed)) : QString());
    if (path.trimmed().isEmpty())
        return false;
    if (!printLines(prefix, path, state().hasznk.trimmed())) {
        uzen1(u"A pdf fájl használatban van!"_s);
        return false;
    }
    return true;
}

bool lapform::nyomtatas(const QString& nykod)
{
    return nyomtatas(QStringList{nykod}) == 0;
}

// Returns how many chapters failed and shows one message for each. Codes without a program are
// counted and skipped, so the others are still rebuilt.
int lapform::nyomtatas(const QStringList& codes)
{
    std::vector<printing::ChapterRun> runs;
    int failed = 0;
    for (const QString& nykod : codes) {
        const std::optional<printing::ChapterProgram> program = printing::chapterProgram(nykod);
        if (!program) {
            ++failed;
            continue;
        }
        // The program runs for its own screen when the screen holds every table it reads.
        bool ablakbol = true;
        for (const QString& table : program->tables)
            ablakbol = ablakbol && session().isOpen(table);
        runs.push_back({*program, ablakbol});
    }
    if (!runs.empty()) {
        try {
            const auto db = clientDatabase();
            useTable(u"csopfej"_s);
            useTable(u"nyom"_s);
            failed +=
                int(printing::regenerate(session(), db, runs, clients::runClientYear()).size());
        } catch (const std::exception&) {
            // Replaces the count instead of adding to it: with three codes, one of them without a
            // program, an exception gives 3, not 4.
            failed = int(codes.size());
        }
    }
    // Nothing was changed of a chapter that failed: it keeps the text it had.
    for (int i = 0; i < failed; ++i)
        uzen2(previewPage() == 0 ? u"A fejezet nyomtatási szövegét nem sikerült elkészíteni!"_s
                                 : u"A dokumentum nyomtatási szövegét nem sikerült elkészíteni!"_s,
              printing::kOldTextKept);
    return failed;
}

bool lapform::opening()
{
    return cegnyit();
}

void lapform::atlep()
{
    QWidget* p = page(m_aktlap);
    if (!p)
        return;
    const auto children = p->findChildren<QWidget*>();
    for (QWidget* w : children) {
        // Visibility is asked relative to the page, so this also works while the page itself is
        // not on screen yet. A page with no usable input passes the focus to the first paging
        // button.
        if (w->isEnabled() && w->isVisibleTo(p) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            return;
        }
    }
    command1()->setFocus();
}

void lapform::pageActivated(int) {}

void lapform::saving() {}

// Disabled pages do not count, so a chapter whose pages are all disabled is done.
bool lapform::chapterDone() const
{
    for (int n = 1; n <= pageCount(); ++n)
        if (pageEnabled(n) && !k(n))
            return false;
    return true;
}

// Also runs when an opening is refused halfway, when some of these tables may not be open.
void lapform::closing()
{
    closeIfOpen(u"ceg"_s);
    closeIfOpen(u"merleg"_s);
    closeIfOpen(u"eredm"_s);
}

// Returns false when the table cannot be used, which refuses the opening.
bool lapform::kesze()
{
    return nyithiba(
        [&] { m_k = lapformLogic::readFlags(useTable(u"kesz"_s), m_def.firstPage, pageCount()); });
}

void lapform::keszv()
{
    m_flagWrites = 0;
    // Worked out from the flags in memory, so the chapter's row and its menu tick get the same
    // value.
    const bool done = chapterDone();
    nyithiba([&] {
        m_flagWrites = lapformLogic::writeFlags(useTable(u"kesz"_s), m_def.firstPage, m_k,
                                                m_def.chapterRow, done);
    });
    if (m_def.menuTick)
        menu::setTick(m_def.chapterRow, done);
}

void lapform::init()
{
    ZoomForm::init();
    for (vorlib::nyomo* b : std::as_const(m_nyomo))
        b->setVisible(state().pfejleszt);
}

void lapform::done(int r)
{
    // A further call while the closing runs, or after it, goes straight to the base class, so
    // nothing is stored or rebuilt twice.
    if (m_closing) {
        ZoomForm::done(r);
        return;
    }
    m_closing = true;
    saving();
    keszv();
    // Comes after the flags and before any table closes, because the rebuild runs on the screen's
    // own tables when they are open. It may itself add tables to m_ownTables, which the loop below
    // then closes.
    nyomtatas(m_def.texts);
    cleanUp();
    closing();
    for (const QString& table : std::as_const(m_ownTables))
        closeIfOpen(table);
    m_ownTables.clear();
    ZoomForm::done(r);
    if (m_kovkep && !m_def.nextScreen.isEmpty()) {
        allbe();
        // The next screen locks the menu before this one lets it go.
        if (const std::function<void()> next = menu::screen(m_def.nextScreen))
            next();
    }
    m_lock.release();
}

void lapform::applyReportMode()
{
    // Mode 1 changes no page and is also what an empty table gives. Mode 2 disables the
    // annual-only pages, mode 3 only colours them, and -1 marks a failed read. Screens without
    // annual-only pages skip the query.
    m_kmod = 1;
    if (m_def.annualOnly.isEmpty())
        return;
    const bool read = nyithiba([&] {
        tbl::Cursor c = session().select(*clientDatabase(), u"SELECT kmod FROM bemutat"_s);
        c.goTop();
        if (!c.eof())
            m_kmod = int(c.value(u"kmod"_s).toDecimal().toInt64());
    });
    if (!read) {
        m_kmod = -1;
        return;
    }
    for (int n : std::as_const(m_def.annualOnly)) {
        if (m_kmod == 2) {
            setPageEnabled(n, false, u"ÉVES"_s);
        } else if (m_kmod == 3 && page(n)) {
            QPalette pal = page(n)->palette();
            pal.setColor(QPalette::Window, annualColour());
            page(n)->setPalette(pal);
            page(n)->setAutoFillBackground(true);
        }
    }
    // The front page may just have been disabled: with pages 1 and 2 annual only in mode 2, page 3
    // comes to the front.
    if (!pageEnabled(m_frame->front())) {
        for (int n = 1; n <= pageCount(); ++n) {
            if (pageEnabled(n)) {
                setAktlap(n);
                break;
            }
        }
    }
}

void lapform::refreshCaption(int n)
{
    // The lower bound matters: without a preview page previewPage() is 0, and a page number of 0
    // would match it.
    if (n >= 1 && n == previewPage()) {
        m_frame->setCaption(n, m_def.preview, n == m_front ? red() : teal());
        return;
    }
    if (n < 1 || n > pageCount())
        return;
    const QString fixed = m_fixedCaption.value(n - 1);
    QString caption;
    // The first match decides: the fixed caption, the front page's pattern, the done caption, the
    // plain one. The colour is chosen separately, so a front page is red whatever its caption, and
    // a done page behind it is navy unless its caption is fixed or shown plain.
    if (!fixed.isEmpty())
        caption = fixed;
    else if (n == m_front && !m_def.frontCaption.isEmpty())
        caption = m_def.frontCaption.arg(n);
    else if (k(n) && !showsPlain(n))
        caption = m_def.doneCaptionOf(n);
    else
        caption = u"%1.oldal"_s.arg(n);
    QColor colour = Qt::black;
    if (n == m_front)
        colour = red();
    else if (fixed.isEmpty() && k(n) && !showsPlain(n))
        colour = navy();
    m_frame->setCaption(n, caption, colour);
}

void lapform::frontChanged(int n)
{
    const int previous = m_front;
    // Set before the captions are refreshed, since refreshCaption() compares with m_front to
    // choose the colours. Both the old and the new front page need it.
    m_front = n;
    m_aktlap = m_front;
    if (previous != m_front)
        m_plain.remove(previous);
    refreshCaption(previous);
    refreshCaption(m_front);
    // On the last page of a screen that chains on, the buttons name what comes after it.
    if (previewPage() != 0) {
        const bool preview = m_front == previewPage();
        command1()->setText(preview ? u"Visszalép"_s : u"Kész / Lapoz"_s);
        command2()->setText(u"Nincs kész / Lapoz"_s);
        command2()->setEnabled(!preview);
        if (preview)
            previewActivated();
    } else if (!m_def.nextScreen.isEmpty() || !m_def.lastStep.isEmpty()) {
        // The last page paging reaches: a disabled page after it is skipped.
        int lastPage = pageCount();
        // With nine pages and the last two disabled this stops at 7, and page 7 gets the next-step
        // captions. It never goes below 1.
        while (lastPage > 1 && !pageEnabled(lastPage))
            --lastPage;
        setNextStepCaptions(m_front == lastPage);
    }
    pageActivated(m_front);
    // However the page came to the front (a click on its tab, the wheel, paging), what is
    // typed next goes into its first field, not to the tab bar or the page left.
    if (focusFollowsFront())
        atlep();
}

// `on` names the step after the last page, by default "Kész / Következő képernyő"; otherwise the
// buttons go back to plain paging, so leaving the last page restores them.
void lapform::setNextStepCaptions(bool on)
{
    const QString step = m_def.lastStep.isEmpty() ? u"Következő képernyő"_s : m_def.lastStep;
    command1()->setText(on ? u"Kész / "_s + step : u"Kész / Lapoz"_s);
    command2()->setText(on ? u"Nincs kész / "_s + step : u"Nincs kész / Lapoz"_s);
}

std::shared_ptr<tbl::Database> lapform::clientDatabase()
{
    return session().openDatabase(clientDatabasePath(state().pkonyv), OpenMode::Shared);
}

tbl::WorkArea& lapform::useTable(const QString& name)
{
    auto& s = session();
    // A table that is already open is used as it is and not added to m_ownTables, so this list
    // never closes what someone else opened.
    if (s.isOpen(name))
        return s.area(name);
    // The database is shared but the table is opened exclusively; it stays open until the screen
    // closes or is destroyed.
    tbl::WorkArea& a = s.use(clientDatabase(), name, name, OpenMode::Exclusive);
    m_ownTables << name;
    return a;
}
