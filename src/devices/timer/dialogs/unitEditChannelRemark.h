#pragma once
// TfrmEditChannelRemark ("frmEditChannelRemark"): the remarks of every channel of a timer, edited in place.
// Saving writes each changed remark to the timer (0xD052) and then its tmpChannel row; when the dialog closes
// after a save the open timer editor's channel lists show the new remarks.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <QStringList>

class TfrmEditChannelRemark final : public TZanDialogFrame, public ITimerChannelRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditChannelRemark(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, quint16 deviceType, const QString& dIndex) override;

    TZanStringGrid* const strgrdChannelRemark;
    QLineEdit* const editChannelRemark;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;

private:
    quint16 deviceType_ = 0;
    QString dIndex_;
    // What the timer keeps of each row: its remark at entry, then each one saved. The editor's lists never show
    // a remark that was typed but not written.
    QStringList shownRemarks_;
};

void RegisterEditChannelRemarkDialog();
