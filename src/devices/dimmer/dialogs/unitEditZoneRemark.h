#pragma once
// The zone remark dialog: every zone of a module with its remark, from the editor's zone page (device way) or
// from tblZone (database way); a device save writes each changed zone's remark (0xF00C) and then its tmpZone
// row, a database save the tblZone rows. It hands back through IsHadSaved.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class TfrmEditZoneRemark final : public TZanDialogFrame, public IEditZoneRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditZoneRemark(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                quint8 deviceID, const QString& dIndex, const QString& zoneText) override;

    TZanStringGrid* const strgrdZoneRemark;
    QLineEdit* const editZoneRemark;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;
    // A click on the dialog's free area puts the editor away.
    void mousePressEvent(QMouseEvent* event) override;
};
