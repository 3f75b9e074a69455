/*
 * Finds and edits device rows in the main window's on-line and stored lists and in the search
 * window's list. Sub-items 0 to 4 hold the subnet, device, model, remark and description.
 * IsDeviceInOnlineList asks a hash index attached to the on-line list, which model signals mark
 * stale and the next question rebuilds. The other functions walk the rows directly, and their
 * edits of the key columns reach the index through those same signals. When a window or its list
 * is not there, lookups find nothing and edits of that list do nothing.
 */
#include "ui/zanOnlineList.h"

#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanError.h"
#include "ui/zanFormRegistry.h"
#include "ui/zanListView.h"
#include "foundation/zanLanguageState.h"
#include "foundation/zanMessage.h"
#include "foundation/zanProgramState.h"

#include <QApplication>
#include <QComboBox>
#include <QMultiHash>
#include <QPointer>
#include <QTreeWidget>

namespace {

QTreeWidget* ListOfForm(const QString& formName, const QString& listName)
{
    QWidget* form = FindForm(formName);
    return form ? form->findChild<QTreeWidget*>(listName) : nullptr;
}

bool IsDeviceRow(const QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID)
{
    // Compared as text: a cell reading 05 is not device 5 here, while the index below parses the
    // cell and takes it as 5.
    return SubItem(row, 0).trimmed() == QString::number(subNetID)
           && SubItem(row, 1).trimmed() == QString::number(deviceID);
}

QString DeviceDescription(quint8 subNetID, quint8 deviceID)
{
    // A bound parameter cannot stand for a column name, so the language's column is put into the
    // text and only the address is bound.
    const QString sql =
        QStringLiteral("select %1 as description from defDeviceType inner join tmpDevice "
                       " on tmpDevice.DeviceType=defDeviceType.DeviceType "
                       " where tmpDevice.SubNetID=? and tmpDevice.DeviceID=?")
            .arg(LanguageType == 0 ? QStringLiteral("DescribeInChn") : QStringLiteral("DescribeInEng"));
    QString description;
    GetSearchResultFrmDB(sql, QStringLiteral("description"), QString(), description, {subNetID, deviceID});
    return description;
}

// The keyed index of one device list's rows, a child of the list. Rows are the list's top-level items; their
// sub-items 0..2 are columns 1..3.
class TDeviceListIndex final : public QObject {
public:
    explicit TDeviceListIndex(QTreeWidget* list) : QObject(list), list_(list)
    {
        // MainOnlineListIndex finds an existing index by this name.
        setObjectName(QStringLiteral("deviceListIndex"));
        const QAbstractItemModel* model = list->model();
        // The signals only set a flag, so a burst of row changes costs one rebuild, at the next
        // Contains.
        const auto stale = [this] { stale_ = true; };
        connect(model, &QAbstractItemModel::rowsInserted, this, stale);
        connect(model, &QAbstractItemModel::rowsRemoved, this, stale);
        connect(model, &QAbstractItemModel::rowsMoved, this, stale);
        connect(model, &QAbstractItemModel::modelReset, this, stale);
        connect(model, &QAbstractItemModel::layoutChanged, this, stale);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                    // An image or a remark changes often and is not part of the key.
                    const bool keyColumns = topLeft.column() <= LastKeyColumn && bottomRight.column() >= 1;
                    // An empty role list means that any role may have changed, so it counts as a
                    // change of text.
                    const bool textRole =
                        roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole);
                    if (keyColumns && textRole)
                        stale_ = true;
                });
    }

    bool Contains(quint8 subNetID, quint8 deviceID, const QString& model, const std::optional<QString>& remark)
    {
        if (stale_)
            Rebuild();
        // The address is packed into 16 bits: subnet 1 and device 20 give 1 << 8 | 20 = 276.
        // Several rows may share an address and model, hence the range. The remark is read from
        // the row itself, so a changed remark is seen without a rebuild; without a given remark,
        // the first row of the key is enough.
        const auto [first, last] = rows_.equal_range(TKey{quint16(subNetID << 8 | deviceID), model});
        for (auto it = first; it != last; ++it)
            if (!remark || SubItem(it.value(), 3).trimmed() == remark->trimmed())
                return true;
        return false;
    }

private:
    using TKey = std::pair<quint16, QString>;
    static constexpr int LastKeyColumn = 3;

    static std::optional<quint8> Byte(const QString& text)
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        // The range check comes before the cast, which would turn 256 into 0 and so into another
        // device's address.
        return ok && value >= 0 && value <= 255 ? std::optional<quint8>(quint8(value)) : std::nullopt;
    }

    void Rebuild()
    {
        rows_.clear();
        for (int i = 0; i < list_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = list_->topLevelItem(i);
            const std::optional<quint8> subNet = Byte(SubItem(row, 0));
            const std::optional<quint8> device = Byte(SubItem(row, 1));
            // A row whose address is empty, not a number or out of range is left out and is never
            // found through the index.
            if (subNet && device)
                rows_.insert(TKey{quint16(*subNet << 8 | *device), SubItem(row, 2).trimmed()}, row);
        }
        stale_ = false;
    }

    QTreeWidget* list_;
    QMultiHash<TKey, QTreeWidgetItem*> rows_;   // valid while not stale: a removed row marks it stale
    // Starts stale, so the first Contains builds the index.
    bool stale_ = true;
};

// The main on-line list's index, made beside the list the first time it is asked for. The window and its
// index are remembered, so that a frame does not search the window's widgets.
TDeviceListIndex* MainOnlineListIndex()
{
    // Both pointers become null when their object is destroyed, so after the window is closed and
    // made anew the search below runs again.
    static QPointer<QWidget> form;
    static QPointer<TDeviceListIndex> index;
    QWidget* open = FindForm(QStringLiteral("frmMainZanVelmora"));
    if (!open)
        return nullptr;
    if (open == form && index)
        return index;
    auto* list = open->findChild<QTreeWidget*>(QStringLiteral("lsvDeviceOnLine"));
    if (!list)
        return nullptr;
    form = open;
    // The class has no meta-object of its own: it is found by its name.
    index = dynamic_cast<TDeviceListIndex*>(
        list->findChild<QObject*>(QStringLiteral("deviceListIndex"), Qt::FindDirectChildrenOnly));
    // An index already attached to the list is taken up again, so the list does not get a second
    // one here.
    if (!index)
        index = new TDeviceListIndex(list);
    return index;
}

} // namespace

bool IsDeviceInOnlineList(quint8 subNetID, quint8 deviceID, const QString& model,
                          const std::optional<QString>& remark)
{
    TDeviceListIndex* index = MainOnlineListIndex();
    // The index holds trimmed models, so the model is trimmed before the lookup.
    return index && index->Contains(subNetID, deviceID, model.trimmed(), remark);
}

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
        // The model must be passed in trimmed, and the remark has to match exactly, spaces
        // included, unlike in IsDeviceInOnlineList.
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
        // Only the first matching row is changed; later rows of the same address and model stay as
        // they are.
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
    // Example for device 1/20 and given model B: with rows A and B, row A is deleted; with row A
    // alone, it becomes B and gets a new description. Of several rows with other models, only the
    // last one found is changed or deleted.
    bool hasGivenModel = false;
    QTreeWidgetItem* otherModelRow = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (!IsDeviceRow(row, subNetID, deviceID))
            continue;
        if (setRemark)
            SetSubItem(row, 3, remark);
        // Without a model check, the first row of the address is enough; with it, every row of the
        // address is visited and takes the remark.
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
        // Done after the loop, as a removal inside it would shift the rows still to be visited.
        // Deleting the item also takes it out of the list, and that marks the index stale before
        // its row pointer could be used again.
        delete otherModelRow;
    } else {
        // The row is kept and relabelled, so its place in the list and its remark survive the
        // change of model.
        SetSubItem(otherModelRow, 2, model);
        SetSubItem(otherModelRow, 4, DeviceDescription(subNetID, deviceID));
    }
}

namespace {

// The first row of the old address (and of the model, when one is given) takes the new address.
void RenameDeviceRow(QTreeWidget* list, const QString& newSubNetID, const QString& newDeviceID,
                     const QString& oldSubNetID, const QString& oldDeviceID, const std::optional<QString>& model)
{
    if (!list)
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        // Only the cells are trimmed here, so the old address and the model must come trimmed from
        // the caller.
        if (SubItem(row, 0).trimmed() == oldSubNetID && SubItem(row, 1).trimmed() == oldDeviceID
            && (!model || SubItem(row, 2).trimmed() == *model)) {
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
        // With old address 1/20 and new address 1/25, the item 1-20-Lamp becomes 1-25-Lamp.
        combo->setItemText(i, newSubNetID + dash + newDeviceID + dash + GetSubString(item, 3, dash, true));
        // The renamed device also becomes the combo's selection, even if another item was selected
        // before.
        combo->setCurrentIndex(i);
        return;
    }
}

} // namespace

void EditDeviceInfoForCtrl(bool onlineList, const QString& newSubNetID, const QString& newDeviceID,
                           const QString& oldSubNetID, const QString& oldDeviceID, const QString& model)
{
    try {
        const QString oldSub = oldSubNetID.trimmed();
        const QString oldDev = oldDeviceID.trimmed();
        // A model is given here even when it is empty, so an empty one matches only rows without a
        // model.
        RenameDeviceRow(onlineList ? MainOnlineList() : MainStoredList(), newSubNetID, newDeviceID, oldSub, oldDev,
                        model.trimmed());
        // Every combo box in the active window is searched, however deeply nested; one without an
        // item of the old address is left alone. When none of the program's windows is active,
        // only the list changes.
        if (QWidget* active = QApplication::activeWindow()) {
            for (QComboBox* combo : active->findChildren<QComboBox*>())
                RenameDeviceItem(combo, newSubNetID, newDeviceID, oldSub, oldDev);
        }
    } catch (const std::exception& e) {
        // The failure is shown instead of reaching the caller; rows and items renamed before it
        // keep their new address.
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmPanel.EditDeviceInfoForCtrl)"));
    }
}

void MoveOnlineListRow(const QString& oldSubNetID, const QString& oldDeviceID, const QString& newSubNetID,
                       const QString& newDeviceID)
{
    // No model is given, so the first row of the old address moves, whatever its model.
    RenameDeviceRow(MainOnlineList(), newSubNetID, newDeviceID, oldSubNetID.trimmed(), oldDeviceID.trimmed(),
                    std::nullopt);
}
