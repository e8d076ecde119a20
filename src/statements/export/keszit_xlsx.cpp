#include "statements/export/keszit_xlsx.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <cstdio>

namespace statements {

namespace {

QString nameColumn(ExportOf what, int nyelv)
{
    if (what == ExportOf::Cash || nyelv == 1)
        return what == ExportOf::Income ? QStringLiteral("ernev")
               : what == ExportOf::Cash ? QStringLiteral("cnev")
                                        : QStringLiteral("mnev");
    return nyelv == 3 ? QStringLiteral("mnev3") : QStringLiteral("mnev2");
}

} // namespace

QStringList exportColumns(ExportOf what, const PrintOptions& options)
{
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

bool exportXlsx(const tbl::Cursor& cursor, ExportOf what, const PrintOptions& options,
                const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QStringList columns = exportColumns(what, options);
    for (const QString& c : columns)
        if (!cursor.columns().contains(c, Qt::CaseInsensitive))
            return fail(QStringLiteral("the data have no column %1").arg(c));
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("%1 is a folder").arg(path));

    // A name of our own beside the target; the workbook is written there and renamed at the end.
    QTemporaryFile reserve(QFileInfo(path).absolutePath() + QStringLiteral("/.xlsx-XXXXXX"));
    if (!reserve.open())
        return fail(reserve.errorString());
    const QString temp = reserve.fileName();
    reserve.setAutoRemove(false);
    reserve.close();

    const QByteArray tempName = QFile::encodeName(temp);
    lxw_workbook* book = workbook_new(tempName.constData());
    if (!book)
        return fail(QStringLiteral("the workbook could not be started"));
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_error status = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (int c = 0; c < columns.size() && status == LXW_NO_ERROR; ++c)
        status = worksheet_write_string(sheet, 0, lxw_col_t(c), columns[c].toUtf8().constData(),
                                        nullptr);
    tbl::Cursor rows = cursor;
    lxw_row_t r = 1;
    for (rows.goTop(); !rows.eof() && status == LXW_NO_ERROR; rows.skip(), ++r) {
        for (int c = 0; c < columns.size() && status == LXW_NO_ERROR; ++c) {
            const tbl::Value v = rows.value(columns[c]);
            if (v.isNumber()) {
                // Whole thousands of forints: exact in a double.
                status = worksheet_write_number(sheet, r, lxw_col_t(c),
                                                double(v.toDecimal().raw()) / tbl::Decimal::kScale,
                                                nullptr);
            } else {
                QString s = v.toString();
                while (!s.isEmpty() && s.back().isSpace())
                    s.chop(1);
                if (!s.isEmpty())
                    status = worksheet_write_string(sheet, r, lxw_col_t(c), s.toUtf8().constData(),
                                                    nullptr);
            }
        }
    }
    const lxw_error closed = workbook_close(book);
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR) {
        QFile::remove(temp);
        return fail(QString::fromUtf8(lxw_strerror(status)));
    }
    // rename() replaces an existing file in one step.
    if (std::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temp);
        return fail(QStringLiteral("%1 cannot be replaced").arg(path));
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

} // namespace statements
