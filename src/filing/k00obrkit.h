#pragma once

// The small pieces the cover sheet's pages are built of: captions, headings, address boxes
// and the text boxes that take part in the mandatory-field check.

#include "platform/forms/controls.h"
#include "platform/forms/coverinputs.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>

namespace k00obrkit {

using namespace Qt::StringLiterals;

inline QString two(int n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

/// The field of a block's kind: "l140200" for a signatory, "l35101" for the others.
inline QString kindField(const QString& code)
{
    return code.startsWith(u"14"_s) ? u"l"_s + code + u"00"_s : u"l"_s + code + u"01"_s;
}

inline QLabel* caption(const QString& text, QWidget* parent = nullptr)
{
    auto* l = new vorlib::slabel(text, parent);
    l->setWordWrap(true);
    return l;
}

inline QLabel* heading(const QString& number, const QString& text)
{
    auto* l = new vorlib::slabel(number.isEmpty() ? text : number + u"  "_s + text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

/// The hint of the markers that show more than one rule.
inline const QString kRequiredHint = u"Hibák:\n* A mező kitöltése kötelező."_s;

inline const QStringList kAddress = {u"ország"_s,
                                     u"irányítószám"_s,
                                     u"város/község"_s,
                                     u"közterület neve"_s,
                                     u"közterület jellege"_s,
                                     u"házszám/helyrajzi szám"_s,
                                     u"épület"_s,
                                     u"lépcsőház"_s,
                                     u"emelet"_s,
                                     u"ajtó"_s};

/// The ten inputs of an address, from country to door.
inline QList<InputBox*> addressBoxes()
{
    return {new vorlib::oorszag,   new vorlib::oirszam, new vorlib::ovaros, new vorlib::okoztnev,
            new vorlib::okoztjell, new vorlib::ohsz,    new vorlib::oep,    new vorlib::olh,
            new vorlib::oem,       new vorlib::oajto};
}

inline vorlib::ouresc* shortText(int length, const QString& mask = {})
{
    auto* b = new vorlib::ouresc;
    if (!mask.isEmpty())
        b->setMask(mask);
    else
        b->setMaxLength(length);
    return b;
}

/// Makes an ouresc box take part in the mandatory-field check.
class requiredText : public vorlib::ouresc
{
public:
    requiredText(int length, const QString& mask = {})
    {
        if (!mask.isEmpty())
            setMask(mask);
        else
            setMaxLength(length);
        setHostChecks(MandatoryCheck);
    }
};

} // namespace k00obrkit
