/*
 * Drives the print-settings form with mouse clicks, once for the income statement ("E") and once
 * for the balance sheet ("M"). The fixture registers a client, makes its 2023 year and points the
 * global state at both before a test builds the form. File choice and preview go through hooks in
 * form.logic(), which a test replaces before it presses a button, and questions are answered by a
 * DialogResponder.
 */
#include "../../clients/clients_fixture.h"
#include "pdftext.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/optiongroup.h"
#include "statements/export/keszit_emtipus.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace statements;

namespace {

/// The print-settings form on a registered client with its 2023 year open.
class Emtipus : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        // beszmod "1" makes the report a simplified one, on which the form's starting rows option
        // and its question depend; emod16 "F" decides the income statement that is printed.
        addClient("001", "Árvíztűrő-Ház Bt.",
                  {{"beszmod", "1"}, {"mmod16", "B"}, {"emod16", "F"}, {"adoszam", "12345678142"}});
        m_year = makeYear("001", 2023);
        // The form's constructor gets only the statement's letter. The client, year and folder
        // come from this state, so it must be filled before a form is made.
        state().pvkod = "001";
        state().pev = 2023;
        state().pkonyv = m_year;
        state().nydat = QDate(2024, 5, 31);
        setRow(m_year, "obradat", {{"exphely", ""}});
    }
    QString m_year;
};

TEST_F(Emtipus, OpensWithItsDefaultsAndSavesTheIncomeStatementAsPdf)
{
    emtipus form("E");
    ASSERT_TRUE(form.opened());
    EXPECT_EQ(form.windowTitle(), "Nyomtatás beállítása");
    EXPECT_EQ(form.findChild<QLineEdit*>()->text(), "Eredménykimutatás nyomtatása");
    EXPECT_EQ(form.nyelv()->value(), 1);
    EXPECT_EQ(form.evek()->value(), 2);
    EXPECT_EQ(form.sorok()->value(), 2) << "a simplified report starts with the main rows";

    QStringList asked;
    const QString file = folder.file("eredm.pdf");
    // Stands in for the file dialog: it records the offered folder and name and returns the path
    // to write.
    form.logic().askPdfFile = [&](const QString& start, const QString& name) {
        asked << start << name;
        return file;
    };
    form.show();
    // Options count from 1, so option(3) gives nyelv the value 3, the German text.
    QTest::mouseClick(form.nyelv()->option(3), Qt::LeftButton);
    DialogResponder r;
    QTest::mouseClick(form.button(PrintButton::Pdf), Qt::LeftButton);
    EXPECT_EQ(r.shown().size(), 0u) << "main rows of a simplified report: no question";
    // Stops the test if the hook was not called exactly once, since asked[0] and asked[1] below
    // need both entries.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], m_year) << "no export folder: the client/year folder";
    EXPECT_EQ(asked[1], "Árvíztűrő-Ház Bt_eredmenykimutatas_2023");
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains("GEWINN- UND VERLUSTRECHNUNG"));
    EXPECT_TRUE(text.contains("(Umsatzkostenverfahren)")) << "the register's version F";
    EXPECT_EQ(state().pnyelv, 3);
}

TEST_F(Emtipus, AllRowsOfASimplifiedReportAskFirst)
{
    emtipus form("M");
    ASSERT_TRUE(form.opened());
    EXPECT_EQ(form.findChild<QLineEdit*>()->text(), "Mérleg nyomtatása");
    bool previewed = false;
    form.logic().showPreview = [&](const rpt::Document&) { previewed = true; };
    form.show();
    QTest::mouseClick(form.sorok()->option(1), Qt::LeftButton);
    DialogResponder r;
    // The answer is set before the press because the question opens and closes inside mouseClick.
    // "Nem" must stop the press before showPreview is reached.
    r.click("Nem");
    QTest::mouseClick(form.button(PrintButton::Preview), Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(1), "Biztosan kinyomtatja az összes sort?")
        << "the preview asks with the printing words";
    EXPECT_FALSE(previewed);
    r.click("Igen");
    QTest::mouseClick(form.button(PrintButton::Preview), Qt::LeftButton);
    EXPECT_TRUE(previewed);
}

} // namespace
