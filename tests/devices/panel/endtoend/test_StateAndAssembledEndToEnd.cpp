// The key state and combined-keys dialogs as the installer reaches them from the panel editor's key page, in
// both languages, over the program's UDP way to the simulator on loopback: a state of page 2 of a paged HVAC
// panel written and read back on reopening, and a pattern of page 2 of a paged panel written, kept by the panel
// and shown after the key page's refresh.

#include "tests/devices/panel/endtoend/PanelKeyPageOverUdpTest.h"

#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/panel/dialogs/unitEditPanelAssembled.h"
#include "devices/panel/dialogs/unitSetState.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/program/zanLocalAddress.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace test_StateAndAssembledEndToEnd {

namespace {

constexpr quint8 HVACPaged = 49;   // paged HVAC panel 84 (4 keys a page)

class TStateAndAssembledEndToEndTest : public TPanelKeyPageOverUdpTest {
protected:
    void AddDevices() override
    {
        AddPanel(HVACPaged, 84).Memory["stateset"] = QByteArray(16, char(1));
    }
    static QString StateName(int id)
    {
        return Rows(QStringLiteral("select %1 from defValid1 where ID=?").arg(LanguageNoteColumn()), {id}).value(0);
    }

};

TEST_P(TStateAndAssembledEndToEndTest, StateAndPatternAreWrittenAndReadBack)
{
    for (int key = 1; key <= 8; ++key) {
        StoreKey(HVACPaged, key, 1);
        StoreKey(PagedPanel, key, 1);
    }
    TPanelKeyPage* keys = ChooseOnKeyPage(HVACPaged, 2);
    WithShownDialog<TfrmSetState>(SetStateFormName, [&] { keys->popuSetStateClick(); }, [&](TfrmSetState& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmSetState", "00001"));
        EXPECT_EQ(Column(dialog.strgrd, 2), QStringList(4, StateName(1)));
        dialog.SelectCell(2);
        dialog.cboUse->setCurrentIndex(0);
        emit dialog.cboUse->activated(0);
        dialog.bitbtnModifyDevice->click();
    });
    QByteArray expected(16, char(1));
    expected[5] = 0;
    EXPECT_EQ(bus.PayloadsOf(0xE132), std::vector<QByteArray>{expected});
    WithShownDialog<TfrmSetState>(SetStateFormName, [&] { keys->popuSetStateClick(); }, [&](TfrmSetState& dialog) {
        EXPECT_EQ(Column(dialog.strgrd, 2), (QStringList{StateName(1), StateName(0), StateName(1), StateName(1)}));
    });

    delete Editor();
    keys = ChooseOnKeyPage(PagedPanel, 2);
    WithShownDialog<TfrmEditPanelAssembled>(EditPanelAssembledFormName, [&] { keys->bitbtnEditAssembledClick(); },
                                       [&](TfrmEditPanelAssembled& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmEditPanelAssembled", "04450"));
        dialog.ImageMouseDown(5);
        dialog.bitbtnModifyDevice->click();
    });
    EXPECT_EQ(bus.PayloadsOf(0xE112), std::vector<QByteArray>{Bytes({1, 4})});
    PanelAssembledType = 0;
    keys->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(PanelAssembledType, 4) << "the key page's refresh reads the pattern the panel kept";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TStateAndAssembledEndToEndTest, ::testing::Values(0, 1));

} // namespace

} // namespace test_StateAndAssembledEndToEnd
