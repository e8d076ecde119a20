#include "shell/setall.h"

#include <QLocale>

void setall()
{
    // Default-constructed QLocale objects (spin boxes, toString of numbers)
    // must not follow the machine's regional settings.
    if (QLocale() != QLocale::c())
        QLocale::setDefault(QLocale::c());
}
