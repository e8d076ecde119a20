#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace text {

/// The single-byte code pages met at the edges: 852 in the bookkeeping
/// program's DOS-layout files, 1250 (Central European Windows) elsewhere.
enum class CodePage
{
    Cp852,
    Cp1250,
};

/// Byte written for a character that the target page cannot show.
inline constexpr char kUnmappableByte = '?';

/// Decodes single-byte text. A byte the page leaves undefined (1250 has five
/// such holes) becomes U+FFFD; nothing after it is lost.
QString fromCodePage(const QByteArray& bytes, CodePage page);

/// Encodes to single-byte text, one byte per character (after composing
/// decomposed accents). A character missing from the page becomes its plain
/// letter when it is an accented letter whose base exists there (ñ -> n),
/// otherwise kUnmappableByte. `replaced`, when given, receives how many
/// characters were not encoded exactly.
QByteArray toCodePage(const QString& text, CodePage page, int* replaced = nullptr);

/// False when the C library cannot convert the page (its conversion modules
/// are missing); then bytes above 127 decode to U+FFFD and such characters
/// encode as kUnmappableByte.
bool isCodePageAvailable(CodePage page);

/// Which of the two pages Hungarian text without a mark of its page was written in, told by
/// its letters. Each byte above 127 counts for a page in which it is one of the Hungarian
/// accented letters (á é í ó ö ő ú ü ű in both cases; in 852 also 199, the bookkeeping
/// program's Á) and against a page in which it is anything else: box drawing, a symbol,
/// another language's letter, or a byte the page leaves undefined. The letters read in the
/// wrong page are mostly such look-alikes, so the right page wins by far; a few bytes are a
/// Hungarian letter in both pages (é of 1250 is Ú of 852) and tell nothing.
class CodePageGuess
{
public:
    void add(QByteArrayView bytes);
    /// The page the text reads clearly better in than in the other; nothing when both read
    /// alike (plain ASCII, or only letters both pages have).
    std::optional<CodePage> better() const;

private:
    qint64 m_852 = 0;
    qint64 m_1250 = 0;
};

} // namespace text
