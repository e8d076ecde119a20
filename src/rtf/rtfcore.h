#pragma once

// The RTF writer's ground floor: the one escaping function, the markup type
// that carries escaped text and control words, and the text, paragraph and
// format operations that every document writer stands on.
//
// A document is written in one pass, line by line, straight into its file:
//
//   RtfWriter w(device);
//   w.beall();                                   // prolog
//   w.valtforma(u"s0"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
//   w.szovegny(u"Győr {a} \\ b"_s);              // plain text: always escaped
//   w.szovegny(rtf::Markup(u"egy"_s) + rtf::Markup::word("line") + u"kettő"_s);
//   w.usor(2);
//   w.zar();                                     // closing brace
//
// Plain text (QString) becomes markup only through rtf_karkod, so a brace, a
// backslash or a control character typed by the user can never break the file;
// control words come only from Markup::word, which accepts nothing else.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <string_view>

namespace rtf {

/// The text as RTF: the Hungarian accented letters and § as "\uN\'xx", braces
/// and backslashes escaped, tabs as \tab, line ends (CR LF, LF, CR and the
/// writer's line-break character 11) as \line, other control characters left
/// out; a letter that code page 1250 holds at its Latin-1 place (ä, ß, ü)
/// as its single byte, every other character as "\uN?" (two of them for one
/// above U+FFFF). The result is 7-bit except for those single bytes.
QByteArray rtf_karkod(QStringView szoveg);

/// RTF ready for the file: escaped text and control words.
class Markup
{
public:
    Markup() = default;
    /// Plain text, escaped by rtf_karkod.
    Markup(const QString& text) : m_bytes(rtf_karkod(text)) {}
    Markup(QStringView text) : m_bytes(rtf_karkod(text)) {}

    /// One control word with its delimiting blank ("line" gives "\line ").
    /// Only letters and an optional signed number are accepted; anything else
    /// is a programming error (std::invalid_argument).
    static Markup word(std::string_view controlWord);
    /// Control words joined by backslashes ("b0\i0" gives "\b0\i0 ").
    static Markup words(std::string_view controlWords);
    /// The markup in a group of its own: "{" + inner + "}".
    static Markup group(const Markup& inner);

    Markup& operator+=(const Markup& other)
    {
        m_bytes += other.m_bytes;
        return *this;
    }
    friend Markup operator+(Markup a, const Markup& b) { return a += b; }

    const QByteArray& bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }

private:
    friend Markup memtor_rtf(const QString& memszov);
    QByteArray m_bytes;
};

/// A memo as RTF: trailing blanks and line ends removed, every inner line
/// end (CR LF, a lone LF or a lone CR: memos typed in our editors end their
/// lines with LF) written as CR LF and "\par ", the lines escaped.
Markup memtor_rtf(const QString& memszov);

/// The words of a format switch (`stilus`, `betutipus`, `betuforma`, ...) as the
/// writers pass them: control words joined by backslashes, without the first one.
/// Returns an empty text for a blank argument.
QByteArray formWords(const QString& words);

/// Writes one RTF document into an open device: lines end with CR LF, runs
/// (szovegny) have no line end. A failed write is remembered, and ok() tells the
/// driver whether the file is whole.
///
/// No heading is left at the foot of a page, without the writers marking their headings:
/// they set a heading left-aligned or centred (valtforma) and the text under it justified,
/// and the writer keeps every paragraph that is not justified with the next one ("\keepn",
/// with orphan control "\widctlpar"), and the empty paragraphs after it and the first
/// paragraph with text under it too; before the paragraph after that the keep ends ("\pard"
/// and the paragraph format in force again). A paragraph right before a table (its title)
/// keeps with the table's first row: the writer holds a paragraph back until it knows what
/// follows it. A table's heading rows keep with its next row (RtfTable).
class RtfWriter
{
public:
    explicit RtfWriter(QIODevice* device) : m_device(device) {}
    /// Writes what is held back.
    ~RtfWriter() { release(false); }
    RtfWriter(const RtfWriter&) = delete;
    RtfWriter& operator=(const RtfWriter&) = delete;

    /// Writes the text followed by CR LF.
    void line(const QByteArray& text);
    /// Writes the text alone.
    void run(const QByteArray& text);

    /// The run "{" + text + "}".
    void szovegny(const Markup& szoveg);
    /// One line of `db` times "\par"; nothing when db <= 0.
    void usor(int db);
    /// One line of format words built from the non-blank arguments, in this order:
    /// "\" + stilus, "\" + parirany, "\" + betutipus, "\fs" + twice the points after
    /// the first two characters of betumeret, "\" + betuforma; then one blank.
    void valtforma(const QString& stilus, const QString& parirany, const QString& betutipus,
                   const QString& betumeret, const QString& betuforma);
    /// The line "\page \par ".
    void oldaltores();
    /// The prolog: document group, fonts, colours, styles and the A4 page.
    void beall();
    /// The running header (title left, company right, a rule below) and footer
    /// ("Készítette: " and the preparer left, the page number right, a rule above).
    void fejlab(const QString& title, const QString& company, const QString& preparer);
    /// The line "}" that closes the document group opened by beall.
    void zar();
    /// A table row begins: a paragraph held back keeps with it, and a heading's keep ends
    /// (the row's cells set their own paragraphs).
    void tableRow();

    /// Writes what is held back; is the file whole?
    bool ok();

private:
    /// Into the device, or after the paragraph held back.
    void put(const QByteArray& text);
    /// Writes the paragraph held back (and what followed it), keeping it with the next one
    /// when `keep`.
    void release(bool keep);
    /// The paragraph format in force is a heading's (not justified).
    bool heading() const;
    /// Before a run: where it opens a paragraph, the keep begins or ends there.
    void beforeRun(bool text, bool cell);

    QIODevice* m_device;
    bool m_ok = true;
    QByteArray m_style;       ///< the style word in force ("s0"), empty before any
    QByteArray m_alignment;   ///< the alignment word in force ("qj", "ql", "qc", "qr")
    bool m_keeping = false;   ///< "\keepn" is in force
    bool m_textUnder = false; ///< a paragraph with text under the heading has been written
    bool m_open = false;      ///< the paragraph being written has text
    bool m_holding = false;   ///< a paragraph is held back until what follows it is known
    QByteArray m_held;
};

} // namespace rtf
