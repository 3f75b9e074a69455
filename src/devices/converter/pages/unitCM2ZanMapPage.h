#pragma once
// The mapping page of the CM converter window ("tabsheetKeyFun"): a range of the converter's air conditioners
// 1..16 read into the grid (enable, the gateway's two address bytes, two groups of four option boxes, remark) and
// the rows read written back, each to its own air conditioner: the remark first, then the settings.

#include "devices/converter/pages/unitEIBHost.h"
#include "devices/converter/pages/zanKeptGridRows.h"

#include <QWidget>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;
struct TCMSettings;

class TCM2ZanMapPage final : public QWidget {
public:
    TCM2ZanMapPage(IEIBEditorHost& host, QTabWidget* pages);

    QGroupBox* grpSelDeviceInConfig = nullptr;
    QComboBox* cboDeviceInConfig = nullptr;
    QLabel* lblFrmQue = nullptr;
    QLineEdit* editFrmQue = nullptr;
    QLabel* lblToQue = nullptr;
    QLineEdit* editToQue = nullptr;
    QPushButton* bitbtnEnter = nullptr;
    TZanStringGrid* strgrdCMD = nullptr;
    QLabel* lblCMDMode = nullptr;
    QLabel* lblCMDModeValue = nullptr;
    QLabel* lblCurCMDID = nullptr;
    QLabel* lblCurCMDIDValue = nullptr;
    QPushButton* btnEditKeyFun = nullptr;
    QPushButton* bitbtnCloseInConfig = nullptr;
    QAction* pomnuitemRefresh = nullptr;   // the device chosen again (Ctrl+R)

    void SetCaptions();
    // The grids' columns share the width the layout gives them; a caption wider than its part keeps its width.
    void LayOutGrids();
    void Enter(const QString& deviceText);
    void cboDeviceInConfigClick();
    // Both range numbers corrected (a text that is no number 1..16 becomes "1").
    void ValidateRange();
    // Settings and remark of each air conditioner of the range.
    void bitbtnEnterClick();
    void strgrdCMDSelectCell();
    // The rows read written back, whatever the range edits show now.
    void btnEditKeyFunClick();

    // The option box of that grid column (6..13) of a row: ticked or not.
    bool IsOptionTicked(int col, int row) const;
    void SetOptionTicked(int col, int row, bool ticked);

protected:
    // A page hidden behind another tab learns its grids' real width only when it shows.
    void showEvent(QShowEvent* event) override;

private:
    struct TChosenDevice {
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
    };
    std::optional<TChosenDevice> ChosenDevice() const;
    void ShowSettingsRow(int row, const TCMSettings& settings);
    // The row's settings; none (after a message) when an address byte is no number 0..255 or the remark too long.
    std::optional<TCMSettings> RowSettings(int row, quint8 number);

    IEIBEditorHost& host_;
    bool reading_ = false;
    TKeptGridRows rows_;   // the air conditioners shown and the converter they were read from
};
