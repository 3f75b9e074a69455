#pragma once
// TfrmEditChannelEnable ("frmEditChannelEnable"): every channel of a timer with its remark and whether it runs.
// A button laid over the enable cell of the chosen row switches the channel; saving writes each switched channel
// to the timer (0xD02E) and then its tmpChannel row. The project database keeps no enables: with it as the
// source the grid stays empty.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class TfrmEditChannelEnable final : public TZanDialogFrame, public ITimerChannelEnableEntry {
    Q_OBJECT
public:
    explicit TfrmEditChannelEnable(QWidget* owner = nullptr);

    // The channel is counted from 0; its row is chosen.
    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, const QString& unused) override;
    void bitbtnIsEnableClick();

    TZanStringGrid* const strgrdChannelEnable;
    QPushButton* bitbtnIsEnable;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    // The pages read the enables again from tmpChannel once the dialog is closed.
    void RefreshEditor() override { }
    void OwnEditorChosen(int row) override;

private:
    QString dIndex_;
};

void RegisterEditChannelEnableDialog();
