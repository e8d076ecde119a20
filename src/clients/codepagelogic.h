#pragma once

// The code page of the bookkeeping program's files: a file whose header names the other
// layout's code page than the one chosen for the client, names one the program does not
// know, or whose text reads as the other layout's (whatever its header names), is never read
// before the user has said so.

#include "platform/text/codepage.h"
#include "platform/xbase/dbfreader.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace clients {

/// Before a take-over from the bookkeeping program's files `names` (found ignoring case in
/// each of `folders`; a missing one is passed over): each file that codePageQuestion() asks
/// about is named, and the user asked whether its data are to be taken over in the code page
/// the readers then use (CodePageEvidence::reading()). False when the answer is no: nothing
/// is to be read or stored.
bool codePagesAccepted(const QStringList& folders, const QStringList& names, xbase::Layout chosen);

/// The two lines of the question for the file `file` with `chosen` the client's layout: its
/// header names the other layout's code page, or one the program does not know, or none or
/// one its letters belie while its text reads as the other layout's. Nothing when it is read
/// in the chosen page as its header or its text says.
std::optional<QStringList> codePageQuestion(const QString& file,
                                            const xbase::CodePageEvidence& evidence,
                                            xbase::Layout chosen);

/// The same question for the text file `file` (no header) that would be read in `expected`'s
/// code page while its letters read clearly better in `reads`'s: true when the user takes its
/// data over in `reads`'s.
bool textCodePageAccepted(const QString& file, text::CodePage reads, text::CodePage expected);

/// The question's first line for the file `file` whose header names `marked`.
QString codePageConflictText(const QString& file, xbase::Layout marked);

} // namespace clients
