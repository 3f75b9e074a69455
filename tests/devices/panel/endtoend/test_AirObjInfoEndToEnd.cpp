// The HVAC object dialog as the installer reaches it from the panel editor's HVAC page, in both languages, over
// the program's UDP way to the simulator on loopback: objects of two types edited and written on the panels 79
// and 86, then read back from the panel by the page and shown.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/devices/panel/endtoend/PanelsOverUdp.h"

#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/panel/dialogs/unitAirObjSave.h"
#include "devices/panel/protocol/zanAirObjRows.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanQuestion.h"
#include "tests/support/ModalDialogShows.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <tuple>

namespace test_AirObjInfoEndToEnd {

namespace {

// Takes HVAC objects on a full round trip over UDP on loopback: typed into the dialog, stored by
// the simulated panel, and read back into the page's grid. The fixture sets up two panels and the
// link, and each run picks one language and one panel from the test parameter. The bytes in the
// panel's Memory are checked between the two halves, so a mistake in writing cannot be hidden by a
// matching one in reading. The local table is emptied before the page reads again.
enum : quint8 { LcdPanel = 60, LongPanel = 61 };

class TAirObjInfoEndToEndTest : public TPanelEditorTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(LcdPanel, 79);
        AddPanel(LongPanel, 86);
        TestMessages().Clear();
        // The false leaves the model names stored in tmpDevice as they are; the language file and
        // LanguageType still change.
        TPanelsOverUdp::UseLanguage(quint8(std::get<0>(GetParam())), false);
        // A fatal failure in SetUp skips the test body, while TearDown still runs and closes
        // whatever was started.
        ASSERT_TRUE(link.Start(bus));
    }
    void TearDown() override
    {
        SetYesNoCancelAsker({});
        // The link answers from the fixture's bus, so it is stopped before the base class tears
        // down.
        link.Stop();
        TPanelEditorTest::TearDown();
    }
    // Key clicks add to the text already there, hence the clear. Unlike setText, they also raise
    // the signals of real typing.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Names the Memory slot of one object: the prefix and then two raw bytes, not digits. Key(2,
    // 2) ends in the bytes 0x02 0x02.
    static QByteArray Key(quint8 type, quint8 order) { return QByteArray("airobj") + char(type) + char(order); }

    TPanelsOverUdp link;
};

TEST_P(TAirObjInfoEndToEndTest, ObjectsOfTwoTypesAreWrittenAndReadBackByThePage)
{
    {
        const quint8 panel = quint8(std::get<1>(GetParam()));
        // Starts at a value no byte can equal, so the later comparison fails if the dialog steps
        // never reach the switch state.
        int switchState = -1;
        TfrmPanel* editor = Open(panel);
        editor->pagePanel->setCurrentWidget(editor->tabAirFun);
        TPanelAirPage* page = editor->tabAirFun;
        page->cboAirType->setCurrentIndex(1);   // type 2: four objects
        page->cboAirTypeChange();
        const bool shown = ThroughModalDialog<TfrmAirObjInfo>(
            [page] { page->btnReadObjInfo->click(); },
            [&](TfrmAirObjInfo& dialog) {
                // The selected row decides which object the fields edit: row 2 under type 2 ends
                // up in the slot Key(2, 2).
                dialog.strgrdSelectCell(2);
                Type(dialog.editAirObjSubNetID, QStringLiteral("2"));
                Type(dialog.editAirObjDeviceID, QStringLiteral("12"));
                dialog.btnSave->click();
                // The second type: the third mode, to a switch.
                dialog.cboAirType->setCurrentIndex(2);
                dialog.cboAirTypeChange();
                // A failure here leaves this lambda, not the whole test.
                ASSERT_EQ(dialog.CurAirType(), 3);
                dialog.strgrdSelectCell(3);
                Type(dialog.editAirObjDeviceID, QStringLiteral("40"));
                // Looked up by the item's data, since its text changes with the language.
                const int function = dialog.cboAirTypeValue->findData(AirObjSwitch);
                dialog.cboAirTypeValue->setCurrentIndex(function);
                // Changing the index from code does not emit activated, so the user's choice is
                // signalled by hand.
                emit dialog.cboAirTypeValue->activated(function);
                Type(dialog.editParOne, QStringLiteral("6"));
                dialog.cboAirSwitchSate->setCurrentIndex(1);
                switchState = dialog.cboAirSwitchSate->currentData().toInt();
                dialog.btnSave->click();
                EXPECT_TRUE(dialog.IsHadSaved());
            },
            [](TfrmAirObjInfo& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        ASSERT_TRUE(shown);
        TSimDevice& device = *bus.FindDevice(1, panel);
        // Subnet 2 and device 12 (0x0C) follow the first byte; the remaining four were not edited
        // and are zero.
        EXPECT_EQ(device.Memory[Key(2, 2)], QByteArray::fromHex("00020c00000000"));
        // Device 40 is 0x28 and the parameter 6 comes after it. No subnet was typed for this
        // object, so that byte is 0. The switch state is the fifth byte, compared on its own
        // below.
        EXPECT_EQ(device.Memory[Key(3, 3)].left(4), QByteArray::fromHex("58002806"));
        EXPECT_EQ(int(quint8(device.Memory[Key(3, 3)].at(4))), switchState);
        // Forgotten by the window, read again from the panel and shown.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpAirObjInfo")));
        page->cboAirType->setCurrentIndex(1);
        page->cboAirTypeChange();
        // Cells takes the column first: column 2 is the subnet and column 3 the device, both in
        // row 2 for object 2.
        EXPECT_EQ(page->strgrd->Cells(2, 2), QStringLiteral("2"));
        EXPECT_EQ(page->strgrd->Cells(3, 2), QStringLiteral("12"));
        page->cboAirType->setCurrentIndex(2);
        page->cboAirTypeChange();
        EXPECT_EQ(page->strgrd->Cells(3, 3), QStringLiteral("40"));
        EXPECT_EQ(page->strgrd->Cells(4, 3), GetKeyFunTypeNoteFrmKeyFunType(AirObjSwitch));
        // Just the number and the opening bracket are compared, so the text after them may differ
        // between languages.
        EXPECT_TRUE(page->strgrd->Cells(5, 3).startsWith(QStringLiteral("6(")));
        editor->close();
    }
}

// Chinese and English, on the panels 79 and 86.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TAirObjInfoEndToEndTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(int(LcdPanel), int(LongPanel))));

} // namespace

} // namespace test_AirObjInfoEndToEnd
