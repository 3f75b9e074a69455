#pragma once
// The position and time-zone page of the touch-screen timer window ("tabsht6"): the one row of
// tblGraphicsTimeZone (latitude, longitude, the zone as signed hours). The page loads the row when it is first
// entered and on its popup item; edits stay on the page, marked, until they are saved by its button or by a yes to
// its question when the page is left or the window closes. A no keeps the edits and the mark, so the question
// comes again.
//
// The fields are the shared location controls (TLocationFields): a sign list with unsigned degrees and minutes;
// a sign typed in front of the degrees moves to its list.

#include "touchscreen/timer/unitEditTouchScreenHost.h"
#include "ui/controls/zanLocationFields.h"

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

class TTimerPositionPage final : public QWidget, public ITouchScreenTimerPage, public TLocationFields {
public:
    TTimerPositionPage(ITouchScreenTimerHost& host, QTabWidget* pages);

    // ITouchScreenTimerPage
    TTouchScreenTimerPage Role() const override { return TTouchScreenTimerPage::Position; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    // Loads the row when the latitude sign shows nothing yet.
    void Enter() override;
    bool MayLeave() override;
    void AskSaveOnClose() override { AskSaveTimeZoneTS(); }
    bool IsModified() const override { return modified_; }

    // ShowTimeZoneTS: the fields from the row (empty without one); the mark cleared.
    void ShowTimeZoneTS();
    // CheckTimeZoneTS: the first field that fails shows its message; false then.
    bool CheckTimeZoneTS();
    // AskSaveTimeZoneTS: with unsaved edits, question 05529; a yes saves.
    void AskSaveTimeZoneTS();

    // Handlers.
    void FieldChanged();
    void editMinuteInTimeZoneChange();
    void bitbtnSaveLatitudeLongitudeClick();
    void pomnuitemRefreshInLatClick();

    QGroupBox* grpPosition;
    QLabel* lblDegree;
    QLabel* lblMinute;
    QPushButton* bitbtnSaveLatitudeLongitude;
    QPushButton* bitbtnCloseInPosition;
    QMenu* pomnuRefreshInLat;
    QAction* pomnuitemRefreshInLat;

private:
    void Connect();
    bool SavePosition();

    ITouchScreenTimerHost& host_;
    bool modified_ = false;   // the position mark
    bool showing_ = false;    // the page fills its own fields: no edit
};
