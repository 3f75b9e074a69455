/*
 * Ties the names of the five switch dialogs to functions that build them, so that the switch
 * window can open a dialog by name without including its class.
 */
#include "devices/room/switch/dialogs/zanSwitchDialogs.h"

#include "devices/room/switch/dialogs/unitEditSwitchIDByMAC.h"
#include "devices/room/switch/dialogs/unitEditSwitchInfo.h"
#include "devices/room/switch/dialogs/unitEditSwitchNetInfo.h"
#include "devices/room/switch/dialogs/unitEditSwitchPortRemark.h"
#include "devices/room/switch/dialogs/unitEditSwitchRemark.h"
#include "ui/forms/zanFormRegistry.h"

void RegisterSwitchDialogs()
{
    // Each factory hands back a new object as a plain QWidget; OpenSwitchDialog casts it to
    // QDialog and ISwitchDialogEntry, so a class registered here must be both.
    RegisterFormFactory(EditSwitchRemarkFormName, [](QWidget* owner) -> QWidget* { return new TfrmEditSwitchRemark(owner); });
    RegisterFormFactory(EditSwitchPortRemarkFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSwitchPortRemark(owner); });
    RegisterFormFactory(EditSwitchInfoFormName, [](QWidget* owner) -> QWidget* { return new TfrmEditSwitchInfo(owner); });
    RegisterFormFactory(EditSwitchIDByMACFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSwitchIDByMAC(owner); });
    RegisterFormFactory(EditSwitchNetInfoFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSwitchNetInfo(owner); });
}
