#pragma once
// The units page ("tabsheetKeyFun", category 1, units 1..192) and the scenes page ("tabRs232To485", category 2,
// scenes 1..255) of the HAI converter window: a range of the chosen converter's units or scenes read into the
// command grid (number, HAI command, remark), the remark written when it is edited, the target of the row chosen
// read into the target grid and edited in the control-target editor.

#include "devices/converter/pages/unitEIBHost.h"
#include "devices/converter/pages/zanKeptGridRows.h"

#include <QWidget>
#include <map>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class THaiCommandPage final : public QWidget {
public:
    // `category` 1 (units) or 2 (scenes) names the page's controls as the layout files do.
    THaiCommandPage(IEIBEditorHost& host, QTabWidget* pages, quint8 category);

    QGroupBox* grpSelDevice = nullptr;
    QComboBox* cboDevice = nullptr;       // cboDeviceInConfig / cboDevHai2bus
    QLabel* lblFrm = nullptr;
    QLineEdit* editFrm = nullptr;         // editFrmCMD / editRs232FrmCMD
    QLabel* lblTo = nullptr;
    QLineEdit* editTo = nullptr;          // editToCMD / editRs232ToCMD
    QPushButton* bitbtnRead = nullptr;    // bitbtnOKInCMD / bitbtnReadRs232CMD
    TZanStringGrid* strgrdCommands = nullptr;   // strgrdCMD / strgrdRs232
    QLabel* lblNumber = nullptr;          // lblCurCMDID / Label1
    QLabel* lblNumberValue = nullptr;     // lblCurCMDIDValue / Label3
    QLabel* lblCommand = nullptr;         // lblCMDMode / Label2
    QLabel* lblCommandValue = nullptr;    // lblCMDModeValue / Label4
    TZanStringGrid* strgrdTarget = nullptr;     // strgrdObject / strGrdRs232Obj
    QPushButton* btnEditTarget = nullptr; // btnEditKeyFun / btnEditRs232Obj
    QPushButton* bitbtnClose = nullptr;
    QAction* pomnuitemRefresh = nullptr;   // the device chosen again (Ctrl+R)

    quint8 Category() const { return category_; }
    void SetCaptions();
    // The grids' columns share the width the layout gives them; a caption wider than its part keeps its width.
    void LayOutGrids();
    // The page entered: the window's current device chosen (and its range read) when the list shows another.
    void Enter(const QString& deviceText);
    // The device chosen: the range read.
    void cboDeviceClick();
    // Both range numbers corrected (a text that is no number of the page's range becomes "1").
    void ValidateRange();
    // The range read: each number's remark, then the target of the current row.
    void bitbtnReadClick();
    // The target of the current row read into the target grid.
    void ShowCurrentTarget();
    // The control-target editor opened on the current row's target.
    void btnEditTargetClick();

protected:
    // A page hidden behind another tab learns its grids' real width only when it shows.
    void showEvent(QShowEvent* event) override;

private:
    struct TChosenDevice {
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
        QString Model;
    };
    std::optional<TChosenDevice> ChosenDevice() const;
    int TopNumber() const;
    void RemarkEdited(int row);
    void ShowTarget(int number);

    IEIBEditorHost& host_;
    quint8 category_;
    quint16 deviceType_ = 0;
    bool reading_ = false;
    int targetShownFor_ = -1;
    // The remark the converter keeps for each number shown: a cell left unchanged is not written again.
    std::map<int, QString> keptRemarks_;
    TKeptGridRows rows_;   // the numbers shown and the converter they were read from
};
