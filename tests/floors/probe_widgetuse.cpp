// Must not build as a core: a widget used through a header that the Qt Core include path
// finds. It compiles; the floor check of the library finds the widget's symbols.
#include <QtWidgets/QWidget>

int floorProbe()
{
    QWidget w;
    return w.width();
}
