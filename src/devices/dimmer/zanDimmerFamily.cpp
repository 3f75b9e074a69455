/*
 * Connects the dimmer and relay code to the rest of the program by filling its registries: reply
 * handling by device area, handlers for single command codes, form factories, the device editor
 * and the backups. The functions and lambdas handed over run later, when a reply arrives or a
 * window is opened. The same five device areas are given to the reply entry and to the editor
 * entry, so the two lists have to change together.
 */
#include "devices/dimmer/zanDimmerFamily.h"

#include "devices/dimmer/backup/zanDMXLibraryBackup.h"
#include "devices/dimmer/backup/zan96ChannelBackup.h"
#include "devices/dimmer/backup/zanDimmerBackup.h"
#include "devices/dimmer/dialogs/unitChnsSettingDialogs.h"
#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "devices/dimmer/dialogs/unitEditChnsDistributeTable.h"
#include "devices/dimmer/dialogs/unitEdit96ChannelGroupRemark.h"
#include "devices/dimmer/dialogs/unitEditCurtainDelay.h"
#include "devices/dimmer/dialogs/unitEditCurtainStatus.h"
#include "devices/dimmer/dialogs/unitEditDLChnsPara.h"
#include "devices/dimmer/dialogs/unitEditGroupLevel.h"
#include "devices/dimmer/dialogs/unitEditFireInterface.h"
#include "devices/dimmer/dmx/unitEditDMXChnsLevel.h"
#include "devices/dimmer/dialogs/unitEditQueBright.h"
#include "devices/dimmer/dialogs/unitEditSeriesModeAndTotalsteps.h"
#include "devices/dimmer/dialogs/unitEditStep.h"
#include "devices/dimmer/dialogs/unitEditZone.h"
#include "devices/dimmer/load/unitLoadCheckVariant.h"
#include "devices/dimmer/pages/unitQueControl.h"
#include "devices/dimmer/dialogs/unitAddNewSeries.h"
#include "devices/dimmer/dialogs/unitCopyQue.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "foundation/state/zanWayOfData.h"
#include "devices/dimmer/protocol/unitRecQueDecoders.h"
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanDimmerOwnCodes.h"
#include "comm/dispatch/zanDispatchFrame.h"
#include "devices/dimmer/dialogs/unitSetAddressNew.h"
#include "familylinks/zanDimmerTargetRequests.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/dialogs/unitSetPowerOnResumeQue.h"
#include "devices/dimmer/load/unitViewLoadPst.h"
#include "devices/dimmer/load/unitModifilyHuilu.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "mainwindow/zanChannelRemarkLinks.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/dimmer/protocol/zanDimmerWriteCodes.h"

void RegisterDimmerFamily()
{
    RegisterDimmerWriteCodes();
    // An area added here also belongs in the RegisterDeviceEditor list below; otherwise this
    // function would give it decoded replies but no editor window.
    RegisterReplyEntry({1, 6, 7, 17, 23}, RecQueReply);
    // Answers taken before the device area is looked at: a channel's level set, the load output test's channel
    // remark read and write, the power-on restore reads.
    RegisterOwnCodeStep({0x0032}, [](const TDispatchFrame& frame) { return MarkFromExpected(frame); });
    RegisterOwnCodeStep({0xF00F}, TakeLoadViewChannelRemark);
    RegisterOwnCodeStep({0xF011}, TakeLoadViewRemarkWrite);
    // The two power-on restore codes have a handler each, so the type and the que are taken from
    // separate replies.
    RegisterOwnCodeStep({0xF052}, TakePowerOnResumeType);
    RegisterOwnCodeStep({0xF056}, TakePowerOnResumeQue);
    // Passed by address, so QueDecoders() has to return a reference to a lasting object and not a
    // value.
    SetQueReplyDecoders(&QueDecoders());
    // The curtain controllers' channel remarks are decoded here, as the modules' are.
    RegisterShowChnsRemark(ShowChnsRemark);
    RegisterSetAddressNewDialog();
    // The panel key-function dialog reads its target module's zones and scene remarks through them.
    DimmerTargetRequests() = {
        .ReadZoneRemark = ReadZoneRemark,
        .ReadQueRemark = [](quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context, bool show,
                            bool twoByte) {
            // The wrapper fixes the sixth argument of ReadQueRemark at 0, so callers that go
            // through this table cannot choose it. The other arguments pass through in the same
            // order.
            return ReadQueRemark(zone, scene, subNetID, deviceID, context, 0, show, twoByte);
        },
        .ShowQueCtrlConfig = ShowQueCtrlConfig};
    // The name has to be the one given as FormName to RegisterDeviceEditor below, because the
    // entry there works only on a TfrmQueControl.
    RegisterFormFactory(QString::fromLatin1(QueControlFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmQueControl(owner); });
    // Each of these calls leaves the details to the dialog's own unit, so this function needs
    // neither the form names nor the classes; a further dialog is added the same way.
    RegisterQueRemarkDialogs();
    RegisterEditZoneDialog();
    RegisterChnsSettingDialogs();
    RegisterDALIParameterDialogs();
    RegisterEditCurtainDelayDialog();
    RegisterEditCurtainStatusDialog();
    RegisterWiringDialog();
    RegisterFireInterfaceDialog();
    RegisterGroupRemarkDialog();
    RegisterGroupLevelDialog();
    RegisterSetPowerOnResumeQueDialog();
    RegisterEditQueBrightDialog();
    RegisterEditDMXChnsLevelDialog();
    RegisterEditSeriesModeAndTotalstepsDialog();
    RegisterEditStepDialog();
    RegisterSeriesPlacesDialogs();
    RegisterCopyQueWindow();
    RegisterDMXLampForms();
    RegisterLoadCheckForms();
    RegisterViewLoadPstWindow();
    RegisterCircuitMonitorWindows();
    // The entry hands the editor the device's area, model, remark and address. FromDevice picks
    // the flag: true gives the one for TWayOfData::Device, false the one for TWayOfData::Database.
    // The last argument is left as an empty string.
    RegisterDeviceEditor({1, 6, 7, 17, 23},
                         {.FormName = QString::fromLatin1(QueControlFormName),
                          .Entry = [](QWidget* window, const TDeviceToOpen& device) {
                              // The window arrives as a plain QWidget. The cast gives null for a
                              // null pointer or a window of another class, and then nothing is
                              // loaded.
                              if (auto* editor = dynamic_cast<TfrmQueControl*>(window))
                                  editor->ReceiveValueFrmSrcForm(
                                      EditorFlagOf(device.FromDevice ? TWayOfData::Device : TWayOfData::Database),
                                      device.DeviceArea, device.Model, device.Remark, device.SubNetID,
                                      device.DeviceID, QString());
                          }});
    RegisterDimmerBackup();
    Register96ChannelBackup();
    RegisterDMXLibraryBackup();
}
