#include "platform/report/print/printentry.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

using rpt::printing::Dialog;
using rpt::printing::Paint;

namespace {

bool paintOn(QPrinter& printer, const rpt::Document& doc, Paint paint)
{
    printer.setFullPage(true); // the origin is the paper's corner, as the layouts assume
    return paint(doc, printer, true);
}

void preview(const rpt::Document& doc, QWidget* parent, Paint paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&doc, paint](QPrinter* p) { paintOn(*p, doc, paint); });
    // Also the screen's size itself: without a window manager that honours the state, the
    // preview would open at its small default size with the page a few pixels high.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

bool printWithDialog(const rpt::Document& doc, QWidget* parent, Paint paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return paintOn(printer, doc, paint);
}

} // namespace

/// The module's entry point.
extern "C" Q_DECL_EXPORT bool bsz_print_run(Dialog dialog, const rpt::Document* doc,
                                            QWidget* parent, Paint paint)
{
    if (dialog == Dialog::Preview) {
        preview(*doc, parent, paint);
        return false;
    }
    return printWithDialog(*doc, parent, paint);
}
