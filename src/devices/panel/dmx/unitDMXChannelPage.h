#pragma once
// The channel page of the DMX input module editor ("tabsheetKeyFun"): the module's eight input channels (number,
// remark, threshold) and, for the chosen channel, its ON and OFF target lists over a typed range of target
// numbers (1..99). Each channel is a key of the panel protocol; a target is a key function with its ON/OFF side.
//
// Device way: a load reads only what the working tables lack (remarks, thresholds, targets), the refresh empties
// the module's rows so that everything is read again. Database way: the stored channels (tblKey) on a data grid;
// nothing is sent. The targets are edited in the control-target editor (caller kind 14), which writes them and
// copies its rows back into the grid of their side.

#include "devices/panel/dmx/unitDMXEditorHost.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TZanStringGrid;

class TDMXChannelPage final : public QWidget {
public:
    static constexpr int LastTarget = 99;
    // The ON/OFF side a target list shows (DMXOnOffStatus).
    enum TSide : quint8 { OffSide = 0, OnSide = 1 };

    TDMXChannelPage(IDMXEditorHost& host, QTabWidget* pages);
    void SetCaptions();
    void InitKeyGrid();
    void InitObjectGrids();
    // The ON and OFF sheets take the page control's room before it is first shown.
    void FitSheets();

    void rdobtnReadFrmDeviceInKeyClick();
    void rdobtnReadFrmDBInKeyClick();
    void cboDeviceInKeyClick();
    void strgrdKeyInKeySelectCell(int row);
    void grdKeyInKeyCellClick();
    void bitbtnEnterClick();
    void editObjectChange(QLineEdit* edit);
    void pageOnOffStatusChange();
    void btnEditKeyFunClick();
    void btnEditKeyRemarkClick();
    void btnEditTarryvalueClick();
    void pomnuitemRefleshPanelConfigClick();

    // The window's rules: SetCtrlsEnable(7, ...), ClearCtrls(7 / 8, ...), SetCtrlsVisible(7, ...).
    void SetControlsEnabled(bool enable, bool keyPageLoaded);
    void SetUserRight();
    void ClearChannels(bool withList);
    void ClearTargets(TSide side);
    void ShowStringGrids(bool deviceWay);
    void FillDeviceList(TWayOfData way);

    bool IsValidObjectRange(const QString& fromText, const QString& toText, bool showMessages);
    // The side of the target page shown.
    TSide ShownSide() const;
    TZanStringGrid* GridOf(TSide side) const;
    // The first target number of the range the running (or last) load took.
    QString FirstObjectText() const;

    // What the replies show: a channel's remark, a stored target in row `row` of its side's grid.
    void ShowKeyRemark(int channel, const QString& remark);
    void ShowDMXKeyFunRow(const QString& dIndex, quint8 channel, quint8 funIndex, int row, quint8 onOffStatus);
    // The target editor's copy of a side's grid: every row from the titles on, each from column 0; and back.
    TTargetGridRows TargetRows(TSide side) const;
    void TakeTargetRows(TSide side, const TTargetGridRows& rows, const QList<int>& columns);

    QGroupBox* grpSelWayGetDataInKey;
    QRadioButton* rdobtnReadFrmDeviceInKey;
    QRadioButton* rdobtnReadFrmDBInKey;
    QLabel* lblDeviceInKey;
    QComboBox* cboDeviceInKey;
    QGroupBox* grpKey;
    TZanStringGrid* strgrdKeyInKey;
    QTableView* grdKeyInKey;
    QGroupBox* grpKeyFun;
    QLabel* lblKeyNo;
    QLabel* lblKeyValueInKey;
    QLabel* lblCurKeyFunType;
    QLabel* lblKeyFunTypeValue;
    QLabel* lblInputObjectIDFrm;
    QLineEdit* editFrmObject;
    QLabel* lblInputObjectIDTo;
    QLineEdit* editToObject;
    QPushButton* bitbtnEnter;
    QTabWidget* pageOnOffStatus;
    QWidget* tabsheetONStatus;
    QWidget* tabsheetOFFStatus;
    TZanStringGrid* strgrdObjectON;
    TZanStringGrid* strgrdObjectOFF;
    QPushButton* btnEditKeyFun;
    QPushButton* btnEditKeyRemark;
    QPushButton* btnEditTarryvalue;
    QPushButton* bitbtnEditKeyLock;
    QMenu* pomnuConfig;
    QAction* pomnuitemRefleshPanelConfig;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOutGridColumns();
    // The device way's load of the module's channels; false when a request failed (its own text shown).
    bool LoadChannelsFromDevice(quint8 subNetID, quint8 deviceID);
    void LoadTargets(TSide side);
    bool ReadDataFrmDB(const QString& dIndex);
    bool IsChannelSelected();
    // The channel of lblKeyValueInKey (its first field); 0 when none.
    int ShownChannel() const;
    QString DialogDIndex() const;
    void Warn(QString text, const QString& placeholder = QString());

    IDMXEditorHost& host_;
    int loadedFrom_ = 1;
};
