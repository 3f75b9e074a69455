#pragma once
// TfrmEditModeRemarkTS ("frmEditModeRemarkTS"): the remark of one day mode of the touch-screen timer, at most 20
// bytes, stored without quote characters. A longer remark is not saved and Save is offered again. A save is
// told to the timer window that opened the dialog (its IsModeRemarkSaved).

#include "touchscreen/timer/zanTimerDialogEntries.h"
#include "touchscreen/timer/zanTimerRemarkDialog.h"

class TfrmEditModeRemarkTS final : public TTimerRemarkDialog, public IScreenTimerModeRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditModeRemarkTS(QWidget* owner = nullptr);

    // The mode's list text: its number, "-" and its remark (which may hold "-" itself). Shows nothing when the
    // text names no mode number (Number() stays 0).
    void ReceiveValueFrmSrcForm(const QString& modeText) override;

protected:
    void SetFormCaptions() override;
    void SaveRemark() override;
};
