#pragma once
// The frame of the 12-channel sensor's input dialogs: the device group (sub-net, device, model and, for the
// remarks and close delays, the device's remark), a grid whose column 1 is the input number the user sees and
// whose last column is the edited value, one editor laid over that value in the chosen row, an optional
// synchronise box (a value then goes into every row that differs) and the save and close buttons. Closing just
// closes: what was not saved is dropped, as the inputs page still shows the device's values.
//
// Every save needs the modify right. The dialogs reach the inputs page (and the analog test page) of the open
// 12-channel sensor window through its links.

#include "devices/sensor/twelve/zan12ChannelSensorDialogs.h"
#include "ui/forms/zanDialogFrame.h"

#include <QLabel>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;

struct T12SensorDialogOptions {
    std::vector<double> ColumnParts;
    const char* EditorName = nullptr;   // the remark edit; nullptr: the dialog lays an editor of its own
    bool HasSyncBox = true;
    bool ShowsDeviceRemark = false;
    const char* GridName = "strgrdValue";
};

class T12SensorInputDialog : public TZanDialogFrame {
    Q_OBJECT
public:
    QCheckBox* chkSyn = nullptr;

    void done(int result) override;

protected:
    T12SensorInputDialog(QWidget* owner, const char* formName, const T12SensorDialogOptions& options);

    // The header of the device (its remark where the dialog has that line).
    void ShowDevice(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID);
    // The value into the chosen row or, with the synchronise box ticked, into every row whose value differs.
    // The rows changed are marked (or the dialog, for the dialogs that save all inputs at once); false when no
    // row changed.
    bool TakeValue(const QString& value, bool markRows);
    // Column 1 of the row: the input number the user sees.
    static constexpr int NumberCol = 1;
    int ShownNumber(int row) const;
    bool IsSyncTicked() const;
    // The open window's links; null while it is closed (or, for the analog grid, until it has that page).
    static I12SensorInputsLink* InputsLink();
    static I12SensorAnalogLink* AnalogLink();

    bool SaveToDatabase() override { return false; }   // these dialogs edit the device only

    quint16 DeviceType = 0;
    QString DIndex;

private:
    std::vector<std::unique_ptr<QLabel>> unusedLabels_;
};

// The dialogs whose value is chosen from a list (power-on states, switch types, modes). They change the inputs
// all at once: one change mark, one request.
class T12SensorListDialog : public T12SensorInputDialog {
    Q_OBJECT
public:
    QComboBox* const cboValue;

    // Leaving the list: its text goes into the row it lies over.
    void ValueEditorExit() override;
    void cboValueChange();

protected:
    T12SensorListDialog(QWidget* owner, const char* formName, const char* listName, std::vector<double> columnParts);

    void OwnEditorChosen(int row) override;
    // The list lies over every row of an input.
    bool PlacesEditorOn(int row) const override;
    // The list's item equal to the text (ignoring case); -1 when none.
    int ItemOf(const QString& text) const;
    // The list put away, its value kept in its row.
    void CommitList();
    // Whether saving wrote to the device; the close step reruns the inputs page's device choice only then.
    bool Wrote = false;
};
