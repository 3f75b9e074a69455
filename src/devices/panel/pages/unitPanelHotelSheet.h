#pragma once
// The hotel sheet of the basic-settings page (tabhotelCard): the room's identity in the hotel (3060, 3061, 3064,
// 3065: name, building, floor and room as hexadecimal numbers, the card check) and, on the hotel card panel 3061,
// the card history and the panel's clock. Every write asks CanModify first and every wait keeps the window busy.

#include "devices/panel/pages/unitPanelEditorHost.h"

#include <QObject>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

class TPanelHotelSheet final : public QObject {
public:
    TPanelHotelSheet(IPanelEditorHost& host, QWidget* sheet);
    void SetCaptions();
    void ApplyDeviceType(quint16 deviceType);
    // Entering the page: the identity, and on 3061 the clock. False when a read failed.
    bool Enter(quint16 deviceType);

    void bibtnHotelClick();
    void BitBtnHotelInfoClick();
    // Tag 1: the records of the date range; tag 0: the newest record.
    void bibtnnewClick(int tag);
    void BitBtnClearAllClick();
    void dtpDateChange();
    void bitbtnRefreshDateClick();
    void bitbtnPCTimeClick();
    void bitbtnModifyDateClick();

    QGroupBox* grpHotelPanelInfos;
    QLabel* lblHotelID;
    QLineEdit* EditHotelID;
    QLabel* lblbuildingID;
    QLineEdit* EditbuildingID;
    QLabel* lblFloorID;
    QLineEdit* EditFloorID;
    QLabel* lblRoomID;
    QLineEdit* EditRoomID;
    QCheckBox* rbtnCardCheck;
    QPushButton* BitBtnHotelInfo;
    QPushButton* bibtnHotel;
    QGroupBox* GroupBox1;
    QLabel* lblDateStart;
    QDateEdit* DateStart;
    QLabel* lblDateEnd;
    QDateEdit* DateEnd;
    QPushButton* BitBtnReadHistory;
    QPushButton* bibtnnew;
    QPushButton* BitBtnClearAll;
    QTreeWidget* listHistory;
    QGroupBox* grpDateInSys;
    QLabel* lblDate;
    QDateEdit* dtpDate;
    QLabel* lblWeek;
    QLabel* lblWeekValue;
    QLabel* lblTime;
    QSpinBox* spineditHour;
    QSpinBox* spineditMinute;
    QSpinBox* spineditSecond;
    QPushButton* bitbtnPCTime;
    QPushButton* bitbtnRefreshDate;
    QPushButton* bitbtnModifyDate;

private:
    quint16 Type() const { return host_.State().DeviceType; }
    // The identity of the reply in RecBuf shown by the type's layout.
    void ShowIdentity(quint16 deviceType);
    bool ReadIdentity(quint16 deviceType);
    bool ReadClock();
    // The week-day text of the picked date, in the current language.
    void ShowWeekDay();
    // A history record in RecBuf as a row of the list.
    void AddHistoryRow(quint16 record);

    IPanelEditorHost& host_;
};
