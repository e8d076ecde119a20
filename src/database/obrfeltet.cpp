/*
 * Turns the text of a condition into a list of terms and later tests them against a record that
 * the caller supplies through a lookup function. Parsing accepts the whole text or returns
 * nothing, so evaluation has only missing fields and wrong value kinds to report. The terms are
 * joined by a logical and.
 */
#include "database/obrfeltet.h"

namespace {

const QString kPrefix = QStringLiteral("obradat.");

bool isFieldName(const QString& s)
{
    // The empty test has to come first, because s[0] needs a character. Accented letters count as
    // letters for Qt, so the limit of 127 below is what refuses them.
    if (s.isEmpty() || !s[0].isLetter())
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127)
            return false;
    return true;
}

} // namespace

std::optional<ObrFeltetel> ObrFeltetel::parse(const QString& text, QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<ObrFeltetel> {
        if (error)
            *error = QStringLiteral("hibás feltétel \"%1\": %2").arg(text, why);
        return std::nullopt;
    };
    ObrFeltetel c;
    // A blank text is a valid condition without terms: evaluate() then returns ok and holds
    // without calling the lookup.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return c;
    const QStringList parts = trimmed.split(QStringLiteral(" and "));
    for (QString part : parts) {
        part = part.trimmed();
        Term t{Op::IsTrue, {}, 0};
        if (part.startsWith(QLatin1Char('!'))) {
            t.op = Op::IsFalse;
            part = part.mid(1);
        }
        if (!part.startsWith(kPrefix))
            return fail(QStringLiteral("a tag nem \"obradat.\" mezővel kezdődik"));
        part = part.mid(kPrefix.size());
        // The longest operator first, so that "<>" is not read as "<".
        int at = -1;
        int len = 0;
        for (const char* op : {"<>", ">", "="}) {
            const int i = part.indexOf(QLatin1String(op));
            // The leftmost operator wins. In "x<>5" the "<>" is found at 1 and the ">" at 2, so
            // the later hit is ignored and the split gives x, <> and 5.
            if (i >= 0 && (at < 0 || i < at)) {
                at = i;
                len = int(qstrlen(op));
            }
        }
        if (at < 0) {
            if (!isFieldName(part))
                return fail(QStringLiteral("érvénytelen mezőnév"));
            t.field = part.toLower();
        } else {
            if (t.op == Op::IsFalse)
                return fail(QStringLiteral("a tagadás csak logikai mezőre áll"));
            const QString field = part.left(at);
            const QString op = part.mid(at, len);
            const QString number = part.mid(at + len);
            if (!isFieldName(field))
                return fail(QStringLiteral("érvénytelen mezőnév"));
            bool ok = false;
            const qint64 n = number.toLongLong(&ok);
            // toLongLong() by itself accepts a leading plus sign and surrounding blanks, so both
            // are refused here. A minus sign passes: -5 is a valid right side.
            if (!ok || number.contains(QLatin1Char('+')) || number.contains(QLatin1Char(' ')))
                return fail(QStringLiteral("a hasonlítás jobb oldala nem egész szám"));
            t.field = field.toLower();
            t.number = n;
            t.op = op == QLatin1String(">")   ? Op::Greater
                   : op == QLatin1String("=") ? Op::Equal
                                              : Op::NotEqual;
        }
        c.m_terms.push_back(t);
    }
    return c;
}

ObrFeltetel::Result ObrFeltetel::evaluate(const Lookup& lookup) const
{
    Result r;
    r.ok = true;
    r.holds = true;
    for (const Term& t : m_terms) {
        const auto v = lookup(t.field);
        if (!v) {
            r.ok = false;
            r.holds = false;
            r.error = QStringLiteral("a feltétel mezője hiányzik: %1").arg(t.field);
            return r;
        }
        bool holds = false;
        switch (t.op) {
        case Op::IsTrue:
        case Op::IsFalse:
            if (!v->isLogical()) {
                r.ok = false;
                r.holds = false;
                r.error = QStringLiteral("a feltétel mezője nem logikai: %1").arg(t.field);
                return r;
            }
            // For a negated term the right side is false, so a false value gives false == false
            // and the term holds.
            holds = v->toBool() == (t.op == Op::IsTrue);
            break;
        default: {
            if (!v->isNumber()) {
                r.ok = false;
                r.holds = false;
                r.error = QStringLiteral("a feltétel mezője nem szám: %1").arg(t.field);
                return r;
            }
            const tbl::Decimal n = v->toDecimal();
            // The integer is raised to a decimal, rather than the field cut to an integer, so that
            // 0.5 > 0 holds.
            const tbl::Decimal k(static_cast<long long>(t.number));
            holds = t.op == Op::Greater ? n > k : t.op == Op::Equal ? n == k : n != k;
        }
        }
        // Every term is looked at, so that a missing field is always reported.
        r.holds = r.holds && holds;
    }
    return r;
}

QStringList ObrFeltetel::fields() const
{
    QStringList out;
    // parse() has already put the names in lower case, so an exact comparison is enough to list
    // each field once, in order of first use.
    for (const Term& t : m_terms)
        if (!out.contains(t.field))
            out << t.field;
    return out;
}
