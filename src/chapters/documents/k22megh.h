#pragma once

#include "chapters/documents/docscreen.h"
#include "chapters/documents/k22meghlogic.h"

class DateBox;
class InputBox;
class QCheckBox;

namespace chapters::documents {

/// The power of attorney for electronic filing, "MEGHATALMAZÁS a beszámoló elektronikus úton
/// való benyújtására": the date, place, capacity and witnesses (page 1), the text built from
/// the cover sheet with the attached documents (page 2) and the preview; stored as document
/// 95 when the screen closes.
class k22megh : public Chapter<k22megh, k22meghLogic, DocScreen>
{
    Q_OBJECT

public:
    explicit k22megh(QWidget* parent = nullptr) : Chapter(parent) {}
    static ChapterDef definition();

    /// The text from the current data.
    QString build() const;
    /// "Tanúk adatainak átvétele az előző évből".
    void takeOverWitnesses();

    // The controls, set by their pages.
    DateBox* kelt = nullptr;
    InputBox* targyrag = nullptr;
    InputBox* nevelo = nullptr;

protected:
    bool prepare() override;
    void buildPages() override;
    void rules() override;

private:
    /// Rebuilds the text where it is shown, without moving the focus.
    void rebuild();
};

} // namespace chapters::documents
