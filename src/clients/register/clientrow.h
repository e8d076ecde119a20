#pragma once

#include "platform/table/workarea.h"

#include <QDate>
#include <QString>

namespace clients {

/// One row of the client register, as the client data form edits it.
struct ClientRow
{
    QString vkod, atkod, vnev, irszam, varos, cim, kozter, jelleg, hsz, ep, lh, em, ajto;
    QString telefon, szvnev, szamlasz, adoszam, cegjegy, ksh;
    bool ig = false, ugyv = false, fb = false;
    QString beszmod, eredmmod, emod, mmod, emod16, mmod16;
    QDate alakdat;
    QString nyn, megh;
    int ktip = 0;
    QString utv;

    /// The current row of a register work area (fields it lacks stay blank).
    static ClientRow read(const tbl::WorkArea& ceg);
    /// Every field but `vkod`, for one write.
    tbl::Fields fields() const;
};

/// The register's mask of the company registration number, and the number as the register
/// shows it: "01-09-123456" for the stored digits "0109123456" (blank for blank).
inline constexpr char16_t kCompanyNumberMask[] = u"99-99-999999";
QString companyNumberText(const QString& cegjegy);

/// The one-line address from its parts: street name, type and house number
/// joined by blanks (an empty middle part leaves two blanks) and closed by
/// ".", then building, staircase, floor and door, each with its mark.
QString pcimez(const QString& kozter, const QString& jelleg, const QString& hsz, const QString& ep,
               const QString& lh, const QString& em, const QString& ajto);

} // namespace clients
