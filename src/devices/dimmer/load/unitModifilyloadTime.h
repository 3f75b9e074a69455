#pragma once
// The lamp on-duration dialog of the circuit monitor: the duration of every circuit (a whole number below
// 4294967295), edited through an edit laid over the row; a save asks first (No puts back every value the dialog
// opened with) and then writes every circuit with ModifyLoadTime, stopping at the first unanswered one. When all
// were answered, the monitor's grid shows the new durations.

#include "devices/dimmer/load/unitCircuitDeviceHeader.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

class TfrmModifilyloadTime final : public TZanFormOf<QDialog>, public TCircuitDeviceHeader {
    Q_OBJECT
public:
    static constexpr int CircuitCol = 1;
    static constexpr int DurationCol = 2;

    explicit TfrmModifilyloadTime(QWidget* owner = nullptr);

    // False (nothing shown) when a duration of the monitor is no whole number.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model,
                                int circuits);

    QGroupBox* gbTime;
    TZanStringGrid* strgrdInfo;
    QLineEdit* editTime;
    QCheckBox* cbkSycModifilyTime;
    QPushButton* btnModfilyTime;
    QPushButton* btnExit;

    // Handlers.
    void strgrdInfoSelectCell(int row);
    void editTimeExit();
    void btnModfilyTimeClick();
    void btnExitClick();

protected:
    void SetFormCaptions() override;

private:
    bool Save();

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    int circuits_ = 0;
    int curRow_ = 0;
    bool isEntering_ = false;
    std::vector<QString> atEntry_;   // each row's duration when the dialog opened
};

// Registers frmModifilyloadTime.
void RegisterModifilyloadTimeDialog();
