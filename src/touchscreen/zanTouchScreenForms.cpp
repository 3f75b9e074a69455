#include "touchscreen/zanTouchScreenForms.h"

#include "foundation/zanLanguage.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanRoomDialogForms.h"
#include "touchscreen/icons/unitSetTSIcon.h"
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
        {"frmEditAllLamp", [] { return GetLanguageText("TouchScreenWindows", "00001"); }},
    };
    for (const auto& [form, caption] : captions)
        RegisterFormCaption(QLatin1String(form), caption);
}

} // namespace

void RegisterTouchScreenForms()
{
    RegisterEditImageWindow();
    RegisterTSIPWindow();
    RegisterSceneWindows();
    RegisterRoomDialogs();
    RegisterIconLibraryWindows();
    RegisterTSDownloadWindow();
    RegisterTouchScreenTimerWindow();
    RegisterTimerRemarkDialogs();
    RegisterComingWindowCaptions();
    RegisterPCToTouchScreenWindow();
    RegisterStandaloneDesignerWindows();
}
