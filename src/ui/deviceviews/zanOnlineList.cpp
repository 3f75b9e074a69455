/*
 * Finds and updates device rows in the online, stored and search result lists, and carries address
 * changes into combo boxes. Questions about one address and model go through TDeviceListIndex, a
 * hash kept beside the list widget and brought up to date by the model's signals only when Rows is
 * called. Updates that must see other models of an address, and address changes, walk the rows
 * directly; their edits reach the index through the same signals. The functions work on live
 * widgets and therefore belong on the GUI thread.
 */
#include "ui/deviceviews/zanOnlineList.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QPointer>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace {

QTreeWidget* ListOfForm(const QString& formName, const QString& listName)
{
    QWidget* form = FindForm(formName);
    return form ? form->findChild<QTreeWidget*>(listName) : nullptr;
}

// Compares text, not numbers: a cell "01" does not match device 1 here, while the index, which
// parses the cells, files it under 1.
bool IsDeviceRow(const QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID)
{
    return SubItem(row, 0).trimmed() == QString::number(subNetID)
           && SubItem(row, 1).trimmed() == QString::number(deviceID);
}

// The language picks a column name, which cannot be a bound value and is therefore put into the
// text from one of two literals.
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

// The keyed index of one device list's rows, a child of the list. Rows are the list's top-level items; their
// sub-items 0..2 are columns 1..3. A row added or whose key changed is (re)keyed at the next question, a removed
// row leaves at once: a list that grows by one row per frame costs one row per frame, not the whole list.
class TDeviceListIndex final : public QObject {
public:
    static constexpr const char* Name = "deviceListIndex";

    // The list is the QObject parent and owns the index, so both end together. The object name is
    // what ListIndex later finds it by.
    explicit TDeviceListIndex(QTreeWidget* list) : QObject(list), list_(list)
    {
        setObjectName(QLatin1String(Name));
        const QAbstractItemModel* model = list->model();
        const auto stale = [this] { stale_ = true; };
        // New rows are only noted, since their cells may still be filled after the insertion.
        // Child rows are not devices, and while a full rebuild is due there is nothing to note.
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
            if (!parent.isValid())
                for (int row = first; row <= last && !stale_; ++row)
                    unkeyed_.insert(list_->topLevelItem(row));
        });
        // Has to happen before the removal: the row numbers still lead to the items then, and
        // afterwards the hashes would keep pointers to deleted rows.
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid())
                        for (int row = first; row <= last && !stale_; ++row)
                            Forget(list_->topLevelItem(row));
                });
        // After these signals single rows can no longer be followed, and a reset may have deleted
        // the items. The next Update drops the old pointers without following them.
        connect(model, &QAbstractItemModel::rowsMoved, this, stale);
        connect(model, &QAbstractItemModel::modelReset, this, stale);
        connect(model, &QAbstractItemModel::layoutChanged, this, stale);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                    // An image or a remark changes often and is not part of the key.
                    const bool keyColumns = topLeft.column() <= LastKeyColumn && bottomRight.column() >= 1;
                    // Qt sends an empty role list when any role may have changed, so that counts
                    // as a text change.
                    const bool textRole =
                        roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole);
                    if (!keyColumns || !textRole || stale_)
                        return;
                    // Row numbers under a parent item do not count top-level rows, so the change
                    // cannot be assigned and everything is keyed again.
                    if (topLeft.parent().isValid()) {
                        stale_ = true;
                        return;
                    }
                    // A set holds each row once, so filling three cells of a row costs one keying.
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                        unkeyed_.insert(list_->topLevelItem(row));
                });
    }

    // The rows with the address and model (as given), in no particular order.
    QList<QTreeWidgetItem*> Rows(quint8 subNetID, quint8 deviceID, const QString& model)
    {
        // The pending changes must be worked in first, or a new row would be missed and a changed
        // one found under its old key.
        Update();
        // The key packs the address into 16 bits: sub-net 1, device 25 gives 1 * 256 + 25 = 281.
        // Row models are filed trimmed, so a given model with outer spaces finds nothing.
        return rows_.values(TKey{quint16(subNetID << 8 | deviceID), model});
    }

private:
    using TKey = std::pair<quint16, QString>;
    static constexpr int LastKeyColumn = 3;

    // Gives no value for empty text, text that is no number, or a number outside 0 to 255, so a
    // bad cell cannot wrap into another device's address.
    static std::optional<quint8> Byte(const QString& text)
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok && value >= 0 && value <= 255 ? std::optional<quint8>(quint8(value)) : std::nullopt;
    }

    // Takes the old key from keys_ rather than from the cells, because these may already show the
    // new text. Calling it for a row that was never filed does no harm.
    void Forget(QTreeWidgetItem* row)
    {
        unkeyed_.remove(row);
        if (const auto key = keys_.find(row); key != keys_.end()) {
            rows_.remove(key.value(), row);
            keys_.erase(key);
        }
    }

    void Key(QTreeWidgetItem* row)
    {
        // Without this a row whose address changed would be found under both its old and its new
        // key.
        Forget(row);
        const std::optional<quint8> subNet = Byte(SubItem(row, 0));
        const std::optional<quint8> device = Byte(SubItem(row, 1));
        // Such a row stays out of the index; once its cells are edited, the change signal notes it
        // for another try.
        if (!subNet || !device)
            return;
        const TKey key{quint16(*subNet << 8 | *device), SubItem(row, 2).trimmed()};
        rows_.insert(key, row);
        keys_.insert(row, key);
    }

    void Update()
    {
        // The rebuild also covers every noted row, so the notes are cleared unused.
        if (stale_) {
            rows_.clear();
            keys_.clear();
            unkeyed_.clear();
            for (int i = 0; i < list_->topLevelItemCount(); ++i)
                Key(list_->topLevelItem(i));
            stale_ = false;
            return;
        }
        // Takes the noted rows and leaves an empty set behind, so that the next call keys only
        // rows noted after this one.
        const QSet<QTreeWidgetItem*> rows = std::exchange(unkeyed_, {});
        for (QTreeWidgetItem* row : rows)
            Key(row);
    }

    QTreeWidget* list_;
    QMultiHash<TKey, QTreeWidgetItem*> rows_;   // every row of the list once keyed
    QHash<QTreeWidgetItem*, TKey> keys_;        // the key each row is filed under
    QSet<QTreeWidgetItem*> unkeyed_;            // rows added or changed since
    bool stale_ = true;                         // after a reset, a sort or a move: everything again
};

// The index of a window's device list, made beside the list the first time it is asked for. The window and its
// index are remembered, so that a frame does not search the window's widgets.
struct TListIndexCache {
    QPointer<QWidget> Form;
    QPointer<TDeviceListIndex> Index;
};

TDeviceListIndex* ListIndex(const QString& formName, const QString& listName, TListIndexCache& cache)
{
    QWidget* open = FindForm(formName);
    if (!open)
        return nullptr;
    // Both are QPointers and turn null when their object is destroyed, so a window closed and
    // created anew fails this test and is searched again.
    if (open == cache.Form && cache.Index)
        return cache.Index;
    auto* list = open->findChild<QTreeWidget*>(listName);
    if (!list)
        return nullptr;
    // Stored only once the list is found; until then each call searches again.
    cache.Form = open;
    // The class has no meta-object of its own: it is found by its name.
    cache.Index = dynamic_cast<TDeviceListIndex*>(
        list->findChild<QObject*>(QLatin1String(TDeviceListIndex::Name), Qt::FindDirectChildrenOnly));
    // A new index starts stale, so its first question files the rows the list already has.
    if (!cache.Index)
        cache.Index = new TDeviceListIndex(list);
    return cache.Index;
}

TDeviceListIndex* MainOnlineListIndex()
{
    // Each list has a cache of its own; with a shared one, alternating questions would search the
    // windows every time.
    static TListIndexCache cache;
    return ListIndex(QStringLiteral("frmMainZanVelmora"), QStringLiteral("lsvDeviceOnLine"), cache);
}

TDeviceListIndex* SearchResultListIndex()
{
    static TListIndexCache cache;
    return ListIndex(QStringLiteral("frmSearchDevice"), QStringLiteral("lsvOnlineDevice"), cache);
}

// Of several rows, the one a search from the top of the list meets first.
QTreeWidgetItem* FirstRow(const QList<QTreeWidgetItem*>& rows)
{
    // For an empty list value(0) gives a null pointer, which callers take as "no such row".
    if (rows.size() < 2)
        return rows.value(0);
    // The hash returns rows in no set order. Looking up positions can cost a walk through the
    // list, which is why it is done only for duplicates.
    QTreeWidget* list = rows.front()->treeWidget();
    return *std::min_element(rows.begin(), rows.end(), [list](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return list->indexOfTopLevelItem(a) < list->indexOfTopLevelItem(b);
    });
}

} // namespace

bool IsDeviceInOnlineList(quint8 subNetID, quint8 deviceID, const QString& model,
                          const std::optional<QString>& remark)
{
    TDeviceListIndex* index = MainOnlineListIndex();
    if (!index)
        return false;
    // Without a remark the first row of the address and model is enough; with one, duplicates are
    // searched until a remark matches, outer spaces aside.
    for (const QTreeWidgetItem* row : index->Rows(subNetID, deviceID, model.trimmed()))
        if (!remark || SubItem(row, 3).trimmed() == remark->trimmed())
            return true;
    return false;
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
    TDeviceListIndex* index = SearchResultListIndex();
    if (!index)
        return false;
    // The rows' models are compared trimmed with the model as given, their remarks exactly.
    for (const QTreeWidgetItem* row : index->Rows(subNetID, deviceID, model))
        if (SubItem(row, 3) == remark)
            return true;
    return false;
}

void SetDeviceOnlineIcon(quint8 subNetID, quint8 deviceID, const QString& model, bool setImage, int imageIndex,
                         bool setRemark, const QString& remark)
{
    TDeviceListIndex* index = MainOnlineListIndex();
    // The model is passed on as given, so the caller has to hand it over without outer spaces.
    QTreeWidgetItem* row = index ? FirstRow(index->Rows(subNetID, deviceID, model)) : nullptr;
    if (!row)
        return;
    if (setImage)
        SetItemImageIndex(row, imageIndex);
    // The remark is column 4 and not part of the key, so this write does not make the index key
    // the row again.
    if (setRemark)
        SetSubItem(row, 3, remark);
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
    // The index cannot answer this: it needs the model as part of the key, and here rows of the
    // same address with another model are wanted.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (!IsDeviceRow(row, subNetID, deviceID))
            continue;
        if (setRemark)
            SetSubItem(row, 3, remark);
        // Without a model check only the first row of the address gets the remark; with it the
        // loop goes on, and every row of the address gets it.
        if (!checkModel)
            break;
        // Only noted here and dealt with after the loop, because deleting a row now would shift
        // the positions still to be visited.
        if (SubItem(row, 2).trimmed() != model)
            otherModelRow = row;
        else
            hasGivenModel = true;
    }
    if (!checkModel || !otherModelRow)
        return;
    // If the given model already has a row, the other one is left over from before and goes.
    // Otherwise the other row is turned into the device's row: with "AB" listed and "CD" given,
    // "AB" becomes "CD". Deleting an item takes it out of its tree, and the index forgets it
    // through the removal signal.
    if (hasGivenModel) {
        delete otherModelRow;
    } else {
        SetSubItem(otherModelRow, 2, model);
        // Read from tmpDevice by address, so the table must already hold the device's new type
        // when this runs.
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
        if (SubItem(row, 0).trimmed() == oldSubNetID && SubItem(row, 1).trimmed() == oldDeviceID
            && (!model || SubItem(row, 2).trimmed() == *model)) {
            // Both writes change key columns, so the index files the row under its new address at
            // the next question.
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
        // The comparison is by text, which is why the caller trims the old address first.
        if (GetSubString(item, 1, dash) != oldSubNetID || GetSubString(item, 2, dash) != oldDeviceID)
            continue;
        // Everything behind the second dash is kept, dashes included: moving 1-25 to 1-30 turns
        // "1-25-AB-2" into "1-30-AB-2".
        combo->setItemText(i, newSubNetID + dash + newDeviceID + dash + GetSubString(item, 3, dash, true));
        // The renamed entry also becomes the current one, which may set off the combo's index
        // change handlers.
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
        RenameDeviceRow(onlineList ? MainOnlineList() : MainStoredList(), newSubNetID, newDeviceID, oldSub, oldDev,
                        model.trimmed());
        // Null when no window of the program is active; then only the list row is changed. The
        // combos are not picked by name: each one in the window is searched for an entry of the
        // old address.
        if (QWidget* active = QApplication::activeWindow()) {
            for (QComboBox* combo : active->findChildren<QComboBox*>())
                RenameDeviceItem(combo, newSubNetID, newDeviceID, oldSub, oldDev);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmPanel.EditDeviceInfoForCtrl)"));
    }
}

void MoveOnlineListRow(const QString& oldSubNetID, const QString& oldDeviceID, const QString& newSubNetID,
                       const QString& newDeviceID)
{
    // No model is given, so the first row with the old address moves whatever its model. The new
    // address is written as passed, without trimming.
    RenameDeviceRow(MainOnlineList(), newSubNetID, newDeviceID, oldSubNetID.trimmed(), oldDeviceID.trimmed(),
                    std::nullopt);
}
