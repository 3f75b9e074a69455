/*
 * Keeps the device rows shown in the main window and the search window in step with what is known
 * of the devices. Lists are found by form and object name at each call, so a closed form gives
 * null and the call leaves that list alone. A row is identified by its cells: column 0 is the
 * sub-net, 1 the device, 2 the model, 3 the remark and 4 the description. EditDeviceInfoForCtrl
 * carries a changed address into a list and into the combo boxes of the active window.
 */
#include "foundation/zanOnlineList.h"

#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanError.h"
#include "foundation/zanFormRegistry.h"
#include "foundation/zanListView.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

namespace {

QTreeWidget* ListOfForm(const QString& formName, const QString& listName)
{
    QWidget* form = FindForm(formName);
    return form ? form->findChild<QTreeWidget*>(listName) : nullptr;
}

// Addresses are compared as decimal text, so a cell "01" does not match sub-net 1.
bool IsDeviceRow(const QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID)
{
    return SubItem(row, 0).trimmed() == QString::number(subNetID)
           && SubItem(row, 1).trimmed() == QString::number(deviceID);
}

QString DeviceDescription(quint8 subNetID, quint8 deviceID)
{
    // A column name cannot be bound as a parameter, so the language's column is put into the text
    // with arg(), while the two IDs are bound.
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

QTreeWidget* MainStoredList()
{
    return ListOfForm(QStringLiteral("frmMainZanVelmora"), QStringLiteral("lsvDeviceFrmDB"));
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
        // The model cell is trimmed but the given model is not, and the remark must match exactly,
        // blanks included.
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
        // The first matching row is enough; a second row with the same address and model would
        // keep its old icon and remark.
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
        // With checkModel set, the loop goes on and each row of this address gets the remark;
        // without it, only the first one does.
        if (setRemark)
            SetSubItem(row, 3, remark);
        if (!checkModel)
            break;
        // When several rows carry other models, the last one is remembered, so one call corrects
        // at most one row.
        if (SubItem(row, 2).trimmed() != model)
            otherModelRow = row;
        else
            hasGivenModel = true;
    }
    if (!checkModel || !otherModelRow)
        return;
    if (hasGivenModel) {
        // With rows 1/5 "A" and 1/5 "B" and the given model "B", row "A" is stale and goes.
        // Deleting the item also takes it out of the tree, which is why this waits until the loop
        // over the indexes has ended.
        delete otherModelRow;
    } else {
        // With "A" as the only row, it is turned into "B" instead, and its description is read
        // again because it belongs to the device type.
        SetSubItem(otherModelRow, 2, model);
        SetSubItem(otherModelRow, 4, DeviceDescription(subNetID, deviceID));
    }
}

namespace {

void RenameDeviceRow(QTreeWidget* list, const QString& newSubNetID, const QString& newDeviceID,
                     const QString& oldSubNetID, const QString& oldDeviceID, const QString& model)
{
    if (!list)
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (SubItem(row, 0).trimmed() == oldSubNetID && SubItem(row, 1).trimmed() == oldDeviceID
            && SubItem(row, 2).trimmed() == model) {
            SetSubItem(row, 0, newSubNetID);
            SetSubItem(row, 1, newDeviceID);
            return;
        }
    }
}

// The first item "sub-net-device-rest" of the old address becomes the new address with the same rest.
void RenameDeviceItem(QComboBox* combo, const QString& newSubNetID, const QString& newDeviceID,
                      const QString& oldSubNetID, const QString& oldDeviceID)
{
    const QString dash = QStringLiteral("-");
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        if (GetSubString(item, 1, dash) != oldSubNetID || GetSubString(item, 2, dash) != oldDeviceID)
            continue;
        combo->setItemText(i, newSubNetID + dash + newDeviceID + dash + GetSubString(item, 3, dash, true));
        // With old address 1/5 and new 2/7, "1-5-Relay" has become "2-7-Relay". The item is also
        // selected, whatever was chosen before, and a changed selection emits the combo box's
        // signals.
        combo->setCurrentIndex(i);
        return;
    }
}

} // namespace

void EditDeviceInfoForCtrl(bool onlineList, const QString& newSubNetID, const QString& newDeviceID,
                           const QString& oldSubNetID, const QString& oldDeviceID, const QString& model)
{
    try {
        // Cells are trimmed before they are compared, so the old values must be trimmed too; the
        // new ones are written as given.
        const QString oldSub = oldSubNetID.trimmed();
        const QString oldDev = oldDeviceID.trimmed();
        RenameDeviceRow(onlineList ? MainOnlineList() : MainStoredList(), newSubNetID, newDeviceID, oldSub, oldDev,
                        model.trimmed());
        if (QWidget* active = QApplication::activeWindow()) {
            // findChildren searches the whole window, nested panels included, so a combo box
            // anywhere in it is renamed if an item starts with the old address.
            for (QComboBox* combo : active->findChildren<QComboBox*>())
                RenameDeviceItem(combo, newSubNetID, newDeviceID, oldSub, oldDev);
        }
    } catch (const std::exception& e) {
        // Rows and items renamed before the exception stay renamed.
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmPanel.EditDeviceInfoForCtrl)"));
    }
}
