/*
 * Sets up the cover sheet's input boxes. Most constructors only hand constants to CoverInput,
 * which passes them to the setters of InputBox: a mask or a width, whether the content is selected
 * on entry, and the checks for the host form. okoztjell also handles events: gaining and losing
 * the focus shows and hides a hint widget beside it, and F1 stores what the picker returns.
 */
#include "platform/forms/coverinputs.h"

#include <QKeyEvent>

namespace vorlib {

CoverInput::CoverInput(QWidget* parent, int maxLength, const QString& mask, bool selectOnEntry,
                       int checks)
    : InputBox(parent)
{
    // The mask wins over the length: maxLength is read only without a mask, so the masked classes
    // pass 0.
    if (!mask.isEmpty())
        setMask(mask);
    else
        setMaxLength(maxLength);
    setSelectOnEntry(selectOnEntry);
    setHostChecks(checks);
}

ocegjszam::ocegjszam(QWidget* parent)
    : CoverInput(parent, 0, QStringLiteral("99-99-999999"), true, MandatoryCheck)
{
}

oasz::oasz(QWidget* parent)
    : CoverInput(parent, 0, QStringLiteral("99999999-9-99"), true, MandatoryCheck | TaxNumberCheck)
{
}

outo1::outo1(QWidget* parent) : CoverInput(parent, 50, QString(), true, MandatoryCheck) {}
ocsaladi::ocsaladi(QWidget* parent) : CoverInput(parent, 50, QString(), true, MandatoryCheck) {}
ohsz::ohsz(QWidget* parent) : CoverInput(parent, 50, QString(), true, MandatoryCheck) {}
okoztnev::okoztnev(QWidget* parent) : CoverInput(parent, 50, QString(), true, MandatoryCheck) {}
oorszag::oorszag(QWidget* parent) : CoverInput(parent, 50, QString(), true, MandatoryCheck) {}
ovaros::ovaros(QWidget* parent) : CoverInput(parent, 50, QString(), false, MandatoryCheck) {}
ocegnev::ocegnev(QWidget* parent) : CoverInput(parent, 150, QString(), true, MandatoryCheck) {}
oirszam::oirszam(QWidget* parent) : CoverInput(parent, 10, QString(), true, MandatoryCheck) {}
oadoazon::oadoazon(QWidget* parent) : CoverInput(parent, 20, QString(), true, MandatoryCheck) {}

okoztjell::okoztjell(QWidget* parent) : CoverInput(parent, 50, QString(), true, MandatoryCheck) {}

// Searches the container's direct children anew on each call, ignoring case in the object name, so
// no pointer is kept that could outlive the widget. Null without a parent or a match; every caller
// tests for it.
QWidget* okoztjell::hint() const
{
    QWidget* container = parentWidget();
    if (!container)
        return nullptr;
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        if (w->objectName().compare(QLatin1String("f3"), Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

void okoztjell::focusInEvent(QFocusEvent* event)
{
    if (QWidget* h = hint()) {
        // Both are children of one container and share its coordinates: a box at (100, 80) puts
        // the hint at (104, 51).
        h->move(x() + 4, y() - 29);
        h->show();
        h->raise();
    }
    CoverInput::focusInEvent(event);
}

void okoztjell::focusOutEvent(QFocusEvent* event)
{
    if (QWidget* h = hint())
        h->hide();
    CoverInput::focusOutEvent(event);
}

void okoztjell::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        window()->close();
        return;
    case Qt::Key_F1:
        event->accept();
        if (m_picker) {
            // An empty optional leaves the value as it was; a chosen empty string would still be
            // stored.
            if (const std::optional<QString> chosen = m_picker()) {
                setValue(*chosen);
                window()->update();
                if (QWidget* h = hint())
                    h->hide();
            }
        }
        return;
    default:
        CoverInput::keyPressEvent(event);
    }
}

oelo::oelo(QWidget* parent) : CoverInput(parent, 15, QString(), true, NoHostCheck) {}
olh::olh(QWidget* parent) : CoverInput(parent, 15, QString(), true, NoHostCheck) {}
oep::oep(QWidget* parent) : CoverInput(parent, 15, QString(), true, NoHostCheck) {}
outo2::outo2(QWidget* parent) : CoverInput(parent, 50, QString(), true, NoHostCheck) {}
oajto::oajto(QWidget* parent) : CoverInput(parent, 10, QString(), true, NoHostCheck) {}
oem::oem(QWidget* parent) : CoverInput(parent, 10, QString(), true, NoHostCheck) {}
ouresc::ouresc(QWidget* parent) : CoverInput(parent, 10, QString(), true, NoHostCheck) {}

ouresd::ouresd(QWidget* parent) : DateBox(parent)
{
    // This class does not go through CoverInput's constructor, so the selection is set here.
    setSelectOnEntry(true);
}

} // namespace vorlib
