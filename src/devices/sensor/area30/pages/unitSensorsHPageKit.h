#pragma once
// What the pages of both area-30 sensor editors are built with: their device lists (every working-table device of
// area 30, narrowed by a clause), a few controls made alike, the page change and refresh that reload a page only
// when its list does not show the window's device, and the requests of a page to the window's device, one at a
// time or as a sequence that pauses after each confirmed write and stops at the first failure.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QSlider;
class QTabWidget;

constexpr quint8 SensorsHDeviceArea = 30;
// Context code of the basic pages' remark and MAC reads: the reply display hands them to the window of the
// replying device's type.
constexpr quint16 SensorsHContext = 30;
// The pause after each write of a sequence.
constexpr int SensorsHWritePauseMs = 100;
// The ultrasonic sensor's logic and settings pages pause longer.
inline constexpr int UltrasonicWritePauseMs = 200;

TSensorsHDevice ParseSensorsHDevice(const QString& entry);
// "SubNetID-DeviceID-Model".
QString SensorsHDeviceEntry(quint8 subNetID, quint8 deviceID, const QString& model);

// The page added as the next tab of the page control, under its object name.
void AddSensorsHPage(QTabWidget* pages, QWidget* page, const char* name);
// A label, and a horizontal track bar over minimum..maximum, under their layout names.
QLabel* NewLabel(const char* name, QWidget* parent);
QSlider* NewTrackBar(const char* name, QWidget* parent, int minimum, int maximum);
// The control takes the focus; an edit has its text selected as well.
void FocusAndSelect(QWidget* control);

// Fills the list with every working-table device of area 30 (the clause narrows them, e.g. to one type), then
// shows `entry` when listed (ignoring case) and nothing otherwise.
void FillSensorsHDeviceList(QComboBox* list, const QString& extraClause, const QString& entry);
// Shows `entry` in the list when listed (ignoring case), nothing otherwise; true when listed.
bool ShowSensorsHDevice(QComboBox* list, const QString& entry);

// A page shown: when its list does not show the window's device, the list is set to it and the page loads.
void EnterSensorsHPage(ISensorsHPage& page, const QString& devText);
// The refresh of the page shown: cleared, then loaded again.
void RefreshSensorsHPage(ISensorsHPage& page);

// One request to the window's device (SendAndWaitReply): a time-out names `text`, messages carry the window's
// title. `extraTimeoutMs` lengthens the wait of each try for a request the device takes long to carry out.
bool SensorsHRequest(ISensorsHEditorHost& host, quint16 op, const QByteArray& payload, const QString& text,
                     int extraTimeoutMs = 0);
// A page action that waits for the device: the hourglass, the window busy and `control` disabled meanwhile; an
// exception ends the action (the request has said why it failed).
void RunSensorsHAction(ISensorsHEditorHost& host, QWidget* control, const std::function<void()>& action);
// A page's device choice: the list's entry (none: nothing happens) becomes the window's device, then `load` runs
// as an action of the list.
void ChooseSensorsHDevice(ISensorsHEditorHost& host, QComboBox* list, const std::function<void()>& load);

// Runs the steps in order and stops at the first that fails; `pauseMs` after each step that succeeded and has
// another after it. True when every step succeeded.
bool RunSensorsHSteps(const std::vector<std::function<bool()>>& steps, int pauseMs);
