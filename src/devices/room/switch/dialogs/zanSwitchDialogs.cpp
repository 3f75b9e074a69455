#include "devices/room/switch/dialogs/zanSwitchDialogs.h"

#include "devices/room/switch/dialogs/unitEditSwitchPortRemark.h"
#include "devices/room/switch/dialogs/unitEditSwitchRemark.h"
#include "ui/zanFormRegistry.h"

void RegisterSwitchDialogs()
{
    RegisterFormFactory(EditSwitchRemarkFormName, [](QWidget* owner) -> QWidget* { return new TfrmEditSwitchRemark(owner); });
    RegisterFormFactory(EditSwitchPortRemarkFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSwitchPortRemark(owner); });
}
