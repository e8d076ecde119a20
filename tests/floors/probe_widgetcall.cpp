// Must not build as a core: a Qt Widgets function called without any header (declared by
// hand). It compiles; the floor check of the library finds the widget's symbol.
class QApplication
{
public:
    static void beep();
};

int floorProbe()
{
    QApplication::beep();
    return 0;
}
