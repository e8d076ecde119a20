/*
 * Opens the real preview and printer dialogs and works them from inside. preview() and
 * printWithDialog() block until their dialog closes, so each test queues a zero-delay timer first;
 * it fires in the dialog's own event loop, looks up the active modal widget and closes it. One
 * test also sends the same documents to a PDF file and collects what Qt prints meanwhile.
 */
#include "platform/report/pdfkit.h"
#include "platform/report/printdialogs.h"
#include "report_fixture.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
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
            // The window state alone only says what was asked for, so the size is compared with
            // the screen as well.
            maximised = dialog->windowState().testFlag(Qt::WindowMaximized) &&
                        dialog->size() == dialog->screen()->availableGeometry().size();
            // Without this the dialog would stay open and preview() would not return.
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

/// The Qt messages printed while it lives (but the offscreen platform's note on windows it
/// shows, which a test run prints for every window).
class QtMessages
{
public:
    // Qt takes a plain function pointer as handler, so the lambda cannot capture and finds the
    // list through the static pointer. Only one object may therefore live at a time.
    QtMessages()
    {
        s_seen = &m_seen;
        m_previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                if (!text.startsWith(QStringLiteral("This plugin does not support")))
                    s_seen->push_back(text);
            });
    }
    ~QtMessages()
    {
        // The old handler comes back before the pointer is cleared, or a message in between would
        // go through null.
        qInstallMessageHandler(m_previous);
        s_seen = nullptr;
    }
    const QStringList& seen() const { return m_seen; }

private:
    static inline QStringList* s_seen = nullptr;
    QStringList m_seen;
    QtMessageHandler m_previous;
};

// Builds the document by hand, without render(), so the size of a page has to be swapped here to
// agree with its orientation.
Document pages(std::initializer_list<Orientation> orientations)
{
    Document doc;
    int n = 0;
    for (const Orientation o : orientations) {
        Page page;
        page.orientation = o;
        page.size = o == Orientation::Portrait ? QSizeF(210, 297) : QSizeF(297, 210);
        page.texts.push_back(PlacedText{QRectF(20, 20, 100, 6),
                                        QStringLiteral("%1. oldal").arg(++n), Align::Left,
                                        Font::sans()});
        doc.pages.push_back(page);
    }
    return doc;
}

// Six pages, the same and then mixed orientations, to the preview and to a PDF: the page
// layout is never changed on a printer that is printing, so nothing is printed to the
// terminal, and every page comes out.
TEST(PrintDialogs, PagesGoToThePreviewAndThePdfWithoutMessages)
{
    using O = Orientation;
    TempFolder folder;
    ASSERT_TRUE(folder.isValid());
    for (const Document& doc :
         {pages({O::Portrait, O::Portrait, O::Portrait, O::Portrait, O::Portrait, O::Portrait}),
          pages(
              {O::Portrait, O::Landscape, O::Landscape, O::Portrait, O::Landscape, O::Portrait})}) {
        // Lives for one document, so the messages of its preview and of its PDF are both caught.
        QtMessages messages;
        int previewed = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (auto* w = dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr)
                previewed = w->pageCount();
            if (dialog)
                dialog->reject();
        });
        preview(doc);
        // Stays 0 when no dialog or preview widget was found.
        EXPECT_EQ(previewed, 6);
        const QString path = folder.file(QStringLiteral("lapok.pdf"));
        ASSERT_TRUE(writePdf(doc, path));
        EXPECT_EQ(pdfText(path).count(QLatin1Char('\f')), 6);
        EXPECT_EQ(messages.seen(), QStringList());
    }
}

} // namespace
