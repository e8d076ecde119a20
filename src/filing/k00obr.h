#pragma once

#include "filing/k00obrlogic.h"
#include "platform/forms/baseform.h"
#include "shell/menu.h"

#include <QList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class FocusButton;
class InputBox;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class PagedFrame;
class QTabWidget;
class QVBoxLayout;

namespace vorlib {
class ocombo;
}

/// The cover sheet "OBR fedőlap": nine pages over the cover-sheet record, turned with
/// "Kész / Lapoz" and "Nincs kész / Lapoz", checked page by page, and closed by deriving the
/// form codes and writing the statement versions back into the client register.
/// Every input is named by its record field ("a030", "l1401"); its error marker by "p" and
/// the field, the tax number's check-digit marker by "p2" and the field.
class k00obr : public ZoomForm
{
    Q_OBJECT

public:
    /// Builds the pages and opens the cover-sheet record; opened() tells whether it could
    /// (a refusal has been shown).
    explicit k00obr(QWidget* parent = nullptr);
    ~k00obr() override;

    /// Opens the screen (modeless, deleted when closed); null when it refuses to open.
    static k00obr* run();
    bool opened() const { return m_opened; }

    filing::k00obrLogic& logic() { return m_logic; }
    QTabWidget* lp() const;
    int aktlap() const;
    void setAktlap(int n);
    bool k(int n) const { return m_k.value(n - 1); }
    /// Flagged by a check, or page 5 while its report data settle no form code.
    bool flagged(int n) const;
    /// The caption of page `n` is drawn bold.
    bool captionBold(int n) const;
    bool pageEnabled(int n) const;
    bool kovkep() const { return m_kovkep; }

    /// The page check of page `page`, or of all pages.
    void ellOldal(int page, bool all);
    /// "Kész / Lapoz" (true) and "Nincs kész / Lapoz" (false).
    void lapoz(bool done);

protected:
    void done(int r) override;

private:
    struct Entry
    {
        enum Kind
        {
            Text,
            Date,
            Choice,
            Tick
        };
        QString field;
        Kind kind = Text;
        int page = 0;
        QWidget* w = nullptr;
        QLabel* marker = nullptr;
        QLabel* taxMarker = nullptr;
        bool mandatory = false;
        std::function<bool()> faulty;     ///< own rule: true while the entry is marked
        std::function<void(int)> changed; ///< a choice or tick changed by the user
        std::function<void()> left;       ///< after a text or date was stored
        InputBox* country = nullptr;      ///< street type: the box whose lock makes it required
    };
    struct Block
    {
        QString code; ///< "1402" ... "1411", "351", "352", "371", "372", "3831", "3832"
        bool organisation = false;
        vorlib::ocombo* kind = nullptr;
        QWidget* frame = nullptr;
        InputBox* country = nullptr;
        QList<Entry*> entries;
    };

    // Building: the inputs and blocks (k00obrkit.cpp), the pages (k00obr_page1.cpp,
    // k00obr_page5.cpp, k00obr_page6to9.cpp).
    void buildPages();
    void buildPage1(QVBoxLayout* p);
    void buildSignatoryPage(QVBoxLayout* p, int first);
    void buildPage5(QVBoxLayout* p);
    void buildPage6(QVBoxLayout* p);
    void buildPage7(QVBoxLayout* p);
    void buildPage8(QVBoxLayout* p);
    void buildPage9(QVBoxLayout* p);
    /// Adds the next page and returns its layout.
    QVBoxLayout* pageLayout();
    Entry& textEntry(InputBox* box, const QString& field, int page);
    Entry& dateEntry(const QString& field, int page);
    Entry& choiceEntry(const QString& code, const QStringList& entries, int page);
    Entry& tickEntry(const QString& field, int page);
    QWidget* cell(Entry& e);
    QLabel* newMarker(const QString& name, const QString& tip);
    void addName(Block& b, QGridLayout* g, int first, int page);
    void addAddress(Block& b, QGridLayout* g, int first, int page);
    Block& signatoryBlock(int ki, int page, QBoxLayout* into);
    Block& organisationBlock(int block, const QStringList& kinds, int page, QBoxLayout* into);
    Block& personBlock(int block, const QStringList& kinds, int page, QBoxLayout* into);
    QWidget* row(QBoxLayout* into, const QList<QWidget*>& widgets);
    void importRow(QBoxLayout* into, int page);

    // Rules (k00obr.cpp; the views of a page's own items beside the page, the blocks' in
    // k00obrkit.cpp).
    void opening();
    void redrawAll();
    void load(Entry& e);
    void loadPage(int page);
    void store(Entry& e);
    bool check(Entry& e);
    void flagPage(int page);
    void refreshCaption(int n);
    bool codeConflict() const;
    void frontChanged(int n);
    void atlep();
    void applyCount(int count);
    void signatoryView(int ki);
    void showBlock(Block& b, bool shown, bool countryLocked);
    void organisationView(int block, bool wholeHidden = false);
    void personView(int block, bool wholeHidden = false);
    void blockKindChanged(Block& b, int kind);
    void auditView(bool changedByUser);
    void deliveryView();
    void fillSubmissionLists(int regulation);
    void regulationView(int regulation);
    void reportKindView(bool micro);
    void microSwitch();
    void companyButton();
    void importButton(filing::ImportSource source);
    void clientImport(int page);
    void setNavigationLabels();
    Entry* entry(const QString& field) const;
    QWidget* input(const QString& field) const;

    filing::k00obrLogic m_logic;
    menu::MenuLock m_lock;
    PagedFrame* m_frame = nullptr;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::map<QString, Entry*> m_byField;
    std::map<QString, Block> m_blocks;
    std::map<QString, QList<QWidget*>> m_captions; ///< captions hidden with an item, by field
    QList<bool> m_k, m_flagged;
    QList<InputBox*> m_importCode, m_importYear; ///< pages 6-8 share one code and year
    int m_front = 0;
    bool m_ellenoriz = false;
    bool m_loading = false;
    bool m_kovkep = false;
    bool m_closed = false;
    bool m_opened = false;
};
