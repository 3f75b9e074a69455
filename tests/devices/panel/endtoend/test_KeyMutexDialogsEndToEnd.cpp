// The key mutex, key relation and wireless mutex group dialogs as the installer reaches them from the panel
// editor's key page, in both languages, over the program's UDP way to the simulator on loopback: flags of page 2
// of a paged panel, a relation of that page and the groups of remote address 2 of a wireless receiver written
// and read back (on reopening, or after the key page's refresh); a refused write changes no row.

#include "tests/devices/panel/endtoend/PanelKeyPageOverUdpTest.h"

#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/panel/dialogs/unitEditPanelKeyMutex.h"
#include "devices/panel/dialogs/unitEditPanelKeyRelation.h"
#include "devices/panel/dialogs/unitEditWirelessMutex.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "foundation/program/zanLocalAddress.h"

#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace test_KeyMutexDialogsEndToEnd {

namespace {

void Choose(QComboBox* list, int index)
{
    ASSERT_GE(index, 0);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class TKeyMutexEndToEndTest : public TPanelKeyPageOverUdpTest {
protected:
    static QString Working(const char* column, quint8 deviceID, int key, int remote = 0)
    {
        return Rows(QStringLiteral("select %1 from tmpKey where DIndex=? and KeyIndex=? and RemodeAddrIndex=?")
                        .arg(QLatin1String(column)),
                    {DIndexOf(deviceID).toInt(), key, remote})
            .value(0);
    }
    static QString YesNo(int id)
    {
        return Rows(QStringLiteral("select %1 from defYesNo where ID=?").arg(LanguageNoteColumn()), {id}).value(0);
    }

};

TEST_P(TKeyMutexEndToEndTest, FlagsRelationsAndGroupsAreWrittenAndReadBack)
{
    for (int key = 1; key <= 16; ++key)
        StoreKey(PagedPanel, key, key == 5 ? 4 : key == 6 ? 7 : key == 7 ? 5 : 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 2);

    // Mutex: key 2 of page 2 (the panel's key 6) set, then read back when the dialog opens again.
    WithShownDialog<TfrmEditPanelKeyMutex>(EditPanelKeyMutexFormName, [&] { keys->btnMutexClick(); },
                                      [&](TfrmEditPanelKeyMutex& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmEditPanelKeyMutex", "00001"));
        dialog.SelectCell(2);
        Choose(dialog.cboYesNo, 1);
        dialog.bitbtnModifyDevice->click();
    });
    ASSERT_EQ(bus.PayloadsOf(0xE322).size(), 1u);
    EXPECT_EQ(int(bus.PayloadsOf(0xE322).back()[5]), 1);
    ASSERT_TRUE(ExecSQL("update tmpKey set Mutex=0"));
    WithShownDialog<TfrmEditPanelKeyMutex>(EditPanelKeyMutexFormName, [&] { keys->btnMutexClick(); },
                                      [&](TfrmEditPanelKeyMutex& dialog) {
        EXPECT_EQ(Column(dialog.strgrd, 4).value(1), YesNo(1));
    });

    // Relation: key 3 of page 2 related to key 1, read back by the key page's refresh.
    WithShownDialog<TfrmEditPanelKeyRelation>(EditPanelKeyRelationFormName, [&] { keys->bitbtnEditRelationClick(); },
                                         [&](TfrmEditPanelKeyRelation& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmEditPanelKeyRelation", "04602"));
        dialog.SelectCell(1);
        Choose(dialog.cboKey, dialog.cboKey->findText(QStringLiteral("1")));
        dialog.bitbtnModifyDevice->click();
    });
    EXPECT_EQ(int(bus.PayloadsOf(0xE00A).back()[22]), 1);
    ASSERT_TRUE(ExecSQL("update tmpKey set RelationKey=0"));
    keys->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(Working("RelationKey", PagedPanel, 7), QStringLiteral("1"));

    // A refused write changes no row.
    bus.FindDevice(1, PagedPanel)->RefuseWrites = true;
    WithShownDialog<TfrmEditPanelKeyMutex>(EditPanelKeyMutexFormName, [&] { keys->btnMutexClick(); },
                                      [&](TfrmEditPanelKeyMutex& dialog) {
        dialog.SelectCell(2);
        Choose(dialog.cboYesNo, 0);
        dialog.bitbtnModifyDevice->click();
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    });
    EXPECT_EQ(Working("Mutex", PagedPanel, 6), QStringLiteral("1"));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99918")});
    TestMessages().Clear();

    // Wireless groups of remote address 2: keys 3 and 5 into group 1, shown again on reopening.
    delete Editor();
    for (int key = 1; key <= 8; ++key)
        StoreKey(Receiver, key, key == 3 || key == 5 ? 1 : 0, QString(), 2);
    keys = ChooseOnKeyPage(Receiver);
    keys->cboRemoteAddr->setCurrentIndex(2);
    keys->cboRemoteAddrClick();
    WithShownDialog<TfrmEditWirelessMutex>(EditWirelessMutexFormName, [&] { keys->btnMutexForWirelessClick(); },
                                      [&](TfrmEditWirelessMutex& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmEditWirelessMutex", "00000"));
        dialog.bitbtnSelAllUnUsed->click();
        dialog.bitbtnMoveRight->click();
        dialog.bitbtnModifyDevice->click();
    });
    QByteArray groups(18, '\0');
    groups[0] = 1;
    groups[3] = 1;
    groups[5] = 1;
    groups[17] = 2;
    EXPECT_EQ(bus.PayloadsOf(0xE322).back(), groups);
    WithShownDialog<TfrmEditWirelessMutex>(EditWirelessMutexFormName, [&] { keys->btnMutexForWirelessClick(); },
                                      [&](TfrmEditWirelessMutex& dialog) {
        EXPECT_EQ(dialog.lsvUsed->topLevelItemCount(), 2);
        EXPECT_EQ(dialog.lsvUnUsed->topLevelItemCount(), 0);
    });
    EXPECT_EQ(Working("GroupForMutex", Receiver, 5, 2), QStringLiteral("1"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TKeyMutexEndToEndTest, ::testing::Values(0, 1));

} // namespace

} // namespace test_KeyMutexDialogsEndToEnd
