#pragma once
// TfrmEditSensorGroup ("frmEditSensorGroup"): one sensor group (S1-S4) of a timer's day mode: its kind (a time
// point, a time segment, switch sensors or sensors with a range), limits, 1-5 sensors, points or segments, their
// relation and the enable flag. A group missing from tmpSensorGroup is read from the timer first; saving writes
// the 18-byte record (0xD046, item = group), then the row, and refreshes the group's node in the editor's tree.

#include "devices/timer/protocol/zanTimerSensorGroupRecord.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QSpinBox;

class TfrmEditSensorGroup final : public TZanDialogFrame, public ITimerSensorGroupEntry {
    Q_OBJECT
public:
    explicit TfrmEditSensorGroup(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, quint8 season, quint8 mode, quint8 dayType, quint8 dayDtl,
                                const QString& seasonText, quint8 sensorGroupNo, quint16 deviceType) override;
    void cboSensorGroupClick();
    void cboSensorGroupTypeChange();
    void cboCountSensorChange();

    // The group as the controls hold it; nothing (after its message) when something is missing or wrong.
    std::optional<TTimerSensorGroupRow> RowOfControls();

    QLabel* lblCurChannelInfo;
    QLabel* lblCurChannelInfoValue;
    QLabel* lblCurSeason;
    QLabel* lblCurSeasonValue;
    QLabel* lblCurMode;
    QLabel* lblCurModeValue;
    QLabel* lblSensorGroup;
    QComboBox* cboSensorGroup;
    QLabel* lblSensorGroupType;
    QComboBox* cboSensorGroupType;
    QCheckBox* chkIsValid;
    QLabel* lblLowLimit;
    QSpinBox* spineditHourInLowLimit;
    QLabel* lblColon1;
    QSpinBox* spineditMinuteInLowLimit;
    QComboBox* cboLowLimit;
    QLineEdit* editLowLimit;
    QLabel* lblHighLimit;
    QSpinBox* spineditHourInHighLimit;
    QLabel* lblColon2;
    QSpinBox* spineditMinuteInHighLimit;
    QComboBox* cboHighLimit;   // never shown: its empty text stands for 255
    QLineEdit* editHighLimit;
    QLabel* lblCountSensor;
    QComboBox* cboCountSensor;
    QLabel* lblRelation;
    QComboBox* cboRelation;
    QFrame* panSensors;
    std::array<QGroupBox*, SensorGroupSensors> grpSensorAddr;
    std::array<QLineEdit*, SensorGroupSensors> editSubNetID;
    std::array<QLineEdit*, SensorGroupSensors> editDeviceID;
    QFrame* panTimePoint;
    std::array<QLabel*, SensorGroupSensors> lblPoint;
    std::array<QSpinBox*, SensorGroupSensors> spHourPoint;
    std::array<QSpinBox*, SensorGroupSensors> spMinutePoint;
    QFrame* panTimeSegment;
    std::array<QLabel*, 3> lblSeg;
    std::array<QSpinBox*, 3> spFrmHourSeg;
    std::array<QSpinBox*, 3> spFrmMinuteSeg;
    std::array<QLabel*, 3> lblSegTo;
    std::array<QSpinBox*, 3> spToHourSeg;
    std::array<QSpinBox*, 3> spToMinuteSeg;

    bool UseNewLayout = true;
    bool IsSensorGroupSaved = false;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    int Kind() const;
    void ShowKind(int kind);
    void FillCountList(int last);
    void FillRelationList(bool withAverage);
    void ShowRow(const TTimerSensorGroupRow& row);
    void CheckAddress(QLineEdit* edit);
    void CheckLimit(QLineEdit* edit);
    bool ReadGroupIfMissing(int group);
    bool StoreRow(const TTimerSensorGroupRow& row);
    void RefreshTree();
    void DeclareAlternatives();

    quint8 channel_ = 0, season_ = 0, mode_ = 0, dayType_ = 0, dayDtl_ = 0, groupNo_ = 1;
    quint16 deviceType_ = 0;
    QString dIndex_;
    bool loading_ = false;
};

void RegisterEditSensorGroupDialog();
