#pragma once
// The load types of the channels of a zone (channel page): each row's load type chosen by its name in the
// active language (defChnsLoadType). A device save writes the load types of every channel of the module in one
// request (0xF014; area 7: 0x1003, or 0x1106 for 512 channels) and then the zone's working rows and the
// editor's channel grid; a database save the zone's tblChns rows.

#include "devices/dimmer/dialogs/unitChnsZoneSettingDialog.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"

class QComboBox;

class TfrmEditChnsLoadType final : public TChnsZoneSettingDialog, public IEditChnsLoadTypeEntry {
    Q_OBJECT
public:
    explicit TfrmEditChnsLoadType(QWidget* owner);

    // False when the database way finds no channel of the zone, or after an error (shown).
    bool ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID, int channels,
                                quint8 deviceArea, const QString& zoneText, quint16 deviceType,
                                const QString& dIndex) override;

    // The chosen name to the current row, or to every row with the synchronise box checked.
    void cboChnsLoadTypeClick();

    TZanStringGrid* const strgrdChnsLoadType;
    QComboBox* cboChnsLoadType;
    QLabel* const lblCountChns;
    QLabel* const lblCountChnsValue;
    QCheckBox* const chkSynChnsLoadType;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;

private:
    void PlaceLoadTypeList(int row);
    void FillLoadTypeList();
};
