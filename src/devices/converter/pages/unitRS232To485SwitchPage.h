#pragma once
// The switch page of the RS232/RS485 converter window ("tabsheetConfig"): a switch converter's serial settings
// and its 20 switches. A range of switches is read (from the working rows, else from the converter) into the grid,
// where remark, status, show style and the On and Off commands are edited in place; the save writes what was
// changed, row by row, and stops at the first failure with what was not written still marked.

#include "devices/converter/pages/unitRS232To485Host.h"
#include "devices/converter/pages/zanRs485PageParts.h"

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TGauge;
class TZanStringGrid;

// The columns of the switch grid (column 0 is the fixed one).
enum TRs485SwitchCol { SwitchNoCol = 1, RemarkCol, StatusCol, StyleCol, OnCol, OffCol, SwitchGridCols };

class TRs485SwitchPage final : public QWidget {
public:
    TRs485SwitchPage(IRs485EditorHost& host, QTabWidget* pages);

    QGroupBox* grpSelDeviceInConfig;
    QComboBox* cboDeviceInConfig;
    QGroupBox* grpCOMSetting;
    QLabel* lblBoundRate;
    QComboBox* cboBoundRate;
    QLabel* lblStopBit;
    QComboBox* cboStopBit;
    QLabel* lblParityBit;
    QComboBox* cboParityBit;
    QPushButton* bitbtnSaveCOMRate;
    QGroupBox* grpRange;
    QLabel* lblFrmSwitch;
    QLineEdit* editFrmSwitch;
    QLabel* lblToSwitch;
    QLineEdit* editToSwitch;
    QLabel* lblRange;
    QPushButton* bitbtnEnter;
    QCheckBox* chkSynStatus;
    QCheckBox* chkSynShowStyle;
    QLabel* lblTooltip2;
    TZanStringGrid* strgrdUniversalSwitch;
    QLineEdit* editSwitchRemark;
    QComboBox* cboSwitchStatus;
    QComboBox* cboShowStyle;
    QLineEdit* editOnCOMVariant;
    QLineEdit* editOffCOMVariant;
    QFrame* panShowProcess;
    QLabel* lblShowProcess;
    TGauge* probarLoadData;
    QPushButton* btnSaveInSwitch;
    QPushButton* btnCloseInConfig;
    QAction* mnuitemRefreshInSwitch;

    // What still has to be written, per grid row (row - 1): remark, status, On command (also a new show style),
    // Off command.
    enum TChangeMark { RemarkMark, StatusMark, OnMark, OffMark, MarkKinds };
    std::array<std::array<bool, 20>, MarkKinds> Marks{};
    // Set by the first edit; stays set while the window is open.
    bool IsSwitchPageModified = false;

    void SetCaptions();
    // After the layout file placed the controls: the grid's columns share the grid's width, the gauge fills the
    // progress panel under its label.
    void FinishLayout();
    // The page entered: the window's current device chosen and read when the list shows another.
    void Enter(const QString& deviceText);
    // Whether the list shows a converter with a working row.
    bool HasDevice() const { return ChosenDevice(false).has_value(); }

    void cboDeviceInConfigClick();
    void bitbtnEnterClick();
    void strgrdUniversalSwitchSelectCell(int row);
    void editSwitchRemarkChange();
    void editSwitchRemarkExit();
    void cboSwitchStatusChange();
    bool cboSwitchStatusExit();
    void cboShowStyleChange();
    bool cboShowStyleExit();
    void editCOMVariantChange(bool isOn);
    bool editCOMVariantExit(bool isOn);
    void btnSaveInSwitchClick();
    void bitbtnSaveCOMRateClick();
    void mnuitemRefreshInSwitchClick();
    void HideEditors();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ConnectEditors();
    // The converter the list shows with its working row; nothing (after saying so when `show`) without one.
    std::optional<TRs485ListedConverter> ChosenDevice(bool show) const;
    void FillCodeLists();
    void ClearGrid();
    void ShowSerialSettings(const QString& dIndex);
    // The range typed, checked with the page's messages.
    std::optional<std::pair<int, int>> CheckedRange(bool show) const;
    void StepProgress(int step);
    bool ShowSwitchRow(const TRs485ListedConverter& device, int row, int switchNo);
    bool IsSwitchRow(int row) const;
    int StatusOf(const QString& text) const;
    quint8 StyleOf(const QString& text) const;
    void Mark(TChangeMark mark, int row);
    void ClearMarks();
    void SetModified();
    void SetCommandLength(quint8 style);
    // The row's commands shown again in the new style.
    void Restyle(int row, const QString& styleText);
    bool CommitEditors();
    bool IsValidHexCommand(const QString& text) const;
    bool IsValidSwitchGrid() const;
    bool SaveMarkedRows(const TRs485ListedConverter& device);

    IRs485EditorHost& host_;
    int editorRow_ = 0;   // the grid row the editors lie over; 0: none
};
