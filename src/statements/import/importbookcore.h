#pragma once

// The import from the bookkeeping program's ready statements, cash flow and micro-entity
// answers, read in place in its data folder of the client and year. Each statement row
// is looked up in the file by its item code and takes the line found; the rows and lines
// that do not pair up are reported. The whole file is read and checked before anything is
// written.

#include "platform/table/decimal.h"
#include "statements/import/importcore.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace statements {

/// The layout of the bookkeeping program's files (`ceg.ktip`).
enum class BookLayout
{
    Dos = 1,     ///< code page 852, yes/no answers as 'I' texts
    Windows = 2, ///< code page 1250, tables of a database container, logical answers
};
BookLayout bookLayout(int ktip);

/// The file of the bookkeeping program holding the statement `kind`.
QString bookFileName(Kind kind, BookLayout layout);

/// What reading a statement file found.
struct BookRead
{
    enum class Outcome
    {
        Ok,
        NoFolder,     ///< the client has no folder in the bookkeeping program
        NotFound,     ///< the file is missing
        Unreadable,   ///< it cannot be opened or read (held by the program, damaged)
        NoAmount,     ///< no `osszegk` field (an older build of the program)
        MissingField, ///< another field read is missing (`field`)
        WrongType,    ///< a field read has another type (`field`)
        NoLines,      ///< no line of the file belongs to the statement
        BadNumber,    ///< an amount that is no number or beyond the number type (`field`, `record`)
    };
    Outcome outcome = Outcome::Ok;
    bool damaged = false; ///< Unreadable: the file opens but is no sound table
    QString path;
    QString field;
    int record = 0;      ///< BadNumber: the file's record, 1-based
    QStringList missing; ///< item codes of the statement rows the file lacks
    QStringList extra;   ///< codes of the file's lines the statement lacks
    ImportPlan plan;

    /// The rows and lines did not all pair up (the cash flow never reports it).
    bool mismatch() const { return !missing.isEmpty() || !extra.isEmpty(); }
};

/// Reads the statement file of `kind` from `folder` and looks every row of `rows` up by its
/// item code (trailing blanks do not count, case does). The plan clears every amount column
/// of a statement first, so a row without its line is 0 (the income statements' "18A"
/// row always is: the program's files have no such line, and it is reported like any
/// other). The cash flow is not cleared: a row without its line keeps its amounts, and
/// neither missing nor extra lines are reported for it. A file with no line of the
/// statement at all is refused (NoLines): taking it would only empty the statement.
BookRead readBookStatement(Kind kind, const QString& folder, BookLayout layout,
                           const std::vector<ImportRow>& rows);

/// One yes/no question that may stay unanswered.
struct AnswerPair
{
    bool read = false; ///< false: the field is missing or no text; the pair is left as it was
    bool yes = false;
    bool no = false;
};

/// The micro-entity answers of the bookkeeping program.
struct MicroAnswers
{
    QDate bkezd, bveg, midop;
    bool szemely = false;
    QString sznev, szreg;
    tbl::Decimal kise;
    bool keszlet = false;
    bool kapcsolt = false;
    QString a9904;
    AnswerPair ecs, ertveszt, celtart;
};

struct AnswersRead
{
    enum class Outcome
    {
        Ok,
        Missing,    ///< no answers file (or, in the Windows layout, no memo file)
        Unreadable, ///< it cannot be opened or read
        Empty,      ///< it holds no record: it answers nothing
    };
    Outcome outcome = Outcome::Ok;
    bool damaged = false; ///< Unreadable: the file opens but is no sound table
    QString path;
    MicroAnswers answers;
};
AnswersRead readMicroAnswers(const QString& folder, BookLayout layout);

/// Writes the answers into the current row of `obradat`; a pair not read is left alone.
void storeMicroAnswers(tbl::WorkArea& obradat, const MicroAnswers& answers);

} // namespace statements
