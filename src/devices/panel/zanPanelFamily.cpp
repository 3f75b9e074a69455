/*
 * Connects the wall-panel family to the rest of the program at start-up. One function fills the
 * shared registries and link tables with functions and lambdas, which are called later, when a
 * reply arrives, a window is opened or another family needs a panel request. Replies go to
 * ProcessPanelReply, which hands its data to the stores set here. Windows are found by form name,
 * so the factory and the device editor entry must use the same one.
 */
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "familylinks/zanPanelTargetWriteKinds.h"
#include "devices/panel/protocol/zanPanelKeyRemark.h"
#include "familylinks/zanRemoteOptionLinks.h"
#include "familylinks/zanTargetWriters.h"

#include "devices/panel/backup/zanPanelBackup.h"
#include "comm/dispatch/zanDispatchFrame.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "devices/panel/dmx/zanDMXEditorRegistration.h"
#include "devices/panel/dialogs/unitAdjustSave.h"
#include "devices/panel/dialogs/unitAirObjSave.h"
#include "devices/panel/dialogs/unitAirOptionFor75.h"
#include "devices/panel/dialogs/unitClocksetting.h"
#include "devices/panel/dialogs/unitPanelAirControlBmpFor75.h"
#include "devices/panel/dialogs/unitDownloadPicToPanel.h"
#include "devices/panel/dialogs/unitCopyDeviceConfig.h"
#include "devices/panel/dialogs/unitEditKeyLock.h"
#include "devices/panel/dialogs/unitEditPanelAssembled.h"
#include "devices/panel/dialogs/unitEditPanelCloseDelay.h"
#include "devices/panel/dialogs/unitEditPanelKeyFunConfig.h"
#include "devices/panel/dialogs/unitEditPanelKeyMode.h"
#include "devices/panel/dialogs/unitEditPanelKeyMutex.h"
#include "devices/panel/dialogs/unitEditPanelKeyRelation.h"
#include "devices/panel/dialogs/unitEditPanelKeyRemark.h"
#include "devices/panel/dialogs/unitEditWirelessMutex.h"
#include "devices/panel/dialogs/unitSendPic.h"
#include "devices/panel/dialogs/unitSetState.h"
#include "devices/panel/dialogs/unitTestPanel.h"
#include "devices/panel/pages/unitPanel.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelAirObjStore.h"
#include "devices/panel/protocol/zanPanelDMXStore.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "devices/panel/protocol/zanPanelRemarkViews.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "devices/panel/protocol/zanPanelWindowLinks.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "devices/panel/protocol/zanPanelWriteCodes.h"

namespace {

// The IR options a panel answers and takes (the IR family's option dialog): the request builds its payload from
// the dimming and show-temperature values of the panel's state, so a write sets them first.
void RegisterRemoteOptionRequests()
{
    // A reference, so the assignments reach the shared link table that the option dialog uses and
    // not a local copy.
    TRemoteOptionLinks& links = RemoteOptionLinks();
    links.Read = ReadRemoteOption;
    // Reads the three globals at the time of the call, so the caller gets the values as they stand
    // then, not those from registration.
    links.PanelOptions = [] { return TRemoteOptions{RemoteOption1, RemoteOption2, RemoteOption3}; };
    links.Modify = [](quint8 subNetID, quint8 deviceID, quint16 deviceType, const TRemoteOptions& options) {
        // Dimming and ShowTemp travel through the globals, while IRState is passed as an argument.
        // Moving these two lines below the call would send the previous values.
        RemoteOption2 = options.Dimming;
        RemoteOption3 = options.ShowTemp;
        return ModifyRemoteOption(subNetID, deviceID, options.IRState, deviceType);
    };
}

} // namespace

void RegisterPanelFamily()
{
    RegisterPanelWriteCodes();
    // One handler serves three device areas, so a change in ProcessPanelReply for wall panels also
    // touches the replies of areas 14 and 22.
    RegisterReplyEntry({2, 14, 22}, ProcessPanelReply);
    // The picture sends' confirmations, taken before the device area is looked at: 0xF8 from the panel asked.
    RegisterOwnCodeStep({0xE033, 0xE119},
                        [](const TDispatchFrame& frame) { return MarkFromExpected(frame, frame.P(0) == ReplyDone); });
    RegisterPanelKeyRemarkView(ShowPanelKeyRemark);
    RegisterPanelKeyRemarkRead([](quint8 key, quint8 subNetID, quint8 deviceID, quint16 contextCode) {
        return ReadPanelKeyRemark(key, subNetID, deviceID, contextCode);
    });
    RegisterRemoteOptionRequests();
    RegisterPanelRemarkViews();
    // Must stay a reference: with a copy, the stores below would be set in a local object and the
    // reply entry would not see them.
    TPanelReplyStores& stores = PanelReplyStores();
    stores.SaveKeyTargets = SaveKeyTargets;
    stores.SaveKeyMutex = SaveKeyMutex;
    stores.SaveKeyCloseDelay = SaveKeyCloseDelay;
    stores.SaveDMXStartAddrAndTarryValue = SaveDMXStartAddrAndTarryValue;
    // The link hands over a second value that SaveAirObjInfo doesn't take; the lambda drops it to
    // fit the signature.
    stores.SaveAirObjInfo = [](const QByteArray& frame, quint16) { return SaveAirObjInfo(frame); };
    // The control-target editor writes key targets through it.
    RegisterTargetWriter(TargetWrite::ModifyPanelKeyFunConfig, ModifyPanelKeyFunConfig);
    // The return type is spelled out so that the lambda yields QWidget* rather than TfrmPanel*.
    // The window is created on request, with the owner passed to its constructor.
    RegisterFormFactory(PanelEditorFormName, [](QWidget* owner) -> QWidget* { return new TfrmPanel(owner); });
    // Each dialog brings its own registration function; a new one needs its call in this list to
    // be registered along with the family.
    RegisterEditPanelKeyFunConfigDialog();
    RegisterEditPanelKeyModeDialog();
    RegisterEditPanelKeyRemarkDialog();
    RegisterEditPanelKeyMutexDialog();
    RegisterEditPanelKeyRelationDialog();
    RegisterEditWirelessMutexDialog();
    RegisterAirObjInfoDialog();
    RegisterAirOptionFor75Dialog();
    RegisterAirControlBmpFor75Dialog();
    RegisterDownloadPicToPanelDialog();
    RegisterSendPicDialog();
    RegisterSetStateDialog();
    RegisterAdjSaveDialog();
    RegisterEditPanelAssembledDialog();
    RegisterEditPanelCloseDelayDialog();
    RegisterEditKeyLockDialog();
    RegisterClocksettingDialog();
    RegisterCopyDeviceConfigWindow();
    RegisterFormFactory(QString::fromLatin1(TestPanelFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmTestPanel(owner); });
    // The on-line list (areas 2 and 22), the stored list and the wall-panel and wireless-receiver menu items.
    RegisterDeviceEditor({2, 22}, {.FormName = PanelEditorFormName,
                                   .Entry = [](QWidget* window, const TDeviceToOpen& device) {
                                       // The entry receives a plain QWidget, so the cast checks
                                       // that it really is the panel editor; another window, or
                                       // null, is left alone. FromDevice picks the source: true
                                       // passes the flag for TWayOfData::Device, false the one for
                                       // Database. The other values describe the device to open,
                                       // and the last argument stays empty.
                                       if (auto* editor = dynamic_cast<TfrmPanel*>(window))
                                           editor->ReceiveValueFrmSrcForm(
                                               EditorFlagOf(device.FromDevice ? TWayOfData::Device
                                                                              : TWayOfData::Database),
                                               device.DeviceArea, device.Model, device.Remark, device.SubNetID,
                                               device.DeviceID, device.DeviceType, QString());
                                   }});
    // Area 14 shares the reply entry above but is not among the areas 2 and 22 of the panel
    // editor; the DMX editor has its own registration.
    RegisterDMXEditor();
    RegisterPanelBackup();
}
