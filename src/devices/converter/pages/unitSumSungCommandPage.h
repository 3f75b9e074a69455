#pragma once
// The command page of the area-24 converter window ("tabsheetKeyFun"): a range of the converter's commands (the
// 1005's Samsung commands, the C-BUS types' RS232-to-bus commands) and a range of the bus objects of the command
// chosen, each read from the converter only where the command tables have not read it yet; the openers of the
// command remark and configuration dialogs and of the control-target editor for the objects shown.

#include "devices/converter/pages/unitSumSungConvertHost.h"

#include <QWidget>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TSumSungCommandPage final : public QWidget, public IConverterPage {
public:
    TSumSungCommandPage(IConverterEditorHost& host, QTabWidget* pages);

    QGroupBox* grpSelDeviceInConfig = nullptr;
    QComboBox* cboDeviceInConfig = nullptr;
    QGroupBox* grpCMD = nullptr;
    QLabel* lblCMDFrm = nullptr;
    QLineEdit* editFrmCMD = nullptr;
    QLabel* lblCMDID = nullptr;
    QLineEdit* editToCMD = nullptr;
    QPushButton* bitbtnOKInCMD = nullptr;
    TZanStringGrid* strgrdCMD = nullptr;
    QGroupBox* grpObject = nullptr;
    QLabel* lblFrmObject = nullptr;
    QLineEdit* editFrmObject = nullptr;
    QLabel* lblToObject = nullptr;
    QLineEdit* editToObject = nullptr;
    QPushButton* bitbtnOKInObject = nullptr;
    TZanStringGrid* strgrdObject = nullptr;
    QLabel* lblCurCMDID = nullptr;
    QLabel* lblCurCMDIDValue = nullptr;
    QLabel* lblCMDMode = nullptr;
    QLabel* lblCMDModeValue = nullptr;
    QPushButton* btnEditRemark = nullptr;
    QPushButton* btnEditConfig = nullptr;
    QPushButton* btnEditKeyFun = nullptr;
    QPushButton* bitbtnClose = nullptr;
    QAction* pomnuitemModifyRemark = nullptr;
    QAction* pomnuitemModifyCMDConfig = nullptr;
    QAction* pomnuitemModifyObject = nullptr;
    QAction* pomnuitemRefresh = nullptr;

    void SetCaptions();
    // IConverterPage
    TConverterPageRole Role() const override { return TConverterPageRole::Commands; }
    void LayOutGrids(quint16 deviceType) override { SetGridLayout(deviceType); }
    void EnterPage(const QString& deviceText) override;
    std::optional<QString> LeftDeviceText() const override;

    // The command grid's columns by type; the object grid's are the same for all.
    void SetGridLayout(quint16 deviceType);
    // The range hints and the command's mode label of the type.
    void ShowControlsOfType(quint16 deviceType);
    // Both numbers of the command range 1..99 (1..200 on the 1016) and To not below From; with `show` the
    // messages say what is wrong and the failing field is selected.
    bool CheckCommandRange(bool show);
    // Both numbers of the object range 1..48 (1005) or 1..20 and To not below From (frmSensorTouchPoint/03340..03342).
    bool CheckObjectRange(bool show);

    void cboDeviceInConfigClick();
    void bitbtnOKInCMDClick();
    void strgrdCMDSelectCell();
    void bitbtnOKInObjectClick();
    void btnEditRemarkClick();
    void btnEditConfigClick();
    void btnEditKeyFunClick();
    void pomnuitemRefreshClick();

private:
    bool HasConverter(bool show);
    bool ReadCommand(int commandNo);
    // Whether the command tables hold the command (and its remark) as read from the converter.
    bool IsCommandRead(int commandNo) const;
    // The objects `from`.. of the command, rows 1.. of the object grid.
    void ShowObjectsInGrid(int commandNo, int from, int rowCount);
    void RunCommandDialog(const char* formName);
    // The rows shown, from the command tables (after a dialog wrote some of them).
    void ShowCommandRowsAgain();
    void ShowCommandRow(int row, int commandNo);

    IConverterEditorHost& host_;
};
