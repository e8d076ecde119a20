#pragma once

// The text of chapter 11, the general part of the notes: the company's identity, its group,
// foreign sites, owners, members and representatives (pages 1101-1104), then who keeps and
// audits the books, the auditor's fees, the currency and date of the balance sheet and the
// opening of the accounting policy (page 1105). It reads the answers of the first
// general-part screen (`bemutat` and its lists), the client's register row `ceg` and the
// cover sheet (`obradat`, `obradat2`).

#include "printing/chapters.h"

#include <QString>

namespace chapters {

/// Writes the sections of chapter 11 through `run.out()`.
void nyszalt1(printing::TextRun& run);

/// Chapter 11's entry for the registry: print code "11", its program and the lists whose
/// blank-named rows are removed before the text is built.
printing::ChapterProgram nyszalt1Program();

/// The seat as one line from the register's postcode, town and street address, each part
/// trimmed and only the non-empty ones used ("1111 Budapest, Fő utca 1."; "Budapest"; "").
QString seatText(const QString& irszam, const QString& varos, const QString& cim);

/// A person's name from its prefix, family name, first and further given names; an empty
/// prefix adds no blank, and the whole is trimmed.
QString personName(const QString& prefix, const QString& family, const QString& first,
                   const QString& further);

/// The parts of a postal address as the cover sheet holds them.
struct AddressParts
{
    QString country; ///< printed in front of the rest; empty for a Hungarian address
    QString postcode, town, street, streetType, house;
    QString building, staircase, floor, door;
};

/// The address as the notes print it: "1111 Budapest, Fő utca 12. A. épület 2. emelet 3."
/// Only the parts that are filled are used, so a blank address gives an empty text and a
/// missing part leaves no stray comma or full stop.
QString addressText(const AddressParts& a);

} // namespace chapters
