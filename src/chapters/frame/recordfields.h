#pragma once

// The controls of a chapter page bound to the fields of its one-record table (`bemutat`):
// each shows its field when the page is set up and stores what the user gives it at once,
// there being no save step anywhere.
//
//     auto* fields = new chapters::RecordFields(session().area(u"bemutat"_s), this);
//     fields->bind(question);                       // a chapters::Question, by its field
//     fields->bind(memo);                           // a chapters::MemoEditor, by its field
//     fields->bind(box, u"alakdat"_s);              // InputBox: stored when it is left
//     fields->bindDate(dateBox, u"merldat"_s);
//     fields->bindAmount(amountBox, u"kdij"_s);
//     fields->bindCheck(checkBox, u"imjava"_s);
//     fields->load();                               // every control from the record again
//     fields->flush();                              // texts still being typed (on closing)
//
// A write the table engine refuses shows the open-error message; the control then shows the
// stored value again. `stored(field)` follows every write, before the control's own signals
// reach the screen (connect the screen's rules to the controls, or to `stored`).

#include "platform/table/value.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class AmountBox;
class DateBox;
class InputBox;
class QCheckBox;

namespace tbl {
class WorkArea;
}

namespace chapters {

class MemoEditor;
class Question;

class RecordFields : public QObject
{
    Q_OBJECT

public:
    RecordFields(tbl::WorkArea& record, QObject* parent = nullptr);

    tbl::WorkArea& record() const { return m_record; }

    void bind(Question* question);
    void bind(MemoEditor* memo);
    void bind(InputBox* box, const QString& field);
    void bindDate(DateBox* box, const QString& field);
    void bindAmount(AmountBox* box, const QString& field);
    void bindCheck(QCheckBox* box, const QString& field);

    /// Every bound control shows its field again (after a write past the controls).
    void load();
    /// Stores every bound text that differs from its field.
    void flush();

    /// Writes one field of the record; false (after the message) when the engine refused.
    bool store(const QString& field, const tbl::Value& value);
    tbl::Value value(const QString& field) const;
    int number(const QString& field) const;
    QString text(const QString& field) const;

signals:
    void stored(const QString& field);

private:
    tbl::WorkArea& m_record;
    std::vector<std::function<void()>> m_loaders;
    std::vector<std::function<void()>> m_flushers;
};

} // namespace chapters
