#pragma once
// The inputs page ("tabsheetConfig") of the 12-channel sensor editor: the chosen module's inputs in strgrdOnOffInfo
// (switch type, mode, ON and OFF rows of the inputs of switch type 0 with remark and close delay), the targets of
// the chosen input state in strgrdObject (read in the range of editFrmObject..editToObject, shown as the reply unit
// stores them), the control-target editor on those targets, the input dialogs and the refresh. Every edit needs
// the modify right.

#include "devices/sensor/twelve/unit12ChannelSensorHost.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class T12ChannelSensorInputsPage final : public QWidget, public ISensorsHPage {
public:
    // Columns of the input grid.
    enum TInputCol { InputNumberCol = 1, SwitchTypeCol, ModeCol, StatusCol, RemarkCol, CloseDelayCol };
    static constexpr int InputCols = 7;
    static constexpr int ObjectCols = 8;

    T12ChannelSensorInputsPage(I12ChannelSensorHost& host, QTabWidget* pages);

    // Grid titles and the pop-up item in the current language.
    void SetTexts();
    // The grids' columns shared out over their widths (after the layout file placed them).
    void LayOutGrids();
    // The buttons that edit follow the user's modify right.
    void ApplyRights();

    QComboBox* DeviceList() const override { return cboDeviceInConfig; }
    // Both grids and the current input emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInConfigClick(); }

    // The device choice: the module's inputs read and listed, then the current row chosen.
    void cboDeviceInConfigClick();
    // A row of the input grid chosen (grid number): its input state becomes current and its targets are read
    // when the range allows it.
    void strgrdOnOffInfoonSelectCell(int row);
    // The targets of the current input state in the range, read one by one.
    void bitbtnEnterClick();
    // Shows one stored target in strgrdObject; false when its row lies outside the grid.
    bool ShowOnOffObjects(const QString& dIndex, int input, int targetIndex, int lastNumber, int firstNumber,
                          int status);
    // What the reply unit hands the window for a target it stored: shown when it is one of the page's input state.
    void RedrawTarget(quint8 input, quint8 state, quint8 object);
    // The control-target editor on the targets shown.
    void bitbtnEditObjectClick();
    void editFrmObjectChange();
    void editToObjectChange();
    void pomnuitemRefreshConfigClick();

    // The input dialogs (unit12ChannelSensorInputDialogs.cpp).
    void bitbtnEditOnOffRemarkClick();
    void bitbtnCloseDelayClick();
    void bitbtnEditSwitchTypeClick();
    void bitbtnEditSwitchModeClick();
    void bitbtnPoweronResumeClick();
    void bibtnLightLimitClick();

    // The target grid's rows as the control-target editor takes them and gives them back.
    QList<QStringList> ObjectGridRows() const;
    void TakeObjectGridRows(const QList<QStringList>& rows, const QList<int>& columns);
    // The input grid as the input dialogs read and write it.
    QList<QStringList> InputGridRows() const;
    void SetInputGridCell(int col, int row, const QString& text);

    QGroupBox* grpSelDeviceInConfig;
    QComboBox* cboDeviceInConfig;
    QGroupBox* grpEditOnOff;
    QPushButton* bitbtnEditOnOffRemark;
    QPushButton* bitbtnEditSwitchType;
    QPushButton* bitbtnEditSwitchMode;
    QPushButton* bibtnLightLimit;
    TZanStringGrid* strgrdOnOffInfo;
    QGroupBox* grpCloseInConfig;
    QPushButton* bitbtnCloseDelay;
    QGroupBox* grpPoweronResume;
    QPushButton* bitbtnPoweronResume;
    QGroupBox* grpEditObject;
    QLabel* lblCurOnOffID;
    QLabel* lblCurOnOffIDValue;
    QLabel* lblCurStatus;
    QLabel* lblCurStatusValue;
    QLabel* lblMode;
    QLabel* lblModeValue;
    QLabel* lblFrmObject;
    QLineEdit* editFrmObject;
    QLabel* lblToObject;
    QLineEdit* editToObject;
    QPushButton* bitbtnEnter;
    TZanStringGrid* strgrdObject;
    QPushButton* bitbtnEditObject;
    QPushButton* bitbtnCloseInConfig;
    QMenu* pomnuConfig;
    QAction* pomnuitemRefreshConfig;

private:
    // The page's device from the list: its address, type, inputs and working row. False (after telling the
    // user) while the list shows none.
    bool IsDeviceChosen() const;
    // The inputs listed one by one; false when a read failed (the rows read so far stay).
    bool ListInputs();
    // Fills the row of an input's state from the working table; reads the remark (and delay) first.
    bool FillInputRow(int row, int shown, int input, int switchType, bool onRow);
    // The range of the two edits: first and last target number, 1..99, last not below first.
    bool IsRangeValid(bool show, int& first, int& last);
    // The highest target number the range edits take as typed (type 113 has fewer targets).
    int LastTypedTargetNumber() const;
    // Whether the current row's targets show 0 for "off" (type 113, an input whose key mode is single off).
    bool IsOffShownAsZero() const;
    // The current input row shows the shown number (column 1); else the message names what is missing.
    bool IsInputRowChosen() const;
    // Some input of switch type 0 is listed; else frm12ChannelSensor/00025.
    bool HasSwitchInput() const;
    QString Caption() const;

    I12ChannelSensorHost& host_;
    QString dIndex_;
    quint16 deviceType_ = 0;
    int inputCount_ = 0;
    int curInputRow_ = 0;
};
