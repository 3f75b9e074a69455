/*
 * Opens a room editor on the device another window names, reporting a failure in the editor's own
 * error box.
 */
#include "devices/room/pages/zanRoomEditorEntry.h"

#include "devices/room/pages/zanRoomDevicePage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>

void EnterRoomEditorDevice(const TRoomEditorEntry& editor, bool busy, quint8 subNetID, quint8 deviceID,
                           const QString& model)
{
    if (busy) {
        ShowMessageBox(GetLanguageText("public", "99950"), editor.Caption);
        return;
    }
    const TWaitCursor hourglass;
    try {
        // Refilled first, so that the choice below searches the current devices.
        editor.FillDeviceLists();
        ChooseDeviceItem(editor.DevicePage->cboDeviceInDevice, subNetID, deviceID, model);
        editor.Pages->setCurrentIndex(0);
        // Called directly, so the read does not depend on the list's choice having changed.
        editor.DevicePage->cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, editor.ErrorTag);
    }
}
