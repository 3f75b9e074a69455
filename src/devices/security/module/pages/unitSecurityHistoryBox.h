#pragma once
// The alarm history group of the basic security module editor's device page: the module's arming and alarm
// events of a period, both kinds in one list (the first kind first), read by counting each kind (0x0138, 0x0174)
// and then asking for each counted record (0x013A, 0x0176); and the log cleared in the module (0x014A) after a
// question.
//
// A read empties the list first, so reading a period twice shows each event once; a read that fails shows nothing
// of it. The clear needs the modify right (the module asks no password) and empties the list only when the
// module answered that it cleared.

#include "devices/security/module/pages/unitSecurityModuleHost.h"
#include "devices/security/protocol/zanSecurityState.h"

#include <QGroupBox>

class QDateEdit;
class QPushButton;
class QTreeWidget;

// The history period's two dates as both module kinds send them: from 2000 to 2255 (the year travels as - 2000),
// today at first.
void SetUpHistoryDates(QDateEdit* start, QDateEdit* end);
// The history list of both module kinds ("listHistory" in the group): eight columns, whole rows picked.
QTreeWidget* NewHistoryList(QGroupBox* group);
// An entry's row under the number the list shows for it.
void AddHistoryRow(QTreeWidget* list, int number, const THistoryContext& entry);

class TSecurityHistoryBox final : public QGroupBox {
public:
    TSecurityHistoryBox(ISecurityModuleHost& host, QWidget* page);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void BitBtnReadHistoryClick();
    void BitBtnClearAllClick();
    void ShowHistory();

    QDateEdit* DateStart;
    QDateEdit* DateEnd;
    QPushButton* BitBtnReadHistory;
    QPushButton* BitBtnClearAll;
    QTreeWidget* listHistory;

private:
    bool ReadRecords(quint8 subNetID, quint8 deviceID, quint8 kind, quint16 first, quint16 last);

    ISecurityModuleHost& host_;
};
