#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// A tiny writer of xBase tables for test fixtures: the tests write the
/// bookkeeping program's files themselves, in its two layouts.
class DbfWriter
{
public:
    enum class Layout
    {
        Dos,     ///< dBase III / FoxPro 2 style (0x03, or 0xF5 with memo), code page 852
        Windows, ///< Visual FoxPro (0x30) table of a database container, code page 1250
    };
    struct Field
    {
        QString name;
        char type; ///< C N D L M I Y T
        int length;
        int decimals = 0;
    };

    DbfWriter(Layout layout, QList<Field> fields) : m_layout(layout), m_fields(std::move(fields)) {}

    /// One record; each cell is already in the file's code page (text) or
    /// the field's textual form ("12.50", "20231231", "T"); memo cells hold
    /// the memo text's bytes. Integer (I) and currency (Y) cells are decimal text,
    /// date-time (T) cells "yyyyMMddHHmmss". Binary values are cut to the
    /// declared width, so tests can write a field narrower than its type.
    void addRecord(const QList<QByteArray>& cells, bool deleted = false);

    /// The header's language-driver mark (byte 29): by default the layout's own, 0x64 (852)
    /// or 0xC8 (1250); a test sets another to write a file that names a different code page.
    void setCodePageMark(int mark) { m_cpMark = mark; }

    /// Writes `path` (and the .fpt beside it when a memo field exists).
    bool write(const QString& path) const;

private:
    Layout m_layout;
    QList<Field> m_fields;
    QList<QList<QByteArray>> m_records;
    QList<bool> m_deleted;
    int m_cpMark = -1; ///< -1: the layout's own
};
