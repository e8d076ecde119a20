#pragma once

// The client file `cegek.dbf` of the bookkeeping program, read in place.

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace clients {

/// What the client data form takes from one row of `cegek.dbf`.
struct CegekRow
{
    QString vnev, irszam, helyseg, utca, kozter, hazszam, epulet, lepcso, emelet, ajto;
    QString szvnev, banksz95, telefon, adoszam, cegjegyz, kshszam;
    QDate alakul;
    QString erkim, merleg, erkim16, merleg16;
    /// Every readable field of the row as text (right-trimmed), by its lower-case name: the
    /// people and organisations of the cover sheet are read from here.
    std::map<QString, QString> fields;
    /// The fields whose value cannot be read (a number of asterisks, a broken date), by
    /// lower-case name. They stay empty above; only a caller that uses one refuses.
    QStringList unreadable;
};

/// The fields of `cegek.dbf` the client data form takes.
const QStringList& cegekFormFields();
/// The first field of `used` that the row could not read; empty when there is none.
QString firstUnreadable(const CegekRow& row, const QStringList& used);

enum class CegekLayout
{
    Dos,     ///< code page 852
    Windows, ///< code page 1250
};

struct CegekLookup
{
    enum class Outcome
    {
        Found,
        NoFile,     ///< no cegek.dbf in the folder
        Unreadable, ///< the file is there but cannot be opened (held by another program)
        Damaged,    ///< the file opens but is no sound table (empty, broken, no `vkod`)
        NotFound,   ///< the file holds no such client
    };
    Outcome outcome = Outcome::NoFile;
    CegekRow row;
    QString path; ///< the file read
};

/// Looks the client `code` up in `cegek.dbf` of `folder` (a folder on this
/// machine; the file name in any letter case), comparing codes without
/// trailing blanks and skipping rows marked deleted. DOS-layout text comes
/// through doskodol, Windows-layout text through code page 1250. Fields the
/// file lacks stay empty.
CegekLookup findCegek(const QString& folder, CegekLayout layout, const QString& code);

} // namespace clients
