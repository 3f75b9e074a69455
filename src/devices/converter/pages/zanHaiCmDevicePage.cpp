/*
 * Specialises the shared device page for areas 34 and 35, which differ here only in the context
 * their shape carries. Choosing a list entry shows its fields, passes the entry to the window,
 * sets the title from the device type and then reads remark and MAC. An address change rewrites
 * the list entry and hands the new text to the window as well.
 */
#include "devices/converter/pages/zanHaiCmDevicePage.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>

namespace {

constexpr quint8 HaiConverterArea = 34;

TDeviceInfoShape HaiCmDeviceShape(quint16 context)
{
    TDeviceInfoShape shape =
        MenuRefreshDeviceShape(context, "pomnuitemRefleshInDevice", ReadMarkRemark | ReadMarkMAC);
    // Address 0 names no device and 255 every device of a sub-net: neither may be given to one converter.
    shape.FirstAddress = 1;
    // A callable, so the text is looked up at each use; the shapes are constants built during
    // static initialization, before main runs.
    shape.RefreshNoDeviceText = [] { return GetLanguageText("frmQueControl", "00612"); };
    return shape;
}

const TDeviceInfoShape HaiDeviceShape = HaiCmDeviceShape(34);
const TDeviceInfoShape CMDeviceShape = HaiCmDeviceShape(35);

} // namespace

THaiCmDevicePage::THaiCmDevicePage(IEIBEditorHost& host, QTabWidget* pages, quint8 area)
    : TDeviceInfoPage(pages, area == HaiConverterArea ? HaiDeviceShape : CMDeviceShape, host), host_(host)
{
    BuildPage();
    AddRefreshShortcut();
    KeepMACShownOnly();
}

void THaiCmDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

void THaiCmDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Declared outside the try block, so the busy state lasts through the error box too.
    const TEIBBusy busy(host_);
    try {
        ClearDeviceFields();
        if (const std::optional<TListedDevice> device = ShowListedDevice(text)) {
            host_.TakeDevice(text);
            TCachedQuery query;
            const quint16 deviceType = GetDeviceTypeFrmModelOnQuery(query, device->Address.SubNetID,
                                                                    device->Address.DeviceID, device->Model, true);
            const QString caption = GetDescribeFrmDeviceType(deviceType).trimmed();
            // An empty description keeps the window's present title.
            if (!caption.isEmpty())
                host_.Window()->setWindowTitle(caption);
            if (ShowRemarkAndMAC(device->Address, device->DIndex))
                ShowModelPicture(device->Model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    // Reached after a failure as well, but not for an empty entry.
    KeepMACShownOnly();
}

TDeviceInfoPage::TBusyHold THaiCmDevicePage::HoldBusy(QWidget*)
{
    // The busy state ends when the last copy of the returned pointer goes.
    return std::make_shared<TEIBBusy>(host_);
}

void THaiCmDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    host_.TakeDevice(ShowMovedInList(to, model));
}
