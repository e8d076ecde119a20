#pragma once

// A small writer of .xls workbooks for test fixtures: a compound file with
// one BIFF stream, in the two formats the program reads.
//
//     XlsWriter w(XlsWriter::Format::Biff8);    // "Workbook" stream, Excel 97-2003
//     w.text(0, 0, u"Főkönyvi szám"_s);          // row 1, column A (0-based)
//     w.number(1, 2, 1400);                      // row 2, column C
//     w.date(1, 3, QDate(2023, 12, 31));         // a number in a date format
//     w.addSheet(u"Második"_s);                  // later cells go to the new sheet
//     ASSERT_TRUE(w.write(path));
//
// BIFF8 text goes through the shared string table (SST + LABELSST), BIFF5
// ("Book" stream, Excel 5.0/95) text is LABEL cells in code page 1250. The
// first sheet, "Munka1", exists from the start.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class XlsWriter
{
public:
    enum class Format
    {
        Biff8, ///< Excel 97-2003
        Biff5, ///< Excel 5.0/95
    };

    explicit XlsWriter(Format format = Format::Biff8);

    /// The code page the workbook declares (CODEPAGE record); by default 1200
    /// for BIFF8 and 1250 for BIFF5.
    XlsWriter& codePage(int codePage);
    /// BIFF8: texts whose letters all fit in one byte (Latin-1) are stored one
    /// byte a letter, as Excel and Gnumeric store them; by default every text
    /// is stored in two bytes a letter.
    XlsWriter& compressedStrings(bool on = true);

    /// Starts a further worksheet; cells written afterwards go to it.
    XlsWriter& addSheet(const QString& name);

    void text(int row, int column, const QString& value);
    void number(int row, int column, double value);
    /// A day serial from 1899-12-30, in a date format.
    void date(int row, int column, const QDate& value);
    /// One row from column A on: a QString is text, a number is a number, a
    /// QDate a date; a null QVariant leaves the cell empty.
    void row(int row, const QVariantList& values);

    /// The BIFF stream alone (what the compound file carries).
    QByteArray stream() const;
    /// Writes the compound file to `path`.
    bool write(const QString& path) const;

private:
    struct Cell
    {
        int row;
        int column;
        enum class Kind
        {
            Text,
            Number,
            Date,
        } kind;
        QString text;
        double number = 0;
    };
    struct Sheet
    {
        QString name;
        QList<Cell> cells;
    };
    void put(Cell cell);

    Format m_format;
    int m_codePage = 0;
    bool m_compressed = false;
    QList<Sheet> m_sheets;
};
