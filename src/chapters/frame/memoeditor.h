#pragma once

// A multi-line answer text of a chapter page, with its hint and, where the page offers one,
// the "Átvesz" buttons that put a standard or sample sentence in its place.
//
//     auto* m = new chapters::MemoEditor(u"kolthasz"_s, page);
//     m->setHint(chapters::kEditHint);                     // "Módosítsa  a szöveget ..."
//     m->addStandardButton([this] { return mszov("0014", 'a'); });   // class `alap`
//     m->addSampleButton(sampleText);                      // class `at`, beside a `minta` box
//     m->setMoves(dateBox, command1());                    // Up / Enter at the very start
//     fields->bind(m);                                     // RecordFields: shows and stores
//
// What it then does:
// - Tab leaves the text; Up and Enter with the cursor at the very start of the text (and
//   nothing selected) move the focus to the controls given to setMoves() (when they can take
//   it); everywhere else both keys edit;
// - an "Átvesz" button overwrites the text without asking with its sentence, emits `taken`
//   (the binder stores it at once) and puts the cursor into the text;
// - the text is stored when the editor is left (`left`) and when the binder flushes.
//
// The edit box is named by the field, its buttons `field` + "_at1", "_at2" …, the samples
// `field` + "_minta1" …

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class FocusButton;
class QLabel;
class QPlainTextEdit;
class QGridLayout;

namespace chapters {

/// "Kilépés a szerkesztésből TAB -> billentyűvel!"
inline constexpr char16_t kTabHint[] = u"Kilépés a szerkesztésből TAB -> billentyűvel!";
/// "Módosítsa  a szöveget a kívánt tartalomra ( törölheti is) !"
inline constexpr char16_t kEditHint[] =
    u"Módosítsa  a szöveget a kívánt tartalomra ( törölheti is) !";

class MemoEditor : public QWidget
{
    Q_OBJECT

public:
    MemoEditor(const QString& field, QWidget* parent = nullptr);

    QString field() const { return m_field; }
    QPlainTextEdit* edit() const { return m_edit; }
    QString text() const;
    /// Shows a stored text (no signal).
    void setText(const QString& text);

    void setHint(const QString& hint);
    QLabel* hint() const { return m_hint; }
    /// The reload button (class `alap`, "Alapértelmezett szöveg visszatöltése"): the sentence
    /// `standard` gives replaces the text.
    FocusButton* addStandardButton(std::function<QString()> standard);
    /// A read-only sample and its copy button (class `at`, "Minta szöveg áthelyezése"), with
    /// `caption` above the sample when given (`field` + "_mintacim1" …).
    FocusButton* addSampleButton(const QString& sample, const QString& caption = {});
    /// Shows other samples in the sample boxes (the standard sentences changed).
    void setSample(int i, const QString& sample);
    FocusButton* button(int i) const { return m_buttons.value(i - 1); }

    /// Where Up and Enter at the very start of the text go; null: the key edits.
    void setMoves(QWidget* up, QWidget* enter);

    /// A text that is the page's matter (a document's): the box takes the height the page
    /// gives it, and its scroll bar always shows, so that where the text ends can be seen.
    void setFillsHeight();

    /// Replaces the text as an "Átvesz" button does.
    void take(const QString& text);

signals:
    /// The text was replaced by an "Átvesz" button.
    void taken();
    /// The editor lost the focus.
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusButton* addButton(FocusButton* b, const QString& tooltip);

    QString m_field;
    QPlainTextEdit* m_edit = nullptr;
    QLabel* m_hint = nullptr;
    QGridLayout* m_layout = nullptr;
    QList<FocusButton*> m_buttons;
    QList<QPlainTextEdit*> m_samples;
    QPointer<QWidget> m_up;
    QPointer<QWidget> m_enter;
};

class ScreenLogic;

/// The first `count` variants ('a', 'b' ...) of standard sentence `code` as the samples of `m`,
/// each with its copy button; showSamples() shows them again (the sentences may have changed).
void addSamples(MemoEditor* m, const ScreenLogic& logic, const QString& code, int count);
void showSamples(MemoEditor* m, const ScreenLogic& logic, const QString& code, int count);

} // namespace chapters
