#pragma once
// What the channel pages and the monitor do alike with their device list: the item "sub-net-device-model" taken
// apart, the device handed on chosen when a page is entered, and the channel remarks and enables read through.

#include "devices/timer/pages/unitTimerEditorHost.h"

#include <QString>
#include <optional>
#include <vector>

class QComboBox;

struct TTimerDeviceItem {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
};

// Nothing for an item whose address is not two numbers within a byte; the model may hold a "-" of its own.
std::optional<TTimerDeviceItem> ParseTimerDeviceItem(const QString& text);

// The device item chosen on a newer page: the window's state takes its text, model and type, the pages and the
// caption follow the type, and dIndex gets its working-table index. Nothing (only the text kept) for a malformed
// item.
std::optional<TTimerDeviceItem> TakeNewerTimerDevice(ITimerEditorHost& host, const QString& text, QString& dIndex);

// The page entered: its list filled when empty, and the device handed on chosen there (its choice runs) when the
// list shows another.
void EnterTimerPageDevice(ITimerEditorHost& host, QComboBox* list, TTimerDeviceList kind, const QString& deviceText);

// The remark and the enable of each channel, asked only where the working table lacks them; false once an
// answer does not come.
bool ReadTimerChannelRemarksAndEnables(const QString& dIndex, quint8 subNetID, quint8 deviceID, int channels);

// A channel whose remark was read; its list item is "channel from 1-remark".
struct TTimerChannelRemark {
    int Channel = 0;
    QString Remark;
    QString ItemText() const { return QStringLiteral("%1-%2").arg(Channel + 1).arg(Remark); }
};

// The read channel remarks of the device's working row, in channel order (none when the select fails).
std::vector<TTimerChannelRemark> ReadTimerChannelRemarks(const QString& dIndex);
