#pragma once

// A numbered question of a chapter page: its caption, the option group with numbered captions
// and the one-digit box beside it, both showing one answer field of the page's record.
//
//     auto* q = new chapters::Question(u"leanyv"_s, u"A társaság leányvállalatnak minősül-e?"_s,
//                                      {u"1.  Igen"_s, u"2.  Nem"_s}, page);
//     fields->bind(q);   // RecordFields: shows the stored answer, stores every new one
//     connect(q, &chapters::Question::answered, this, [this] { applyRules(); });
//
// What the question then does:
// - the box accepts only the allowed numbers (by default every option); any other shows the
//   "Hibás adat!" box with "Válasszon a megadott pontok közül ( 1,2 ) !" and keeps the cursor
//   (setRefusalMessage() for a list written otherwise, such as "( 1,2,..9 )");
// - choosing an option puts its number into the box, leaving the box with an allowed digit
//   chooses that option; either way `answered(number, byClick)` follows, once the binder
//   (connected first) has stored it;
// - setOptionEnabled(n, false) greys an option out, and the box refuses its number;
// - setValue() shows a stored answer without a signal; hiding the question keeps its value;
// - setBesideOption(n, w) puts a control of the option's own (an amount box in its sentence)
//   on the option's line, right of its caption; its boxes come next in the tab order, after
//   the answer box;
// - an answer given with the keyboard moves on to the first of the fields it opened (in
//   reading order), where there are any (the answer box's own rule, DigitBox).
//
// Objects are named by the field: the box `field`, the group `field` + "_opt", the caption
// `field` + "_cim", so tests and later screens find them.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class AnswerPair;
class DigitBox;
class QLabel;
class QRadioButton;

namespace vorlib {
class radio;
}

namespace chapters {

class Question : public QWidget
{
    Q_OBJECT

public:
    /// `caption` may be empty (a question whose caption stands elsewhere on the page).
    Question(const QString& field, const QString& caption, const QStringList& options,
             QWidget* parent = nullptr);

    QString field() const { return m_field; }
    DigitBox* box() const { return m_box; }
    vorlib::radio* group() const { return m_group; }
    QLabel* caption() const { return m_caption; }
    QRadioButton* option(int number) const;

    int value() const;
    void setValue(int number);

    /// The numbers the box accepts.
    void setAllowed(const QList<int>& numbers);
    void setRefusalMessage(const QString& text);
    /// An option that cannot be chosen: greyed out, and refused by the box.
    void setOptionEnabled(int number, bool on);
    /// Both controls take no input (the answer follows another screen).
    void setEditable(bool on);

    /// Puts `beside` (made a child of the group) on the line of option `number`, right of its
    /// caption: the rest of the option's sentence with a box in it. Its boxes are tab stops
    /// that follow the answer box (and those of options placed before). Call after the
    /// options are set.
    void setBesideOption(int number, QWidget* beside);

    /// The option `number` in red and bold, the others black and plain (0: all plain).
    void markOption(int number);

signals:
    void answered(int number, bool byClick);

private:
    QString m_field;
    QLabel* m_caption = nullptr;
    DigitBox* m_box = nullptr;
    vorlib::radio* m_group = nullptr;
    AnswerPair* m_pair = nullptr;
    QWidget* m_lastInChain = nullptr; ///< the answer box, or the last box beside an option
    QList<int> m_allowed;
};

} // namespace chapters
