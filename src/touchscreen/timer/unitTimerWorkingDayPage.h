#pragma once
// The working-day page of the timer window (tabsht3): the one mode that working days follow. The choice stays in
// the page (its modified mark) until Save writes it; after No to the save question it stays shown, still marked.

#include "touchscreen/timer/unitEditTouchScreenHost.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class TTimerWorkingDayPage final : public QWidget, public ITouchScreenTimerPage {
public:
    explicit TTimerWorkingDayPage(ITouchScreenTimerHost& host);

    QLabel* lblModeOfWorkingDay;
    QComboBox* cboModeOfWorkingDay;
    QPushButton* bitbtnSaveWorkingDay;
    QPushButton* bitbtnCloseWorkingDay;

    // ShowWorkingDayTS: the stored mode chosen (none without a row), the mark cleared.
    void ShowWorkingDay();
    void bitbtnSaveWorkingDayClick();
    // AskSaveWorkingDayTS.
    void AskSave();

    // ITouchScreenTimerPage
    TTouchScreenTimerPage Role() const override { return TTouchScreenTimerPage::WorkingDay; }
    QWidget* Widget() override { return this; }
    void Enter() override;
    bool MayLeave() override;
    void AskSaveOnClose() override { AskSave(); }
    bool IsModified() const override { return modified_; }
    void ShowNormalList() override;
    void ModeDeleted() override { ShowWorkingDay(); }

private:
    ITouchScreenTimerHost& host_;
    bool modified_ = false;
};
