#pragma once
// The low or the high limits of the channels of a zone (the range a channel's level is mapped into). A device
// save writes the table of every channel of the module behind its selector byte (0 low, 1 high; 0xF018, area 7
// 0x1005, or 0x110A for 512 channels), a database save the zone's tblChns rows.

#include "devices/dimmer/dialogs/unitChnsLevelDialog.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"

class TfrmEditChnsLimit final : public TChnsLevelDialog, public IEditChnsLimitEntry {
    Q_OBJECT
public:
    explicit TfrmEditChnsLimit(QWidget* owner);

    // `lower` 1: the low limits, 0: the high limits; `showStyle` the channel page's show style. Always true.
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString& zoneText,
                                quint8 subNetID, quint8 deviceID, quint16 maxValue, int channels, quint8 lower,
                                const QString& dIndex, quint8 showStyle) override;

    bool IsLowLimit = true;

    TZanStringGrid* const strgrdChnsLimit;
    QLineEdit* const editValue;
    QCheckBox* const chkSynChnsLimit;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
};
