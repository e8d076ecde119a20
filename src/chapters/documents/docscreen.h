#pragma once

// The frame of the document screens (the minutes, the resolutions, the power of attorney):
// a chapter screen whose input pages are followed by a preview page ("Nyomt. kép") and that
// sees every key of its controls first.
//
// What the frame adds to the chapter screen:
// - paging past the last input page shows the preview; on it "Kész / Lapoz" reads
//   "Visszalép" and goes back to the last enabled input page, and "Nincs kész / Lapoz" is
//   disabled;
// - the preview shows the document's lines as they print, through the registered text
//   program run in memory, after what is being typed is stored: nothing else changes;
// - Esc closes the screen from any control (a text box among them), once its key has been
//   handled; Enter in the preview goes to "Visszalép".
// Closing is the chapter screen's: the document row of `kesz` and its menu tick, the
// document's text rebuilt through the one regeneration, the clean-up, the tables back.

#include "chapters/frame/chapterscreen.h"

#include <functional>

class FocusButton;
class InputBox;
class QKeyEvent;
class QPlainTextEdit;

namespace chapters::documents {

/// The "Kitölt" button beside a document text (not in the tab order): `build` gives the text
/// from the current data and replaces the stored one, the user's wording included; the focus
/// goes into the text.
FocusButton* addKitolt(MemoEditor* memo, std::function<QString()> build);

/// A box that only shows a value (the cover sheet's date or number, a name it gives), out of
/// the tab order, named `name`.
InputBox* shownBox(const QString& name, const QString& value, QWidget* parent);

class DocScreen : public ChapterScreen
{
    Q_OBJECT

public:
    /// `def` names the input pages and the document's print code (its one text); the frame
    /// adds the preview ("Nyomt. kép", the page in front captioned "1. oldal") unless `def`
    /// names a preview of its own.
    DocScreen(ChapterDef def, std::unique_ptr<ScreenLogic> logic, QWidget* parent);

    QPlainTextEdit* previewBox() const { return m_preview; }
    /// Stores `text` as the text of `field` and shows it, where it differs; the focus stays
    /// where it is (a text rebuilt because another answer changed).
    void replaceText(const QString& field, const QString& text);
    /// The document's text as its preview shows it, built in memory.
    QString previewLines();

protected:
    bool opening() override;
    void previewActivated() override;
    bool previewKey(QKeyEvent* event) override;

private:
    QPlainTextEdit* m_preview = nullptr;
};

} // namespace chapters::documents
