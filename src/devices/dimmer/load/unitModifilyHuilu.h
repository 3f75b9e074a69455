#pragma once
// The circuit monitor of the current-monitoring relays: per output circuit its value (tenths of an ampere), its
// lamp on-duration, its warning settings in the warning mode chosen (1 on/off state; 2 also an upper current
// limit; 3 also a lower one) and its current warnings. Everything is read from the module while the window is
// open; nothing is kept in the project. The warning dialogs (unitModifilyWarnInfo) and the duration dialog
// (unitModifilyloadTime) edit its grids and write to the module. A service password lets it restart the
// module's current measurement (0xE0DE); the project keeps only the password's hash (tblCurrentInitPassword).

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/load/unitCircuitDeviceHeader.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class TZanStringGrid;

class TfrmModifilyHuilu final : public TZanFormOf<QDialog>,
                                public TCircuitDeviceHeader,
                                public IModifilyHuiluEntry,
                                public ICircuitMonitorView {
    Q_OBJECT
public:
    // Columns of strgrdInfo.
    static constexpr int InfoCircuitCol = 2;
    static constexpr int InfoValueCol = 3;
    static constexpr int InfoDurationCol = 4;

    explicit TfrmModifilyHuilu(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType) override;
    void ShowCircuitWarnings(int mode, const std::vector<TCircuitWarningRow>& circuits) override;

    // The column of strgrdMaxMin that holds a circuit's warning state in a mode (upper limit 2, lower limit 3).
    static int StateColumn(int mode) { return mode + 1; }

    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
    quint16 DeviceType = 0;
    int CircuitCount = 0;
    int CurWarnMode = 0;
    bool IsCurWarnRead = false;

    QGroupBox* gbHuiluInfo;
    TZanStringGrid* strgrdInfo;
    QGroupBox* gbWarnInfo;
    QLabel* lblWarnmode;
    QComboBox* cboWarnmode;
    QLabel* lblHuilu;
    QLabel* labHuiluValue;
    QGroupBox* gbWarnMaxMin;
    TZanStringGrid* strgrdMaxMin;
    QGroupBox* gbModfilyTime;
    QPushButton* btnModifilyInfo;
    QPushButton* btnModfilyTime;
    QGroupBox* gbReadCurWarn;
    TZanStringGrid* strgrdWarnMode;
    QPushButton* btnReadCurWarn;
    QGroupBox* grpInit;
    QLabel* lblPassword;
    QLineEdit* edtPassword;
    QPushButton* bibtnOK;
    QPushButton* btnExit;
    QMenu* pmReflush;
    QAction* N1;

    // Handlers.
    void btnExitClick();
    void btnModfilyTimeClick();
    void btnModifilyInfoClick();
    void btnReadCurWarnClick();
    void cboWarnmodeClick();
    void N1Click();
    void bibtnOKClick();

protected:
    void SetFormCaptions() override;

private:
    void ReadCircuitInfo();
    void ReadCurrentWarnings();
    void LayOutWarnGrid();
    void LayOutMaxMin(int mode, int circuits);
    int ChosenModeID() const;
};

// Whether the text is the service password of the current measurement's restart (its hash in
// tblCurrentInitPassword).
bool IsCurrentInitPassword(const QString& typed);

// Registers frmModifilyHuilu and its dialogs.
void RegisterCircuitMonitorWindows();
