#include "touchscreen/zanTouchScreenForms.h"

#include "foundation/zanLanguage.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/link/unitTSIP.h"
#include "touchscreen/scenes/unitEditImageQue.h"
#include "touchscreen/standalone/Umain.h"
#include "ui/zanFormRegistry.h"

#include <utility>

namespace {

// The designer's windows still to come: the room designer says under these captions that they are not
// available yet.
void RegisterComingWindowCaptions()
{
    const std::pair<const char*, TFormCaption> captions[] = {
        {"frmEditTouchScreen", [] { return GetLanguageText("TouchScreenWindows", "00000"); }},
        {"frmEditAllLamp", [] { return GetLanguageText("TouchScreenWindows", "00001"); }},
        {"frmSetTSIcon", [] { return GetLanguageText("TouchScreenWindows", "00003"); }},
        {"frmPCToTouchScreen", [] { return GetLanguageText("TouchScreenWindows", "00004"); }},
        {"frmTSDownloadPC", [] { return GetLanguageText("TouchScreenWindows", "00005"); }},
        {"frmEditRoomName", [] { return GetLanguageText("TouchScreenWindows", "00006"); }},
        {"frmModifyIconOfCurObject", [] { return GetLanguageText("TouchScreenWindows", "00007"); }},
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
    RegisterComingWindowCaptions();
    RegisterStandaloneDesignerWindows();
}
