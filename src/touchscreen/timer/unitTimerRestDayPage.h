#pragma once
// The rest-day page of the timer window (tabsht4): at most three weekdays, each with the mode it follows.

#include "touchscreen/timer/unitTimerDayGridPage.h"

class TCellCombo;

class TTimerRestDayPage final : public TTimerDayGridPage {
public:
    explicit TTimerRestDayPage(ITouchScreenTimerHost& host);

    QComboBox* cboWeek;

    TTouchScreenTimerPage Role() const override { return TTouchScreenTimerPage::RestDays; }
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

private:
    TCellCombo* weekEditor_;
};
