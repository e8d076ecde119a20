#include "shell/nydatum.h"

#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/messagebox.h"
#include "shell/dialogparts.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;
using namespace dialogparts;

namespace {

/// The print date must be a real date: a blank box would leave the printouts undated.
class PrintDateBox : public DateBox
{
public:
    using DateBox::DateBox;

protected:
    bool acceptLeave() override
    {
        if (isBlank()) {
            badDataBox(this, u"Érvénytelen dátum!"_s);
            return false;
        }
        return DateBox::acceptLeave();
    }
};

class nydatumForm : public kep1
{
    Q_OBJECT

public:
    explicit nydatumForm(QWidget* parent) : kep1(runZoom(), parent)
    {
        setObjectName(u"nydatum"_s);
        setWindowTitle(u"Nyomtatási dátum beállítása"_s);
        resize(340, 130);
        label(u"Listák nyomtatási dátuma:"_s, QRect(20, 26, 180, 22), this);
        auto* box = new PrintDateBox(this);
        box->setObjectName(u"nydat"_s);
        box->setGeometry(205, 24, 110, 24);
        box->setDate(state().nydat);
        // Bound to the run's print date: every complete date typed takes effect at once
        // (a half-typed one such as "2024.02.3" is not a date yet).
        connect(box, &QLineEdit::textChanged, this, [box] {
            if (box->displayText().contains(u' '))
                return;
            if (const QDate d = box->date(); d.isValid())
                state().nydat = d;
        });
        auto* ok = button(u"ok"_s, u"OK"_s, QRect(120, 76, 100, 32), this);
        connect(ok, &QPushButton::clicked, this, [this, box] {
            // A wrong date is reported by the box itself, which keeps the focus.
            if (!box->displayText().contains(u' ') && box->date().isValid())
                close();
        });
        box->setFocus();
    }
};

} // namespace

kep1* nydatum()
{
    return openOnce<nydatumForm>(u"nydatum"_s);
}

#include "nydatum.moc"
