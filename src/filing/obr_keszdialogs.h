#pragma once

// The two small windows of the filing screen: how the ".obr" file is loaded into the online
// report form system, and the box that reports a finished ".obr" file.

#include "platform/forms/baseform.h"

#include <QString>

namespace filing {

/// The submission page of the online report form system.
inline const QString kObrPortal = QStringLiteral("https://e-beszamolo.im.gov.hu/ebekuldes");

/// "OBR fájl importálásának leírása": the four steps, the folder of the ".obr" files and,
/// when one was made, its name.
class obr_leir : public ZoomForm
{
    Q_OBJECT

public:
    obr_leir(const QString& folder, const QString& fajlneve, QWidget* parent = nullptr);
};

/// "Az OBR fájl elkészült!": three lines and the link; "OK" closes it.
class uzen3_obr : public ZoomForm
{
    Q_OBJECT

public:
    uzen3_obr(const QString& uzen1, const QString& uzen2, const QString& uzen3,
              QWidget* parent = nullptr);
};

} // namespace filing
