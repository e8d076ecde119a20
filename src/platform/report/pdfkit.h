#pragma once

#include "document.h"

#include <QString>

namespace rpt {

/// What a PDF file says of itself besides its pages.
struct PdfInfo
{
    QString title;
    QString author;
};

/// Writes one PDF from one or more layouts: start with the file name, render
/// into it, finish. The file is written under a temporary name and renamed
/// at the end, so a failure never leaves a half file under the real name; a
/// file that cannot be replaced is reported by start().
class PdfKit
{
public:
    /// false (and errorString()) when the file cannot be written or replaced:
    /// a read-only or locked file, a folder of that name, a folder we may not write.
    bool start(const QString& path);
    void render(const Layout& layout, const tbl::Cursor& rows, const RenderOptions& options = {});
    void add(const Document& doc);
    /// Writes the file; false (and errorString()) when that failed, and then
    /// nothing is left under the name but what was there before.
    bool finish();
    bool isStarted() const { return m_started; }
    /// The title and author of the file being written (set after start()).
    void setInfo(const PdfInfo& info) { m_info = info; }
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    Document m_doc;
    PdfInfo m_info;
    bool m_started = false;
};

/// Can `path` be written now (replaced when it exists)? A file held with a
/// lock by another program, a read-only file, a folder of that name or a
/// folder we may not write in say no.
bool canReplace(const QString& path, QString* why = nullptr);

/// The document as a PDF file, through a temporary name; false with `error` on failure.
bool writePdf(const Document& doc, const QString& path, QString* error = nullptr,
              const PdfInfo& info = {});

} // namespace rpt
