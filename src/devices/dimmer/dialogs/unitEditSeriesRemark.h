#pragma once
// The sequence remark dialog: the sequences of one zone with their remarks, from the editor's sequence page
// (device way) or from tblSeries, released sequences included (database way). A device save writes each
// changed remark (0xF030) as typed and then the tmpSeries row; a database save the tblSeries rows without quote
// characters. It refreshes the sequence page itself when it closes.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class TfrmEditSeriesRemark final : public TZanDialogFrame, public IEditSeriesRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditSeriesRemark(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, int zones, const QString& model, quint8 subNetID,
                                quint8 deviceID, const QString& zoneText, const QString& sequenceText,
                                const QString& dIndex) override;

    TZanStringGrid* const strgrdRemark;
    QLineEdit* const editRemark;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;
    // The editor moves only onto rows that list a sequence, and keeps the text as it is.
    bool PlacesEditorOn(int row) const override;
    bool SelectsEditorText() const override { return false; }
    bool SaveRuleOnlyOnChange() const override { return false; }

private:
    QString dIndex_;
};
