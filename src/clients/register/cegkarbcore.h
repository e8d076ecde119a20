#pragma once

// What the client data form `cegkarb` computes, checks and stores, without a question: the
// option lists, the choices a register row stands for, the take-over from the bookkeeping
// program's client row, and the write into the register.

#include "clients/register/cegek.h"
#include "clients/register/clientrow.h"

#include <QStringList>

namespace tbl {
class WorkArea;
}

namespace clients {

/// A list of the form: the captions shown and the codes stored, position by position.
struct CodeList
{
    QStringList captions;
    QStringList codes;
    /// 1-based position of a code; 0 when the list lacks it.
    int position(const QString& code) const;
    QString code(int position) const; ///< "" outside the list
};
const CodeList& emodList();   ///< income statement up to 2015
const CodeList& mmodList();   ///< balance sheet up to 2015
const CodeList& emod16List(); ///< income statement from 2016
const CodeList& mmod16List(); ///< balance sheet from 2016

/// The captions of the option groups.
QStringList managementOptions();
QStringList reportKindOptions();
QStringList programKindOptions();

/// The form's option groups and lists for a register row.
struct ClientChoices
{
    int management = 1; ///< 1 to 4
    int reportKind = 1; ///< 1 or 2
    int emodPos = 1, mmodPos = 1, emod16Pos = 1, mmod16Pos = 1;
};

/// The row a new client starts from.
ClientRow newClientRow();
/// The choices a stored row stands for (a code outside its list: the first entry).
ClientChoices choicesOf(const ClientRow& row);
/// The row as it is written: the management flags, the report kind and the four statement
/// versions from the choices, `nyn` "1".
ClientRow withChoices(const ClientRow& row, const ClientChoices& choices);

enum class ChoiceFault
{
    None,
    Emod16, ///< the income statement's type is outside its list
    Mmod16, ///< the balance sheet's type is outside its list
};
ChoiceFault checkChoices(const ClientChoices& choices);

/// The path with its trailing backslash (added when missing).
QString withBackslash(const QString& utv);

/// Fills the values from a row of the bookkeeping program's client file (codes outside
/// their lists leave the versions as they are) and composes the address.
void fillFromCegek(ClientRow& row, ClientChoices& choices, const CegekRow& c);

/// Is `code` registered? The register is in client-code order afterwards.
bool codeTaken(tbl::WorkArea& ceg, const QString& code);

enum class RegisterWrite
{
    Done,
    CodeTaken, ///< a new client's code is registered (checked again under the lock)
    Locked,    ///< the register or the row is locked by another user
    Gone,      ///< the row was deleted by another user meanwhile
};
/// Appends the new client `row` (its code padded, not empty) under the register's table
/// lock, after checking the code once more under it.
RegisterWrite appendClient(tbl::WorkArea& ceg, const ClientRow& row);
/// Writes every field but the code into the register row `recno`, under its row lock.
RegisterWrite replaceClient(tbl::WorkArea& ceg, qint64 recno, const ClientRow& row);

} // namespace clients
