#pragma once
// The close delays of a 12-channel sensor module's switch inputs: the OFF rows of the inputs page (ON and OFF
// rows on 114 and 115, which keep a delay per state), edited as minutes and seconds up to 60:00. A save writes
// each changed row's delay to the device and then to tmp12SensorOnOffInfo, row by row, and stops at the first
// failure. Closing after a save copies the delays back into the inputs page's rows they came from.

#include "devices/sensor/twelve/unit12SensorInputDialog.h"

class QFrame;
class TRunTimeSpinBox;

class TfrmEdit12SensorOffDelay final : public T12SensorInputDialog, public IEdit12SensorOffDelayEntry {
    Q_OBJECT
public:
    explicit TfrmEdit12SensorOffDelay(QWidget* owner);

    // Way 1 (the project) loads nothing and keeps the device save disabled.
    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID) override;

    TZanStringGrid* const strgrdValue;
    QFrame* const panRunTime;
    TRunTimeSpinBox* const spineditMinute;
    QLabel* const lblColon;
    TRunTimeSpinBox* const spineditSecond;

    // A spin edit changed: the time kept within 60:00 (with the message that says so) and, with the synchronise
    // box, given to every row.
    void spineditChange();
    // Leaving the editor: the time goes into the chosen row (every row with the synchronise box).
    void ValueEditorExit() override;

protected:
    void SetFormCaptions() override;
    void OwnEditorChosen(int row) override;
    bool PlacesEditorOn(int row) const override;
    bool SaveToDevice() override;
    void RefreshEditor() override;

private:
    enum TCol { StatusCol = NumberCol + 1, RemarkCol, DelayCol };

    QString PanelText() const;

    QList<int> sourceRows_;   // the inputs page's row of each data row
    bool loadingPanel_ = false;
};
