#pragma once

#include <QString>
#include <stdexcept>

namespace tbl {

/// Every failure of the table engine. Screens catch it and show the
/// system's Hungarian message for its kind; the text is for tests and logs.
class Error : public std::runtime_error
{
public:
    enum class Kind
    {
        InUse,    ///< a lock or exclusive open held by another handle (after the retry)
        NotFound, ///< no such file, table, field, tag or alias
        Corrupt,  ///< not a database of ours, failed integrity check, bad schema record
        Io,       ///< the file system or SQLite failed
        Invalid,  ///< a call that does not fit (bad tag expression, wrong type, no current row)
    };

    Error(Kind kind, const QString& what) : std::runtime_error(what.toStdString()), m_kind(kind) {}
    /// `subject`: the table the error is about, for the user's message (a damaged table).
    Error(Kind kind, const QString& what, const QString& subject)
        : std::runtime_error(what.toStdString()), m_kind(kind), m_subject(subject)
    {
    }
    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromStdString(what()); }
    const QString& subject() const { return m_subject; }

private:
    Kind m_kind;
    QString m_subject;
};

} // namespace tbl
