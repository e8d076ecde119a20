#pragma once

#include "chapters/documents/docscreen.h"
#include "chapters/documents/resolutionlogic.h"

namespace chapters::documents {

/// The resolution on the use of the after-tax profit, "Adózott eredmény felhasználására
/// vonatkozó határozat": one text built from the minutes' answers, the statements and the
/// cover sheet, and the preview; stored as document 93 when the screen closes.
class k21kiv : public Chapter<k21kiv, ResolutionLogic, DocScreen>
{
    Q_OBJECT

public:
    explicit k21kiv(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// The resolution's text from the current data.
    QString build() const;

protected:
    bool prepare() override;
    void buildPages() override;
};

} // namespace chapters::documents
