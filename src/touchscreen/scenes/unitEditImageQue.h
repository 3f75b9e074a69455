#pragma once
// TfrmEditImageQue ("frmEditImageQue"): the six scenes of one room and the targets of the chosen scene, opened
// modally by the room designer's scene command. Own-room targets are added from the room's objects and their
// values edited in the scene's dialogs; outside targets are added empty and filled in with the control-target
// editor, which takes this window's target grid header and asks it to show the scene again after saving.

#include "familylinks/zanTargetCallerLinks.h"
#include "mainwindow/zanTargetCallerGrids.h"
#include "touchscreen/design/zanDesignerWindowEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TZanStringGrid;

class TfrmEditImageQue final : public TZanFormOf<QDialog>,
                               public IRoomWindowEntry,
                               public ITargetCallerLink,
                               public ISceneTargetsRefreshLink {
    Q_OBJECT
public:
    explicit TfrmEditImageQue(QWidget* owner = nullptr);

    // The entry: the room and its name; shows its scenes and the targets of the first one.
    void ReceiveValueFrmSrcForm(int roomID, const QString& roomName) override;
    // The targets of the scene on that row of the scene grid; nothing when the row holds no scene.
    void ShowObjectsOfCurQue(int row);
    // ISceneTargetsRefreshLink: the targets of the scene grid's current row again.
    void ShowObjectsOfCurQue() override;

    // ITargetCallerLink: the editor takes only the header row of the target grid.
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid, const TTargetGridRows&, const QList<int>&) override { }
    void RefreshTargets(TTargetCallerGrid) override { ShowObjectsOfCurQue(); }

    int CurRoomID() const { return curRoomID_; }
    // The scene whose targets are shown; nothing before one was loaded (the target commands then do nothing).
    std::optional<int> CurQueID() const { return curQueID_; }

    // Handlers.
    void strgrdQueSelectCell(int row);
    void strgrdChnsClick();
    void bitbtnAddClick();
    void bitbtnEditObjectOfCurRoomClick();
    void bitbtnAddNewObjectNotCurObjectClick();
    void bitbtnEditObjectOfNotCurRoomClick();
    void bitbtnEditQueRemarkClick();
    void bitbtnEditTypeClick();
    void bitbtnDeleteClick();

    // Controls.
    QGroupBox* grpCurRoomInfo;
    QLabel* lblCurRoomID;
    QLabel* lblCurRoomIDValue;
    QLabel* lblCurRoomRemark;
    QLabel* lblCurRoomRemarkValue;
    TZanStringGrid* strgrdQue;
    TZanStringGrid* strgrdChns;
    QGroupBox* grpCurObjectInfo;
    QLabel* lblCurObjectID;
    QLabel* lblCurObjectIDValue;
    QLabel* lblTotalObject;
    QLabel* lblTotalObjectValue;
    QGroupBox* grpObjectOfCurRoom;
    QPushButton* bitbtnAdd;
    QPushButton* bitbtnEditObjectOfCurRoom;
    QGroupBox* grpObjectNotSelfRoom;
    QPushButton* bitbtnAddNewObjectNotCurObject;
    QPushButton* bitbtnEditObjectOfNotCurRoom;
    QGroupBox* grpEditQue;
    QPushButton* bitbtnEditQueRemark;
    QPushButton* bitbtnEditType;
    QPushButton* bitbtnDelete;
    QPushButton* bitbtnClose;
    QMenu* pomnuScene;
    QAction* pomnuitemModifySceneType;
    QAction* pomnuitemModifySceneRemark;
    QMenu* pomnuObject;
    QAction* pomnuitemAddObjectLocal;
    QAction* pomnuitemModifyObjectLocal;
    QAction* pomnuitemAddObjectNotLocal;
    QAction* pomnuitemModifyObjectNotLocal;
    QAction* pomnuitemDelObject;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void ConnectHandlers();
    void LayOutGrids();
    void ShowQueOfCurRoom();
    void ShowObjectsOfQue(int queID);
    void ClearTargets();
    // The ObjectIDs on the selected rows of the target grid, top to bottom.
    QList<int> SelectedObjectIDs() const;
    // Runs the dialog of a target command for the loaded scene; shows the scene again when it changed anything.
    template <typename TDialog>
    void RunTargetDialog();
    // Runs a scene dialog; shows the scenes again (keeping the current one) when it saved.
    template <typename TDialog>
    void RunSceneDialog();

    int curRoomID_ = 0;
    std::optional<int> curQueID_;
};

// Registers frmEditImageQue and the dialogs it opens.
void RegisterSceneWindows();
