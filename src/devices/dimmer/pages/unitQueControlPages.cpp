// Steps shared by the zone, channel, scene and sequence pages: the busy state of a page, the device a page's
// combo names, the module's keys in the working and project tables, the user's row choices in the string grids
// and the current records of the data grids.

#include "devices/dimmer/pages/unitQueControl.h"

#include "devices/dimmer/pages/unitQueDALIAddressPage.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "foundation/text/zanConvert.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanTmpDeviceRow.h"
#include "ui/grids/zanStringGrid.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "foundation/database/zanWorkTable.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

TfrmQueControl::TChosenDevice TfrmQueControl::TakePageDevice(const QString& comboText, bool takeArea)
{
    const TChosenDevice device = ChosenDevice(comboText);
    SelSubNetID = device.SubNetID;
    SelDeviceID = device.DeviceID;
    SelModel = device.Model;
    if (WayOfGetData == TWayOfData::Device) {
        SelDeviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
        // The module's replies are stored under the row chosen here, whatever else is listed at its address.
        UseListedTmpDeviceRow(device.SubNetID, device.DeviceID, device.Model);
    } else {
        // A stored device is described by the project's row, found by its address (unique in the project; the
        // stored list names the model as the catalogue does): the module need not be on line.
        const std::vector<QVariantList> rows = ReadQueRows(
            QStringLiteral("select DeviceType from tblDevice where SubNetID=? and DeviceID=? limit 1"),
            {device.SubNetID, device.DeviceID});
        SelDeviceType = rows.empty() ? 0 : quint16(rows.front().value(0).toUInt());
    }
    CurMaxValue = GetMaxValueFrmDeviceType(SelDeviceType);
    Is512Device = DeviceTypeIs512(SelDeviceType);
    if (takeArea) {
        CurDeviceAreaValue = GetDeviceAreaFrmDeviceType(SelDeviceType);
        IsShowController = CurDeviceAreaValue == 7;
    }
    return device;
}

TfrmQueControl::TPageDevice TfrmQueControl::TakeDeviceKeepingArea(const QString& comboText)
{
    const TChosenDevice device = TakePageDevice(comboText, false);
    SetFireTabVisible(SelDeviceType);
    setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));
    return device;
}

TfrmQueControl::TPageDevice TfrmQueControl::ChoosePageDevice(const QString& comboText)
{
    const TChosenDevice device = TakePageDevice(comboText, true);
    SetPowerOnResumeQueVisible();
    SetTabsVisible(CurDeviceAreaValue, SelDeviceType);
    SetFireTabVisible(SelDeviceType);
    setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));
    return device;
}

void TfrmQueControl::ShowDevicePageType(quint16 deviceType)
{
    SelDeviceType = deviceType;
    setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));
    SetFireTabVisible(SelDeviceType);
    SetTabsVisible(CurDeviceAreaValue, SelDeviceType);
}

void TfrmQueControl::ForgetDeviceOnOtherPages(const QString& deviceText)
{
    for (QComboBox* combo : {tabsheetChns->cboDeviceInChns, tabsheetQue->cboDeviceInQue, tabsheetSeries->cboDeviceInSeries}) {
        combo->clear();
        combo->setCurrentIndex(-1);
    }
    tabNewDALI->ReloadModule(deviceText);
}

QString TfrmQueControl::WorkingDIndex(const TChosenDevice& device) const
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                       device.Model, dIndex);
    return dIndex.trimmed();
}

QString TfrmQueControl::StoredDIndex(const TChosenDevice& device) const
{
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(device.SubNetID, device.DeviceID, dIndex);
    return dIndex.trimmed();
}

QString TfrmQueControl::DialogDIndex(const TChosenDevice& device) const
{
    return WayOfGetData == TWayOfData::Database ? StoredDIndex(device) : QString();
}

bool TfrmQueControl::IsDeviceChosen(const QComboBox* combo)
{
    return IsQueDeviceChosen(combo, windowTitle());
}

bool TfrmQueControl::IsZoneChosen(const QComboBox* combo)
{
    return IsQueZoneChosen(combo, windowTitle());
}
