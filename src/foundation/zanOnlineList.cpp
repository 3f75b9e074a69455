#include "zanOnlineList.h"

#include "zanDBAccess.h"
#include "zanFormRegistry.h"
#include "zanListView.h"
#include "zanPublicVariant.h"

#include <QTreeWidget>

namespace {

QTreeWidget* ListOfForm(const QString& formName, const QString& listName)
{
    QWidget* form = FindForm(formName);
    return form ? form->findChild<QTreeWidget*>(listName) : nullptr;
}

bool IsDeviceRow(const QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID)
{
    return SubItem(row, 0).trimmed() == QString::number(subNetID)
           && SubItem(row, 1).trimmed() == QString::number(deviceID);
}

QString DeviceDescription(quint8 subNetID, quint8 deviceID)
{
    const QString sql =
        QStringLiteral("select %1 as description from defDeviceType inner join tmpDevice "
                       " on tmpDevice.DeviceType=defDeviceType.DeviceType "
                       " where tmpDevice.SubNetID=? and tmpDevice.DeviceID=?")
            .arg(LanguageType == 0 ? QStringLiteral("DescribeInChn") : QStringLiteral("DescribeInEng"));
    QString description;
    GetSearchResultFrmDB(sql, QStringLiteral("description"), QString(), description, {subNetID, deviceID});
    return description;
}

} // namespace

QTreeWidget* MainOnlineList()
{
    return ListOfForm(QStringLiteral("frmMainZanVelmora"), QStringLiteral("lsvDeviceOnLine"));
}

QTreeWidget* SearchResultList()
{
    return ListOfForm(QStringLiteral("frmSearchDevice"), QStringLiteral("lsvOnlineDevice"));
}

bool IsExistDeviceInLsvForSearchDevice(quint8 subNetID, quint8 deviceID, const QString& model,
                                       const QString& remark)
{
    const QTreeWidget* list = SearchResultList();
    if (!list)
        return false;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        if (IsDeviceRow(row, subNetID, deviceID) && SubItem(row, 2).trimmed() == model && SubItem(row, 3) == remark)
            return true;
    }
    return false;
}

void SetDeviceOnlineIcon(quint8 subNetID, quint8 deviceID, const QString& model, bool setImage, int imageIndex,
                         bool setRemark, const QString& remark)
{
    QTreeWidget* list = MainOnlineList();
    if (!list)
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (!IsDeviceRow(row, subNetID, deviceID) || SubItem(row, 2).trimmed() != model)
            continue;
        if (setImage)
            SetItemImageIndex(row, imageIndex);
        if (setRemark)
            SetSubItem(row, 3, remark);
        return;
    }
}

void UpdateDeviceInOnlineList(quint8 subNetID, quint8 deviceID, bool setRemark, const QString& remark,
                              bool checkModel, const QString& model)
{
    if (IsAppClosing)
        return;
    QTreeWidget* list = MainOnlineList();
    if (!list)
        return;
    bool hasGivenModel = false;
    QTreeWidgetItem* otherModelRow = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (!IsDeviceRow(row, subNetID, deviceID))
            continue;
        if (setRemark)
            SetSubItem(row, 3, remark);
        if (!checkModel)
            break;
        if (SubItem(row, 2).trimmed() != model)
            otherModelRow = row;
        else
            hasGivenModel = true;
    }
    if (!checkModel || !otherModelRow)
        return;
    if (hasGivenModel) {
        delete otherModelRow;
    } else {
        SetSubItem(otherModelRow, 2, model);
        SetSubItem(otherModelRow, 4, DeviceDescription(subNetID, deviceID));
    }
}
