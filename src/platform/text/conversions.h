#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace text {

/// Columns of a memo line and of a printed line of the notes.
inline constexpr int kMemoWidth = 76;

/// Character that stands for a line end in text handed to the RTF writer.
inline constexpr char16_t kRtfLineBreak = 11;

/// A safe default file name: every double quote, "<" and ">" removed; the
/// other characters a file name cannot hold or that separate folders
/// ("/", "\", ":", "*", "?", "|") become "_"; control characters are removed;
/// leading dots and blanks are dropped, so a client name can never point a
/// file into another folder. Everything else stays, blanks included.
QString torol(const QString& nev);

/// The Hungarian accented letters (and ä, Ä) folded to plain ones and each of
/// "%&§-()#+" turned into "_", character for character; blanks and full stops
/// stay. Decomposed accents are composed first. The result is made safe as by torol, so ek_karcs
/// and torol may be applied in either order.
QString ek_karcs(const QString& szoveg);

/// The stem of an output file's default name (PDF, RTF): the trimmed company name without one
/// final full stop, a blank and the 4-digit year, folded (ek_karcs) and made safe (torol) as
/// one text, so that a blank or dotted name never starts the file name with a blank or a dot
/// ("Kovács és Tsa. Bt.." and 2023 give "Kovacs es Tsa. Bt. 2023"). The caller adds the
/// output's words after a blank.
QString outputStem(const QString& vnev, int year);

/// True when ek_karcs would change the text: it holds one of the folded
/// characters, or something a safe file name may not hold.
bool ek_kark(const QString& szoveg);

/// Text read from a DOS-layout file of the bookkeeping program (code page
/// 852 bytes) as our text. The Hungarian letters (and ä, Ä) come through a
/// fixed table that also reads byte 199 as "Á", as that program wrote it;
/// every other byte is read as code page 852. Pass only DOS-layout bytes:
/// Windows-layout text would be misread (é, 233, would become Ú).
QString doskodol(const QByteArray& szoveg);

/// A memo prepared for the RTF writer: trailing blanks and line ends removed,
/// then every line end (CR LF, a lone LF or a lone CR) turned into
/// kRtfLineBreak. A text of only blanks and line ends becomes empty.
QString memtor2(const QString& memszov);

/// The base name of a path: without its folder (split at "\" or "/") and
/// without its last extension. Empty for an empty path or one that ends in a
/// separator.
QString nevkeres(const QString& filenev);

/// `path` with ".pdf" added unless it already ends so (in any case): a dot inside the name
/// ("Kovacs es Tsa. Kft 2023 merleg") is no extension. An empty path stays as it is.
QString withPdfSuffix(const QString& path);

/// The paragraphs of a memo: split at every CR LF, lone LF or lone CR, so
/// text typed in our editors (LF) and text from older data (CR LF) read alike.
/// An empty text has one empty paragraph.
QStringList splitParagraphs(const QString& memo);

/// The memo with every CR LF and lone CR turned into LF.
QString normalizeLineEnds(const QString& memo);

} // namespace text
