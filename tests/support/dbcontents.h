#pragma once

// Everything a database file holds, as text, read with plain SQLite: its schema and every
// row of every table, to hold a file made one way to one made another.

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <string>

/// The schema objects in type and name order, each table followed by its rows in stored
/// order, one line each ("a | b | c"; NULL for a null).
inline QStringList databaseContents(const QString& path)
{
    QStringList out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("cannot open ") + path};
    }
    const auto rows = [&](const QString& sql) {
        QList<QStringList> result;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = sqlite3_column_text(st, c);
                row << (text ? QString::fromUtf8(reinterpret_cast<const char*>(text))
                             : QStringLiteral("NULL"));
            }
            result << row;
        }
        sqlite3_finalize(st);
        return result;
    };
    for (const QStringList& object :
         rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))) {
        out << object.join(QStringLiteral(" | "));
        if (object[0] == QStringLiteral("table"))
            for (const QStringList& row :
                 rows(QStringLiteral("SELECT * FROM \"%1\"").arg(object[1])))
                out << QStringLiteral("  ") + row.join(QStringLiteral(" | "));
    }
    sqlite3_close(db);
    return out;
}

/// Where two contents first differ, line by line ("" when they are the same), for a failure
/// message that names the line.
inline std::string firstDifference(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return QStringLiteral("line %1: \"%2\" against \"%3\"")
                .arg(i + 1)
                .arg(a[i].left(300), b[i].left(300))
                .toStdString();
    if (a.size() != b.size())
        return QStringLiteral("%1 lines against %2").arg(a.size()).arg(b.size()).toStdString();
    return {};
}
