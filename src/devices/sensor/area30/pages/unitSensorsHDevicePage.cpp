/*
 * Fits the shared device page to the area-30 editors by giving it their settings, rights and
 * device choice. A click in the list first makes the entry the window's device, then reads remark
 * and MAC from that address, and only then shows the picture. IsDeviceChosen tells the base class
 * whether the list and the window still agree.
 */
#include "devices/sensor/area30/pages/unitSensorsHDevicePage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const TDeviceInfoShape SensorsHDeviceShape{
    .MACReadOnly = true,
    .SavesStartDisabled = true,
    .CloseGlyph = "Close.bmp",
    .RemarkContext = SensorsHContext,
    .MACContext = SensorsHContext,
    .AddressTyping = TAddressTyping::PutRight,
    .FirstAddress = 1,
    .DeleteFollowsPicture = true,
};

} // namespace

// BuildPage runs here and not in the base constructor, where virtual calls would not yet reach
// this class's overrides.
TSensorsHDevicePage::TSensorsHDevicePage(ISensorsHEditorHost& host, QTabWidget* pages)
    : TSensorDevicePageBase(host, pages, SensorsHDeviceShape), host_(host)
{
    BuildPage();
}

void TSensorsHDevicePage::ShowDevice(const TSensorsHDevice& device)
{
    lblSubNetIDValue->setText(QString::number(device.SubNetID));
    lblDeviceIDValue->setText(QString::number(device.DeviceID));
    ModelValue->setText(device.Model);
}

void TSensorsHDevicePage::ApplyRights()
{
    const bool mayModify = CanModify();
    // Without the right these buttons are switched off; with it they keep their state, so this
    // call never enables a save too early.
    if (!mayModify) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        MoveButton->setEnabled(false);
        bitbtnDeletePic->setEnabled(false);
    }
    bitbtnUpLoadPic->setEnabled(mayModify);
    editDeviceRemark->setReadOnly(!mayModify);
    NewSubNetEdit->setReadOnly(!mayModify);
    NewDeviceIDEdit->setReadOnly(!mayModify);
}

bool TSensorsHDevicePage::IsDeviceChosen()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    // An empty list must not match a window that has no device yet, as two empty texts compare
    // equal.
    return !text.isEmpty() && text.compare(host_.DevText(), Qt::CaseInsensitive) == 0;
}

void TSensorsHDevicePage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        if (!host_.TakeDevice(text))
            return;
        host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(host_.DevType()));
        // Released before the catch block runs, so the error box appears over a window that is no
        // longer busy.
        const TSensorsHBusy busy(host_, cboDeviceInDevice);
        // The picture is shown only for a device that gave its remark and its MAC.
        const TDeviceAddress device{host_.DevSubNetID(), host_.DevDeviceID()};
        // When the remark fails, the MAC is not requested at all.
        if (ReadRemark(device) && ReadMAC(device))
            ShowModelPicture(EntryModel(text));
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
}
