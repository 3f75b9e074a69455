#include "touchscreen/zanTouchScreenForms.h"

#include "foundation/zanLanguage.h"
#include "touchscreen/design/unitEditAllLamp.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanRoomDialogForms.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/link/unitTSDownloadPC.h"
#include "touchscreen/link/unitTSIP.h"
#include "touchscreen/scenes/unitEditImageQue.h"
#include "touchscreen/standalone/Umain.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/zanTimerRemarkDialogs.h"
#include "ui/zanFormRegistry.h"

#include <utility>

namespace {

// The designer's windows still to come: the room designer says under these captions that they are not
// available yet.
void RegisterComingWindowCaptions()
{
    const std::pair<const char*, TFormCaption> captions[] = {
        {"frmSetTSIcon", [] { return GetLanguageText("TouchScreenWindows", "00003"); }},
    };
    for (const auto& [form, caption] : captions)
        RegisterFormCaption(QLatin1String(form), caption);
}

} // namespace

void RegisterTouchScreenForms()
{
    RegisterEditImageWindow();
    RegisterEditAllLampWindow();
    RegisterTSIPWindow();
    RegisterSceneWindows();
    RegisterRoomDialogs();
    RegisterTSDownloadWindow();
    RegisterTouchScreenTimerWindow();
    RegisterTimerRemarkDialogs();
    RegisterComingWindowCaptions();
    RegisterPCToTouchScreenWindow();
    RegisterStandaloneDesignerWindows();
}
