/*
 * Keeps the archiver field and the option group beside it readable and in range: leaving the field
 * checks its digit, and recolouring marks the group's current value.
 */
#include "clients/backup/mentwidgets.h"

#include "platform/forms/optiongroup.h"
#include "shell/uzen.h"

#include <QRadioButton>

namespace clients {

ArchiverBox::ArchiverBox(const QString& refusal, QWidget* parent) : DigitBox(parent)
{
    setRefusalMessage(refusal);
}

bool ArchiverBox::acceptLeave()
{
    const int d = digit();
    // Zero is refused whatever allowed() holds.
    if (d != 0 && allowed().contains(d))
        return true;
    uzen1(refusalMessage());
    return false;
}

void colourChosen(vorlib::radio* group)
{
    // Options count from 1, so a group value of 0 leaves them all black.
    for (int i = 1; i <= group->count(); ++i) {
        QRadioButton* option = group->option(i);
        const bool chosen = i == group->value();
        QFont f = option->font();
        f.setBold(chosen);
        option->setFont(f);
        QPalette p = option->palette();
        p.setColor(QPalette::WindowText, chosen ? QColor(0, 0, 255) : QColor(0, 0, 0));
        p.setColor(QPalette::ButtonText, chosen ? QColor(0, 0, 255) : QColor(0, 0, 0));
        option->setPalette(p);
    }
}

} // namespace clients
