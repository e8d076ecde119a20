/*
 * Tests the panel of print and export buttons with a real client container. The panel takes its
 * rows and client data from the source callback when it needs them, hands results to the hooks in
 * logic(), and leaves the chosen options in state(). The first test presses preview and then
 * export; the second looks at the smaller panel of the cash flow.
 */
#include "client_fixture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/optiongroup.h"
#include "shell/state.h"
#include "statements/export/keszit_panel.h"

#include <QRadioButton>
#include <QTest>

using namespace statements;

namespace {

using Panel = CreatedClient;

TEST_F(Panel, TheButtonsPrintAndExportWhatTheScreenNames)
{
    // psorok and pevek are checked in the global state later, so values from an earlier test must
    // not remain.
    resetState();
    keszitPanel panel(Printed::Income);
    panel.setDefaults("1");
    EXPECT_EQ(panel.options().sorok, 2);
    EXPECT_EQ(panel.options().evek, 2);
    EXPECT_EQ(panel.button(PrintButton::Pdf)->text(), "Pdf fájl");
    EXPECT_TRUE(panel.exportButton()->toolTip().isEmpty());

    tbl::WorkArea& e = m_session.use(m_db, "eredmkm");
    // The source names the work area, the version letter that belongs to it ("M" for eredmkm) and
    // the client data.
    panel.source = [&]() -> std::optional<keszitPanel::Source> {
        keszitPanel::Source s{&e, "M", {}};
        s.client.beszmod = "1";
        s.client.vnev = "Próba Kft.";
        s.client.pev = 2023;
        s.client.clientFolder = m_folder;
        return s;
    };
    int previews = 0;
    panel.logic().showPreview = [&](const rpt::Document&) { ++previews; };
    const QString file = m_dir.file("eredm.xlsx");
    panel.logic().askXlsxFile = [&](const QString&) { return file; };
    panel.show();

    // Both clicks move away from the defaults of 2, so the values 1 and 3 found in state() can
    // only come from these choices.
    QTest::mouseClick(panel.evek()->option(1), Qt::LeftButton);
    QTest::mouseClick(panel.sorok()->option(3), Qt::LeftButton);
    DialogResponder r;
    // The micro-entity income statement is previewed without a question.
    QTest::mouseClick(panel.button(PrintButton::Preview), Qt::LeftButton);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(r.shown().size(), 0u);
    EXPECT_EQ(state().psorok, 3);
    EXPECT_EQ(state().pevek, 1);

    // Return is set in advance to close the message that ends the export inside the click.
    r.answer(Qt::Key_Return);
    QTest::mouseClick(panel.exportButton(), Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), "Az exportálás befejeződött!");
    EXPECT_TRUE(QFileInfo(file).isFile());
}

// With Printed::Cash there are no rows or years groups: sorok() and evek() return null, so callers
// must test them before use.
TEST(PanelOfTheCashFlow, HasTheLanguageAlone)
{
    keszitPanel panel(Printed::Cash);
    EXPECT_EQ(panel.sorok(), nullptr);
    EXPECT_EQ(panel.evek(), nullptr);
    EXPECT_EQ(panel.button(PrintButton::Pdf)->toolTip(), "Nyomtatás");
    EXPECT_EQ(panel.exportButton()->toolTip(), "Nyomtatandó szöveg megtekintése");
}

} // namespace
