#pragma once

#include <QByteArray>
#include <QString>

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

} // namespace text
