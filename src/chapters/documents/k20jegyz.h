#pragma once

#include "chapters/documents/docscreen.h"
#include "chapters/documents/resolutionlogic.h"

class AmountBox;
class InputBox;

namespace chapters::documents {

/// The sole-member resolution, "Egyszemélyes cégek határozata": the resolution on the
/// dividend and the acceptance of the report, the managing director's clause of a limited
/// liability company (page 2, "Nem kell" for the other forms) and the preview; stored as
/// document 92 when the screen closes.
class k20jegyz : public Chapter<k20jegyz, ResolutionLogic, DocScreen>
{
    Q_OBJECT

public:
    explicit k20jegyz(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// The resolution and the clause from the current data.
    QString buildResolution() const;
    QString buildClause() const;

    // The controls, set by their pages.
    InputBox* tagnev = nullptr;
    AmountBox* osztalek = nullptr;

protected:
    bool prepare() override;
    void buildPages() override;
    void rules() override;

private:
    /// Rebuilds the resolution where it is shown, without moving the focus.
    void rebuildResolution();
};

} // namespace chapters::documents
