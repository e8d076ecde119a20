#include "platform/forms/baseform.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(ZoomScaled, RoundsHalvesAwayFromZero)
{
    struct Case
    {
        int v;
        double f;
        int expected;
    };
    const Case cases[] = {
        {101, 1.5, 152},  {10, 1.5, 15},       {9, 1.5, 14},   {600, 1.5, 900}, {10, 1.25, 13},
        {9, 1.25, 11},    {101, 1.25, 126},    {23, 1.25, 29}, {10, 1.15, 12},  {-3, 1.5, -5},
        {14, 1 / 1.5, 9}, {152, 1 / 1.5, 101}, {7, 1.0, 7},    {0, 2.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoomScaled(c.v, c.f), c.expected) << c.v << " x " << c.f;
}

TEST(ZoomScaled, ColumnWidthsText)
{
    EXPECT_EQ(zoomColumnWidths(QStringLiteral("100,50"), 1.5), QStringLiteral("150,75"));
    EXPECT_EQ(zoomColumnWidths(QStringLiteral("10,5"), 1.25), QStringLiteral("13,6"));
    EXPECT_EQ(zoomColumnWidths(QString(), 1.5), QString());
}

// A form of design size 600 x 400 with absolutely placed controls of every kind the walk
// treats differently.
class DesignForm : public kep1
{
public:
    explicit DesignForm(const ZoomLink& zoom) : kep1(zoom)
    {
        QFont nine = font();
        nine.setPointSize(9);
        setFont(nine);
        resize(600, 400);

        box = new QLineEdit(this); // inherits the form's font
        box->setGeometry(10, 20, 101, 23);

        label = new QLabel(QStringLiteral("Felirat"), this);
        QFont ten = label->font();
        ten.setPointSize(10);
        label->setFont(ten);
        label->setGeometry(120, 20, 80, 17);

        grid = new QTableView(this);
        grid->setModel(new QStandardItemModel(3, 2, grid));
        grid->setGeometry(10, 60, 300, 150);
        grid->horizontalHeader()->resizeSection(0, 100);
        grid->horizontalHeader()->resizeSection(1, 50);
        setGridRowHeight(grid, 20);
        setGridHeaderHeight(grid, 24);

        combo = new QComboBox(this);
        combo->setGeometry(320, 60, 120, 22);
        combo->setProperty(kColumnWidthsProperty, QStringLiteral("100,50"));

        tabs = new QTabWidget(this);
        tabs->setGeometry(10, 220, 400, 160);
        auto* page = new QWidget;
        tabs->addTab(page, QStringLiteral("1.oldal"));
        onPage = new QLineEdit(page);
        onPage->setGeometry(4, 8, 60, 20);
    }

    QLineEdit* box;
    QLabel* label;
    QTableView* grid;
    QComboBox* combo;
    QTabWidget* tabs;
    QLineEdit* onPage;
};

struct Values
{
    double nagyitas = 1.0;
    int pszeles = 0, pmagas = 0, pallapot = 0;
    ZoomLink link() { return ZoomLink(nagyitas, pszeles, pmagas, pallapot); }
};

struct ZoomCase
{
    double factor;
    QSize form;
    QRect box;
    int boxFont;
    int labelFont;
    int col0, col1, row, header;
    QString comboWidths;
    QRect onPage;
};

class OpenedZoomed : public ::testing::TestWithParam<ZoomCase>
{
};

TEST_P(OpenedZoomed, ScalesEveryControlAndRecordsTheDesignSize)
{
    const ZoomCase& c = GetParam();
    Values v;
    v.nagyitas = c.factor;
    DesignForm form(v.link());
    form.show();

    EXPECT_EQ(v.pszeles, 600);
    EXPECT_EQ(v.pmagas, 400);
    EXPECT_EQ(v.pallapot, 0);
    EXPECT_EQ(v.nagyitas, c.factor);
    EXPECT_EQ(form.size(), c.form);
    EXPECT_EQ(form.box->geometry(), c.box);
    EXPECT_EQ(form.box->font().pointSize(), c.boxFont); // inherited, scaled once
    EXPECT_EQ(form.label->font().pointSize(), c.labelFont);
    EXPECT_EQ(form.font().pointSize(), c.boxFont);
    EXPECT_EQ(form.grid->horizontalHeader()->sectionSize(0), c.col0);
    EXPECT_EQ(form.grid->horizontalHeader()->sectionSize(1), c.col1);
    EXPECT_EQ(gridRowHeight(form.grid), c.row);
    EXPECT_EQ(gridHeaderHeight(form.grid), c.header);
    EXPECT_EQ(form.grid->font().pointSize(), c.boxFont);
    EXPECT_EQ(form.combo->property(kColumnWidthsProperty).toString(), c.comboWidths);
    EXPECT_EQ(form.onPage->geometry(), c.onPage);
    EXPECT_FALSE(form.bennevan());
}

INSTANTIATE_TEST_SUITE_P(
    Factors, OpenedZoomed,
    ::testing::Values(
        ZoomCase{
            1.0, {600, 400}, {10, 20, 101, 23}, 9, 10, 100, 50, 20, 24, "100,50", {4, 8, 60, 20}},
        ZoomCase{1.25,
                 {750, 500},
                 {13, 25, 126, 29},
                 11,
                 13,
                 125,
                 63,
                 25,
                 30,
                 "125,63",
                 {5, 10, 75, 25}},
        ZoomCase{1.5,
                 {900, 600},
                 {15, 30, 152, 35},
                 14,
                 15,
                 150,
                 75,
                 30,
                 36,
                 "150,75",
                 {6, 12, 90, 30}}));

class ResizeRule : public ::testing::Test
{
protected:
    // Design 220 x 200: the offscreen screen (800 x 800) is more than 3.5 times as wide.
    void open(double factor)
    {
        v.nagyitas = factor;
        form = std::make_unique<DesignForm>(v.link());
        form->resize(220, 200);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    Values v;
    std::unique_ptr<DesignForm> form;
};

TEST_F(ResizeRule, SmallChangesAndTooSmallSizesChangeNothing)
{
    open(1.0);
    form->resize(154, 140); // 70 %: below 0.8
    EXPECT_EQ(v.nagyitas, 1.0);
    EXPECT_EQ(form->box->geometry(), QRect(10, 20, 101, 23));
    form->resize(224, 204); // 1.02: not more than 0.02 away
    EXPECT_EQ(v.nagyitas, 1.0);
    EXPECT_EQ(form->box->geometry(), QRect(10, 20, 101, 23));
    EXPECT_EQ(form->size(), QSize(224, 204));
}

TEST_F(ResizeRule, AUserResizeRescalesByTheSmallerRatio)
{
    open(1.0);
    form->resize(330, 340); // ratios 1.5 and 1.7
    EXPECT_DOUBLE_EQ(v.nagyitas, 1.5);
    EXPECT_EQ(form->box->geometry(), QRect(15, 30, 152, 35));
    EXPECT_EQ(form->box->font().pointSize(), 14);
    // The walk scales the window too: the size made times n over the previous factor.
    EXPECT_EQ(form->size(), QSize(495, 510));
    EXPECT_EQ(v.pszeles, 220); // the design size stays
}

TEST_F(ResizeRule, MaximisingAppliesAtMostThreeAndRestoringGivesTheDesignBack)
{
    open(1.2);
    EXPECT_EQ(form->box->geometry(), QRect(12, 24, 121, 28));
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.pallapot == 2; }));
    EXPECT_DOUBLE_EQ(v.nagyitas, 3.0);
    // Undone to 1.2's inverse first, then scaled by 3.
    EXPECT_EQ(form->box->geometry(), QRect(30, 60, 303, 69));
    EXPECT_EQ(form->box->font().pointSize(), 27);

    form->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.pallapot == 0; }));
    EXPECT_DOUBLE_EQ(v.nagyitas, 1.0);
    EXPECT_EQ(form->size(), QSize(220, 200));
    EXPECT_EQ(form->box->geometry(), QRect(10, 20, 101, 23));
    EXPECT_EQ(form->box->font().pointSize(), 9);

    // The next form opens at factor 1, whatever the stored setting was.
    DesignForm second(v.link());
    second.show();
    EXPECT_EQ(second.size(), QSize(600, 400));
    EXPECT_EQ(second.box->geometry(), QRect(10, 20, 101, 23));
    EXPECT_EQ(v.pszeles, 600);
}

// Each form measures a resize against its own design size and its own factor: what other
// windows opened (a message dialog records its size too) or did to the run's factor meanwhile
// does not count.
TEST_F(ResizeRule, EachFormKeepsItsOwnDesignAndFactor)
{
    open(1.0);
    {
        DesignForm other(v.link()); // design 600 x 400, recorded as the last form's
        other.show();
        EXPECT_EQ(v.pszeles, 600);
        other.resize(900, 700); // the user scales that one to 1.5
        EXPECT_DOUBLE_EQ(v.nagyitas, 1.5);
    }
    EXPECT_EQ(form->designSize(), QSize(220, 200));
    EXPECT_EQ(form->box->geometry(), QRect(10, 20, 101, 23)); // still at 1.0
    form->resize(264, 300); // 1.2 of its own design (0.44 of the other's)
    EXPECT_DOUBLE_EQ(v.nagyitas, 1.2);
    EXPECT_EQ(form->box->geometry(), QRect(12, 24, 121, 28));
    form->resize(330, 340); // 1.5 of the design against 1.2 applied
    EXPECT_DOUBLE_EQ(v.nagyitas, 1.5);
    EXPECT_EQ(form->box->geometry(), QRect(15, 30, 152, 35));
}

// A form opens inside the screen's free area (1920 x 1200 here), frame included: where the
// run's factor would make it larger, it takes the largest factor at which it fits, and the
// run's factor stays for the next form; a design larger than the screen keeps its scale and
// is cut to the screen.
TEST(BaseForm, AFormOpensInsideTheScreensFreeArea)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(avail.size(), QSize(1920, 1200));
    Values v;
    v.nagyitas = 2.5;
    {
        DesignForm form(v.link());
        form.resize(600, 600); // 1500 x 1500 at 2.5
        form.show();
        EXPECT_TRUE(avail.contains(form.frameGeometry()));
        // The height decides: the factor that fits it, the same for every control.
        const double fits = double(form.height()) / 600;
        EXPECT_LT(fits, 2.5);
        EXPECT_GT(fits, 1.9);
        EXPECT_EQ(form.box->geometry(), zoomScaled(QRect(10, 20, 101, 23), fits))
            << form.box->geometry().width() << " " << fits;
        EXPECT_GT(form.box->font().pointSize(), 9);
        EXPECT_EQ(form.designSize(), QSize(600, 600));
        EXPECT_DOUBLE_EQ(v.nagyitas, 2.5); // the next form opens with it
    }
    {
        v.nagyitas = 1.0;
        DesignForm wide(v.link());
        wide.resize(2400, 500);
        wide.show();
        EXPECT_TRUE(avail.contains(wide.frameGeometry()));
        EXPECT_EQ(wide.height(), 500);
        EXPECT_EQ(wide.box->geometry(), QRect(10, 20, 101, 23)); // not scaled down
        EXPECT_EQ(wide.box->font().pointSize(), 9);
        EXPECT_DOUBLE_EQ(v.nagyitas, 1.0);
    }
}

// A form laid out by a layout, with a part that is shown later.
class GrowingForm : public kep1
{
public:
    explicit GrowingForm(const ZoomLink& zoom) : kep1(zoom)
    {
        auto* layout = new QVBoxLayout(this);
        box = new QLineEdit(this);
        layout->addWidget(box);
        more = new QLabel(QStringLiteral("Könyvelés"), this);
        more->setMinimumSize(500, 400);
        more->hide();
        layout->addWidget(more);
    }
    QLineEdit* box;
    QLabel* more;
};

TEST(BaseForm, GrowingByItsOwnControlsIsNoResizeByTheUser)
{
    for (const double factor : {1.0, 1.25}) {
        SCOPED_TRACE(factor);
        Values v;
        v.nagyitas = factor;
        GrowingForm form(v.link());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QSize opened = form.size();
        const double font = form.box->font().pointSizeF();
        form.more->show();
        QTest::qWait(20);
        ASSERT_GE(form.height(), 400);
        EXPECT_DOUBLE_EQ(v.nagyitas, factor);
        EXPECT_EQ(form.box->font().pointSizeF(), font);
        EXPECT_GT(form.designSize().height(), opened.height());
        // A resize by the user afterwards is measured against the grown form.
        const QSize grown = form.size();
        form.resize(grown * (1.5 / factor));
        EXPECT_NEAR(v.nagyitas, 1.5, 0.01);
    }
}

// A form that replaces the opening step records nothing and is left alone when resized.
class UnscaledForm : public kep1
{
public:
    explicit UnscaledForm(const ZoomLink& zoom) : kep1(zoom)
    {
        resize(300, 200);
        box = new QLineEdit(this);
        box->setGeometry(10, 10, 100, 20);
    }
    QLineEdit* box;

protected:
    void init() override {}
};

TEST(BaseForm, AFormWithItsOwnInitIsNeitherScaledNorRecorded)
{
    Values v;
    v.nagyitas = 1.5;
    v.pszeles = 100;
    v.pmagas = 100;
    UnscaledForm form(v.link());
    form.show();
    EXPECT_EQ(form.box->geometry(), QRect(10, 10, 100, 20));
    EXPECT_EQ(v.pszeles, 100);
    form.resize(500, 500);
    EXPECT_EQ(v.nagyitas, 1.5);
    EXPECT_EQ(form.box->geometry(), QRect(10, 10, 100, 20));
}

TEST(BaseForm, EscClosesOnlyWhenNoControlHasTheFocusOrTheButtonClosesItsForm)
{
    ZoomLink zoom;
    {
        kep1 form(zoom);
        auto* plain = new FocusButton(QStringLiteral("Gomb"), &form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        plain->clearFocus();
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }
    {
        sform form(zoom);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Kiegészítő melléklet"));
        auto* ki = new keszlet::kilep(&form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ki->setFocus();
        QTest::keyClick(ki, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST(BaseForm, KeyPreviewSeesTheKeysOfItsControls)
{
    ZoomLink zoom;
    kep1 form(zoom);
    auto* box = new InputBox(&form);
    form.setKeyPreview(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(BaseForm, DefaultCaption)
{
    EXPECT_EQ(kep1::defaultCaption(QStringLiteral("Minta Kft.  ")),
              QStringLiteral("Minta Kft.          -          "));
}

} // namespace
