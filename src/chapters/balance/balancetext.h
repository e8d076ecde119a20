#pragma once

// What only the balance-sheet chapter texts share: the start of a chapter's run on the answer
// tables `merlk` and `bemutat`, the sentence set apart by line ends and the full-width rule.
// The rest of what they use is the text kit, brought in under this namespace.

#include "chapters/frame/textkit.h"

#include <QString>

namespace chapters::balancetext {

using namespace textkit;

/// The start of a chapter's run: nothing left over in the section being built, and the
/// answer tables `merlk` and `bemutat` on their one row.
struct Answers
{
    tbl::WorkArea& merlk;
    tbl::WorkArea& bemutat;
};
Answers startChapter(printing::TextRun& run);

/// A sentence framed by line ends, as the notes set a paragraph apart: an empty line before it.
QString framed(const QString& sentence);
/// The full-width rule of 75 "=" characters.
inline const QString kRule75 = QString(75, u'=');

} // namespace chapters::balancetext
