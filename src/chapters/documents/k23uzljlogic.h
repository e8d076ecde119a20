#pragma once

// `k23uzlj`'s tables and what the business report reads of them: the report kind that
// refuses the screen, and the company's data with the record's answers.

#include "chapters/documents/k23uzljcore.h"
#include "chapters/frame/screenlogic.h"

namespace chapters::documents {

class k23uzljLogic : public ScreenLogic
{
public:
    /// The business report's record and the chapter-1 record, with the register row.
    k23uzljLogic();

    /// A simplified report needs no business report: the message, and false.
    bool annualReport() const;
    /// The company's data and the record's answers as they stand now.
    BusinessReport report() const;

protected:
    /// The record of the business report, there from the first opening on.
    bool opened() override;
};

} // namespace chapters::documents
