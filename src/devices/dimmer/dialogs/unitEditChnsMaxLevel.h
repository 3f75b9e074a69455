#pragma once
// The maximum levels of the channels of a zone (the highest level a channel may take). A device save writes the
// table of every channel of the module (0xF022, area 7 0x1007, or 0x110E for 512 channels), a database save the
// zone's tblChns rows. The 512 models' show style is the channel page's (ChnsShowStyle).

#include "devices/dimmer/dialogs/unitChnsLevelDialog.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"

class TfrmEditChnsMaxLevel final : public TChnsLevelDialog, public IEditChnsSettingEntry {
    Q_OBJECT
public:
    explicit TfrmEditChnsMaxLevel(QWidget* owner);

    // False after an error (shown).
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString& zoneText,
                                quint8 subNetID, quint8 deviceID, int channels, const QString& dIndex) override;

    TZanStringGrid* const strgrdChnsMaxLevel;
    QLineEdit* const editValue;
    QCheckBox* const chkSynChns;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
};
