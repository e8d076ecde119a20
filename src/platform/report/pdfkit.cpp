/*
 * Gathers finished pages in memory and writes them out as one PDF. PdfKit goes from start()
 * through render() and add() to finish(), which hands the pages to writePdf(). canReplace() is
 * asked in start(), so a hopeless job stops early, and again in writePdf(), since the target may
 * have changed in between.
 */
#include "pdfkit.h"

#include "paint.h"
#include "platform/files/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

#include <fcntl.h>
#include <unistd.h>

namespace rpt {

namespace {

/// Another program holds a lock on the file (as viewers and office programs do).
bool lockedByOther(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock fl = {};
    // A write lock conflicts with shared and exclusive locks alike, so asking about one finds
    // both; the zeroed start and length cover the whole file. The query itself locks nothing.
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    const bool locked = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

} // namespace

bool canReplace(const QString& path, QString* why)
{
    auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QFileInfo info(path);
    const QFileInfo dir(info.absolutePath());
    if (!dir.isDir())
        return fail(QStringLiteral("the folder %1 does not exist").arg(dir.filePath()));
    if (!dir.isWritable())
        return fail(QStringLiteral("the folder %1 cannot be written").arg(dir.filePath()));
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("%1 is not a file").arg(path));
    // Renaming over a file needs only the folder's permission, so without this test a read-only
    // file could be replaced.
    if (info.exists() && !info.isWritable())
        return fail(QStringLiteral("%1 is read-only").arg(path));
    // Comes after the file-type test because it opens the path, and opening a FIFO could block.
    if (info.exists() && lockedByOther(path))
        return fail(QStringLiteral("%1 is in use").arg(path));
    return true;
}

namespace {

QString xmlEscaped(const QString& s)
{
    return s.toHtmlEscaped();
}

/// The document's metadata packet: the title and the author (Qt writes no author of its own).
QByteArray xmpOf(const PdfInfo& info)
{
    // Both values go in through one arg() call, so a title containing "%2" is kept as it is.
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
            "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
            "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>")
            .arg(xmlEscaped(info.title), xmlEscaped(info.author));
    return xmp.toUtf8();
}

} // namespace

bool writePdf(const Document& doc, const QString& path, QString* error, const PdfInfo& info)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!canReplace(path, error))
        return false;
    files::SaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        // The block destroys the writer, which points at the file, before commit() is called.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QString());
        writer.setTitle(info.title);
        // Qt does not merge setTitle() into a packet given by hand, so xmpOf() repeats the title.
        if (!info.author.isEmpty())
            writer.setDocumentXmpMetadata(xmpOf(info));
        if (!paint(doc, writer)) {
            file.cancelWriting();
            return fail(QStringLiteral("the PDF could not be painted"));
        }
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool PdfKit::start(const QString& path)
{
    // Whatever an earlier run left is dropped, title and author included, so setInfo() has to
    // follow this call.
    m_doc = Document();
    m_info = PdfInfo();
    m_error.clear();
    m_started = false;
    if (!canReplace(path, &m_error))
        return false;
    m_path = path;
    m_started = true;
    return true;
}

void PdfKit::render(const Layout& layout, const tbl::Cursor& rows, const RenderOptions& options)
{
    m_doc.append(rpt::render(layout, rows, options));
}

void PdfKit::add(const Document& doc)
{
    m_doc.append(doc);
}

bool PdfKit::finish()
{
    if (!m_started) {
        m_error = QStringLiteral("the conversion was not started");
        return false;
    }
    // Cleared whatever the outcome: after a failed write the pages are dropped too, and a new
    // start() is needed.
    m_started = false;
    const bool ok = writePdf(m_doc, m_path, &m_error, m_info);
    m_doc = Document();
    return ok;
}

} // namespace rpt
