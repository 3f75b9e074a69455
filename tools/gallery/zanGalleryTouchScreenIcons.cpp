/*
 * Puts three icon dialogs into a state worth picturing by setting their widgets directly. Only the
 * icon library needs preparation outside the dialog, namely the designer's folders; the other two
 * work on what they hold once constructed.
 */
#include "tools/gallery/zanGalleryTouchScreenIcons.h"

#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/icons/unitAddIcon.h"
#include "touchscreen/icons/unitModifyOrderNO.h"
#include "touchscreen/icons/unitSetTSIcon.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

std::vector<TGalleryView> TouchScreenIconViews()
{
    return {
        // The seventh icon (the first curtain) chosen: the pictures of the shipped icon folder.
        GalleryViewOf<TfrmSetTSIcon>("frmSetTSIcon", "curtain-chosen", [](TfrmSetTSIcon* window) {
            PrepareDesignerFolders();
            // Items count from zero, so 6 is the seventh; with fewer items topLevelItem gives null
            // and none becomes current.
            window->lsv->setCurrentItem(window->lsv->topLevelItem(6));
        }),
        GalleryViewOf<TfrmAddIcon>("frmAddIcon", "three-curtains", [](TfrmAddIcon* dialog) {
            dialog->cboType->setCurrentIndex(1);
            dialog->editQtyIconBeAdd->setText(QStringLiteral("3"));
        }),
        GalleryViewOf<TfrmModifyOrderNO>("frmModifyOrderNO", "row-2", [](TfrmModifyOrderNO* dialog) {
            dialog->strgrd->SetRow(2);
        }),
    };
}
