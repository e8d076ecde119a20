#pragma once

// The document writers of the RTF export, each appending its part of a document to the
// run's file through the primitives. The export screen's driver calls them in the order
// of the document being written.

#include "rtf/docwriter.h"

namespace rtf {

// Covers and the running header and footer.
void fedolap(DocContext& c);  ///< the notes' cover, ending with a page break
void fedolap2(DocContext& c); ///< the cover sheet of the whole report
void fedolapu(DocContext& c); ///< the business report's cover, ending with a page break
void fejlab(DocContext& c, const QString& title);

// The statements.
void eredmk(DocContext& c);  ///< income statement, by `ceg.emod16`
void merlegk(DocContext& c); ///< balance sheet, by `ceg.mmod16`
void cash(DocContext& c);    ///< cash-flow statement

// Chapters 1, 2 and 5 of the notes.
void dalt(DocContext& c); ///< the general part
void dtaj(DocContext& c); ///< the informative part
void dmut(DocContext& c); ///< the ratios

// The company documents.
void djegyz(DocContext& c);  ///< minutes of the meeting
void djegyz2(DocContext& c); ///< resolution of a sole member
void djegyz3(DocContext& c); ///< extract of the resolution on the after-tax profit
void dmegh(DocContext& c);   ///< power of attorney
void duzl(DocContext& c);    ///< body of the business report

} // namespace rtf
