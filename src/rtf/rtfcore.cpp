#include "rtf/rtfcore.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace rtf {

namespace {

struct Escape
{
    char16_t character;
    const char* written;
};

// The reader's fallback byte after each escape is the low byte of the code
// point, as the documents have always carried it (so "Q" for ő in a reader that
// ignores \u).
constexpr std::array<Escape, 19> kEscapes{{
    {u'Á', "\\u193\\'c1"}, {u'É', "\\u201\\'c9"}, {u'Í', "\\u205\\'cd"}, {u'Ó', "\\u211\\'d3"},
    {u'Ö', "\\u214\\'d6"}, {u'Ő', "\\u336\\'50"}, {u'Ú', "\\u218\\'da"}, {u'Ü', "\\u220\\'dc"},
    {u'Ű', "\\u368\\'70"}, {u'á', "\\u225\\'e1"}, {u'é', "\\u233\\'e9"}, {u'í', "\\u237\\'ed"},
    {u'ó', "\\u243\\'f3"}, {u'ö', "\\u246\\'f6"}, {u'ő', "\\u337\\'51"}, {u'ú', "\\u250\\'fa"},
    {u'ü', "\\u252\\'fc"}, {u'ű', "\\u369\\'71"}, {u'§', "\\u167\\'a7"},
}};

// Characters U+00A0 to U+00FF that code page 1250 holds at the same byte, so
// that the byte reads the same in a reader that takes the file as 1250 or as
// the default 1252: ¤ ¦ § ¨ © « ¬ soft hyphen ® ° ± ´ µ ¶ · ¸ » Á Â Ä Ç É Ë Í Î
// Ó Ô Ö × Ú Ü Ý ß á â ä ç é ë í î ó ô ö ÷ ú ü ý.
constexpr quint64 kSameByteLow = 0xb4d86a9609f37bd1ULL; // U+00A0..U+00DF
constexpr quint64 kSameByteHigh = 0x34d86a96ULL;        // U+00E0..U+00FF

bool sameByteIn1250(char32_t c)
{
    if (c < 0xa0 || c > 0xff)
        return false;
    return c < 0xe0 ? (kSameByteLow >> (c - 0xa0)) & 1 : (kSameByteHigh >> (c - 0xe0)) & 1;
}

void appendUnicode(QByteArray& out, char16_t unit)
{
    // \u takes a signed 16-bit number.
    out += "\\u";
    out += QByteArray::number(unit > 0x7fff ? int(unit) - 0x10000 : int(unit));
    out += '?';
}

bool isControlWord(std::string_view w)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{1,32}(-?[0-9]{1,10})?$"));
    return pattern.match(QString::fromLatin1(w.data(), qsizetype(w.size()))).hasMatch();
}

// "b0\i0" as "\b0\i0", each word checked.
QByteArray joinedWords(std::string_view words)
{
    QByteArray out;
    std::size_t start = 0;
    while (start <= words.size()) {
        const std::size_t end = std::min(words.find('\\', start), words.size());
        const std::string_view w = words.substr(start, end - start);
        if (!isControlWord(w))
            throw std::invalid_argument("not an RTF control word: " + std::string(words));
        out += '\\';
        out += QByteArray(w.data(), qsizetype(w.size()));
        start = end + 1;
    }
    return out;
}

} // namespace

QByteArray rtf_karkod(QStringView szoveg)
{
    QByteArray out;
    out.reserve(szoveg.size());
    for (qsizetype i = 0; i < szoveg.size(); ++i) {
        const char16_t c = szoveg[i].unicode();
        if (c < 0x80) {
            switch (c) {
            case u'\\':
            case u'{':
            case u'}':
                out += '\\';
                out += char(c);
                break;
            case u'\t':
                out += "\\tab ";
                break;
            case u'\r':
                if (i + 1 < szoveg.size() && szoveg[i + 1] == u'\n')
                    ++i;
                out += "\\line ";
                break;
            case u'\n':
            case 11: // the writer's line break inside a text
                out += "\\line ";
                break;
            default:
                // No control character reaches the file raw.
                if (c >= 0x20 && c != 0x7f)
                    out += char(c);
            }
            continue;
        }
        const auto escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                         [c](const Escape& e) { return e.character == c; });
        if (escape != kEscapes.end())
            out += escape->written;
        else if (c < 0xa0)
            ; // C1 control characters are left out too
        else if (sameByteIn1250(c))
            out += char(c);
        else if (QChar::isHighSurrogate(c) && i + 1 < szoveg.size() &&
                 QChar::isLowSurrogate(szoveg[i + 1].unicode())) {
            // A character above U+FFFF: its two UTF-16 halves, as readers expect.
            appendUnicode(out, c);
            appendUnicode(out, szoveg[++i].unicode());
        } else if (QChar::isSurrogate(c))
            appendUnicode(out, 0xfffd); // half of a pair: damaged text
        else
            appendUnicode(out, c);
    }
    return out;
}

namespace {

/// What a run does to the paragraph it is written into.
struct Flow
{
    bool text = false; ///< it holds text
    bool open = false; ///< the paragraph it ends in has text
    bool cell = false; ///< it is a table's cell
};

/// Reads a run's markup: text, and the paragraph ends (\par) among it; `open` is whether
/// the paragraph it starts in has text already.
Flow flowOf(const QByteArray& bytes, bool open)
{
    Flow f{false, open, false};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '{' || c == '}' || c == ' ' || c == '\r' || c == '\n')
            continue;
        if (c != '\\' || i + 1 >= bytes.size()) {
            f.text = f.open = true;
            continue;
        }
        const char next = bytes.at(i + 1);
        if (!std::isalpha(static_cast<unsigned char>(next))) {
            // An escaped character ("\{", "\'e9"): text.
            f.text = f.open = true;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes.at(end))))
            ++end;
        const QByteArray word = bytes.mid(i + 1, end - i - 1);
        while (end < bytes.size() &&
               (bytes.at(end) == '-' || std::isdigit(static_cast<unsigned char>(bytes.at(end)))))
            ++end;
        if (word == "par")
            f.open = false;
        else if (word == "intbl")
            f.cell = true;
        else if (word == "u" || word == "tab")
            f.text = f.open = true; // a character of its own
        i = end - 1;
    }
    return f;
}

} // namespace

Markup Markup::word(std::string_view controlWord)
{
    if (!isControlWord(controlWord))
        throw std::invalid_argument("not an RTF control word: " + std::string(controlWord));
    Markup m;
    m.m_bytes = '\\' + QByteArray(controlWord.data(), qsizetype(controlWord.size())) + ' ';
    return m;
}

Markup Markup::words(std::string_view controlWords)
{
    Markup m;
    m.m_bytes = joinedWords(controlWords) + ' ';
    return m;
}

Markup Markup::group(const Markup& inner)
{
    Markup m;
    m.m_bytes = '{' + inner.m_bytes + '}';
    return m;
}

QByteArray formWords(const QString& words)
{
    const QByteArray w = words.trimmed().toLatin1();
    if (w.isEmpty())
        return {};
    return joinedWords(std::string_view(w.constData(), std::size_t(w.size())));
}

Markup memtor_rtf(const QString& memszov)
{
    QString text = memszov;
    // Trailing blanks, carriage returns and line feeds, over and over.
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\r' || text.back() == u'\n'))
        text.chop(1);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    Markup out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out.m_bytes += "\r\n\\par "; // the file keeps the memo's lines
        out += Markup(lines[i]);
    }
    return out;
}

void RtfWriter::run(const QByteArray& text)
{
    put(text);
}

void RtfWriter::line(const QByteArray& text)
{
    put(text + "\r\n");
}

void RtfWriter::put(const QByteArray& text)
{
    if (m_holding) {
        m_held += text;
        return;
    }
    if (m_device->write(text) != text.size())
        m_ok = false;
}

void RtfWriter::release(bool keep)
{
    if (!m_holding)
        return;
    m_holding = false;
    put((keep ? QByteArray("\\keepn ") : QByteArray()) + m_held);
    m_held.clear();
}

void RtfWriter::szovegny(const Markup& szoveg)
{
    const Flow flow = flowOf(szoveg.bytes(), m_open);
    beforeRun(flow.text, flow.cell);
    run('{' + szoveg.bytes() + '}');
    if (flow.text && !heading())
        m_textUnder = true;
    m_open = flow.open;
}

void RtfWriter::usor(int db)
{
    if (db <= 0)
        return;
    line(QByteArray("\\par").repeated(db));
    m_open = false;
}

void RtfWriter::valtforma(const QString& stilus, const QString& parirany, const QString& betutipus,
                          const QString& betumeret, const QString& betuforma)
{
    QByteArray out = formWords(stilus) + formWords(parirany) + formWords(betutipus);
    // 'fs12': points after the two-letter prefix, written in half-points.
    bool number = false;
    const double points = betumeret.trimmed().mid(2).toDouble(&number);
    if (number && points > 0)
        out += "\\fs" + QByteArray::number(qint64(std::llround(points * 2)));
    out += formWords(betuforma);
    line(out + ' ');
    for (const QByteArray& w : out.split('\\')) {
        if (w == "pard") {
            // Every paragraph property is reset, the keep too.
            m_style.clear();
            m_alignment.clear();
            m_keeping = false;
        } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj")
            m_alignment = w;
        else if (w.size() > 1 && w.startsWith('s') &&
                 std::all_of(w.begin() + 1, w.end(), [](char c) { return c >= '0' && c <= '9'; }))
            m_style = w;
    }
}

void RtfWriter::oldaltores()
{
    release(false);
    line("\\page \\par ");
    m_open = false;
}

void RtfWriter::tableRow()
{
    release(true);
    m_keeping = false;
    m_open = false;
}

bool RtfWriter::ok()
{
    release(false);
    return m_ok;
}

bool RtfWriter::heading() const
{
    return !m_alignment.isEmpty() && m_alignment != "qj";
}

void RtfWriter::beforeRun(bool text, bool cell)
{
    if (cell) {
        release(false); // a table's cell written as a run
        return;
    }
    if (!text || m_open)
        return;     // no paragraph of text begins here
    release(false); // text follows the paragraph held back: it is no table's title
    if (heading()) {
        if (!m_keeping)
            run("\\keepn\\widctlpar ");
        m_keeping = true;
        m_textUnder = false;
        return;
    }
    if (m_keeping) {
        if (!m_textUnder)
            return; // the first paragraph under the heading keeps with what follows it
        // The second paragraph under the heading: the first one has come with it.
        QByteArray format = "\\pard";
        if (!m_style.isEmpty())
            format += '\\' + m_style;
        if (!m_alignment.isEmpty())
            format += '\\' + m_alignment;
        run(format + ' ');
        m_keeping = false;
    }
    m_holding = true;
}

void RtfWriter::beall()
{
    line("{\\rtf1\\ansi\\deff0");
    line("{\\fonttbl {\\f0 Times New Roman;}{\\f1 Arial;}{\\f2 Courier New;}{\\f3 Symbol;}"
         "{\\f4 Wingdings;}}");
    line("{\\colortbl;\\red0\\green0\\blue0;\\red190\\green190\\blue190;"
         "\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red235\\green235\\blue235;"
         "\\red128\\green128\\blue128;}");
    line("{\\stylesheet");
    line("{\\s0\\snext0\\nowidctlpar\\cf0\\dbch\\qj\\f0\\fs24\\lang1038 Normal;}");
    line("{\\s1\\sbasedon0\\snext0\\sa0\\sb0\\keep\\dbch\\f0\\fs30\\qc\\b Cimsor;}");
    line("{\\s2\\sbasedon0\\ql\\b\\i\\f0\\fs24\\widctlpar\\tqc\\tx4536\\tqr\\tx9072\\lang1038"
         "\\snext0\\li100\\ri100 Fejlec;}");
    line("{\\s3\\sbasedon0\\snext0\\sb0\\sa120 Szovegtorzs;}}");
    line("\\paperh16838\\paperw11906\\margl1134\\margr1134\\margt1693\\margb1693");
    line("\\pgwsxn11906\\pghsxn16838\\marglsxn1134\\margrsxn1134\\margtsxn1693\\margbsxn1693");
    line("\\ltrpar\\headery708\\footery708\\titlepg\\sectlinegrid360\\sectdefaultcl");
}

void RtfWriter::fejlab(const QString& title, const QString& company, const QString& preparer)
{
    line("{\\headerr\\pard\\plain\\s2{");
    line("\\trowd\\trql\\ltrrow\\trpaddft3\\trpaddt10\\trpaddfl3\\trpaddl0\\trpaddfb3\\trpaddb0"
         "\\trpaddfr3\\trpaddr0");
    line("\\clbrdrt\\brdrnone\\brdrw0\\brdrcf1\\clbrdrl\\brdrnone\\brdrw0\\brdrcf1\\clbrdrb"
         "\\brdrhair\\brdrw1\\brdrcf1\\cellx3800");
    line("\\clbrdrt\\brdrnone\\brdrw0\\brdrcf1\\clbrdrl\\brdrnone\\brdrw0\\brdrcf1\\clbrdrb"
         "\\brdrhair\\brdrw1\\brdrcf1\\clbrdrr\\brdrnone\\brdrw0\\brdrcf1\\cellx9638");
    line("\\intbl\\sa50{" + rtf_karkod(title.trimmed()) + '}');
    line("\\cell\\intbl\\qr\\sa50{" + rtf_karkod(company.trimmed()) + '}');
    line("\\cell\\row }}");
    line("{\\footerr\\pard\\plain\\s2{");
    line("\\trowd\\trql\\ltrrow\\trpaddft3\\trpaddt0\\trpaddfl3\\trpaddl0\\trpaddfb3\\trpaddb0"
         "\\trpaddfr3\\trpaddr0");
    line("\\clbrdrt\\brdrhair\\brdrw1\\brdrcf1\\clbrdrl\\brdrnone\\brdrw0\\brdrcf1\\clbrdrb"
         "\\brdrnone\\brdrw0\\brdrcf1\\cellx9000");
    line("\\clbrdrt\\brdrhair\\brdrw1\\brdrcf1\\clbrdrl\\brdrnone\\brdrw0\\brdrcf1\\clbrdrb"
         "\\brdrnone\\brdrw0\\brdrcf1\\clbrdrr\\brdrnone\\brdrw0\\brdrcf1\\cellx9638");
    line("\\intbl\\sb100{" + rtf_karkod(QStringLiteral("Készítette: ") + preparer) + '}');
    line("\\cell\\intbl\\qr\\sb100 {\\field{\\*\\fldinst { PAGE  }}{\\fldrslt}}");
    line("\\cell\\row }}");
}

void RtfWriter::zar()
{
    release(false);
    line("}");
}

} // namespace rtf
