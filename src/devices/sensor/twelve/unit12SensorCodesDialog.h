#pragma once
// The switch-type and mode dialogs of a 12-channel sensor module: one code per input chosen from a list and
// sent for all inputs in one request (inputs the dialog does not list send 0). Once the device confirmed, the
// codes go into tmp12SensorOnOffInfo in one transaction; a refusal, no answer or an error leaves the table as it
// was. Closing after a save lists the inputs page's inputs again.

#include "devices/sensor/twelve/unit12SensorInputDialog.h"

#include <vector>

class T12SensorCodesDialog : public T12SensorListDialog, public IEditMultiSensorInputsEntry {
    Q_OBJECT
public:
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, int inputCount,
                                const QString& model) override;

protected:
    T12SensorCodesDialog(QWidget* owner, const char* formName, std::vector<double> columnParts);

    // What each dialog has of its own: the list's items, the rows (shown number, code text) of the inputs it
    // lists, the code of a text, the device input of a shown number, the request and the table statement (bound
    // code, DIndex and input).
    virtual void FillList() = 0;
    virtual QList<QStringList> InputRows() = 0;
    virtual int CodeOfText(const QString& text) const = 0;
    virtual int InputOfShown(int shown) const = 0;
    virtual bool SendCodes(const std::vector<quint8>& codes) = 0;
    virtual QString UpdateStatement() const = 0;

    bool SaveToDevice() override;
    void RefreshEditor() override;

    int InputCount = 0;
};
