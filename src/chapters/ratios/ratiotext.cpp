/*
 * Reads the ratio record for both text chapters and turns its options into what is actually
 * printed. The constructor takes the formula switch, the not-computed names and the two version
 * letters once; options, values and memos are read from the table at each call. shown() combines
 * the user's choice with the not-computed names, and yearsSentence() words its result.
 */
#include "chapters/ratios/ratiotext.h"

#include "chapters/frame/textkit.h"
#include "chapters/ratios/mutcore.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"
#include "printing/chapters.h"

using namespace Qt::StringLiterals;
using tbl::WorkArea;

namespace chapters {

namespace {

// A blank field gives a null QChar: byNature(), byFunction() and microIncome() are then all false,
// and letters() takes the other versions' text.
QChar firstLetter(const WorkArea& ceg, const QString& field)
{
    const QString v = ceg.text(field).trimmed().toUpper();
    return v.isEmpty() ? QChar() : v.at(0);
}

} // namespace

RatioRecord::RatioRecord(printing::TextRun& run) : m_mutatok(textkit::record(run, u"mutatok"_s))
{
    // option() already works here because the `m_mutatok` reference is bound in the initialiser
    // list. The table has to outlive this object.
    m_formulas = option(u"kepl"_s) == 2;
    m_notComputed = notComputedFields(m_mutatok);
    const WorkArea& ceg = run.table(u"ceg"_s);
    m_mmod16 = firstLetter(ceg, u"mmod16"_s);
    m_emod16 = firstLetter(ceg, u"emod16"_s);
}

int RatioRecord::option(const QString& field) const
{
    return textkit::answer(m_mutatok, field);
}

bool RatioRecord::anyOf(std::initializer_list<const char16_t*> fields,
                        std::initializer_list<int> values) const
{
    for (const char16_t* f : fields) {
        const int o = option(QString::fromUtf16(f));
        for (int v : values)
            if (o == v)
                return true;
    }
    return false;
}

int RatioRecord::shown(const QString& option, std::initializer_list<const char16_t*> current,
                       std::initializer_list<const char16_t*> previous) const
{
    const int chosen = this->option(option);
    // Current values are tested first, so a missing one leaves the block out whatever was chosen.
    for (const char16_t* f : current)
        if (!computed(QString::fromUtf16(f)))
            return 2;
    // Only choices that print two years need the previous values. With 1 or 4 chosen and `roee`
    // not computed, ROE falls back to 3; a choice of 2 or 3 passes through unchanged.
    if (chosen == 1 || chosen == 4)
        for (const char16_t* f : previous)
            if (!computed(QString::fromUtf16(f)))
                return 3;
    return chosen;
}

tbl::Decimal RatioRecord::value(const QString& field) const
{
    return m_mutatok.number(field);
}

QString RatioRecord::dec(const QString& field) const
{
    return text::formatNumber(value(field), 2, text::Grouping::None);
}

QString RatioRecord::whole(const QString& field) const
{
    return text::formatNumber(value(field), 0, text::Grouping::None);
}

QString RatioRecord::memo(const QString& field) const
{
    return textkit::memo(m_mutatok, field);
}

QString RatioRecord::label(const QString& label) const
{
    return m_formulas ? label : QString();
}

QString RatioRecord::label(const QString& versionA, const QString& other) const
{
    return label(letters(versionA, other));
}

QString RatioRecord::letters(const QString& versionA, const QString& other) const
{
    // Decided by the balance-sheet version, never by the income statement.
    return m_mmod16 == u'A' ? versionA : other;
}

void yearsSentence(const RatioRecord& r, QString& kim, const QString& option,
                   const QString& opening, const QString& current, const QString& previous,
                   const QString& unit)
{
    const auto utf16 = [](const QString& s) {
        return reinterpret_cast<const char16_t*>(s.utf16());
    };
    // Results 2 and 4 match neither branch and append nothing.
    const int shown = r.shown(option, {utf16(current)}, {utf16(previous)});
    if (shown == 1)
        kim += opening + u"tárgyévben "_s + r.dec(current) + unit + u", előző évben "_s +
               r.dec(previous) + unit + u" volt. "_s + kEmptyLine;
    else if (shown == 3)
        kim += opening + r.dec(current) + unit + u". "_s + kEmptyLine;
}

bool profitabilityInChapter51(const RatioRecord& r)
{
    // Reads the option as chosen, so production values that were not computed still count.
    return r.byNature() && r.anyOf({u"nt"}, {1, 3});
}

} // namespace chapters
