#pragma once
// TfrmEditModeRemark ("frmEditModeRemark"): the remarks of the twelve modes of one day of a timer channel, edited
// in place. Saving writes each changed remark to the timer (0xD042) and its tmpDayMode row, under the season the
// editor named; closing after a save renames the modes in the editor's newer mode tree.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <map>

class TfrmEditModeRemark final : public TZanDialogFrame, public ITimerModeRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditModeRemark(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType, quint8 channel, quint8 dayType, quint8 dayDtl, quint8 season,
                                const QString& dIndex) override;

    TZanStringGrid* const strgrdRemark;
    QLineEdit* const editRemark;
    QLabel* lblCurChannel;
    QLabel* lblCurChannelValue;
    QLabel* lblCurDay;
    QLabel* lblCurDayValue;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;

private:
    quint8 channel_ = 0, dayType_ = 0, dayDtl_ = 0, season_ = 0;
    QString dIndex_;
    // What the timer confirmed, by mode: the tree never shows a remark typed but not written.
    std::map<int, QString> savedRemarks_;
};

void RegisterEditModeRemarkDialog();
