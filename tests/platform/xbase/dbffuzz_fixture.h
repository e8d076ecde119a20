#pragma once

// Damaged xBase tables for the reader: the seeds, a mutator and one pass of
// the reader over a file, shared by the mutation test and the fuzz target.

#include <QByteArray>
#include <QList>
#include <QString>
#include <random>

namespace dbffuzz {

/// A table and its memo file (none when empty), as the reader finds them.
struct Input
{
    QByteArray dbf;
    QByteArray memo;
    bool dbt = false; ///< the memo file is a .dbt rather than a .fpt
};

/// One flat byte string for a fuzzer: a flag byte, the table, and the memo
/// after a separator. decode() accepts any bytes.
QByteArray encode(const Input& in);
Input decode(const QByteArray& bytes);

/// Sound tables of both layouts, with and without memo fields, every field type.
QList<Input> seeds();

/// Writes `in` into `folder` (ending with '/') and reads every field of every
/// record (up to a limit). True when the reader accepted the table.
bool exercise(const Input& in, const QString& folder);

/// A few changes of the kind damage makes, favouring the header and the
/// fields that say how records are laid out.
void mutate(Input& in, std::mt19937& rng);

/// Mutates the seeds and exercises them until `seconds` have passed or
/// `rounds` were run; returns how many opened and how many were refused.
struct LoopResult
{
    int opened = 0;
    int refused = 0;
};
LoopResult runLoop(const QString& folder, double seconds, int rounds, unsigned seed);

} // namespace dbffuzz
