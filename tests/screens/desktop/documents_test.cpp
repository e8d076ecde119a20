// The document screens on a desktop's screen: their texts take the height of their page, and
// the user sees where each text ends (its scroll bar always shows: idle when the whole text
// is in view).

#include "chapters/documents/texts.h"
#include "desktop_fixture.h"
#include "everyscreen.h"
#include "platform/forms/dialogresponder.h"
#include "printing/chapters.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class DocumentTexts : public DesktopTest
{
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerDocumentTexts();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        DesktopTest::TearDown();
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    /// The scrolling area of the page `w` stands on.
    static QScrollArea* pageArea(QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p))
                return area;
        return nullptr;
    }
};

// The resolution on the use of the profit: its whole text in view, down to the place and
// date at its end, in a box as tall as the page.
TEST_F(DocumentTexts, TheProfitResolutionShowsItsWholeTextInThePagesHeight)
{
    DialogResponder r;
    QPointer<QWidget> w = screens::opens<chapters::documents::k21kiv>();
    ASSERT_TRUE(w);
    settle();
    auto* kiv = w->findChild<QPlainTextEdit*>(u"kiv"_s);
    ASSERT_TRUE(kiv && kiv->isVisible());
    ASSERT_GT(kiv->blockCount(), 12) << "the built text";
    EXPECT_EQ(kiv->verticalScrollBar()->maximum(), 0) << "lines hidden below the box";
    EXPECT_TRUE(kiv->verticalScrollBar()->isVisible());
    QScrollArea* area = pageArea(kiv);
    ASSERT_TRUE(area);
    const int bottom = kiv->mapTo(area->viewport(), QPoint(0, kiv->height())).y();
    EXPECT_GE(bottom, area->viewport()->height() - 2 * kiv->fontMetrics().height())
        << "the box ends at " << bottom << " of the page's " << area->viewport()->height();
    // Typed at the end, a line comes after the place and date, in view.
    kiv->setFocus();
    QTest::keyClick(kiv, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(kiv, Qt::Key_Return);
    QTest::keyClicks(kiv, u"Utolso sor"_s);
    EXPECT_TRUE(kiv->viewport()->rect().contains(kiv->cursorRect()));
    EXPECT_TRUE(kiv->toPlainText().endsWith(u"\nUtolso sor"_s));
    delete w.data();
}

// Every text of every document screen, on each of its pages: taller than the few lines an
// answer text of a chapter page shows, its scroll bar showing.
TEST_F(DocumentTexts, EveryDocumentsTextsTakeTheirPagesHeight)
{
    const QStringList documents{u"k19jegyz"_s, u"k20jegyz"_s, u"k21kiv"_s, u"k22megh"_s,
                                u"k23uzlj"_s};
    for (const screens::Screen& screen : screens::everyScreen()) {
        if (!documents.contains(QString::fromLatin1(screen.name)))
            continue;
        SCOPED_TRACE(screen.name);
        DialogResponder r;
        QPointer<QWidget> w = screens::open(screen);
        ASSERT_TRUE(w);
        auto* tabs = w->findChild<QTabWidget*>(u"lp"_s);
        ASSERT_TRUE(tabs);
        int texts = 0;
        for (int i = 0; i + 1 < tabs->count(); ++i) { // the last is the preview
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            for (QPlainTextEdit* e : tabs->widget(i)->findChildren<QPlainTextEdit*>()) {
                if (!e->isVisible() || e->isReadOnly())
                    continue;
                ++texts;
                SCOPED_TRACE(e->objectName().toStdString());
                EXPECT_GT(e->height(), 150);
                EXPECT_TRUE(e->verticalScrollBar()->isVisible());
            }
        }
        EXPECT_GT(texts, 0);
        delete w.data();
    }
}

} // namespace
