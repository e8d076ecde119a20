#pragma once

// The pages of `k01alt1`, one class each (pages 14 and 15 share one). Each builds its
// controls on its page of the frame, binds them to `bemutat` and keeps its show and hide
// rules; controls are named by their field.

#include "chapters/general/k01alt1.h"

class AmountBox;
class DateBox;
class DigitBox;
class InputBox;
class QCheckBox;
class QLabel;

namespace chapters {
class BoundListWidget;
class MemoEditor;
class PageList;
class Question;
} // namespace chapters

namespace general {

/// One page of `k01alt1`: its controls, built once the screen's tables are open, and its
/// steps when it comes to the front, when it is left and after the take-over.
using k01alt1Page = chapters::ScreenPage<k01alt1>;

/// Founding year, core activity, legal form, management, report mode, previous-year take-over.
class k01alt1Page1 : public k01alt1Page
{
public:
    explicit k01alt1Page1(k01alt1& screen);
    QWidget* firstInput() const override;
    void refresh() override;

    InputBox* alakdat = nullptr;
    chapters::MemoEditor* tevkor = nullptr;
    chapters::Question* mform = nullptr;
    QWidget* mformeRow = nullptr;
    InputBox* mforme = nullptr;
    chapters::Question* vezetoseg = nullptr;
    InputBox* vezetosege = nullptr;
    chapters::Question* kmod = nullptr;
    QWidget* takeOver = nullptr;

private:
    void szinez1();
    int m_mform = 0; ///< the legal form before the last answer
};

/// Seat, web page, capital, subsidiary status and the parent groups.
class k01alt1Page2 : public k01alt1Page
{
public:
    explicit k01alt1Page2(k01alt1& screen);
    void refresh() override;

    InputBox* szekh = nullptr;
    InputBox* internet = nullptr;
    InputBox* toke = nullptr;
    chapters::Question* leanyv = nullptr;
    QWidget* parents = nullptr; ///< the parent-group block
};

/// Foreign sites and owners.
class k01alt1Page3 : public k01alt1Page
{
public:
    explicit k01alt1Page3(k01alt1& screen);
    void refresh() override;

    chapters::Question* kulfth = nullptr;
    chapters::PageList* sites = nullptr;
    chapters::Question* tulaj = nullptr;
    QLabel* tulajeLabel = nullptr;
    chapters::MemoEditor* tulaje = nullptr;
};

/// Members with their shares, and the representatives.
class k01alt1Page4 : public k01alt1Page
{
public:
    explicit k01alt1Page4(k01alt1& screen);
    void refresh() override;

    chapters::Question* tag = nullptr;
    chapters::PageList* members = nullptr;
    chapters::Question* aranykell = nullptr;
    chapters::Question* kepvis = nullptr;
};

/// Organisational change and who keeps the books.
class k01alt1Page5 : public k01alt1Page
{
public:
    explicit k01alt1Page5(k01alt1& screen);
    void refresh() override;

    chapters::Question* szervn = nullptr;
    chapters::MemoEditor* szervm = nullptr;
    chapters::Question* konyvn = nullptr;
    QWidget* provider = nullptr; ///< label, name and address of the provider
    InputBox* providerName = nullptr;
    InputBox* kulso = nullptr;
};

/// The bookkeeper, the audit and the auditor.
class k01alt1Page6 : public k01alt1Page
{
public:
    explicit k01alt1Page6(k01alt1& screen);
    void refresh() override;

    chapters::Question* konyvval = nullptr;
    QWidget* bookkeeper = nullptr; ///< name and registration number
    InputBox* konyvnev = nullptr;
    chapters::MemoEditor* konyvegy = nullptr;
    chapters::Question* beszell = nullptr;
    QWidget* auditor = nullptr; ///< the auditor block
    InputBox* kvnev = nullptr;
    InputBox* kvcszekh = nullptr;
    InputBox* kvcnyilvsz = nullptr;
};

/// Balance-sheet date, currency, materiality statement and the auditor's fees.
class k01alt1Page7 : public k01alt1Page
{
public:
    explicit k01alt1Page7(k01alt1& screen);
    QWidget* firstInput() const override;
    void entered() override;
    void refresh() override;
    /// The fee rule (`konyvdij`): what the fee part shows for the two answers.
    void konyvdij();

    chapters::Question* kedij2 = nullptr;
    QWidget* auditFee = nullptr; ///< the audit fee sentence and its amount
    AmountBox* kdij = nullptr;
    chapters::Question* kedij = nullptr;
    chapters::BoundListWidget* fees = nullptr;
    chapters::MemoEditor* kedijsz = nullptr;
    InputBox* penznem = nullptr;
    DateBox* merldat = nullptr;
    chapters::MemoEditor* kolthasz = nullptr;

private:
    int m_kedij = 0; ///< the other-fees answer before the last change
};

/// Objectives of the accounting policy.
class k01alt1Page8 : public k01alt1Page
{
public:
    explicit k01alt1Page8(k01alt1& screen);
    void entered() override;

    chapters::MemoEditor* celk = nullptr;
};

/// Schedule of the accounting tasks.
class k01alt1Page9 : public k01alt1Page
{
public:
    explicit k01alt1Page9(k01alt1& screen);
    void refresh() override;

    chapters::Question* utem = nullptr;
    chapters::PageList* tasks = nullptr;
};

/// Status under the small-business tax regimes.
class k01alt1Page10 : public k01alt1Page
{
public:
    explicit k01alt1Page10(k01alt1& screen);
    void refresh() override;

    chapters::Question* eva = nullptr;
    chapters::MemoEditor* evasz = nullptr;
};

/// Form of the report and the bookkeeping system.
class k01alt1Page11 : public k01alt1Page
{
public:
    explicit k01alt1Page11(k01alt1& screen);

    chapters::MemoEditor* beszamol = nullptr;
    chapters::MemoEditor* kszoveg = nullptr;
};

/// How costs are recorded, from three samples.
class k01alt1Page12 : public k01alt1Page
{
public:
    explicit k01alt1Page12(k01alt1& screen);
    void entered() override;

    chapters::MemoEditor* kkonyv = nullptr;
};

/// The page that is never entered: the text on extraordinary items.
class k01alt1Page13 : public k01alt1Page
{
public:
    explicit k01alt1Page13(k01alt1& screen);

    chapters::MemoEditor* rendk1 = nullptr;
};

/// Valuation of intangible (14) or tangible (15) assets: two methods, each a check box with
/// a yes/no box beside it, and the details.
class k01alt1Page14 : public k01alt1Page
{
public:
    k01alt1Page14(k01alt1& screen, int number);
    void refresh() override;

    QCheckBox* check[2] = {nullptr, nullptr};
    DigitBox* yesNo[2] = {nullptr, nullptr};
    QLabel* word[2] = {nullptr, nullptr};
    chapters::MemoEditor* details = nullptr;

private:
    QString m_fields[2];
    void show(int i, bool on);
};

} // namespace general

namespace general {

/// A text box of `width` characters named by its field.
InputBox* textBox(QWidget* parent, const QString& field, int width, bool readOnly = false);
using chapters::caption;

} // namespace general
