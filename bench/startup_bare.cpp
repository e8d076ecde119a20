// The fair baseline of the start-up bench: a bare Qt window with one text
// box, nothing else linked in. Like the program under BESZAMOLO_READY_FRAME,
// it writes the monotonic clock's time in nanoseconds right after its
// window's first frame has been painted, and ends.

#include "shell/firstframe.h"

#include <QDialog>
#include <QPlainTextEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("Kiegészítő melléklet"));
    window.resize(640, 420);
    auto* text = new QPlainTextEdit(&window);
    text->setGeometry(12, 12, 616, 340);
    text->setPlainText(QStringLiteral("A program szövege."));
    FirstFrame frame([](QWidget*) { return true; }, [](QWidget*) { endWithFrameTime(); });
    window.show();
    return QApplication::exec();
}
