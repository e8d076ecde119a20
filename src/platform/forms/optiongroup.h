#pragma once

#include <QFrame>
#include <QStringList>

class DigitBox;
class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace vorlib {

/// An option group: numbered options whose value is the number of the chosen one (0 while
/// none is chosen). The options are no tab stops: the keyboard answers through the digit
/// box beside the group.
class radio : public QFrame
{
    Q_OBJECT

public:
    /// Two options "Option1", "Option2", value 1.
    explicit radio(QWidget* parent = nullptr);

    void setOptions(const QStringList& captions);
    QStringList options() const;
    int count() const;
    QRadioButton* option(int number) const;

    int value() const;
    /// Shows `number` as chosen (0 or a number out of range: none) without a click.
    void setValue(int number);

signals:
    /// The user chose the option `number`.
    void clicked(int number);

protected:
    /// What a click does after the value changed; the default emits `clicked`.
    virtual void optionClicked(int number);
    /// A control beside the group (same container) by name; nullptr when there is none.
    QWidget* sibling(const QString& name) const;
    /// Shows the group's value in the sibling digit box `trad`.
    void refreshTrad();

private:
    QButtonGroup* m_group;
    QVBoxLayout* m_layout;
};

/// Shows the chosen option of the group in blue and bold, every other one in black and not
/// bold (the group's value at the time of the call).
void markChosen(radio* group);

/// Three options, the third "Egyéb": choosing it shows the siblings `eszoveg` (caption) and
/// `emezo` (input box), any other hides them; then the sibling `trad` shows the value.
class eradio : public radio
{
    Q_OBJECT

public:
    explicit eradio(QWidget* parent = nullptr);

protected:
    void optionClicked(int number) override;
};

/// Five options, the fifth "Egyéb", with the same behaviour as `eradio` for the fifth.
class eradio5 : public radio
{
    Q_OBJECT

public:
    explicit eradio5(QWidget* parent = nullptr);

protected:
    void optionClicked(int number) override;
};

} // namespace vorlib

/// An option group and the one-digit box beside it, both showing one answer: a click on an
/// option puts its number into the box; leaving the box with an allowed digit chooses that
/// option. Either way `answered` reports the new answer (the screen stores it and applies
/// its show and hide rules). A digit the box refuses gives way to the answer marked.
class AnswerPair : public QObject
{
    Q_OBJECT

public:
    AnswerPair(vorlib::radio* group, DigitBox* box, QObject* parent = nullptr);

    /// Shows a stored answer in both controls.
    void setValue(int number);
    int value() const;

signals:
    void answered(int number);

private:
    vorlib::radio* m_group;
    DigitBox* m_box;
};
