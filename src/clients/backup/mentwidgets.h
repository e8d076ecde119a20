#pragma once

// Pieces the backup and restore forms share.

#include "platform/forms/inputbox.h"

#include <QString>

namespace vorlib {
class radio;
}

namespace clients {

/// The archiver number beside the option group: only the group's numbers are accepted,
/// anything else is refused with the form's own message dialog, and the focus stays.
class ArchiverBox : public DigitBox
{
    Q_OBJECT

public:
    ArchiverBox(const QString& refusal, QWidget* parent = nullptr);

protected:
    bool acceptLeave() override;
};

/// Shows the chosen option in blue and bold, the others in black and regular.
void colourChosen(vorlib::radio* group);

} // namespace clients
