// Must not build as a core: a widget header named through the Qt Core include path. The
// floor's guard header stops it.
#include <QtWidgets/QWidget>

int floorProbe()
{
    QWidget w;
    return w.width();
}
