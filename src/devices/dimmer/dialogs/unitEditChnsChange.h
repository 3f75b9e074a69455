#pragma once
// The change attribute of the channels of a zone of a show controller (device area 7), chosen by its text in the
// active language (defChnsChange). A device save writes the whole module in one request (0x1009, 0x1112 for 512
// channels): the zone's channels as on (1, any code but 0) or off (0), every other channel the code tmpChns keeps
// (0 when never read); tmpChns then keeps the zone's full codes and the editor's channel grid shows the texts.
// The project has no column for the attribute: opened for the project's data, the dialog says so and does not
// open.

#include "devices/dimmer/dialogs/unitChnsZoneSettingDialog.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"

class QComboBox;

class TfrmEditChnsChange final : public TChnsZoneSettingDialog, public IEditChnsSettingEntry {
    Q_OBJECT
public:
    explicit TfrmEditChnsChange(QWidget* owner);

    // False in the database way (after saying why) and after an error (shown).
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString& zoneText,
                                quint8 subNetID, quint8 deviceID, int channels, const QString& dIndex) override;

    // The chosen text to the current row, or to every row with the synchronise box checked.
    void cboChnsChangeClick();

    TZanStringGrid* const strgrdChnsChange;
    QComboBox* cboChnsChange;
    QLabel* const lblCountChns;
    QLabel* const lblCountChnsValue;
    QCheckBox* const chkSynChnsChange;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    // The list over the row's attribute, its text chosen; other rows leave it as it is.
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }

private:
    void FillChangeList();
};
