/*
 * Moves a page of the IR editor to a device in two steps. The first selects the device in the
 * page's list and tells whether it has to be read; the second publishes it in the CurIR values and
 * refits the window.
 */
#include "devices/remote/pages/zanRemotePageDevice.h"

#include "devices/remote/pages/unitRemoteEditorHost.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/events/zanQuietly.h"

#include <QComboBox>

bool SelectRemotePageDevice(QComboBox* list, const QString& chosenDevice, const QString& deviceText)
{
    if (PublicConnection.isOpen() && list->count() == 0)
        Quietly([list] {
            TCachedQuery query;
            FillDeviceComboByAreaOnQuery(query, list, RemoteDeviceArea, QString());
        });
    // Both must match, since the list can show another item than the page's last choice.
    if (chosenDevice == deviceText && list->currentText().trimmed() == deviceText)
        return false;
    list->setCurrentIndex(GetItemIndexIncboCtrl(list, deviceText, true, 0));
    return true;
}

bool TakeRemotePageDevice(IRemoteEditorHost& host, const QWidget* page, const QString& deviceText, int subNetID,
                          int deviceID)
{
    CurIRDeviceText = deviceText;
    CurIRSubNetID = quint8(subNetID);
    CurIRDeviceID = quint8(deviceID);
    // Takes everything after the second hyphen, so "1-20-AB-C" gives the model "AB-C".
    CurIRModel = deviceText.section(QLatin1Char('-'), 2);
    QString dIndex;
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID});
    CurIRDIndex = dIndex;
    // Needs the model and address set above; the caption below needs the type.
    CurIRDeviceType = GetDeviceTypeFrmModel(CurIRModel, CurIRSubNetID, CurIRDeviceID, true);
    host.SetCaption(GetDescribeFrmDeviceType2(CurIRDeviceType));
    host.ShowPagesByDeviceType();
    return IsShownPage(page);
}
