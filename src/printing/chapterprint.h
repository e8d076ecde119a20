#pragma once

#include <QString>

namespace printing {

/// The print lines of `nyom` whose code begins with `prefix` in the chapter layout (`nyom1`),
/// over the tables `nyom` and `csopfej` that a chapter screen holds open: in the preview when
/// `pdf` is empty, else into that PDF file with `author` and the title "Ebsz". False when the
/// file could not be written (an older one stays).
bool printChapterLines(const QString& prefix, const QString& pdf, const QString& author);

} // namespace printing
