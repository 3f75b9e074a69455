#pragma once
// The remarks of a 12-channel sensor module's input states: the rows of the inputs page (number, status, remark)
// or, opened from the analog test page, its analog channel rows (analog input, channel, remark). A save writes
// each changed row's remark to the device and then to tmp12SensorOnOffInfo, row by row, and stops at the first
// failure (the rows written so far stay written, the others marked). Closing after a save copies the remarks
// back into the grid the dialog was opened from.

#include "devices/sensor/twelve/unit12SensorInputDialog.h"

class TfrmEdit12SensorOnOffRemark final : public T12SensorInputDialog, public IEdit12SensorOnOffRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEdit12SensorOnOffRemark(QWidget* owner);

    // Way 1 (the project) loads nothing and keeps the device save disabled.
    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 analogCaller, quint8 subNetID,
                                quint8 deviceID) override;

    TZanStringGrid* const strgrdValue;
    QLineEdit* const editRemark;

    // The device input and state a row's remark belongs to; false for a row without a valid input.
    bool InputOfRow(int row, int& input, int& status) const;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    void RefreshEditor() override;

private:
    enum TCol { StatusCol = NumberCol + 1, RemarkCol };

    bool analogCaller_ = false;
};
