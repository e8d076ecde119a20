#include "platform/report/printdialogs.h"
#include "report_fixture.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTimer>

using namespace rpt;

namespace {

TEST(PrintDialogs, ThePreviewOpensMaximisedWithThePagesAndCloses)
{
    Layout l;
    l.detail = Band(5, {Item::field("nev", 0, 80)});
    const Document doc = render(l, tbl::Cursor({"nev"}, {{"Első"}, {"Második"}}));

    bool seen = false;
    bool maximised = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        seen = dialog != nullptr;
        if (dialog) {
            maximised = dialog->windowState().testFlag(Qt::WindowMaximized) &&
                        dialog->size() == dialog->screen()->availableGeometry().size();
            dialog->reject();
        }
    });
    preview(doc);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(maximised);
}

TEST(PrintDialogs, ACancelledPrinterChoicePrintsNothing)
{
    const Document doc = render(Layout(), tbl::Cursor());
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    EXPECT_FALSE(printWithDialog(doc));
}

} // namespace
