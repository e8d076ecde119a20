#pragma once

// The print order of the notes: the balance-sheet and income-statement chapters print in
// the order of the statement lines of the client's versions, every other chapter and every
// document under its own code.

#include <QHash>
#include <QString>

namespace tbl {
class WorkArea;
}

namespace printing {

/// The print-order keys of the client's versions, read from `nyomsorol`: `merla` for balance
/// sheet "A", else `merlb`; `eredmo` for income statement "O", else `eredmf` (a blank column
/// decides nothing, and the income-statement key wins where a row fills both).
class PrintOrder
{
public:
    /// `width`: that of the lines' key field, to which a key is cut as it is stored.
    PrintOrder(tbl::WorkArea& nyomsorol, const QString& mmod16, const QString& emod16,
               int width = 6);
    /// The key of the lines of section `cskod`: its first five characters' row's, else its
    /// first two characters; as stored (cut to the width, no trailing blanks).
    QString keyOf(const QString& cskod) const;

private:
    QHash<QString, QString> m_keys;
    int m_width;
};

/// The width of the print-order key `sorrend` of the open `nyom`.
int printKeyWidth(const tbl::WorkArea& nyom);

/// Gives every line of `nyom` its print-order key `sorrend` (PrintOrder::keyOf()) for the
/// client's versions. Only the lines whose key changes are written, in one write: the lines
/// come with their keys from the regeneration, so a print after another writes nothing and a
/// change of the versions writes only the lines it moves. Running it again gives the same keys.
void tolnyom(tbl::WorkArea& nyom, tbl::WorkArea& nyomsorol, const QString& mmod16,
             const QString& emod16);

} // namespace printing
