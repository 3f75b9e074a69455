#include "touchscreen/zanTouchScreenForms.h"

#include "foundation/zanLanguage.h"
#include "touchscreen/design/unitEditImage.h"
#include "ui/zanFormRegistry.h"

#include <utility>

namespace {

// The designer's windows still to come: the room designer says under these captions that they are not
// available yet.
void RegisterComingWindowCaptions()
{
    static const std::pair<const char*, const char*> captions[] = {
        {"frmEditTouchScreen", "00000"},  {"frmEditAllLamp", "00001"},   {"frmEditImageQue", "00002"},
        {"frmSetTSIcon", "00003"},        {"frmPCToTouchScreen", "00004"}, {"frmTSDownloadPC", "00005"},
        {"frmEditRoomName", "00006"},     {"frmModifyIconOfCurObject", "00007"},
        {"frmNewRoomPicture", "00008"},
    };
    for (const auto& [form, key] : captions)
        RegisterFormCaption(QLatin1String(form), [key] {
            return GetLanguageText(QStringLiteral("TouchScreenWindows"), QLatin1String(key));
        });
}

} // namespace

void RegisterTouchScreenForms()
{
    RegisterEditImageWindow();
    RegisterComingWindowCaptions();
}
