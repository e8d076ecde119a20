#pragma once

// The paged chapter form under every chapter and document screen: the pages and their
// completion flags, paging, the preview page of a document, the print-text rebuild and the
// chain to the next screen. The screens themselves stand on chapters::ChapterScreen
// (chapterscreen.h), which adds the logic, the records' fields and the pages; lapform alone
// serves a form that needs none of them:
//
//     ChapterDef d;
//     d.pageCount = 15;
//     d.firstPage = u"401"_s;         // completion rows "401" to "415"
//     d.chapterRow = u"400"_s;        // the chapter's row and menu tick
//     d.texts = {u"31"_s};            // rebuilt on closing, found in the registry
//     d.nextScreen = u"k05merl2"_s;   // opened after the last page
//     d.annualOnly = {9, 10};         // disabled ("ÉVES") in report mode 2
//     lapform::present(new lapform(d, parent));
//
// What the form then does: "Kész / Lapoz" and "Nincs kész / Lapoz" set k(n) of the page in
// front and move to the next enabled page (lapozo); the flags come from `kesz` and go back to
// it on closing with the chapter flag (chapterDone) and the menu tick; closing (done) runs
// saving(), stores the flags, rebuilds every print code of `texts` with its registered text
// program (one transaction each: a failed program is reported and the old text stays), then
// cleanUp() and closing(); after the last page the next screen opens.

#include "platform/forms/baseform.h"
#include "shell/menu.h"
#include "shell/paging.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class FocusButton;
class PagedFrame;
class QTabWidget;

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace vorlib {
class nyomo;
}

/// What the shared pattern needs to know of a chapter screen.
struct ChapterDef
{
    QString caption;       ///< the window title ("Általános rész   3. képernyő")
    QString name;          ///< the screen's object name, its menu name ("k02alt3")
    QStringList pageNames; ///< object names of the pages, in page order ("lp1", "Page4")
    int pageCount = 1;     ///< 1 to 15; the number of pageNames when they are given
    QString firstPage;     ///< completion row of page 1 ("401")
    QString chapterRow;    ///< completion row of the chapter ("400")
    bool menuTick = true;  ///< the chapter's menu bar shows chapterRow's flag
    QStringList texts;     ///< print codes rebuilt in this order on closing ({"21", "41"})
    QString nextScreen;    ///< menu screen opened after the last page; "" for none
    QList<int> annualOnly; ///< pages that only the full annual report needs
    /// The one-record tables whose fields the pages show (`bemutat`), the first the default.
    QStringList records;
    /// The done caption of a page where it differs from the form's ("%1.o. K"); with it the
    /// captions follow chapters::TabCaptions.
    QString doneCaption;
    /// Pages whose done caption differs from the screen's ({11, "11.old K"}).
    QList<std::pair<int, QString>> doneCaptions;
    /// Pages whose caption differs until they are first left ({10, "10. oldal"}).
    QList<std::pair<int, QString>> firstCaptions;
    /// The caption of a last page after the input pages that previews the text ("Nyomt. kép");
    /// none when empty. Paging past the last input page shows it, and on it "Kész / Lapoz"
    /// reads "Visszalép" and goes back to the last enabled input page.
    QString preview;
    /// The caption of the input page in front where it differs ("%1. oldal").
    QString frontCaption;
    /// What the paging buttons say they lead to on the last enabled page ("Kilépés");
    /// "Következő képernyő" by default for a screen with a next screen, nothing otherwise.
    QString lastStep;

    /// The done caption of page `n`: its own (doneCaptions), else `format` or the screen's
    /// doneCaption ("%1.o K" when neither is given) with `n`.
    QString doneCaptionOf(int n, const QString& format = {}) const;
};

/// The definition of screen `name` from what every screen gives: its `caption`, the
/// completion row of its page 1 (the chapter's own row is the one before it: "401" gives
/// "400", "J21" gives "J20"), the print codes it rebuilds, the one-record tables its pages
/// show and the screen paging past its last page opens ("" for none). The rest is set on the
/// result.
ChapterDef screenDef(QString name, QString caption, QString firstPage, QStringList texts,
                     QStringList records, QString nextScreen = {});

/// The plain part of the chapter form: page codes, paging and flags.
namespace lapformLogic {

/// Completion row of page `n` (from 1): the first page's letter or digit, then its two-digit
/// number counted on ("401" and 15 give "415", "E21" and 8 give "E28").
QString pageCode(const QString& firstPage, int n);

using paging::lapozoStep;
using paging::PagingStep;

/// The flags of `count` pages from `firstPage`, from `kesz` (in order `lap`); a missing row
/// counts as not done.
QList<bool> readFlags(tbl::WorkArea& kesz, const QString& firstPage, int count);
/// Writes each page flag and the chapter flag that differ from their rows (a missing row is
/// added only for a flag that is set). Returns the number of rows written.
int writeFlags(tbl::WorkArea& kesz, const QString& firstPage, const QList<bool>& flags,
               const QString& chapterRow, bool chapterFlag);

} // namespace lapformLogic

/// The paged chapter form: a page frame of up to fifteen pages walked through with
/// "Kész / Lapoz" and "Nincs kész / Lapoz", the page and chapter completion flags in `kesz`,
/// the chapter's menu tick, the print-text rebuild on closing and the chain to the next
/// screen. Each chapter screen derives from it, fills page(n) and overrides what it needs.
///
/// The menu stays locked from construction until the screen has closed; a screen that
/// refuses to open (present() returns null) is destroyed and unlocks it again.
class lapform : public ZoomForm
{
    Q_OBJECT

public:
    static QColor navy() { return paging::navy(); }
    static QColor red() { return paging::red(); }
    static QColor annualColour() { return QColor(0, 255, 255); }
    /// The caption colour of the preview page when it is not in front.
    static QColor teal() { return QColor(0, 128, 128); }

    explicit lapform(ChapterDef def, QWidget* parent = nullptr);
    ~lapform() override;

    /// Opens a screen made with new: its opening step, its flags from `kesz` and its page
    /// enabling, then shown (modeless, deleted when closed). A screen that refuses to open
    /// is deleted at once and null is returned; the opener has shown its message.
    static lapform* present(lapform* screen);
    /// The opening of a screen made with new, once (shell::openScreen asks it): its opening
    /// step, its flags from `kesz` and its page enabling. False when it refused to open;
    /// what the opening step opened is closed again.
    bool opened();
    /// The screen has been shown: the focus goes to the first input of the page in front.
    void shown() { atlep(); }

    const ChapterDef& chapter() const { return m_def; }
    /// The page tabs of the page frame.
    QTabWidget* lp() const;
    /// Page `n` (from 1) of the page frame, where the screen puts its controls.
    QWidget* page(int n) const;
    int pageCount() const { return m_def.pageCount; }
    /// The preview page after the input pages; 0 when the screen has none.
    int previewPage() const { return m_def.preview.isEmpty() ? 0 : m_def.pageCount + 1; }
    /// The page frame.
    PagedFrame* frame() const { return m_frame; }

    /// Page-order number of the page in front.
    int aktlap() const { return m_aktlap; }
    /// Brings page `n` to the front (an enabled page only).
    void setAktlap(int n);
    /// Set once the last enabled page was paged past.
    bool kovkep() const { return m_kovkep; }
    /// The screen is closing: the page in front is being left for no other page.
    bool isClosing() const { return m_closing; }

    /// Done flag of page `n`.
    bool k(int n) const;
    void setK(int n, bool done);

    bool pageEnabled(int n) const;
    /// Enables or disables page `n`; a disabled page shows `caption` ("Nem kell!") when given.
    void setPageEnabled(int n, bool on, const QString& caption = {});
    /// Page `n` shows its plain caption ("3.oldal") whatever its flag until it is next left
    /// (a page an answer has just made needed again).
    void showPlainUntilLeft(int n);
    bool showsPlain(int n) const { return m_plain.contains(n); }
    /// The report mode of the chapter-1 record (`bemutat.kmod`) the pages were set by.
    int reportMode() const { return m_kmod; }

    FocusButton* kiButton() const;
    FocusButton* command1() const;
    FocusButton* command2() const;
    /// The paging buttons name the step after the screen ("Kész / Következő képernyő", or the
    /// definition's last step) when `on`, else "Kész / Lapoz" and "Nincs kész / Lapoz".
    void setNextStepCaptions(bool on);
    vorlib::nyomo* nyomo(int i) const; ///< the hidden developer buttons 1 to 3

    /// Marks the page in front done (or not) and moves to the next enabled page, or closes
    /// the screen after the last one.
    void lapozo(bool kesze);
    /// Rebuilds the print lines of the chapter of print code `nykod` with its registered text
    /// program (packing the print tables). The program runs as its own screen's (`ablakbol`)
    /// when the screen holds every table the registry lists for it, else as another screen's,
    /// the tables opened for the run. A failure (no program, the program or a write failed)
    /// is reported, and the chapter keeps its previous text; returns false then.
    bool nyomtatas(const QString& nykod);
    /// The same for several chapters at once, as the screen's closing rebuilds its chapters:
    /// one write for them all, so that a process killed half-way leaves each its old text.
    /// Each chapter that failed is reported and keeps its old text; the others get their new
    /// one. Returns the number that failed.
    int nyomtatas(const QStringList& codes);
    /// Rebuilds one chapter's print lines and, unless `csakszerk`, shows them in the preview
    /// or (`pdfnyom`) saves them as a PDF file named after the text program; `csakold` takes
    /// only the lines of the page in front. False when the rebuild failed or nothing was
    /// produced.
    bool nyomtatas(const QString& nykod, bool csakold, bool csakszerk, bool pdfnyom);
    /// The page code of page aktlap() of a chapter: "31" on page 3 gives "3103".
    QString pageCodeOf(const QString& nykod) const;

    /// The save dialog of the chapter's PDF ("Mentett fájl neve:"), given the proposed file;
    /// an empty answer ends the output. Tests replace it.
    std::function<QString(const QString& proposed)> askPdfFile;
    /// The output of the print lines whose code begins with `prefix`: the preview when `pdf`
    /// is empty, else that PDF file with `author`; false when the file could not be written.
    /// The chapter layout of the print tables by default; tests replace it.
    std::function<bool(const QString& prefix, const QString& pdf, const QString& author)>
        printLines;

    /// Completion rows the last storing of the flags wrote.
    int lastFlagWrites() const { return m_flagWrites; }

protected:
    /// The opening step before the flags are read: the client register row by default
    /// (`cegnyit`). Screens add their openers (`nyitmerl`, `nyitered`) and return false to
    /// refuse, after their message.
    virtual bool opening();
    /// Puts the focus on the first input of page aktlap().
    virtual void atlep();
    /// Page `n` came to the front: the screen loads its rows.
    virtual void pageActivated(int n);
    /// The screen's own saving and clean-up on closing, before the flags are stored.
    virtual void saving();
    /// The chapter flag: every page done or disabled.
    virtual bool chapterDone() const;
    /// The preview page came to the front: the screen stores what is being typed and shows
    /// its text.
    virtual void previewActivated() {}
    /// The screen's clean-up once the texts are rebuilt (blank list rows removed).
    virtual void cleanUp() {}
    /// "Kilép" was pressed: the screen's exit check; false keeps the screen open.
    virtual bool exitAllowed() { return true; }
    /// A paging button was pressed on an input page, before its flag is set and the next
    /// page comes (or the screen closes after the last one): the screen's check of the page.
    virtual void beforePaging(bool /*kesze*/) {}
    /// Another page is about to come to the front by paging or by a click on its tab; the
    /// page left is still in front (its own check shows over it).
    virtual void pageLeaving() {}
    /// The page's own closing step after the clean-up: closes the register, `merleg` and
    /// `eredm`.
    virtual void closing();

    /// Reads the page flags from `kesz`. False (after the open-error message) when it cannot.
    bool kesze();
    /// Stores the flags that changed and sets the menu tick.
    void keszv();

    void init() override;
    void done(int r) override;

private:
    void applyReportMode();
    void refreshCaption(int n);
    void frontChanged(int n);
    /// Whether a page coming to the front puts the focus on its first input as it comes.
    bool focusFollowsFront() const;
    /// Page `n` to the front (paging), the focus on its first input once.
    void bringToFront(int n);
    std::shared_ptr<tbl::Database> clientDatabase();
    tbl::WorkArea& useTable(const QString& name);

    ChapterDef m_def;
    menu::MenuLock m_lock;
    PagedFrame* m_frame = nullptr;
    QList<vorlib::nyomo*> m_nyomo;
    QList<bool> m_k;
    QStringList m_fixedCaption; ///< per page: "ÉVES", "Nem kell!" or ""
    QSet<int> m_plain;          ///< pages under their plain caption until next left
    int m_aktlap = 1;
    int m_front = 0; ///< page whose caption is red
    int m_kmod = 1;
    bool m_kovkep = false;
    bool m_closing = false;
    int m_opened = 0; ///< 0 before the opening, 1 opened, -1 refused
    int m_flagWrites = 0;
    QStringList m_ownTables; ///< the tables this form opened itself
};
