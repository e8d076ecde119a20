/*
 * Builds the pages of the ratio screens from blocks and fills them from the stored record. The
 * builder methods register value fields and sentences in two lists as they create them, and
 * refresh() walks those lists, using each widget's object name as the name of its record field. A
 * page therefore builds its blocks first, each with block() before the lines, formulas and
 * sentences placed in it. The widgets belong to their Qt parents, and the lists hold plain
 * pointers.
 */
#include "chapters/ratios/ratiopage.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/recordfields.h"
#include "chapters/ratios/mutcore.h"
#include "platform/forms/inputbox.h"
#include "platform/text/numberformat.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters {

namespace {

/// The option captions of a ratio block, as many as it offers.
QStringList optionCaptions(int options)
{
    // The position decides the answer number, so captions may only be cut from the end: 3 options
    // keep the first three.
    const QStringList all{u"1.  szerepeljen"_s, u"2.  ne szerepeljen"_s,
                          u"3.  csak a tárgyév szerepeljen."_s,
                          u"4.  magyarázó szöveg nélkül szerepeljen."_s};
    return all.mid(0, options);
}

} // namespace

RatioValue::RatioValue(const QString& field, int decimals, QWidget* parent)
    : QLineEdit(parent), m_decimals(decimals)
{
    // field() returns this name, so changing it later would make refresh() read another field.
    setObjectName(field);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignRight);
    setFixedWidth(fontMetrics().horizontalAdvance(u"9.999.999.999,99"_s) + 12);
}

void RatioValue::setValue(const tbl::Value& value, bool computed)
{
    // `value` is ignored when it was not computed, so a stored 0 cannot pass for a result.
    setText(computed ? text::formatNumber(value.toDecimal(), m_decimals)
                     : QString::fromUtf16(kNotComputed));
}

RatioPage::RatioPage(ChapterScreen& screen, int number, QChar balance)
    : PageKit(screen, number), m_balance(balance)
{
}

void RatioPage::refresh()
{
    tbl::WorkArea& record = fields().record();
    // Read once for the whole refresh, then looked up for each value.
    const QStringList missing = notComputedFields(record);
    for (RatioValue* v : std::as_const(m_values))
        v->setValue(fields().value(v->field()), !missing.contains(v->field()));
    for (QPlainTextEdit* s : std::as_const(m_sentences))
        s->setPlainText(fields().text(s->objectName()));
}

std::optional<tbl::Decimal> RatioPage::stored(const QString& field) const
{
    if (notComputedFields(fields().record()).contains(field))
        return std::nullopt;
    return fields().value(field).toDecimal();
}

QLabel* RatioPage::heading(const QString& text)
{
    QLabel* l = label(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    column()->addWidget(l);
    return l;
}

RatioBlock RatioPage::block(const QString& field, int options)
{
    RatioBlock b;
    b.widget = new QWidget(widget());
    b.widget->setObjectName(field + u"_blokk"_s);
    auto* outer = new QVBoxLayout(b.widget);
    // No margins, so that nested blocks line up with the rest of the page.
    outer->setContentsMargins(0, 0, 0, 0);
    // A rule above every block but the first, hidden with its block.
    if (m_blocks++ > 0) {
        auto* rule = new QFrame(b.widget);
        rule->setFrameShape(QFrame::HLine);
        outer->addWidget(rule);
    }
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    b.body = new QVBoxLayout;
    row->addLayout(b.body, 1);
    b.option = new Question(field, u"A mellékletben"_s, optionCaptions(options), b.widget);
    row->addWidget(b.option, 0, Qt::AlignTop);
    // Binds the question to the record under the field name given to it above.
    fields().bind(b.option);
    column()->addWidget(b.widget);
    // Holds only until a first input is set, so later blocks leave it alone.
    if (!firstInput())
        setFirstInput(b.option->box());
    return b;
}

QWidget* RatioPage::line(const RatioBlock& b, const std::vector<LinePiece>& pieces)
{
    auto* w = new QWidget(b.widget);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (const LinePiece& p : pieces) {
        // An empty field name marks a piece of text; any other piece becomes a value field, which
        // stays blank until the next refresh().
        if (p.field.isEmpty()) {
            h->addWidget(lineCaption(w, p.text));
            continue;
        }
        auto* v = new RatioValue(p.field, p.decimals, w);
        h->addWidget(v);
        m_values << v;
    }
    h->addStretch();
    b.body->addWidget(w);
    return w;
}

// With both texts given, two labels are built and exactly one is visible. For version 'B' and name
// "Utal2", "Utal2a" is hidden and "Utal2b" is shown and returned. An empty version counts as one
// of the others.
QLabel* RatioPage::formula(const RatioBlock& b, const QString& forA, const QString& other,
                           const QString& name)
{
    QLabel* shown = nullptr;
    const bool versionA = m_balance == u'A';
    for (const bool first : {true, false}) {
        if (!first && other.isEmpty())
            break;
        QLabel* l = lineCaption(b.widget, first ? forA : other);
        l->setObjectName(name.isEmpty() ? QString() : name + (first ? u"a"_s : u"b"_s));
        l->setStyleSheet(u"color: navy"_s);
        const bool visible = other.isEmpty() || first == versionA;
        l->setVisible(visible);
        if (visible)
            shown = l;
        b.body->addWidget(l);
    }
    return shown;
}

QPlainTextEdit* RatioPage::sentence(const RatioBlock& b, const QString& field)
{
    auto* s = new QPlainTextEdit(b.widget);
    s->setObjectName(field);
    s->setReadOnly(true);
    s->setFocusPolicy(Qt::NoFocus);
    // Room for three lines of text plus a small allowance for the frame.
    s->setFixedHeight(s->fontMetrics().lineSpacing() * 3 + 12);
    b.body->addWidget(s);
    m_sentences << s;
    return s;
}

QLabel* RatioPage::shownLabel(const RatioBlock& b, const QString& name)
{
    // Not entered in either list, so the base refresh() leaves its text untouched.
    auto* l = new QLabel(b.widget);
    l->setObjectName(name);
    b.body->addWidget(l);
    return l;
}

} // namespace chapters
