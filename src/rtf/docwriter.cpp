/*
 * Turns stored values into the short text forms the documents print, and opens the tables they
 * read. Numbers and dates go through the platform's formatters, while the three cover numbers are
 * cut by position with chars(). Fixed texts and paragraph ends come out as Markup, which keeps
 * control words apart from escaped text.
 */
#include "rtf/docwriter.h"

#include "platform/text/dateformat.h"
#include "platform/text/numberformat.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace rtf {

// `m_area` refers to an area opened in `m_session`, so the session must stay declared first:
// members are initialised in declaration order and destroyed in reverse.
OwnTable::OwnTable(const std::shared_ptr<tbl::Database>& db, const QString& table)
    : m_area(m_session.use(m_session.openDatabase(db->path()), table, {}, tbl::OpenMode::Shared))
{
}

QString datum(const QDate& d)
{
    return d.isValid() ? text::formatDate(d) : u"    .  .  "_s;
}

QString grouped(tbl::Decimal v)
{
    return text::formatNumber(v, 0, text::Grouping::Thousands);
}

QString whole(tbl::Decimal v)
{
    return text::formatNumber(v, 0, text::Grouping::None);
}

QString twoDecimals(tbl::Decimal v)
{
    return text::formatNumber(v, 2, text::Grouping::None);
}

QString chars(const QString& s, int from, int to)
{
    // Padding keeps the width fixed: chars("123", 1, 8) gives "123" and five blanks, so a short
    // number leaves gaps and its dashes stay in place.
    return s.mid(from - 1, to - from + 1).leftJustified(to - from + 1, u' ');
}

const Markup& par()
{
    static const Markup p = Markup::word("par");
    return p;
}

const Markup& par2()
{
    static const Markup p = Markup::words("par\\par");
    return p;
}

Markup fixedText(const QString& text)
{
    // The pattern swallows one blank after the word, because in RTF that blank only ends the
    // control word and is not text.
    static const QRegularExpression word(QStringLiteral("\\\\(line|par) ?"));
    Markup out;
    qsizetype at = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += Markup(text.mid(at, m.capturedStart() - at));
        out += Markup::word(m.captured(1) == u"line"_s ? "line" : "par");
        at = m.capturedEnd();
    }
    out += Markup(text.mid(at));
    return out;
}

QString taxNumber(const QString& adoszam)
{
    return u"Adószám: "_s + chars(adoszam, 1, 8) + u'-' + chars(adoszam, 9, 9) + u'-' +
           chars(adoszam, 10, 11);
}

QString registrationNumber(const QString& cegjegy)
{
    return u"Cégjegyzékszám: "_s + chars(cegjegy, 1, 2) + u'-' + chars(cegjegy, 3, 4) + u'-' +
           chars(cegjegy, 5, 15);
}

QString statisticalNumber(const QString& ksh)
{
    return u"KSH-szám: "_s + chars(ksh, 1, 8) + u'-' + chars(ksh, 9, 12) + u'-' +
           chars(ksh, 13, 15) + u'-' + chars(ksh, 16, 17);
}

} // namespace rtf
