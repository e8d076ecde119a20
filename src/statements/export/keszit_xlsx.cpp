/*
 * Writes the rows of a print cursor to an .xlsx worksheet. exportColumns settles the columns,
 * exportXlsx checks that the cursor has them, flattens heading and rows into one list of cells and
 * calls a writer function looked up in a module at run time. The result is built under a work
 * folder and moved to the target only after the writer succeeds, so a failed write leaves an
 * existing file as it was.
 */
#include "statements/export/keszit_xlsx.h"

#include "platform/files/savefile.h"
#include "platform/module/module.h"
#include "statements/export/xlsx/sheetwriter.h"

#include <QFile>
#include <QFileInfo>

namespace statements {

namespace {

QString nameColumn(ExportOf what, int nyelv)
{
    // The cash flow ignores the language. For the other two, 1 picks the table's own name column,
    // 3 picks mnev3 and any other value mnev2.
    if (what == ExportOf::Cash || nyelv == 1)
        return what == ExportOf::Income ? QStringLiteral("ernev")
               : what == ExportOf::Cash ? QStringLiteral("cnev")
                                        : QStringLiteral("mnev");
    return nyelv == 3 ? QStringLiteral("mnev3") : QStringLiteral("mnev2");
}

} // namespace

QStringList exportColumns(ExportOf what, const PrintOptions& options)
{
    // Example: the income statement in German with years 2 gives szam, eszam, mnev3, elozo, mod,
    // targyev; with years 1, elozo and mod drop out. The cash flow returns early, so years has no
    // effect on it.
    QStringList c = {QStringLiteral("szam")};
    if (what == ExportOf::Income)
        c << QStringLiteral("eszam");
    c << nameColumn(what, options.nyelv);
    if (what == ExportOf::Cash)
        return c << QStringLiteral("elo") << QStringLiteral("elozo") << QStringLiteral("targyev");
    if (options.evek == 2)
        c << QStringLiteral("elozo") << QStringLiteral("mod");
    return c << QStringLiteral("targyev");
}

bool xlsxWriterAvailable(QString* error)
{
    return module::resolve(xlsx::kModule, xlsx::kEntryPoint, error) != nullptr;
}

bool exportXlsx(const tbl::Cursor& cursor, ExportOf what, const PrintOptions& options,
                const QString& path, QString* error)
{
    // Always returns false, so a caller can report and leave in one statement; error may be null.
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QStringList columns = exportColumns(what, options);
    // Checked before any file is touched. An income cursor built for the print dialog in version O
    // or F is refused here, because it has no eszam.
    for (const QString& c : columns)
        if (!cursor.columns().contains(c, Qt::CaseInsensitive))
            return fail(QStringLiteral("the data have no column %1").arg(c));
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("%1 is a folder").arg(path));

    // The workbook is written in a work folder of this run beside the target and renamed at
    // the end; what a killed run left there goes first.
    const std::unique_ptr<files::WorkFolder> work = files::workFolderFor(path);
    if (!work->isValid())
        return fail(work->errorString());
    const QString temp = work->path() + QLatin1Char('/') + QFileInfo(path).fileName();

    // One flat list, row after row; the writer learns only the column count. Every row must
    // therefore add exactly one cell per column: 4 columns and 10 data rows make 44 cells with the
    // heading.
    std::vector<xlsx::Cell> cells;
    for (const QString& c : columns)
        cells.push_back({xlsx::Cell::Kind::Text, c.toUtf8(), 0});
    tbl::Cursor rows = cursor;
    for (rows.goTop(); !rows.eof(); rows.skip()) {
        for (const QString& c : columns) {
            const tbl::Value v = rows.value(c);
            // The raw value is turned into a double before the division, so a fraction is not cut
            // off.
            if (v.isNumber()) {
                // Whole thousands of forints: exact in a double.
                cells.push_back({xlsx::Cell::Kind::Number,
                                 {},
                                 double(v.toDecimal().raw()) / tbl::Decimal::kScale});
            } else {
                // Only trailing blanks go; leading ones stay. A text that ends up empty still adds
                // a default cell, as leaving it out would shift the rest of the sheet.
                QString s = v.toString();
                while (!s.isEmpty() && s.back().isSpace())
                    s.chop(1);
                cells.push_back(s.isEmpty() ? xlsx::Cell{}
                                            : xlsx::Cell{xlsx::Cell::Kind::Text, s.toUtf8(), 0});
            }
        }
    }
    QString why;
    const auto write = module::entry<xlsx::WriteSheet>(xlsx::kModule, xlsx::kEntryPoint, &why);
    // Kept in a variable because constData points into it during the call.
    const QByteArray tempName = QFile::encodeName(temp);
    // A module that does not load gives a null pointer, and the test order keeps it from being
    // called. Both kinds of failure leave their reason in why.
    if (!write || !write(tempName.constData(), &cells, int(columns.size()), &why))
        return fail(why);
    // Replaces an existing file in one step, keeping its mode.
    return files::putInPlace(temp, path, error);
}

} // namespace statements
