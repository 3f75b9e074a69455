/*
 * Shows a module's zones and scenes as a tree and records which scenes a backup should hold.
 * ReceiveValueFrmSrcForm must run first: it sets the address, the scene limit and the backup index
 * that the other methods use, fills the zone tables from the module if they are empty, and builds
 * the tree. Clicks, the pop-up menu and the range dialog all write their choice through the backup
 * selection functions first and change a node's image when that succeeded. The image is the tick
 * itself as far as the window knows, as no second copy is kept.
 */
#include "devices/dimmer/backup/unitSelectBackupCondition.h"

#include "devices/dimmer/backup/unitInputQue.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "comm/requests/zanDeviceRequests.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanTmpDeviceRow.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanCloseButton.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>

namespace {

// The zone read of this dialog has no window to show it in: its reply is stored only.
constexpr quint16 SceneChoiceStoreOnlyContext = 0;

// The device's zones: those of the tmpDevice row in use for its address, where its zone replies are stored.
const QString DeviceZones = QStringLiteral(" from tmpZone where tmpZone.DIndex=?");

// Looks the row up anew at each call, so a query follows the row in use at that moment. The list
// holds just that one parameter; a query that also names a zone appends it with <<, in the order
// of its question marks.
TSqlParams DeviceRowOf(quint8 subNetID, quint8 deviceID)
{
    return {DIndexParam(TmpDeviceRowAt(subNetID, deviceID))};
}

// A check box as the style draws it, ticked or not, as the image of a scene.
QIcon CheckIcon(const QWidget* widget, bool checked)
{
    const int size = widget->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content; without the fill, stray pixels would show around the
    // check box.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = QRect(0, 0, size, size);
    option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
    return QIcon(pixmap);
}

// Counts the parents up to the top: the root gives 0, a zone 1, a scene group 2 and a scene 3,
// which are the values of TLevel.
int LevelOf(const QTreeWidgetItem* item)
{
    int level = 0;
    for (const QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        ++level;
    return level;
}

} // namespace

TfrmSelectBackupCondition::TfrmSelectBackupCondition(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmSelectBackupCondition"))
{
    // exec() frees the dialog when it ends, so a caller must read what it wants from it before
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    lblCurSubNetID = NewControl<QLabel>("lblCurSubNetID", this);
    lblCurSubNetIDValue = NewControl<QLabel>("lblCurSubNetIDValue", this);
    lblCurDeviceID = NewControl<QLabel>("lblCurDeviceID", this);
    lblCurDeviceIDValue = NewControl<QLabel>("lblCurDeviceIDValue", this);
    lblModel = NewControl<QLabel>("lblModel", this);
    lblModelValue = NewControl<QLabel>("lblModelValue", this);
    trvCondition = NewControl<QTreeWidget>("trvCondition", this);
    trvCondition->setHeaderHidden(true);
    trvCondition->setSelectionMode(QAbstractItemView::ExtendedSelection);
    trvCondition->setSelectionBehavior(QAbstractItemView::SelectRows);
    trvCondition->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvCondition->setUniformRowHeights(true);
    // The order must match TImage. The empty icon holds index 2, which no node uses, so that the
    // unticked box lands on 3 and the ticked one on 4.
    SetListImages(trvCondition, {style()->standardIcon(QStyle::SP_ComputerIcon), style()->standardIcon(QStyle::SP_DirIcon),
                                 QIcon(), CheckIcon(this, false), CheckIcon(this, true)});
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    pomnuitemInputQue = PopupMenu1->addAction(QString());
    pomnuitemInputQue->setObjectName(QStringLiteral("pomnuitemInputQue"));
    pomnuitemSelAll = PopupMenu1->addAction(QString());
    pomnuitemSelAll->setObjectName(QStringLiteral("pomnuitemSelAll"));
    pomnuitemNotSelAll = PopupMenu1->addAction(QString());
    pomnuitemNotSelAll->setObjectName(QStringLiteral("pomnuitemNotSelAll"));
    bitbtnOK = NewControl<QPushButton>("bitbtnOK", this);
    bitbtnClose = NewCloseButton(this);
    bitbtnOK->setAutoDefault(false);
    LoadFormIcon(this, QStringLiteral("Backup.ico"));
    CreateForm();

    connect(trvCondition, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { trvConditionClick(item); });
    // Expanding a node takes the selection off it.
    connect(trvCondition, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) { item->setSelected(false); });
    PopUpOnRightClick(trvCondition, [this] { return PreparePopupMenu(); });
    connect(pomnuitemInputQue, &QAction::triggered, this, [this] { pomnuitemInputQueClick(); });
    connect(pomnuitemSelAll, &QAction::triggered, this, [this] { pomnuitemSelAllClick(); });
    connect(pomnuitemNotSelAll, &QAction::triggered, this, [this] { pomnuitemNotSelAllClick(); });
    connect(bitbtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSelectBackupCondition::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSelectBackupCondition", "00000"));
    pomnuitemInputQue->setText(GetLanguageText("frmSelectBackupCondition", "00004"));
    pomnuitemSelAll->setText(GetLanguageText("frmSelectBackupCondition", "00005"));
    pomnuitemNotSelAll->setText(GetLanguageText("frmSelectBackupCondition", "00006"));
}

void TfrmSelectBackupCondition::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                                       quint8 deviceArea, quint16 capacity, const QString& model)
{
    CurSubNetID = subNetID;
    CurDeviceID = deviceID;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    deviceType_ = deviceType;
    deviceArea_ = deviceArea;
    capacity_ = capacity;
    // The limit for the scene numbers of each zone; BuildTree makes nodes from 0 up to and
    // including it.
    highestScene_ = GetMaxQueNum(deviceArea, deviceType, capacity);
    lblCurSubNetIDValue->setText(QString::number(subNetID));
    lblCurDeviceIDValue->setText(QString::number(deviceID));
    lblModelValue->setText(model);
    trvCondition->clear();

    // Must come before the zone queries below, which find their rows through the tmpDevice row of
    // this address.
    UseListedTmpDeviceRow(subNetID, deviceID, model);
    // An index of 0 means no backup entry could be had; ticks would have nothing to belong to, so
    // the tree stays empty as cleared above.
    bkdIndex_ = FindOrAddBackupDevice(subNetID, deviceID, deviceType);
    if (bkdIndex_ == 0 || !ReadZonesIfMissing())
        return;
    ReadUnknownZoneRemarks();
    BuildTree();
}

// One stored zone is enough to count as present; whether the table holds all zones is not checked.
// A query that throws counts as a failure, and the module is not asked then.
bool TfrmSelectBackupCondition::ReadZonesIfMissing()
{
    const TSqlParams device = DeviceRowOf(subNetID_, deviceID_);
    try {
        if (HasRows(QStringLiteral("select tmpZone.ZoneIndex") + DeviceZones + QStringLiteral(" limit 1"), device))
            return true;
    } catch (const std::exception&) {
        return false;
    }
    // Show controllers speak the newer layout of the zone table.
    if (!ReadDeviceConfig(subNetID_, deviceID_, SceneChoiceStoreOnlyContext, deviceArea_ == 7, capacity_))
        return false;
    // Stores the zones from the reply in RecBuf, so it has to follow the read directly, before
    // another request is sent.
    return ShowQueCtrlConfig(RecBuf, SceneChoiceStoreOnlyContext);
}

// The callers also use this count as the highest zone number: with 4 rows they ask for zones 1 to
// 4, which relies on ZoneIndex running from 1 without gaps.
int TfrmSelectBackupCondition::ZoneCount() const
{
    return GetIntFrmSQL(QStringLiteral("select count(*) as RowCount") + DeviceZones, QStringLiteral("RowCount"),
                        DeviceRowOf(subNetID_, deviceID_));
}

void TfrmSelectBackupCondition::ReadUnknownZoneRemarks()
{
    const int zones = ZoneCount();
    for (int zone = 1; zone <= zones; ++zone) {
        bool known = false;
        try {
            known = HasRows(QStringLiteral("select tmpZone.ZoneIndex") + DeviceZones
                                + QStringLiteral(" and tmpZone.ZoneIndex=? and tmpZone.IsUpdatedRemark=1"),
                            DeviceRowOf(subNetID_, deviceID_) << zone);
        } catch (const std::exception&) {
            return;
        }
        // The first zone without an answer ends the loop, so a silent module costs one failed
        // request and not one for each remaining zone. The tree is built all the same, with the
        // remarks stored so far.
        if (!known && !ReadZoneRemark(quint8(zone), subNetID_, deviceID_, SceneChoiceStoreOnlyContext, true))
            return;
    }
}

void TfrmSelectBackupCondition::BuildTree()
{
    trvCondition->clear();
    const QString sceneText = GetLanguageText("frmSelectBackupCondition", "00003");
    const QString zoneWord = GetLanguageText("frmQueControl", "00531");
    auto* root = new QTreeWidgetItem(trvCondition, QStringList{GetLanguageText("frmSelectBackupCondition", "00002")});
    SetItemImageIndex(root, RootImage);
    const int zones = ZoneCount();
    for (int zone = 1; zone <= zones; ++zone) {
        QString remark;
        GetSearchResultFrmDB(QStringLiteral("select tmpZone.Remark") + DeviceZones + QStringLiteral(" and tmpZone.ZoneIndex=?"),
                             QStringLiteral("Remark"), QString(), remark,
                             DeviceRowOf(subNetID_, deviceID_) << zone);
        // The remark and the word go in with a single arg call, so a "%3" typed inside a remark is
        // not taken for a placeholder. Zone 2 with remark "Hall" starts as "2-Hall".
        auto* zoneNode = new QTreeWidgetItem(root, QStringList{QStringLiteral("%1-%2 (%3)").arg(zone).arg(remark, zoneWord)});
        SetItemImageIndex(zoneNode, RootImage);
        auto* group = new QTreeWidgetItem(zoneNode, QStringList{sceneText});
        SetItemImageIndex(group, SceneGroupImage);
        QList<QTreeWidgetItem*> scenes;
        scenes.reserve(highestScene_ + 1);
        // The upper end is included: a highest scene of 12 gives 13 nodes, 0 to 12. A node's place
        // in its group is therefore its scene number, which the click, the menu items and
        // SceneNode rely on.
        for (int scene = 0; scene <= highestScene_; ++scene)
            scenes << new QTreeWidgetItem(QStringList{sceneText + QString::number(scene)});
        // An item takes its image from the tree's list: only once it is in the tree, or it shows none.
        group->addChildren(scenes);
        for (QTreeWidgetItem* node : std::as_const(scenes))
            SetItemImageIndex(node, NotChosenImage);
        // A stored scene beyond the current limit, such as 30 where the highest is 12, has no node
        // and is passed over; its row stays as it is.
        for (const int scene : ChosenScenes(bkdIndex_, zone))
            if (scene >= 0 && scene < scenes.size())
                SetItemImageIndex(scenes[scene], ChosenImage);
        zoneNode->setExpanded(true);
    }
    root->setExpanded(true);
}

// Walks down from the root by position. child() returns nullptr for an index out of range, so zone
// 0, a scene too high or an empty tree all end in nullptr.
QTreeWidgetItem* TfrmSelectBackupCondition::SceneNode(int zone, int scene) const
{
    const QTreeWidgetItem* root = trvCondition->topLevelItem(0);
    const QTreeWidgetItem* zoneNode = root ? root->child(zone - 1) : nullptr;
    const QTreeWidgetItem* group = zoneNode ? zoneNode->child(0) : nullptr;
    return group ? group->child(scene) : nullptr;
}

// The reverse of SceneNode: climbs from the scene over its group to the zone, whose place under
// the root plus 1 is the zone number, so the third zone has index 2 and gives 3. Call it with a
// scene node only; a node higher up lacks the parents it follows. The cast is there because
// indexOfChild takes a non-const pointer.
int TfrmSelectBackupCondition::ZoneOfScene(const QTreeWidgetItem* scene)
{
    const QTreeWidgetItem* zoneNode = scene->parent()->parent();
    return zoneNode->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(zoneNode)) + 1;
}

void TfrmSelectBackupCondition::trvConditionClick(QTreeWidgetItem* item)
{
    // A Ctrl+click that takes the selection off a scene also arrives here; the selection test
    // keeps it from changing the tick.
    if (!item || !item->isSelected() || LevelOf(item) != SceneLevel)
        return;
    const bool chosen = ItemImageIndex(item) != ChosenImage;
    const int scene = item->parent()->indexOfChild(item);
    // The row is written first and the image follows on success, so a failed write leaves the tree
    // showing the old state.
    if (SetSceneChosen(bkdIndex_, ZoneOfScene(item), scene, chosen))
        SetItemImageIndex(item, chosen ? ChosenImage : NotChosenImage);
}

QTreeWidgetItem* TfrmSelectBackupCondition::SelectedNodeOrSay()
{
    // The current item can be unselected, for instance after its node was expanded, so it counts
    // only while selected; otherwise the first selected node is taken. The result may be of any
    // level, and the callers test for a scene themselves.
    QTreeWidgetItem* current = trvCondition->currentItem();
    if (current && current->isSelected())
        return current;
    const QList<QTreeWidgetItem*> selected = trvCondition->selectedItems();
    if (!selected.isEmpty())
        return selected.first();
    ShowMessageBox(GetLanguageText("frmSelectBackupCondition", "00001"), windowTitle());
    return nullptr;
}

// Leaves the group as the one selected node after a menu action. The pop-up menu then stays away
// until a scene is selected again.
void TfrmSelectBackupCondition::SelectSceneGroupOf(QTreeWidgetItem* scene)
{
    trvCondition->clearSelection();
    QTreeWidgetItem* group = scene->parent();
    trvCondition->setCurrentItem(group);
    group->setSelected(true);
}

QMenu* TfrmSelectBackupCondition::PreparePopupMenu()
{
    // The menu serves the zone of a selected scene only.
    QTreeWidgetItem* current = trvCondition->currentItem();
    const bool onScene = current && current->isSelected() && LevelOf(current) == SceneLevel;
    for (QAction* item : {pomnuitemInputQue, pomnuitemSelAll, pomnuitemNotSelAll})
        item->setVisible(onScene);
    return onScene ? PopupMenu1 : nullptr;
}

void TfrmSelectBackupCondition::pomnuitemSelAllClick()
{
    QTreeWidgetItem* selected = SelectedNodeOrSay();
    if (!selected || LevelOf(selected) != SceneLevel)
        return;
    const int zone = ZoneOfScene(selected);
    QTreeWidgetItem* group = selected->parent();
    // The last number comes from the nodes shown: 13 children give scenes 0 to 12. The images
    // change together after the write, or not at all.
    if (ChooseScenes(bkdIndex_, zone, 0, group->childCount() - 1))
        for (int scene = 0; scene < group->childCount(); ++scene)
            SetItemImageIndex(group->child(scene), ChosenImage);
    SelectSceneGroupOf(selected);
}

void TfrmSelectBackupCondition::pomnuitemNotSelAllClick()
{
    QTreeWidgetItem* selected = SelectedNodeOrSay();
    if (!selected || LevelOf(selected) != SceneLevel)
        return;
    TWaitCursor wait;
    pomnuitemNotSelAll->setEnabled(false);
    QTreeWidgetItem* group = selected->parent();
    // Clears the rows of the whole zone in one call, whatever number of scenes was selected.
    if (UnchooseZone(bkdIndex_, ZoneOfScene(selected)))
        for (int scene = 0; scene < group->childCount(); ++scene)
            SetItemImageIndex(group->child(scene), NotChosenImage);
    pomnuitemNotSelAll->setEnabled(true);
    SelectSceneGroupOf(selected);
}

void TfrmSelectBackupCondition::pomnuitemInputQueClick()
{
    QTreeWidgetItem* selected = SelectedNodeOrSay();
    if (!selected || LevelOf(selected) != SceneLevel)
        return;
    auto* range = new TfrmInputQue(this);
    // The node count less 1 is the highest number the range dialog accepts, so 13 scenes allow 0
    // to 12.
    range->ReceiveValueFrmSrcForm(QString::number(bkdIndex_), selected->parent()->childCount() - 1);
    // ChooseSceneRange is called from inside exec() and finds its zone through the selected scene,
    // so the selection must stay untouched until exec() returns. The dialog is freed by then and
    // must not be used below; the scene node still exists, as ticking does not rebuild the tree.
    range->exec();
    SelectSceneGroupOf(selected);
}

bool TfrmSelectBackupCondition::ChooseSceneRange(int first, int last)
{
    QTreeWidgetItem* selected = SelectedNodeOrSay();
    if (!selected || LevelOf(selected) != SceneLevel)
        return false;
    QTreeWidgetItem* group = selected->parent();
    // Cuts the end to the nodes there are: with scenes 0 to 12, a range 5 to 20 becomes 5 to 12,
    // while 15 to 20 becomes 15 to 12 and is refused by the next test, before anything is written.
    last = std::min(last, group->childCount() - 1);
    if (first < 0 || first > last || !ChooseScenes(bkdIndex_, ZoneOfScene(selected), first, last))
        return false;
    for (int scene = first; scene <= last; ++scene)
        SetItemImageIndex(group->child(scene), ChosenImage);
    selected->setSelected(false);
    return true;
}
