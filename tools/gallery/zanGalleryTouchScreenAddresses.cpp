/*
 * Shows the screen address window on two stored entries. The addresses are added before ShowIPInfo
 * runs, so that the list it fills can include them, and the row is chosen last, once there are
 * rows.
 */
#include "tools/gallery/zanGalleryTouchScreenAddresses.h"

#include "touchscreen/link/unitTSIP.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "ui/grids/zanStringGrid.h"

namespace {

// The two screens of the gallery's project; added once per run.
void GalleryScreenAddresses()
{
    // The second address is added only if the first one succeeded.
    static const bool added = [] {
        return TScreenAddressStore::Add(QStringLiteral("127.0.0.2"), QStringLiteral("Lounge"))
               && TScreenAddressStore::Add(QStringLiteral("127.0.0.3"), QStringLiteral("Study"));
    }();
    Q_UNUSED(added);
}

} // namespace

std::vector<TGalleryView> TouchScreenAddressViews()
{
    return {GalleryViewOf<TfrmTSIP>("frmTSIP", "screens", [](TfrmTSIP* window) {
        GalleryScreenAddresses();
        window->ShowIPInfo();
        window->strgrdIP->SetRow(2);
        window->strgrdIPSelectCell(2);
    })};
}
