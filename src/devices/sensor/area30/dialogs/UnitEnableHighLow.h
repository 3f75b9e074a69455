#pragma once
// The enables and the low and high limits of the ten analog channels of a 12-channel sensor 94 or 116
// ("FrmEnableHighLow"), opened from the analog test page: row r is device input r + 3 (channels 1 to 5 of analog
// input 1, then of analog input 2). A limit is typed as a whole part and a digit, within the range of its analog
// input's kind (current up to 20.0 mA, voltage up to 10.0 V). A save writes each changed channel to the device
// and then to tmp12SensorOnOffInfo, 200 ms apart, and stops at the first failure; closing after a save hands
// the values back to the analog test page.

#include "devices/sensor/twelve/unit12SensorInputDialog.h"
#include "devices/sensor/twelve/zan12SensorAnalogChannels.h"

class QFrame;
class TRunTimeSpinBox;

class TfrmEnableHighLow final : public T12SensorInputDialog, public IEnableHighLowEntry {
    Q_OBJECT
public:
    enum TCol { AnalogInputCol = 1, ChannelCol, EnableCol, LowLimitCol, HighLimitCol };

    explicit TfrmEnableHighLow(QWidget* owner);

    // Way 0 copies the analog test page's channels; way 1 (the project) shows nothing and keeps the save disabled.
    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 deviceID, quint8 subNetID) override;

    TZanStringGrid* const strgrdRemark;
    QComboBox* const Cboenable;
    QFrame* const panRunTime;
    TRunTimeSpinBox* const spinLow;
    QLabel* const lblLowDot;
    TRunTimeSpinBox* const spinlower;
    QFrame* const Panel1;
    TRunTimeSpinBox* const SpinHigh;
    QLabel* const lblHighDot;
    TRunTimeSpinBox* const SpinHigher;

    // Leaving the enable list: a changed text goes into the row.
    void CboenableExit();
    // Typing a limit: a value above the kind's largest is refused (frm12ChannelSensor/00035), the pair reset.
    void spinlowChange();
    void SpinHigherChange();
    // Leaving a limit: checked (high not below low, frm12ChannelSensor/00036; digit 0..9; whole part in range)
    // and written into the row.
    void spinlowerExit();
    void SpinHigherExit();

protected:
    void SetFormCaptions() override;
    void OwnEditorChosen(int row) override;
    bool PlacesEditorOn(int row) const override;
    bool SaveToDevice() override;
    void RefreshEditor() override;

private:
    T12SensorAnalogKind KindOfRow(int row) const;
    void PairChanged(TRunTimeSpinBox* whole, TRunTimeSpinBox* digit, int col);
    void PairLeft(bool low);
    void HideEditors();

    bool loadingPanel_ = false;
};
