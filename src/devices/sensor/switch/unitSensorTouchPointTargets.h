#pragma once
// The target part of the switch sensor editor's configuration page: the targets of the chosen action (block 0
// for action 0, block 1 for the others) read from the device for a range of target numbers (1 to 99; the device
// numbers them from 0) and shown in the grid strgrdSwitchSensor, with the valid flag of each target on the
// types that keep one; the list edited in the control-target editor, which finds the window by its name and
// takes and gives back these rows; and the targets of action 0 copied to action 1 on the device.
//
// A read of five targets or more shows the status bar's gauge and cancel button. Targets read before (flagged in
// tmpSensorObjectInfo) are not read again, so a cancelled read resumes where it stopped.

#include "devices/sensor/switch/unitSensorTouchPointHost.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QGroupBox>
#include <QVariant>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

constexpr int SwitchSensorLastTarget = 99;

// The device types that keep a valid flag per target: their grid has the ninth column.
bool HasSwitchSensorValidFlags(quint16 deviceType);

class TSensorTouchPointTargets final : public QGroupBox {
public:
    // `deviceList` and `actionList` are the configuration page's choices of device and action.
    TSensorTouchPointTargets(ISensorTouchPointHost& host, QWidget* page, QComboBox* deviceList,
                             QComboBox* actionList);

    // Column titles from the language file.
    void SetTexts();
    // 9 columns for the types with valid flags, 8 otherwise, and their widths.
    void LayOutGrid(quint16 deviceType);
    void ClearTargets();
    // The copy button is shown while the first action is chosen.
    void ShowCopyButton(bool shown);
    void ApplyRights();

    // Reads the range's targets that are not in the working table, shows the range and, for the types that keep
    // them, the valid flags. False when anything failed or the user cancelled.
    bool bitbtnEnterClick();
    void bitbtnEditObjectClick();
    void btnCopyDataClick();
    void editFrmObjectChange();
    void editToObjectChange();

    // What the control-target editor takes and gives back (ITargetCallerLink of the window).
    TTargetGridRows TargetGridRows() const;
    void TakeTargetGridRows(const TTargetGridRows& rows, const QList<int>& columns);
    // The valid flag the editor wrote for an object number (+ 100 on action 1) shown in its row.
    void SetObjectValid(int objectNo, quint8 valid);

    QLabel* lblFrmObject;
    QLineEdit* editFrmObject;
    QLabel* lblToObject;
    QLineEdit* editToObject;
    QPushButton* bitbtnEnter;
    TZanStringGrid* strgrdSwitchSensor;
    QPushButton* bitbtnEditObject;
    QPushButton* btnCopyData;

private:
    struct TRange {
        int First = 0;
        int Last = 0;
        int Count() const { return Last - First + 1; }
    };
    // The range check: the first and the last target 1..99, the last not below the first. With `show` the
    // message says what is wrong and the field is focused.
    std::optional<TRange> CheckRange(bool show) const;
    std::optional<TSensorsHDevice> ChosenDevice(bool show) const;
    bool IsActionChosen(bool show) const;
    bool ReadRange();
    void ShowRange(const QVariant& dIndex, const TRange& range);
    void ShowValidFlags(const TRange& range);
    // False (after saying so) while a read or a copy of this part runs.
    bool IsFree() const;
    QString Caption() const;

    ISensorTouchPointHost& host_;
    QWidget* page_;
    QComboBox* deviceList_;
    QComboBox* actionList_;
    bool running_ = false;
};
