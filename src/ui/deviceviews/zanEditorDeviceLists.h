#pragma once
// What the tabbed device editors do alike with their device lists and page tabs: every list filled with the
// devices of the editor's area (none chosen), the device an entry names picked in a list, the pages a device's
// model has shown (a page it lacks left for one it has) and the busy count that locks the page tabs while a wait
// runs, so no other page is entered meanwhile.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <utility>

class QComboBox;
class QTabWidget;
class QWidget;

// "SubNetID-DeviceID-Model" of the area's working-table devices in each list; a list that cannot be read stays
// as it was.
void FillAreaDeviceLists(const QList<QComboBox*>& lists, quint8 deviceArea);

// The list's item of the device made current (none when the list lacks it).
void ChooseDeviceItem(QComboBox* devices, quint8 subNetID, quint8 deviceID, const QString& model);

// The type of the device a list's item names ("sub-net-device-model"), as the working table holds it; 0 for an item
// that names none.
quint16 ListedDeviceType(const QString& item);

// The tabs of the pages a device's model has shown and the others hidden, without entering any page on the way: Qt
// makes the next tab current when it hides the current one, and that may be a page the model lacks as well. When
// the page shown is one the model lacks, the window's first page it has becomes current; the caller enters it
// (EnterShownPage) once the window has taken the device, so that the page reads that device and the page left
// reads nothing. True then.
bool ShowModelPages(QTabWidget& pages, const QList<std::pair<QWidget*, bool>>& shown);

// The page control's page change for the page it shows, as a click on that page's tab runs it.
void EnterShownPage(QTabWidget& pages);

// Whether the page's tab is shown in the page control that holds it (a page a device's own list chose a device for
// reads that device only while it is).
bool IsShownPage(const QWidget* page);

// Nested waits count: the tabs unlock when the last one ends.
class TTabsBusyCount {
public:
    void Enter(QTabWidget* pages);
    void Leave(QTabWidget* pages);
    bool IsBusy() const { return depth_ > 0; }

private:
    int depth_ = 0;
};
