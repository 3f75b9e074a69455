#pragma once
// The button page of the HAI converter window ("TabSheet1"): the units of a range listed, the ten buttons of the
// unit chosen read (remark, the switch whose status each button broadcasts, on or off) into an editable grid and
// written back as ten remark writes followed by one settings write of all ten buttons.

#include "devices/converter/pages/unitEIBHost.h"
#include "devices/converter/pages/zanKeptGridRows.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class THaiButtonPage final : public QWidget {
public:
    THaiButtonPage(IEIBEditorHost& host, QTabWidget* pages);

    QGroupBox* grpSelDevBtn = nullptr;
    QComboBox* cboDevBtn = nullptr;
    QLabel* lblUnitFrm = nullptr;
    QLineEdit* edtUnitFrm = nullptr;
    QLabel* lblUnitTo = nullptr;
    QLineEdit* edtUnitTo = nullptr;
    QPushButton* bibtnReadbtn = nullptr;
    TZanStringGrid* asdButtons = nullptr;
    TZanStringGrid* asdBtnInfos = nullptr;
    QLabel* lblNote = nullptr;
    QCheckBox* chbSameCol = nullptr;
    QPushButton* btnStatusSave = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QAction* pomnuitemRefresh = nullptr;   // the device chosen again (Ctrl+R)

    void SetCaptions();
    // The grids' columns share the width the layout gives them; a caption wider than its part keeps its width.
    void LayOutGrids();
    void Enter(const QString& deviceText);
    void cboDevBtnClick();
    void ValidateRange();
    // The units of the range listed, then the buttons of the current one read.
    void bibtnReadbtnClick();
    // The ten buttons of the unit in the current row of asdButtons read.
    void asdButtonsClick();
    // With chbSameCol ticked: the current cell's text copied into its column of every button; the box unticked.
    void CopyToSameColumn();
    // Ten remark writes, then the settings of all ten buttons, to the unit whose buttons are shown.
    void btnStatusSaveClick();

protected:
    // A page hidden behind another tab learns its grids' real width only when it shows.
    void showEvent(QShowEvent* event) override;

private:
    struct TChosenDevice {
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
    };
    std::optional<TChosenDevice> ChosenDevice() const;
    bool CheckButtonRows();

    IEIBEditorHost& host_;
    bool loading_ = false;
    int shownUnit_ = 0;      // the unit whose ten buttons were read whole, 0 while none
    int rowsUnit_ = 0;       // the unit the button rows shown belong to
    TKeptGridRows rows_;     // the button rows and the converter they were read from
};
