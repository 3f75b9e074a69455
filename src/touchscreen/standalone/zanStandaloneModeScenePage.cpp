/*
 * Runs the page where special scenes are created, named and given targets. The tree is the working
 * state: each node carries its scene's number under ModeRole and its name as text, and the
 * one-line name grid edits the current node. Choosing a node loads its targets from
 * StandaloneStore into the target grid. New scenes and changed names stay in the tree until Save;
 * deleting a scene or target goes to the store first, and the page follows only when that worked.
 */
#include "touchscreen/standalone/zanStandaloneModeScenePage.h"

#include "foundation/text/zanMessage.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneTargetGrid.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

// The number is kept in the node because its position does not tell it: once scene 2 of three is
// deleted, scene 3 is the second node.
constexpr int ModeRole = Qt::UserRole;

QTreeWidgetItem* NewSceneNode(const QString& name, int mode)
{
    // Made without a parent; the tree owns the node once it is added as a top-level item.
    auto* node = new QTreeWidgetItem(QStringList{name});
    node->setData(0, ModeRole, mode);
    return node;
}

} // namespace

TStandaloneModeScenePage::TStandaloneModeScenePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabScene"));
    TvSceneOut = new QTreeWidget(this);
    TvSceneOut->setObjectName(QStringLiteral("TvSceneOut"));
    TvSceneOut->setHeaderHidden(true);
    TvSceneOut->setRootIsDecorated(false);
    TvSceneOut->setFixedWidth(170);
    PM2 = new QMenu(this);
    A1 = PM2->addAction(QStringLiteral("New Scene"));
    N7 = PM2->addAction(QStringLiteral("Delete Scene"));
    SpeedButton3 = new QPushButton(QStringLiteral("New Scene"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton4 = new QPushButton(QStringLiteral("Delete Scene"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    asdScene = new TZanStringGrid(this);
    asdScene->setObjectName(QStringLiteral("asdScene"));
    asdScene->SetFixedRows(0);
    asdScene->SetColCount(2);
    asdScene->SetRowCount(1);
    // Cells are addressed column first: (0, 0) is the caption and (1, 0) the name the installer
    // types.
    asdScene->SetCells(0, 0, QStringLiteral("Name"));
    asdScene->horizontalHeader()->setStretchLastSection(true);
    asdScene->SetEditing(true);
    asdScene->setFixedHeight(asdScene->verticalHeader()->defaultSectionSize() + 4);
    // There is no scene to name until one is chosen or created.
    asdScene->setEnabled(false);
    sGdscene = new TStandaloneTargetGrid(this);
    BitBtn3 = NewDialogButton("BitBtn3", this);
    BitBtn3->setText(QStringLiteral("Add"));
    BitBtn9 = NewDialogButton("BitBtn9", this);
    BitBtn9->setText(QStringLiteral("Save"));
    BitBtn10 = NewDialogButton("BitBtn10", this);
    BitBtn10->setText(QStringLiteral("Delete"));

    auto* sceneButtons = new QHBoxLayout;
    sceneButtons->addWidget(SpeedButton3);
    sceneButtons->addWidget(SpeedButton4);
    auto* sceneColumn = new QVBoxLayout;
    sceneColumn->addLayout(sceneButtons);
    sceneColumn->addWidget(TvSceneOut);
    auto* targetButtons = new QHBoxLayout;
    targetButtons->addStretch(1);
    targetButtons->addWidget(BitBtn3);
    targetButtons->addWidget(BitBtn9);
    targetButtons->addWidget(BitBtn10);
    auto* targetColumn = new QVBoxLayout;
    targetColumn->addWidget(asdScene);
    targetColumn->addWidget(sGdscene, 1);
    targetColumn->addLayout(targetButtons);
    auto* page = new QHBoxLayout(this);
    page->addLayout(sceneColumn);
    page->addLayout(targetColumn, 1);

    // Setting the current item by code sends no itemClicked, so SelectScene calls the handler
    // itself.
    connect(TvSceneOut, &QTreeWidget::itemClicked, this, [this] { TvSceneOutClick(); });
    PopUpOnRightClick(TvSceneOut, PM2);
    connect(A1, &QAction::triggered, this, &TStandaloneModeScenePage::NewSceneClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &TStandaloneModeScenePage::NewSceneClick);
    connect(N7, &QAction::triggered, this, &TStandaloneModeScenePage::DeleteSceneClick);
    connect(SpeedButton4, &QPushButton::clicked, this, &TStandaloneModeScenePage::DeleteSceneClick);
    // cellChanged also comes when code writes a cell, so every later write to the name cell is
    // made with the grid's signals blocked. The caption above is written before this connection
    // exists.
    connect(asdScene, &QTableWidget::cellChanged, this, [this] { SceneNameEdited(); });
    connect(BitBtn3, &QPushButton::clicked, this, &TStandaloneModeScenePage::BitBtn3Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TStandaloneModeScenePage::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TStandaloneModeScenePage::BitBtn10Click);
}

void TStandaloneModeScenePage::ShowScenes()
{
    TvSceneOut->clear();
    sGdscene->Clear();
    // When the store returns no list, the tree simply stays empty.
    for (const TSpecialScene& scene : StandaloneStore::StoredSpecialScenes().value_or(QList<TSpecialScene>{}))
        TvSceneOut->addTopLevelItem(NewSceneNode(scene.SceRemark, scene.Number));
}

std::optional<int> TStandaloneModeScenePage::CurrentMode() const
{
    const QTreeWidgetItem* node = TvSceneOut->currentItem();
    if (!node)
        return std::nullopt;
    return node->data(0, ModeRole).toInt();
}

QString TStandaloneModeScenePage::CurrentSceneName() const
{
    const QTreeWidgetItem* node = TvSceneOut->currentItem();
    return node ? node->text(0) : QString();
}

void TStandaloneModeScenePage::SelectScene(int index)
{
    // An index outside the tree gives no node, and the selection stays as it was.
    if (QTreeWidgetItem* node = TvSceneOut->topLevelItem(index)) {
        TvSceneOut->setCurrentItem(node);
        TvSceneOutClick();
    }
}

void TStandaloneModeScenePage::TvSceneOutClick()
{
    const std::optional<int> mode = CurrentMode();
    if (!mode)
        return;
    {
        // Showing the name must not count as an edit, which would run SceneNameEdited. The inner
        // block ends the silence right after the write.
        const QSignalBlocker quiet(asdScene);
        asdScene->SetCells(1, 0, CurrentSceneName());
    }
    asdScene->setEnabled(true);
    // A scene created here but not yet saved, or one whose targets do not load, is shown with an
    // empty target list when the store returns nothing.
    sGdscene->ShowTargets(StandaloneStore::SceneTargets(StandaloneStore::SpecialSceneName(*mode), 1)
                              .value_or(QList<TSceneInfo>{}));
}

void TStandaloneModeScenePage::NewSceneClick()
{
    // The numbers come from the tree, not the store, so scenes that are not saved yet count as
    // taken too.
    QList<int> taken;
    for (int n = 0; n < TvSceneOut->topLevelItemCount(); ++n)
        taken << TvSceneOut->topLevelItem(n)->data(0, ModeRole).toInt();
    // The lowest free number is used: with 1 and 3 in the tree the new scene gets 2, though its
    // node goes to the end. When every number is taken, nothing happens.
    for (int mode = 1; mode <= StandaloneStore::SpecialScenes; ++mode) {
        if (taken.contains(mode))
            continue;
        asdScene->setEnabled(true);
        TvSceneOut->addTopLevelItem(NewSceneNode(QStringLiteral("New Scene"), mode));
        return;
    }
}

void TStandaloneModeScenePage::DeleteSceneClick()
{
    const std::optional<int> mode = CurrentMode();
    // The store goes first: if it refuses, node and targets stay on the page, which still matches
    // what is stored.
    if (!mode || !StandaloneStore::DeleteScene(StandaloneStore::SpecialSceneName(*mode), 1))
        return;
    sGdscene->Clear();
    // Deleting the item also takes it out of the tree.
    delete TvSceneOut->currentItem();
    // Unblocked, the empty text would reach SceneNameEdited, which would put the name of the node
    // that is current by then back into the cell.
    const QSignalBlocker quiet(asdScene);
    asdScene->SetCells(1, 0, QString());
}

void TStandaloneModeScenePage::SceneNameEdited()
{
    QTreeWidgetItem* node = TvSceneOut->currentItem();
    const QString name = asdScene->Cells(1, 0).trimmed();
    if (!node)
        return;
    // A name that is empty after trimming or has a line break is not taken, and the cell goes back
    // to the node's name. That write is blocked, or it would call this method again.
    if (name.isEmpty() || name.contains(QLatin1Char('\n'))) {
        const QSignalBlocker quiet(asdScene);
        asdScene->SetCells(1, 0, node->text(0));
        return;
    }
    // Only the node changes here; BitBtn9Click reads the name from it when the scene is saved.
    node->setText(0, name);
}

void TStandaloneModeScenePage::BitBtn3Click()
{
    // The limit is tested on the rows already in the grid, before the typed count is read.
    if (!CurrentMode() || sGdscene->TargetCount() >= StandaloneStore::MostTargets ||
        sGdscene->edtObjNum->text().isEmpty())
        return;
    // A count that does not read adds nothing. No store call is made here, so the new rows last
    // only if the scene is saved.
    if (const std::optional<int> count = sGdscene->TypedCount())
        sGdscene->AddTargets(*count);
}

void TStandaloneModeScenePage::BitBtn9Click()
{
    const std::optional<int> mode = CurrentMode();
    if (!mode)
        return;
    // The grid is read before the store is called, so targets that do not read leave the stored
    // scene as it was.
    const std::optional<QList<TSceneInfo>> targets = sGdscene->Targets();
    if (!targets)
        return;
    const TWaitCursor hourglass;
    BitBtn9->setEnabled(false);
    // The scene is addressed by its number and the shown name travels beside it, so renaming does
    // not change where the scene is loaded from or deleted.
    StandaloneStore::SaveScene({StandaloneStore::SpecialSceneName(*mode), 1, 0}, CurrentSceneName(), *targets);
    BitBtn9->setEnabled(true);
}

void TStandaloneModeScenePage::BitBtn10Click()
{
    const std::optional<int> mode = CurrentMode();
    const std::optional<int> index = sGdscene->CurrentIndex();
    if (!mode || !index)
        return;
    // The row's index names the target in the store, so grid and store must keep the same order.
    // The row therefore goes only after the store has dropped the target; otherwise later indexes
    // would point at the wrong one.
    if (StandaloneStore::DeleteSceneTarget(StandaloneStore::SpecialSceneName(*mode), 1, *index))
        sGdscene->RemoveCurrentRow();
}
