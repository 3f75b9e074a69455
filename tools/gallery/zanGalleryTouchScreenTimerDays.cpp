#include "tools/gallery/zanGalleryTouchScreenTimerDays.h"

#include "touchscreen/timer/unitEditModeRemarkTS.h"
#include "touchscreen/timer/unitSetGroupInTimer.h"

std::vector<TGalleryView> TouchScreenTimerDayViews()
{
    return {GalleryViewOf<TfrmEditModeRemarkTS>("frmEditModeRemarkTS", "mode-3",
                                                [](TfrmEditModeRemarkTS* dialog) {
                                                    dialog->ReceiveValueFrmSrcForm(QStringLiteral("3-Office-East"));
                                                }),
            GalleryViewOf<TfrmSetGroupInTimer>("frmSetGroupInTimer", "group-12",
                                               [](TfrmSetGroupInTimer* dialog) {
                                                   dialog->ReceiveValueFrmSrcForm(QStringLiteral("12"),
                                                                                  QStringLiteral("Hall-North"));
                                               })};
}
