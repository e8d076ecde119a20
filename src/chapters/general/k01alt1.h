#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/general/k01alt1logic.h"

namespace general {

/// The first screen of the general part, "Általános rész   1. képernyő": fifteen pages on the
/// company, its owners and management, bookkeeping and audit and the accounting policy,
/// rebuilt into chapter 11 when it closes; paging past the last page opens screen 2.
class k01alt1 : public chapters::Chapter<k01alt1, k01alt1Logic>
{
    Q_OBJECT

public:
    explicit k01alt1(QWidget* parent = nullptr);
    static ChapterDef definition();

protected:
    void buildPages() override;
    void init() override;
};

} // namespace general
