/*
 * Ties the controls of a page to the fields of one record, the first of its table. Each bind adds
 * a loader that shows the stored value; controls that are typed into also get a flusher, which
 * writes only when the shown value differs from the stored one. The same flusher runs when the
 * control reports that it was left and when flush() is called, so running it twice does no harm.
 * The controls are held by plain pointers and must live as long as load() or flush() may be
 * called.
 */
#include "chapters/frame/recordfields.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/inputbox.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace chapters {

RecordFields::RecordFields(tbl::WorkArea& record, QObject* parent)
    : QObject(parent), m_record(record)
{
}

// An equal value is not written again, yet `stored` is still emitted, since the step succeeded;
// only a failed step is silent and gives false.
bool RecordFields::store(const QString& field, const tbl::Value& v)
{
    const bool ok = nyithiba([&] {
        m_record.goTop();
        if (m_record.value(field) != v)
            m_record.replace(field, v);
    });
    if (ok)
        emit stored(field);
    return ok;
}

tbl::Value RecordFields::value(const QString& field) const
{
    // Reading moves the table to its first record, though the method is const; code that walks the
    // same area loses its place. A table without records gives an empty value.
    m_record.goTop();
    return m_record.eof() ? tbl::Value() : m_record.value(field);
}

int RecordFields::number(const QString& field) const
{
    return int(value(field).toDecimal().toInt64());
}

QString RecordFields::text(const QString& field) const
{
    return value(field).toString();
}

void RecordFields::bind(Question* q)
{
    const QString field = q->field();
    auto load = [this, q, field] { q->setValue(number(field)); };
    m_loaders.push_back(load);
    // Connected before the screen's rules, so that they see the stored answer.
    connect(q, &Question::answered, this, [this, field, load](int n) {
        // A refused answer goes back to the stored one, so the page does not show what was not
        // saved.
        if (!store(field, n))
            load();
    });
    load();
}

void RecordFields::bind(MemoEditor* m)
{
    const QString field = m->field();
    auto load = [this, m, field] { m->setText(text(field)); };
    auto flush = [this, m, field] {
        // The editor gives its line ends as LF; a stored text with CR LF that nobody edited
        // is left as it is stored.
        QString stored = text(field);
        stored.replace(u"\r\n"_s, u"\n"_s);
        // If the store fails, the text stays in the editor and still differs, so the next flush
        // tries again. An edited text is stored with LF ends throughout.
        if (stored != m->text())
            store(field, m->text());
    };
    m_loaders.push_back(load);
    m_flushers.push_back(flush);
    connect(m, &MemoEditor::left, this, flush);
    connect(m, &MemoEditor::taken, this, flush);
    load();
}

void RecordFields::bind(InputBox* box, const QString& field)
{
    auto load = [this, box, field] { box->setValue(text(field)); };
    auto flush = [this, box, field] {
        if (text(field) != box->value().trimmed())
            store(field, box->value());
    };
    m_loaders.push_back(load);
    m_flushers.push_back(flush);
    connect(box, &InputBox::validated, this, flush);
    load();
}

void RecordFields::bindDate(DateBox* box, const QString& field)
{
    auto load = [this, box, field] { box->setDate(value(field).toDate()); };
    auto flush = [this, box, field] {
        if (value(field).toDate() != box->date())
            store(field, box->date());
    };
    m_loaders.push_back(load);
    m_flushers.push_back(flush);
    connect(box, &InputBox::validated, this, flush);
    load();
}

void RecordFields::bindAmount(AmountBox* box, const QString& field)
{
    auto load = [this, box, field] { box->setAmount(value(field).toDecimal()); };
    auto flush = [this, box, field] {
        // An amount that overflows the box is not written; the field keeps its last stored amount.
        if (!box->overflow() && value(field).toDecimal() != box->amount())
            store(field, box->amount());
    };
    m_loaders.push_back(load);
    m_flushers.push_back(flush);
    connect(box, &InputBox::validated, this, flush);
    load();
}

void RecordFields::bindCheck(QCheckBox* box, const QString& field)
{
    auto load = [this, box, field] {
        // Showing the stored state must not look like a change to those who listen to the box.
        // There is no flusher, because each click is stored at once.
        const QSignalBlocker block(box);
        box->setChecked(value(field).toBool());
    };
    m_loaders.push_back(load);
    connect(box, &QCheckBox::clicked, this, [this, field](bool on) { store(field, on); });
    load();
}

// Overwrites what the controls show, so typing not yet stored is lost unless flush() ran first.
void RecordFields::load()
{
    for (const auto& l : m_loaders)
        l();
}

// Catches the text of a control that has not been left yet. The result of a store is not looked
// at, so a refused field does not hold up the ones bound after it.
void RecordFields::flush()
{
    for (const auto& f : m_flushers)
        f();
}

} // namespace chapters
