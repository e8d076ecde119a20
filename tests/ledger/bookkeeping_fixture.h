#pragma once

// The bookkeeping program's account file and journal, written by the tests
// in its two layouts, and the account table read back.

#include "dbfwriter.h"
#include "platform/table/database.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

/// One account row of `fokszam.dbf`: amounts in forints, as text.
struct BookAccountRow
{
    QString fokszam;
    QString foknev;
    QString konyvel;
    QString szint = QStringLiteral("2");
    QString nytart = QStringLiteral("0");
    QString nykov = QStringLiteral("0");
    QString itart = QStringLiteral("0");
    QString ikov = QStringLiteral("0");
    bool deleted = false;
};

/// One item of `nt.dbf`.
struct JournalItem
{
    QString naplo;
    QString fokszam;
    QString tk;
    QString ossz;
};

/// Writes `fokszam.dbf` (file name `accountFile`, for case tests) and `nt.dbf`
/// into `folder`, in code page 852 (DOS layout, with level and opening amounts)
/// or 1250 (Windows layout, a database container's tables).
void writeBookkeeping(const QString& folder, DbfWriter::Layout layout,
                      const std::vector<BookAccountRow>& accounts,
                      const std::vector<JournalItem>& journal,
                      const QString& accountFile = QStringLiteral("fokszam.dbf"));

/// The rows of `foksz` in stored order, each as
/// "fokszam|foknev|konyvel|szint|nytart|nykov|itart|ikov" (UTF-8, for readable failures).
std::vector<std::string> accountRows(const std::shared_ptr<tbl::Database>& db);
