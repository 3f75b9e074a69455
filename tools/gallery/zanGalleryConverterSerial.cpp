#include "tools/gallery/zanGalleryConverterSerial.h"

#include "devices/converter/dialogs/unitSetCom.h"

#include <QComboBox>

std::vector<TGalleryView> ConverterSerialViews()
{
    // 9600 baud, two stop bits without parity: the longest stop/parity texts show.
    return {GalleryViewOf<TfrmSetCom>("frmSetCom", "port", [](TfrmSetCom* dialog) {
        dialog->cbobaud->setCurrentIndex(3);
        dialog->cboStop->setCurrentIndex(dialog->cboStop->count() - 1);
    })};
}
