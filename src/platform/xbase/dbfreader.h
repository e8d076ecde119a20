#pragma once

#include "platform/table/value.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace xbase {

/// Turns the raw bytes of a text or memo field into text (code page 852 for
/// the DOS layout, 1250 for the Windows layout: the caller knows which).
using Decoder = std::function<QString(const QByteArray&)>;

/// The bookkeeping program's two layouts, each with its code page: DOS text in 852,
/// Windows text in 1250.
enum class Layout
{
    Dos,
    Windows,
};

/// The layout whose code page a header's language-driver mark (byte 29) names
/// (markedCodePage()): 852 the DOS one; 1250 and Windows ANSI (1252) the Windows one. Nothing
/// for an unmarked header (0) or a mark of another code page.
std::optional<Layout> markedLayout(int mark);

/// The code page a header's mark names as far as the program knows it (852, 1250, 437, 866
/// ...); nothing for 0 and for marks it does not know.
std::optional<int> markedCodePage(int mark);

/// What an xBase file tells of its code page: its header's mark and its text.
struct CodePageEvidence
{
    int mark = 0;                 ///< the header's language-driver byte
    std::optional<Layout> marked; ///< the layout the mark names (markedLayout())
    /// The layout in whose code page the text of the character fields reads clearly better
    /// (text::CodePageGuess), whatever the mark says; nothing when it reads alike in both.
    std::optional<Layout> byText;

    /// The layout the text is read in when `chosen` is the client's: the one the text reads
    /// as, else the one the mark names, else the chosen one. Letters read in a page the mark
    /// names but they are not in would be imported garbled.
    Layout reading(Layout chosen) const { return byText ? *byText : marked.value_or(chosen); }
    /// A mark the program does not know: the file says it is in some other code page.
    bool unknownMark() const { return mark != 0 && !marked; }
    /// The mark names one layout and the text reads as the other's: the mark is not to be
    /// believed, and the file is judged as an unmarked one.
    bool markBelied() const { return marked && byText && *marked != *byText; }
};

/// The evidence of the xBase table `path`; nothing when it cannot be opened as a table.
std::optional<CodePageEvidence> codePageEvidence(const QString& path);

struct FieldInfo
{
    QString name; ///< lower case
    char type = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0; ///< within the record, after the deleted flag
};

/// Finds `name` in `folder` ignoring case (files copied from Windows may be
/// "CEGEK.DBF"). Returns the real path, or nothing.
std::optional<QString> findFile(const QString& folder, const QString& name);

/// Read-only reader of an xBase table (.dbf, with its .fpt or .dbt memo
/// file), read in place. Handles dBase III/IV and FoxPro/Visual FoxPro files,
/// including those of a database container (whose back-link is skipped).
class DbfReader
{
public:
    /// Text always through `decode`, whatever the header names.
    explicit DbfReader(Decoder decode);
    /// Text in the code page the text of the character fields reads as (`dos` for 852,
    /// `windows` for 1250), else in the one the header names (the Windows ANSI marks count as
    /// 1250), else in `chosen`'s (CodePageEvidence::reading()): text is never read in a code
    /// page its letters say it is not in.
    DbfReader(Decoder dos, Decoder windows, Layout chosen);
    ~DbfReader();

    /// False with errorString() when the file is missing, not a table, or its
    /// header does not fit its records (field widths, their sum, the field
    /// list's terminator, the header and record count against the file
    /// size, a memo file missing or without its header).
    bool open(const QString& path);
    void close();
    QString errorString() const { return m_error; }
    /// After a failed open() or read(): the file could be opened but is no sound table (empty,
    /// its header or a record broken, its memo file missing or broken). False when the file
    /// itself could not be opened, as when another program holds it.
    bool isDamaged() const { return m_damaged; }

    const QList<FieldInfo>& fields() const { return m_fields; }
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    /// The field's type letter ('C', 'N', 'F', 'D', 'L', 'M', 'I', 'Y', 'T', 'B'), 0 when absent.
    char fieldType(const QString& name) const;
    int fieldIndex(const QString& name) const;
    qint64 recordCount() const { return m_count; }
    /// The code-page mark of the header (0x64 for 852, 0xC8 for 1250, 0 when unmarked).
    int codePageMark() const { return m_cpMark; }
    /// What the open file tells of its code page.
    const CodePageEvidence& codePageEvidence() const { return m_evidence; }

    /// Positions on record `index` (0-based, deleted ones included); false
    /// past the end, on a read error, or when a memo pointer of the record
    /// lies outside the memo file (then no record is current).
    bool read(qint64 index);
    bool isDeleted() const;

    /// Values of the current record. Text is right-trimmed; a number that is
    /// blank reads as 0, one that cannot be read (beyond the number type, or
    /// asterisks) throws tbl::Error(Invalid) naming the field and record; an
    /// empty date is a null QDate; a missing field throws tbl::Error(NotFound).
    tbl::Value value(const QString& name) const;
    QString text(const QString& name) const { return value(name).toString(); }
    tbl::Decimal number(const QString& name) const { return value(name).toDecimal(); }
    QDate date(const QString& name) const { return value(name).toDate(); }
    bool logical(const QString& name) const { return value(name).toBool(); }
    /// A 'T' field: date and time.
    QDateTime dateTime(const QString& name) const;

private:
    bool refuse(const QString& why);
    std::optional<Layout> textLayout();
    bool openMemo(const QString& path);
    qint64 memoBlock(const FieldInfo& f) const; ///< -1 when it is no number
    bool memoFits(const FieldInfo& f);
    QByteArray raw(const FieldInfo& f) const;
    QString memo(const FieldInfo& f) const;

    Decoder m_decode;
    Decoder m_dos, m_windows; ///< by the header's mark (both empty: m_decode always)
    Layout m_chosen = Layout::Dos;
    QFile m_file;
    QFile m_memo;
    int m_memoBlock = 512;
    qint64 m_memoSize = 0;
    bool m_foxMemo = false;
    int m_version = 0;
    qint64 m_count = 0;
    int m_headerLength = 0;
    int m_recordLength = 0;
    int m_cpMark = 0;
    CodePageEvidence m_evidence;
    QList<FieldInfo> m_fields;
    QByteArray m_record;
    qint64 m_current = -1; ///< the record read last
    QString m_error;
    bool m_damaged = false;
};

} // namespace xbase
