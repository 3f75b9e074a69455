#include "tools/gallery/zanGalleryStandalonePictures.h"

#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/Unisp.h"
#include "touchscreen/standalone/zanStandaloneLists.h"

namespace {

TGalleryView SwitchNumberView(const char* viewName, int tool)
{
    return GalleryViewOf<TfrmSp>("frmSp", viewName, [tool](TfrmSp* dialog) {
        // The rows come from the designer's database (empty for an icon the gallery never placed).
        if (!DModule().IsOpen() && !DModule().OpenOrReport())
            return;
        dialog->ReceiveValueFrmSrcForm(QStringLiteral("MasterRoom"), 1, StandaloneLists::ToolNames()[tool]);
    });
}

} // namespace

std::vector<TGalleryView> StandaloneSwitchNumberViews()
{
    return {SwitchNumberView("dvd", StandaloneLists::Dvd), SwitchNumberView("tv", StandaloneLists::Tv)};
}
