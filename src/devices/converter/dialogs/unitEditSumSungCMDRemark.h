#pragma once
// The command remark dialog of the area-24 converters ("frmEditSumSungCMDRemark"): the remarks of the commands of
// one table the converter window has read (the 1005's Samsung commands; the C-BUS types' table kinds 1 to 4),
// typed into the editor over the chosen row (at most 20 bus bytes, never half a character). The save writes
// every remark that differs from the one the tables keep, in order, and stops at the first the converter does
// not take; each remark written goes into the tables and the window shows its grid again from them.

#include "devices/converter/dialogs/unitConverterCommandDialogEntry.h"
#include "ui/forms/zanDialogFrame.h"

class TfrmEditSumSungCMDRemark final : public TZanDialogFrame, public IConverterCommandDialogEntry {
    Q_OBJECT
public:
    explicit TfrmEditSumSungCMDRemark(QWidget* owner);

    // Refused (the dialog is not shown) for a type without that table, or when the window has read none of its
    // remarks yet.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType,
                                quint8 tableKind) override;

    TZanStringGrid* strgrdRemark;
    QLineEdit* editRemark;

    quint16 CurDeviceType = 0;
    quint8 CurTable = 1;

    // Refused while the save waits for the converter (the wait lets events run).
    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    void SetColumnTitles();
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool saving_ = false;
};

// Registers frmEditSumSungCMDRemark.
void RegisterEditSumSungCMDRemarkDialog();
