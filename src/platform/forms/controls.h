#pragma once

#include "platform/forms/inputbox.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

/// The colours of the cover sheet's variant captions.
enum class CaptionColour
{
    zold,
    lila,
    narancs,
    vzold,
    lazac,
};
QColor captionColour(CaptionColour colour);

namespace vorlib {

/// Ordinary caption or question text.
class slabel : public QLabel
{
    Q_OBJECT
public:
    explicit slabel(const QString& text = QString(), QWidget* parent = nullptr);
};

/// Instruction text on a page.
class sszov : public QLabel
{
    Q_OBJECT
public:
    explicit sszov(const QString& text = QString(), QWidget* parent = nullptr);
};

/// Law-section reference beside a question.
class utal : public QLabel
{
    Q_OBJECT
public:
    explicit utal(const QString& text = QString(), QWidget* parent = nullptr);
};

/// The hidden key hint "F1    -    Keresés".
class f3 : public QLabel
{
    Q_OBJECT
public:
    explicit f3(QWidget* parent = nullptr);
};

/// Hidden hint frame without border: a shape `von` and the caption `F31`, "F1   -   Adatátvétel
/// főkönyvi számlákról", shown while a cell that can be filled from ledger accounts has the
/// focus. Forms may set another caption.
class atfok : public QFrame
{
    Q_OBJECT
public:
    explicit atfok(QWidget* parent = nullptr);
    void setCaption(const QString& text);
    QString caption() const;

private:
    QLabel* m_caption;
};

/// A line of thickness 3.
class vonal : public QFrame
{
    Q_OBJECT
public:
    explicit vonal(QWidget* parent = nullptr);
};

/// A disabled input box.
class ttext : public InputBox
{
    Q_OBJECT
public:
    explicit ttext(QWidget* parent = nullptr);
};

/// The read-only sample text beside an editable answer; no tab stop.
class minta : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit minta(QWidget* parent = nullptr);
};

/// Check box captioned "Check1" until the form sets its caption.
class val : public QCheckBox
{
    Q_OBJECT
public:
    explicit val(QWidget* parent = nullptr);
};

/// A cover-sheet switch: a tick box without caption.
class ocheck : public QCheckBox
{
    Q_OBJECT
public:
    explicit ocheck(QWidget* parent = nullptr);
};

/// Drop-down list that offers only its entries (every element of the form's list, empty ones
/// included); its value is the 1-based position of the chosen entry, 0 while none is chosen.
class ocombo : public QComboBox
{
    Q_OBJECT
public:
    explicit ocombo(QWidget* parent = nullptr);
    void setEntries(const QStringList& entries);
    int value() const { return currentIndex() + 1; }
    void setValue(int position) { setCurrentIndex(position - 1); }
    /// The text of the chosen entry ("" while none is chosen).
    QString valueText() const { return currentIndex() < 0 ? QString() : currentText(); }
};

/// Frame without border holding a shape and the edit box `Edit1` for a memo text.
class szovegbe : public QFrame
{
    Q_OBJECT
public:
    explicit szovegbe(QWidget* parent = nullptr);
    QPlainTextEdit* edit() const { return m_edit; }

private:
    QPlainTextEdit* m_edit;
};

/// Frame without border with two lines.
class alsovonal : public QFrame
{
    Q_OBJECT
public:
    explicit alsovonal(QWidget* parent = nullptr);
};

/// A frame of captions; each caption is a QLabel named by its position ("felirat1" ...).
class CaptionFrame : public QFrame
{
    Q_OBJECT
public:
    CaptionFrame(const QStringList& captions, QWidget* parent = nullptr);
    QStringList captions() const;

protected:
    void addCaptions(const QStringList& captions);
};

/// The address column captions, from "ország" to "ajtó".
class felirat_cim : public CaptionFrame
{
    Q_OBJECT
public:
    explicit felirat_cim(QWidget* parent = nullptr);
    static QStringList addressCaptions();
};

/// Organisation captions and the address captions.
class felirat_ceg_narancs : public felirat_cim
{
    Q_OBJECT
public:
    explicit felirat_ceg_narancs(QWidget* parent = nullptr);
};

class felirat_ceg_vzold : public felirat_ceg_narancs
{
    Q_OBJECT
public:
    explicit felirat_ceg_vzold(QWidget* parent = nullptr);
};

/// Person captions and the address captions.
class felirat_szemely : public felirat_cim
{
    Q_OBJECT
public:
    explicit felirat_szemely(QWidget* parent = nullptr);
};

class felirat_szemely_narancs : public felirat_szemely
{
    Q_OBJECT
public:
    explicit felirat_szemely_narancs(QWidget* parent = nullptr);
};

class felirat_szemely_vzold : public felirat_szemely
{
    Q_OBJECT
public:
    explicit felirat_szemely_vzold(QWidget* parent = nullptr);
};

/// Numbered item heading of the government form: a coloured shape, the caption `szam` ("1.")
/// and the caption `szoveg`. The variant classes differ by colour.
class NumberedHeading : public QFrame
{
    Q_OBJECT
public:
    NumberedHeading(CaptionColour colour, QWidget* parent = nullptr);
    QLabel* szam() const { return m_szam; }
    QLabel* szoveg() const { return m_szoveg; }

private:
    QLabel* m_szam;
    QLabel* m_szoveg;
};

/// An explanation caption of a numbered cover-sheet item, in its variant's colour; empty.
class ColouredCaption : public QLabel
{
    Q_OBJECT
public:
    ColouredCaption(CaptionColour colour, QWidget* parent = nullptr);
};

} // namespace vorlib

namespace keszlet {

/// A form's title caption, "Label1" until the form sets it.
class szov : public QLabel
{
    Q_OBJECT
public:
    explicit szov(QWidget* parent = nullptr);
};

/// A small caption, "szov" until the form sets it.
class kisszov : public QLabel
{
    Q_OBJECT
public:
    explicit kisszov(QWidget* parent = nullptr);
};

} // namespace keszlet
