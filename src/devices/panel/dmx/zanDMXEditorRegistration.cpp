/*
 * Makes the DMX input module's editor reachable by name and by device area. The form factory
 * builds the window under the owner it is given, and the entry for area 14 then fills it from the
 * chosen device. The threshold dialog registers in the same call, so one call covers both.
 */
#include "devices/panel/dmx/zanDMXEditorRegistration.h"

#include "devices/panel/dmx/unitDMX.h"
#include "devices/panel/dmx/unitDMXDialogEntries.h"
#include "devices/panel/dmx/unitEditTarryValue.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"

void RegisterDMXEditor()
{
    RegisterFormFactory(DMXEditorFormName, [](QWidget* owner) -> QWidget* { return new TfrmDMX(owner); });
    RegisterEditTarryValueDialog();
    // A double click on an on-line (or stored) DMX input module.
    RegisterDeviceEditor({14}, {.FormName = DMXEditorFormName,
                                .Entry = [](QWidget* window, const TDeviceToOpen& device) {
                                    // The window comes as a plain QWidget; if it is of another
                                    // class the cast gives null and nothing is filled in.
                                    if (auto* editor = dynamic_cast<TfrmDMX*>(window))
                                        editor->ReceiveValueFrmSrcForm(
                                            EditorFlagOf(device.FromDevice ? TWayOfData::Device
                                                                           : TWayOfData::Database),
                                            device.DeviceArea, device.Model, device.Remark, device.SubNetID,
                                            device.DeviceID, device.DeviceType, QString());
                                },
                                .ShowNormal = true});
}
