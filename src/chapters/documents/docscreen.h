#pragma once

// The frame of the document screens (the minutes, the resolutions, the power of attorney):
// a zoomable form with its own page frame of input pages and a last preview page
// ("Nyomt. kép"), the completion rows of `kesz`, the tables the screen holds while it is
// open and the closing that stores the document's text.
//
//     class k19jegyz : public DocScreen
//     {
//         k19jegyz(QWidget* parent) : DocScreen(definition(), parent) { ...controls... }
//         bool opening() override { return DocScreen::opening() && ...set-up...; }
//         void atlep() override;            // the first input of the page in front
//         void saving() override;           // what is being typed is stored
//     };
//     menu::registerScreen(u"k19jegyz"_s, [] { DocScreen::present(new k19jegyz(parent)); });
//
// What the frame then does:
// - "Kész / Lapoz" and "Nincs kész / Lapoz" set or clear the flag of the input page in front
//   and move to the next enabled page, from the last input page to the preview; on the
//   preview "Kész / Lapoz" reads "Visszalép" and goes back to the last enabled input page,
//   and "Nincs kész / Lapoz" is disabled;
// - the preview shows the document's lines as they print, through the registered text
//   program run in memory: nothing stored changes;
// - Kilép, Esc and the close box all close through done(): what is being typed is stored
//   (saving), the flags and the document row are written and the menu tick set, the
//   document's sections and print lines are rebuilt through the one regeneration, and the
//   tables are given back; the menu stays locked until then, and a screen that refuses to
//   open frees it at once.

#include "platform/forms/baseform.h"
#include "shell/menu.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class FocusButton;
class PagedFrame;
class QKeyEvent;
class QPlainTextEdit;

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace chapters::documents {

struct DocumentDef
{
    QString caption;
    int inputPages = 1;
    QString firstPage;     ///< completion row of input page 1 ("J01")
    QString documentRow;   ///< completion row of the document ("J00"), its menu tick
    QString nykod;         ///< print code of the document ("91")
    bool statements = false;  ///< opens the balance sheet and the income statement
    QStringList shared;       ///< tables read and edited, opened shared
    QStringList exclusive;    ///< tables the screen packs, held exclusively
};

class DocScreen : public ZoomForm
{
    Q_OBJECT

public:
    static QColor teal() { return QColor(0, 128, 128); }

    explicit DocScreen(DocumentDef def, QWidget* parent = nullptr);
    ~DocScreen() override;

    /// Opens a screen made with new: its opening, its flags, shown modeless and deleted when
    /// closed. A screen that refuses to open is deleted at once (the menu is free again) and
    /// null is returned; the opener has shown its message.
    static DocScreen* present(DocScreen* screen);

    const DocumentDef& document() const { return m_def; }
    PagedFrame* frame() const { return m_frame; }
    QWidget* page(int n) const;
    int inputPages() const { return m_def.inputPages; }
    int previewPage() const { return m_def.inputPages + 1; }
    int aktlap() const { return m_aktlap; }
    void setAktlap(int n);

    bool k(int n) const;
    void setK(int n, bool done);
    bool pageEnabled(int n) const;
    /// The document row: every input page done or disabled.
    bool documentDone() const;

    FocusButton* command1() const; ///< "Kész / Lapoz", "Visszalép" on the preview
    FocusButton* command2() const; ///< "Nincs kész / Lapoz"
    FocusButton* kiButton() const;
    QPlainTextEdit* previewBox() const { return m_preview; }

    /// A table the screen holds (opened on opening).
    tbl::WorkArea& table(const QString& name);
    std::shared_ptr<tbl::Database> clientDatabase();

    void lapozo(bool kesze);
    /// The document's text as its preview shows it, built in memory.
    QString previewLines();

protected:
    /// The client register, the statements where the document reads them and the screen's
    /// tables; false (after the opener's message) when one of them cannot be opened.
    virtual bool opening();
    /// Puts the focus on the first input of the page in front.
    virtual void atlep();
    /// Page `n` came to the front.
    virtual void pageActivated(int n);
    /// Stores what is being typed (every way of closing runs it first).
    virtual void saving();
    /// The screen's own clean-up before the text is stored (blank list rows).
    virtual void closing();
    /// The controls that show the tables go before the tables close.
    virtual void releaseControls() {}

    void done(int r) override;
    bool previewKey(QKeyEvent* event) override;

private:
    void refreshCaption(int n);
    void frontChanged(int n);
    void showPreview();
    void closeTables();

    DocumentDef m_def;
    menu::MenuLock m_lock;
    PagedFrame* m_frame = nullptr;
    QPlainTextEdit* m_preview = nullptr;
    QList<bool> m_k;
    QStringList m_own;
    int m_aktlap = 1;
    int m_front = 0;
    bool m_closing = false;
};

} // namespace chapters::documents
