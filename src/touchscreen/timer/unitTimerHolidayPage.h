#pragma once
// The holiday page of the timer window (tabsht5): dates (month and day, any number of them), each with the mode
// it follows. The day is not checked against the month: the screen's own calendar decides.

#include "touchscreen/timer/unitTimerDayGridPage.h"

class QLabel;

class TTimerHolidayPage final : public TTimerDayGridPage {
public:
    explicit TTimerHolidayPage(ITouchScreenTimerHost& host);

    QWidget* panDate;
    QComboBox* cboMonth;
    QLabel* lblSeperate;
    QComboBox* cboDay;

    TTouchScreenTimerPage Role() const override { return TTouchScreenTimerPage::Holidays; }
    void SetCaptions() override;

protected:
    QString DayText(const TTimerDayRow& row) const override;
    bool TakeDay(const QString& text, TTimerDayRow& row) const override;
    QList<TTimerDayRow> LoadRows() const override;
    bool InsertRow() override;
    bool DeleteRow(int id) override;
    bool SaveRows(const QList<TTimerDayRow>& rows) override;
    void PlaceDayEditor(int row) override;
    void CommitDayEditor() override;
    void resizeEvent(QResizeEvent* event) override;
};
