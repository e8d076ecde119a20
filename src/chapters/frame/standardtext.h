#pragma once

// The standard sentences `mszov` of the chapter pages, without widgets.

#include <QChar>
#include <QString>

namespace tbl {
class WorkArea;
}

namespace chapters {

/// Variant 'a' to 'd' of the standard sentence `code` ("0014"); empty when the code or the
/// variant is missing. Leaves `mszov` on the sentence's row (its samples are shown from it).
QString standardSentence(tbl::WorkArea& mszov, const QString& code, QChar variant);

} // namespace chapters
