#pragma once
// TfrmEditOverDayTable ("frmEditOverDayTable"): the 64 over-day entries of a timer channel (a date with a time of
// day). Editors laid over the chosen row change it; saving writes each changed entry to the timer (0xD06A) and
// its tmpOverDayTable row, an entry marked not valid as 0-0 0:0. Only the working tables hold the table: with the
// project database as the source the grid stays empty.

#include "devices/timer/dialogs/unitTimerDateEditors.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QComboBox;

class TfrmEditOverDayTable final : public TZanDialogFrame, public ITimerOverDayTableEntry {
    Q_OBJECT
public:
    explicit TfrmEditOverDayTable(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, const QString& channelText, quint8 season, const QString& dIndex,
                                const QString& unused) override;

    TZanStringGrid* const strgrd;
    QLabel* lblCurChannelInfo;
    QLabel* lblCurChannelInfoValue;
    QComboBox* cboIsValid;
    TTimerDatePanel* const DateEditor;
    TTimerTimePanel* const TimeEditor;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    // The editor reads the table from tmpOverDayTable when it shows it again.
    void RefreshEditor() override { }

private:
    void HideEditors();
    void SetCell(int col, const QString& text);
    void ValidChosen();
    void PlaceDateAndTime(int row);

    quint8 channel_ = 0;
    QString dIndex_;
    QString validText_;
    QString invalidText_;
};

void RegisterEditOverDayTableDialog();
