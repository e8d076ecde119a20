#pragma once

#include "chapters/documents/docscreen.h"
#include "chapters/documents/k23uzljlogic.h"

namespace chapters::documents {

/// The business report, "Üzleti jelentés": nine topics, each a text its questions and the
/// company's data fill in and the user rewrites, and the preview; stored as document 96 when
/// the screen closes. A simplified report needs none: the screen does not open for it.
class k23uzlj : public Chapter<k23uzlj, k23uzljLogic, DocScreen>
{
    Q_OBJECT

public:
    explicit k23uzlj(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// The standard text of `memo` from the current answers and data.
    QString build(const QString& memo) const;
    /// Writes the standard text of `memo` over the stored one; `focus`: the focus goes into it
    /// (a click), else it stays where it is (typing).
    void rebuild(const QString& memo, bool focus);

protected:
    bool prepare() override;
    void buildPages() override;
    void rules() override;
    void previewActivated() override;
};

} // namespace chapters::documents
