#pragma once
// TfrmEditFeastTable ("frmEditFeastTable"): the 80 holiday-table positions of a timer channel (which date is
// which of the 24 holidays) and, on the newer models, whether each date also has an over-day entry and its time.
// Editors laid over the chosen row change it; saving writes each changed position to the timer (0xD02A) and its
// tmpFeastTable row, then the date's over-day entry (0xD06A): the entry of the same date, else the lowest free
// one. Only the working tables hold these tables: with the project database as the source the grid stays empty.

#include "devices/timer/dialogs/unitTimerDateEditors.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <vector>

class QComboBox;

class TfrmEditFeastTable final : public TZanDialogFrame, public ITimerFeastTableEntry {
    Q_OBJECT
public:
    explicit TfrmEditFeastTable(QWidget* owner = nullptr);

    // `number` 1 shows the over-day columns (the newer models); the season names the holidays.
    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, const QString& channelText, quint8 season, const QString& dIndex,
                                const QString& text, quint8 number) override;

    TZanStringGrid* const strgrdFeastTable;
    QLabel* lblCurChannelInfo;
    QLabel* lblCurChannelInfoValue;
    QComboBox* cboFeastInfo;
    QComboBox* cboIsOverDay;
    TTimerDatePanel* const DateEditor;
    TTimerTimePanel* const TimeEditor;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    // The editor's holiday-dates node is chosen again, so that it lists the saved table.
    void RefreshEditor() override;

private:
    void SetColumns();
    void FillFeastList(bool withHolidays);
    QString FeastText(int feastIndex) const;
    void HideEditors();
    // A new text for a cell of the chosen row; the row is marked when it differs.
    void SetCell(int col, const QString& text);
    void OverDayChosen();
    bool SaveOverDayLink(int row, int month, int day);

    quint8 channel_ = 0;
    quint8 season_ = 0;
    QString dIndex_;
    bool withOverDay_ = false;
    QString yesText_;
    QString noText_;
    std::vector<int> storedFeast_;   // the holiday number each row was read with
};

void RegisterEditFeastTableDialog();
