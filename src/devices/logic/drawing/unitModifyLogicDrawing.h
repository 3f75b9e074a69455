#pragma once
// TfrmModifyLogicDrawing ("frmModifyLogicDrawing"): one logic number of a 1102-1107 edited as a drawing. The
// tools place blocks, the canvas (TLogicCanvas) moves, links and deletes them, the block menu opens the block's
// dialogs by name; Save writes the block count and the blocks to the device and the block cache. Opened modally
// by the logic-table page (entry, then Load) and by the weekday dialog (the user presses Load).

#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QToolButton;
class TLogicCanvas;
class TWindowStatusBar;

class TfrmModifyLogicDrawing final : public TZanFormOf<QDialog>, public IModifyLogicDrawingEntry {
    Q_OBJECT
public:
    explicit TfrmModifyLogicDrawing(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint16 logicNo, quint8 subNetID, quint8 deviceID, const QString& model,
                                quint16 deviceType, quint8 weekIndex, const QString& dayTypeText) override;
    void Load() override { bitbtnLoadClick(); }

    void bitbtnLoadClick();
    // True when the device took the block count and every block.
    bool tobtnSaveClick();
    void bitbtnReadLogicRemarkClick();
    bool bitbtnModifyLogicRemarkClick();
    // The block menu's items on block `block` (0-23).
    void popEditGroupClick(int block);
    void N1Click(int block);
    void popModifilyRemarkClick(int block);
    void menuEditStateClick();
    // The tool of button `index` (0 the pointer, 1-5 the relations) chosen.
    void ChooseTool(int index);

    QMenuBar* MainMenu1;
    QMenu* memuSave;
    QAction* menuSaveAllInfo;
    QAction* menuEditState;
    QMenu* N7;
    QAction* mainMenuExit;
    QToolBar* tobar;
    QToolButton* tobtnSave;
    QToolButton* tobtnExit;
    QFrame* scrShowCurLogicNO;
    QLabel* lblNo;
    QLineEdit* editLogicNO;
    QPushButton* bitbtnLoad;
    QLabel* lblRemarkNo;
    QLineEdit* editLogicRemark;
    QPushButton* bitbtnReadLogicRemark;
    QPushButton* bitbtnModifyLogicRemark;
    QToolBar* tobarIcon;
    QActionGroup* toolGroup;
    std::array<QAction*, 6> toolButtons{};
    TLogicCanvas* scrbox;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc and the end of every close: unsaved changes settled, the drawing cleared.
    void reject() override;

private:
    void BuildMenus();
    void BuildTools();
    void ShowToolPictures();
    void WireCanvas();
    // The question of unsaved changes: false when the user cancelled.
    bool SettleChanges(const QString& question);
    bool IsLogicNumberTyped(int maximum);
    void RepaintBlockRemark(int block);
    QString Caption() const { return windowTitle(); }

    quint16 logicNo_ = 0;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    QString model_;
    quint16 deviceType_ = 0;
    quint8 dayIndex_ = 0;
    QString dayCaption_;
    quint8 groupDialogSpare_ = 0;   // handed to the target grid unchanged
    bool savedOnce_ = false;
};

void RegisterModifyLogicDrawingForm();
