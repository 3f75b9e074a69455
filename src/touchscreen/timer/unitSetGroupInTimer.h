#pragma once
// TfrmSetGroupInTimer ("frmSetGroupInTimer"): the remark of one controlled group of the touch-screen timer; the
// edit takes at most 20 bytes, never half a character. A save sets IsHadSaved for the window that opened it.

#include "touchscreen/timer/zanTimerDialogEntries.h"
#include "touchscreen/timer/zanTimerRemarkDialog.h"

class TfrmSetGroupInTimer final : public TTimerRemarkDialog, public IScreenTimerGroupRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmSetGroupInTimer(QWidget* owner = nullptr);

    // Shows nothing when the number is no group number (Number() stays 0).
    void ReceiveValueFrmSrcForm(const QString& groupText, const QString& remark) override;

protected:
    void SetFormCaptions() override;
    void SaveRemark() override;
};
