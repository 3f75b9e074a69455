#include "devices/dimmer/zanDimmerFamily.h"

#include "devices/dimmer/unitChnsSettingDialogs.h"
#include "devices/dimmer/unitDMXNameLists.h"
#include "devices/dimmer/unitEditChnsDistributeTable.h"
#include "devices/dimmer/unitEdit96ChannelGroupRemark.h"
#include "devices/dimmer/unitEditDLChnsPara.h"
#include "devices/dimmer/unitEditGroupLevel.h"
#include "devices/dimmer/unitEditFireInterface.h"
#include "devices/dimmer/unitEditDMXChnsLevel.h"
#include "devices/dimmer/unitEditQueBright.h"
#include "devices/dimmer/unitEditSeriesModeAndTotalsteps.h"
#include "devices/dimmer/unitEditStep.h"
#include "devices/dimmer/unitEditZone.h"
#include "devices/dimmer/unitLoadCheckVariant.h"
#include "devices/dimmer/unitQueControl.h"
#include "devices/dimmer/unitAddNewSeries.h"
#include "devices/dimmer/unitCopyQue.h"
#include "devices/dimmer/unitQueRemarkDialogs.h"
#include "foundation/zanWayOfData.h"
#include "devices/dimmer/unitRecQueDecoders.h"
#include "devices/dimmer/unitRecUDPconstDeviceAreaQue.h"
#include "devices/dimmer/zanPowerOnResumeStore.h"
#include "mainwindow/unitSetAddressNew.h"
#include "mainwindow/zanDimmerTargetRequests.h"
#include "devices/dimmer/unitRecQueZone.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/unitSetPowerOnResumeQue.h"
#include "devices/dimmer/unitViewLoadPst.h"
#include "devices/dimmer/unitModifilyHuilu.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/zanFormRegistry.h"
#include "comm/zanReplyRegistry.h"

void RegisterDimmerFamily()
{
    RegisterReplyEntry({1, 6, 7, 17, 23}, RecQueReply);
    SetQueReplyDecoders(&QueDecoders());
    // The main window's sub-module start-address window asks the modules through the family's requests.
    SubModuleAddressRequests() = {ReadNewAddress, ModifyNewAddress};
    // The panel key-function dialog reads its target module's zones and scene remarks through them.
    DimmerTargetRequests() = {
        .ReadZoneRemark = ReadZoneRemark,
        .ReadQueRemark = [](quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context, bool show,
                            bool twoByte) {
            return ReadQueRemark(zone, scene, subNetID, deviceID, context, 0, show, twoByte);
        },
        .ShowQueCtrlConfig = ShowQueCtrlConfig};
    RegisterFormFactory(QString::fromLatin1(QueControlFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmQueControl(owner); });
    RegisterQueRemarkDialogs();
    RegisterEditZoneDialog();
    RegisterChnsSettingDialogs();
    RegisterDALIParameterDialogs();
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
    RegisterPowerOnResumeStores();
    RegisterDeviceEditor({1, 6, 7, 17, 23},
                         {.FormName = QString::fromLatin1(QueControlFormName),
                          .Entry = [](QWidget* window, const TDeviceToOpen& device) {
                              if (auto* editor = dynamic_cast<TfrmQueControl*>(window))
                                  editor->ReceiveValueFrmSrcForm(
                                      EditorFlagOf(device.FromDevice ? TWayOfData::Device : TWayOfData::Database),
                                      device.DeviceArea, device.Model, device.Remark, device.SubNetID,
                                      device.DeviceID, QString());
                          }});
}
