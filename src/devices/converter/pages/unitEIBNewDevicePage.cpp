/*
 * Reads and shows the device information of the converter chosen in the list. A choice clears the
 * old fields, gives the device to the window, then asks for remark and MAC and last shows the
 * picture, all under the window's busy guard. The address change reports back through DeviceMoved,
 * so the other pages use the new address.
 */
#include "devices/converter/pages/unitEIBNewDevicePage.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>

namespace {

// The remark and MAC replies of the window's reads (the reply display routes them here).
constexpr quint16 EIBNewDeviceContext = 1813;

TDeviceInfoShape EIBNewDeviceShape()
{
    TDeviceInfoShape shape =
        MenuRefreshDeviceShape(EIBNewDeviceContext, "N1", ReadMarkRemark | ReadMarkMAC | ReadMarkLevel);
    shape.MACContext = EIBNewDeviceContext;
    shape.RemarkMaxLength = 20;
    // A function instead of a text: the shape is built during static initialisation, while the
    // language text is looked up only when it is needed.
    shape.RefreshNoDeviceText = [] { return GetLanguageText("frmPanel", "00296"); };
    return shape;
}

const TDeviceInfoShape EIBNewShape = EIBNewDeviceShape();

} // namespace

TEIBNewDevicePage::TEIBNewDevicePage(IEIBEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, EIBNewShape, host), host_(host)
{
    BuildPage();
    AddRefreshShortcut();
    KeepMACShownOnly();
}

void TEIBNewDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void TEIBNewDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Declared outside the try block, so the window stays busy until the method returns, on the
    // error path too.
    const TEIBBusy busy(host_);
    try {
        ClearDeviceFields();
        if (const std::optional<TListedDevice> device = ShowListedDevice(text)) {
            host_.TakeDevice(text);
            // The picture only after remark and MAC were answered; a failed read has said why.
            if (ShowRemarkAndMAC(device->Address, device->DIndex))
                ShowModelPicture(device->Model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEibNew.cboDeviceClick)"));
    }
    KeepMACShownOnly();
}

TDeviceInfoPage::TBusyHold TEIBNewDevicePage::HoldBusy(QWidget*)
{
    // Shared ownership: the window is busy until the last copy of the hold is released.
    return std::make_shared<TEIBBusy>(host_);
}

void TEIBNewDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    host_.TakeDevice(ShowMovedInList(to, model));
}
