#pragma once
// The choice of the scenes a dimmer, relay or show-controller backup holds, zone by zone: a tree of the
// module's zones and their scenes, a scene ticked or unticked by a click, all, none or a range of a zone at
// once from the pop-up menu. Every tick is kept in tmpNeedBKQue at once (zanBackupSelection). Opened modally by
// the backup window, which hands it the device with ReceiveValueFrmSrcForm before showing it.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmSelectBackupCondition : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    // Images of the tree's nodes.
    enum TImage { RootImage = 0, SceneGroupImage = 1, NotChosenImage = 3, ChosenImage = 4 };
    // Levels of the tree: root, zones, the scene group of a zone, its scenes.
    enum TLevel { RootLevel = 0, ZoneLevel = 1, SceneGroupLevel = 2, SceneLevel = 3 };

    explicit TfrmSelectBackupCondition(QWidget* owner = nullptr);

    // Shows the device, finds or adds its BKDIndex, reads its zones (and the zone remarks it does not know yet)
    // from the module when the working tables lack them, and builds the tree. A module that does not answer the
    // zone read leaves the tree empty.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 deviceArea,
                                quint16 capacity, const QString& model);

    // A click on a selected scene ticks or unticks it.
    void trvConditionClick(QTreeWidgetItem* item);
    // The pop-up menu's items on the zone of the selected scene.
    void pomnuitemSelAllClick();
    void pomnuitemNotSelAllClick();
    void pomnuitemInputQueClick();
    // Scenes first..last of the selected scene's zone ticked (the range dialog's OK). False when nothing was
    // selected or the rows could not be written.
    bool ChooseSceneRange(int first, int last);

    int BKDIndex() const { return bkdIndex_; }
    quint16 HighestScene() const { return highestScene_; }
    // The scene node of a zone (1-based) and scene number, or nullptr.
    QTreeWidgetItem* SceneNode(int zone, int scene) const;

    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QTreeWidget* trvCondition;
    QMenu* PopupMenu1;
    QAction* pomnuitemInputQue;
    QAction* pomnuitemSelAll;
    QAction* pomnuitemNotSelAll;
    QPushButton* bitbtnOK;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    bool ReadZonesIfMissing();
    void ReadUnknownZoneRemarks();
    void BuildTree();
    int ZoneCount() const;
    // The selected node, or nullptr after message 00001.
    QTreeWidgetItem* SelectedNodeOrSay();
    // The zone (1-based) of a scene node and its scene group node.
    static int ZoneOfScene(const QTreeWidgetItem* scene);
    void SelectSceneGroupOf(QTreeWidgetItem* scene);
    // The pop-up menu with the items a right click may offer now, or nullptr when it offers none.
    QMenu* PreparePopupMenu();

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    quint8 deviceArea_ = 0;
    quint16 capacity_ = 0;
    quint16 highestScene_ = 0;
    int bkdIndex_ = 0;
};
