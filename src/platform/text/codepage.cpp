#include "codepage.h"

#include <QHash>

#include <array>
#include <cerrno>
#include <iconv.h>

namespace text {

namespace {

constexpr char32_t kReplacementChar = 0xFFFD;

// The whole page decoded once through iconv; both directions then work from
// the table, so a conversion never depends on iconv's handling of bad input.
struct PageTable
{
    std::array<char32_t, 256> toUnicode{};
    QHash<char32_t, char> fromUnicode;
    bool available = false;
};

const char* iconvName(CodePage page)
{
    switch (page) {
    case CodePage::Cp852:
        return "CP852";
    case CodePage::Cp1250:
        return "CP1250";
    }
    return "CP1250";
}

// One byte through iconv; U+FFFD when the page leaves it undefined.
char32_t decodeByte(iconv_t cd, unsigned char byte)
{
    char in[1] = {char(byte)};
    unsigned char out[8] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // reset the shift state
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0 ||
        sizeof out - outLeft != 4)
        return kReplacementChar;
    return char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 |
           char32_t(out[3]) << 24;
}

PageTable buildTable(CodePage page)
{
    PageTable t;
    for (int b = 0; b < 128; ++b)
        t.toUnicode[b] = char32_t(b);
    for (int b = 128; b < 256; ++b)
        t.toUnicode[b] = kReplacementChar;
    iconv_t cd = iconv_open("UTF-32LE", iconvName(page));
    if (cd != iconv_t(-1)) {
        t.available = true;
        for (int b = 0; b < 256; ++b)
            t.toUnicode[b] = decodeByte(cd, static_cast<unsigned char>(b));
        iconv_close(cd);
    }
    for (int b = 255; b >= 0; --b) {
        if (t.toUnicode[b] != kReplacementChar)
            t.fromUnicode.insert(t.toUnicode[b], char(b)); // lowest byte wins
    }
    return t;
}

const PageTable& table(CodePage page)
{
    static const PageTable cp852 = buildTable(CodePage::Cp852);
    static const PageTable cp1250 = buildTable(CodePage::Cp1250);
    return page == CodePage::Cp852 ? cp852 : cp1250;
}

// The plain letters of an accented letter the page lacks (ñ -> n), or an empty
// text when they cannot be written either.
QByteArray baseLetters(char32_t cp, const PageTable& t)
{
    const QString decomposed = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_D);
    QByteArray out;
    for (QChar c : decomposed) {
        if (c.isMark())
            continue;
        const auto it = t.fromUnicode.constFind(c.unicode());
        if (c.isSurrogate() || it == t.fromUnicode.constEnd())
            return {};
        out += *it;
    }
    return out;
}

} // namespace

QString fromCodePage(const QByteArray& bytes, CodePage page)
{
    const PageTable& t = table(page);
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out += QChar(char16_t(t.toUnicode[static_cast<unsigned char>(b)]));
    return out;
}

QByteArray toCodePage(const QString& text, CodePage page, int* replaced)
{
    const PageTable& t = table(page);
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(composed.size());
    int misses = 0;
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed[i];
        char32_t cp = c.unicode();
        if (c.isHighSurrogate() && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, composed[i + 1]);
            ++i;
        }
        if (cp < 128) {
            out += char(cp);
            continue;
        }
        const auto it = t.fromUnicode.constFind(cp);
        if (it != t.fromUnicode.constEnd()) {
            out += *it;
            continue;
        }
        ++misses;
        const QByteArray base = baseLetters(cp, t);
        out += base.isEmpty() ? QByteArray(1, kUnmappableByte) : base;
    }
    if (replaced)
        *replaced = misses;
    return out;
}

bool isCodePageAvailable(CodePage page)
{
    return table(page).available;
}

namespace {

/// +1 for each byte that is a Hungarian letter in the page, -1 for each other byte above 127.
std::array<signed char, 256> letterScores(CodePage page)
{
    static const QString hungarian = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    std::array<signed char, 256> scores{};
    const PageTable& t = table(page);
    for (int b = 128; b < 256; ++b) {
        const char32_t c = t.toUnicode[b];
        scores[b] = c < 0x10000 && hungarian.contains(QChar(char16_t(c))) ? 1 : -1;
    }
    if (page == CodePage::Cp852 && t.available)
        scores[199] = 1; // Á as the bookkeeping program writes it
    return scores;
}

} // namespace

void CodePageGuess::add(QByteArrayView bytes)
{
    static const std::array<signed char, 256> cp852 = letterScores(CodePage::Cp852);
    static const std::array<signed char, 256> cp1250 = letterScores(CodePage::Cp1250);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 128)
            continue;
        m_852 += cp852[b];
        m_1250 += cp1250[b];
    }
}

std::optional<CodePage> CodePageGuess::better() const
{
    // One letter against one look-alike is already a difference of two.
    constexpr qint64 kClearly = 2;
    if (m_852 > 0 && m_852 - m_1250 >= kClearly)
        return CodePage::Cp852;
    if (m_1250 > 0 && m_1250 - m_852 >= kClearly)
        return CodePage::Cp1250;
    return std::nullopt;
}

} // namespace text
