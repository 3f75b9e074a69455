#pragma once
// The analog test page ("tabTestModule") of the 12-channel sensor editor, shown for the types 94 and 116: the ten
// analog channels of the module chosen on this page in sgridSwitchInfoInTest (analog input, channel, remark,
// enable, low and high limit), the targets of the chosen channel in sgridObjectTest (read in the range
// editAnalogFrm..editAnalogTo, shown as the reply unit stores them), the control-target editor on those targets,
// the remarks dialog in its analog mode, the limits dialog and the refresh. The page works on the working rows
// of its own device. Every edit needs the modify right.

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

class T12ChannelSensorAnalogPage final : public QWidget, public ISensorsHPage {
public:
    // Columns of the analog grid.
    enum TAnalogCol { AnalogInputCol = 1, ChannelCol, RemarkCol, EnableCol, LowLimitCol, HighLimitCol };
    static constexpr int AnalogCols = 7;
    static constexpr int ObjectCols = 8;

    T12ChannelSensorAnalogPage(I12ChannelSensorHost& host, QTabWidget* pages);

    // Grid titles and the pop-up item in the current language.
    void SetTexts();
    // The grids' columns shared out over their widths (after the layout file placed them).
    void LayOutGrids();
    // The buttons that edit follow the user's modify right.
    void ApplyRights();

    QComboBox* DeviceList() const override { return cboDeviceInTest; }
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInTestClick(); }

    // The device choice: the module's ten channels read and listed.
    void cboDeviceInTestClick();
    // A channel row chosen (grid number): its analog input and channel become current and its targets are read.
    void sgridSwitchInfoInTestSelectCell(int row);
    // The targets of the current channel in the range, read one by one.
    void bibtnAnalogEnterClick();
    // What the reply unit hands the window for a stored target of an analog input: shown when it lies in the range.
    void RedrawTarget(quint8 input, quint8 state, quint8 object);
    void bibtnEditObjectClick();
    void bibtnAnalogRemarkClick();
    void bibtnLimitInTestClick();
    void popAnalogClick();
    void editAnalogFrmChange();
    void editAnalogToChange();

    // The grids as the control-target editor and the dialogs read and write them.
    QList<QStringList> ObjectGridRows() const;
    void TakeObjectGridRows(const QList<QStringList>& rows, const QList<int>& columns);
    QList<QStringList> AnalogGridRows() const;
    void SetAnalogGridCell(int col, int row, const QString& text);

    QGroupBox* grpSelDeviceInTest;
    QComboBox* cboDeviceInTest;
    QGroupBox* grpAnalogInTest;
    QPushButton* bibtnAnalogRemark;
    QPushButton* bibtnLimitInTest;
    TZanStringGrid* sgridSwitchInfoInTest;
    QGroupBox* grpObjectInTest;
    QLabel* lbAnalogNo;
    QLabel* lbAnalogNoValue;
    QLabel* lbAnalogSwitch;
    QLabel* lbAnalogSwitchNo;
    QLabel* lbAnalogFrm;
    QLineEdit* editAnalogFrm;
    QLabel* lbAnalogTo;
    QLineEdit* editAnalogTo;
    QPushButton* bibtnAnalogEnter;
    TZanStringGrid* sgridObjectTest;
    QPushButton* bibtnEditObject;
    QPushButton* bibtnCloseInTest;
    QMenu* PopupMenu1;
    QAction* popAnalog;

private:
    // The ten channels listed one by one; false when a read failed (the rows read so far stay).
    bool ListChannels();
    // The page's device chosen; else public/99839.
    bool IsDeviceChosen() const;
    // The current channel row shows its analog input; else frm12ChannelSensor/00026.
    bool IsChannelRowChosen() const;
    QString Model() const;
    QString Caption() const;

    I12ChannelSensorHost& host_;
    QString dIndex_;
    quint16 deviceType_ = 0;
};
