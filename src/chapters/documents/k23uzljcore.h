#pragma once

// The business report: the company's data and the answers its standard texts are built from,
// the article its name takes, and the standard text of each section. No widgets.

#include <QString>
#include <QStringList>

namespace chapters::documents {

struct BusinessReport
{
    // The company.
    QString vnev, irszam, varos, cim, cegjegy;
    int mform = 1;
    QString mforme;
    int year = 0;
    // The answers of the record.
    int lenyeges = 1, tel1 = 1, tel2 = 1, valt = 1, kut = 1, korny = 1, penz = 1, ert = 1,
        kozze = 1;
    bool mv = true, tag = false, efog = false, egyeb = false;
    qint64 lf = 0, lt = 0, le = 0;
    QString web;
};

/// "az" before a name whose first letter is a capital vowel, else "a".
QString article(const QString& vnev);

/// The memos that have a standard text, in page order (all but the expected development).
const QStringList& standardMemos();
/// The standard text of memo `memo` for the report's data and answers; empty for an answer
/// that leaves the text to the user.
QString businessText(const QString& memo, const BusinessReport& r);

} // namespace chapters::documents
