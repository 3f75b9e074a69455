#pragma once
// What the tabbed device editors do alike with their device lists and page tabs: every list filled with the
// devices of the editor's area (none chosen), the device an entry names picked in a list, and the busy count that
// locks the page tabs while a wait runs, so no other page is entered meanwhile.

#include <QList>
#include <QString>
#include <QtGlobal>

class QComboBox;
class QTabWidget;

// "SubNetID-DeviceID-Model" of the area's working-table devices in each list; a list that cannot be read stays
// as it was.
void FillAreaDeviceLists(const QList<QComboBox*>& lists, quint8 deviceArea);

// The list's item of the device made current (none when the list lacks it).
void ChooseDeviceItem(QComboBox* devices, quint8 subNetID, quint8 deviceID, const QString& model);

// Nested waits count: the tabs unlock when the last one ends.
class TTabsBusyCount {
public:
    void Enter(QTabWidget* pages);
    void Leave(QTabWidget* pages);
    bool IsBusy() const { return depth_ > 0; }

private:
    int depth_ = 0;
};
