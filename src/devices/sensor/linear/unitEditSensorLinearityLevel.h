#pragma once
// TfrmEditSensorLinearityLevel ("frmEditSensorLinearityLevel"): the eight level starts of a linear sensor's
// sensor type, one field a block. A field typed into marks its block; saving checks every field (a whole number
// 0 to 65535, strictly ascending from block 1 to block 8) and writes only the marked blocks, in order, each to
// the device and then to tmpSensorBlockInfo, stopping at the first that fails. The marks outlive a save: a later
// save sends those blocks again. Every block written tells the open editor to show its block grid again.

#include "devices/sensor/linear/unitLinearSensorDialog.h"

#include <array>

class QGroupBox;
class QLineEdit;

class TfrmEditSensorLinearityLevel final : public TLinearSensorDialog, public IEditSensorLinearityLevelEntry {
    Q_OBJECT
public:
    static constexpr int BlockCount = 8;

    explicit TfrmEditSensorLinearityLevel(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 sensorType, quint8 deviceID,
                                quint8 subNetID) override;

    // editLevelStart1Change .. editLevelStart8Change; `block` counts from 0.
    void editLevelStartChange(int block);
    bool IsBlockMarked(int block) const { return marks_[size_t(block)]; }

    QGroupBox* grpLevelStart;
    std::array<QLabel*, BlockCount> lblLevelStart{};
    std::array<QLineEdit*, BlockCount> editLevelStart{};

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;

private:
    // The first field that is no whole number 0..65535, or that does not exceed the one before, is reported and
    // focused; false then.
    bool CheckStarts() const;
    void ClearBlockMarks();

    quint8 sensorType_ = 0;
    std::array<bool, BlockCount> marks_{};
};

// Registers frmEditSensorLinearityLevel.
void RegisterEditSensorLinearityLevelDialog();
