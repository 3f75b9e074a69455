#pragma once
// TfrmEditImage ("frmEditImage"): the touch-screen designer's main window, opened modally from the main window.
// The installer picks a room from the list, sees its picture, places objects on it with the icon tool bar,
// selects, drags and deletes them, and reaches every other touch-screen tool by its window name. Every change
// reaches the project database at once; there is no separate save.

#include "familylinks/zanDesignerRoomListLink.h"
#include "touchscreen/design/zanRoomStore.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TObjectImage;
class TWindowStatusBar;

class TfrmEditImage final : public TZanFormOf<QDialog>, public IDesignerRoomList {
    Q_OBJECT
public:
    // The backup and restore windows' page of the touch-screen data.
    static constexpr int BackupTouchScreenPage = 3;

    explicit TfrmEditImage(QWidget* owner = nullptr);

    // The room open in the window, nothing when none is.
    std::optional<int> OpenRoomID() const { return openRoom_ ? std::optional<int>(openRoom_->RoomID) : std::nullopt; }
    // The LampID of the object last pressed in the open room; nothing when none is current.
    std::optional<int> CurrentLampID() const { return currentLamp_; }
    // The object images of the open room by index (a deleted object's image stays, hidden, until the room is
    // opened again).
    const QList<QPointer<TObjectImage>>& ObjectImages() const { return images_; }

    // Handlers. The room list is also read again after a restore of the designer's data (IDesignerRoomList).
    void bitbtnSearchRoomClick() override;
    void lsvRoomsSelectItem();
    // A tool button toggled (any of them): the placing tool, or none.
    void ChooseTool(QToolButton* button);
    // A press on the room picture at `point` (picture coordinates): places an object with the chosen tool.
    void imgRoomMouseDown(const QPoint& point);
    // A click on the picture: no object is current or looks selected any more.
    void imgRoomClick();
    void pomnuitemDeleteLampClick();
    void N6Click();
    void pomnuitemDeleteRoomClick();
    void pomnuitemEditRoomRemarkClick();
    void pomnuitemSetLampPropertyClick();
    void pomnuitemSetAllLampPropertyClick();
    void pomnuitemModifyIconOfCurObjectClick();
    void bitbtnSetQueClick();
    void mnuitemSetIconClick();
    void mnuitemEditTiimerClick();
    void mnuitemPCToTouchClick();
    void mnuitemDownloadClick();
    void mnuitemOpenNewClick();
    void mnuitemAlterRoomPicClick();
    void LoadIconToolBar();

    // Controls.
    QMenuBar* MainMenu;
    QMenu* mnuFile;
    QAction* mnuitemOpenNew;
    QAction* mnuitemExit;
    QMenu* mnuEdit;
    QAction* mnuitemEditTiimer;
    QAction* mnuitemAlterRoomPic;
    QAction* mnuitemSetLampProperty;
    QAction* mnuitemDeleteLamp;
    QAction* mnuitemSetIcon;
    QMenu* mnuTransfer;
    QAction* mnuitemPCToTouch;
    QAction* mnuitemDownload;
    QMenu* mnuBackup;
    QAction* mnuitemDataBK;
    QAction* mnuitemDataRestore;
    QLabel* lblRoomPicName;
    QLineEdit* editRoomPicName;
    QPushButton* bitbtnSearchRoom;
    QTreeWidget* lsvRooms;
    QFrame* grpImage;
    QLabel* imgRoom;
    QScrollArea* scrbox;
    QToolBar* tobarLamp;
    QButtonGroup* toolButtons;
    QLabel* lblCurRoomID;
    QLabel* lblCurRoomIDValue;
    QLabel* lblLampID;
    QLabel* lblLampIDValue;
    QLabel* lblX;
    QLabel* lblXValue;
    QLabel* lblY;
    QLabel* lblYValue;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblChnsID;
    QLabel* lblChnsIDValue;
    QLabel* lblBright;
    QLabel* lblBrightValue;
    QLabel* lblOnRunTime;
    QLabel* lblOnRunTimeValue;
    QLabel* lblOffTime;
    QLabel* lblOffTimeValue;
    QLabel* lblLampRemark;
    QLabel* lblLampRemarkValue;
    QLabel* lblSwitchID;
    QLabel* lblSwitchIDValue;
    QLabel* lblSwitchStatus;
    QLabel* lblSwitchStatusValue;
    QPushButton* bitbtnSetQue;
    QPushButton* bitbtnClose;
    TWindowStatusBar* stabar;
    QMenu* pomnuEditLamp;
    QAction* pomnuitemSetLampProperty;
    QAction* pomnuitemSetAllLampProperty;
    QAction* pomnuitemModifyIconOfCurObject;
    QAction* pomnuitemDeleteLamp;
    QAction* pomnuitemDeleteAll;
    QMenu* pomnuEditRoom;
    QAction* pomnuitemEditRoomRemark;
    QAction* pomnuitemDeleteRoom;

protected:
    void SetFormCaptions() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TPlacingTool {
        int IconID = 0;
        QString PicturePath;
    };

    void BuildMenus();
    void BuildInfoLabels();
    void ConnectHandlers();
    // Fills the room list, all rooms or those matching the text; keeps the selected row where it can.
    void ShowRooms(const QString& search);
    // Opens the room: its picture and its objects, renumbered. No current object afterwards.
    void ShowRoomObjects();
    void CloseRoom();
    void ClearObjectImages();
    void ClearObjectCaptions();
    TObjectImage* CreateObjectImage(int index, const QString& picturePath, const QPoint& topLeft);
    void ShowObjectInfo(int lampID, TObjectImage* image);
    void SelectObject(TObjectImage& image);
    void DragObject(TObjectImage& image, const QPoint& wantedTopLeft);
    void DropObject(TObjectImage& image, bool moved);
    void ReleaseToolButtons();
    // Where objects may lie, in grpImage's coordinates: the room picture, within the control's bounds.
    QRect PictureArea() const;
    // The window of that name made with this window as its owner and shown modally; false when it is not
    // available yet (the user was told).
    bool ShowModalWindow(const QString& formName, const std::function<void(QWidget&)>& prepare = {});
    // True with a room open; otherwise shows the message and answers false.
    bool NeedOpenRoom(const QString& message) const;
    // The backup or the restore window on its touch-screen page, above this window.
    void OpenBackupWindow(bool backup);
    // The room's name as the dialogs show it.
    QString OpenRoomName() const;

    std::optional<TRoomListEntry> openRoom_;
    std::optional<int> currentLamp_;
    std::optional<TPlacingTool> tool_;
    QList<QPointer<TObjectImage>> images_;
};

// Registers frmEditImage.
void RegisterEditImageWindow();
