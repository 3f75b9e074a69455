#pragma once
// The fuzz target's unit for the sensor reply entry of areas 8, 15 and 16: the frame as a real sensor type
// sends it (so that every branch by device type is reached), with the contexts, echo values and copy flag of
// the sensor requests, and the sensor windows it writes into open or closed by the input's flags.

#include "comm/frames/zanFrame.h"
#include "devices/sensor/protocol/zanSensorReply.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace fuzz_sensor {

// Every sensor window the unit can reach, under the name given; writes are dropped.
struct TSensorWindows final : TZanFormOf<QWidget>, ISensorTouchPointLink, ISensorLinearityLink,
                              IEditSensorMaxLevelLink, IReadyModeLink, ITwelveChannelSensorLink {
    explicit TSensorWindows(const QString& name) : TZanFormOf<QWidget>(nullptr, name), name_(name) {}
    void SetOpen(bool open) { setObjectName(open ? name_ : QStringLiteral("closed")); }
    void SelectDeviceEnable(const QString&) override {}
    void ShowDelay(int) override {}
    void ShowDelayParts(int, int, int) override {}
    void ShowReportDelay(int) override {}
    void SelectTouchOffAgain(const QString&) override {}
    void ShowStatus(const QString&) override {}
    void ShowCurLevel(int) override {}
    void SetGridCell(int, int, const QString&) override {}
    void RedrawTarget(bool, quint8, quint8, quint8) override {}

private:
    QString name_;
};

inline std::vector<std::unique_ptr<TSensorWindows>>& Windows()
{
    static std::vector<std::unique_ptr<TSensorWindows>> windows;
    if (windows.empty())
        for (const QString& name : {SensorTouchPointFormName, SensorLinearityFormName, EditSensorMaxLevelFormName,
                                    ReadyModeFormName, TwelveChannelSensorFormName})
            windows.push_back(std::make_unique<TSensorWindows>(name));
    return windows;
}

// The types whose replies the unit reads differently, and a few it reads as every other.
constexpr quint16 SensorTypes[] = {80, 81, 86, 91, 92, 93, 94, 95, 96, 113, 114, 115, 116,
                                   120, 122, 123, 124, 125, 126, 130, 131, 132, 133};
constexpr quint16 SensorContexts[] = {0, 245, 251, 252, 320, 321, 322};

// Drives the entry with the frame sent by a sensor type the flags pick; the listed sender's row takes the same
// type when flag 0x01 is set, so that both the found and the missing device are reached.
inline void DriveSensorReply(QByteArray frame, quint8 flags)
{
    for (const auto& window : Windows())
        window->SetOpen(flags & 0x08);
    const quint16 type = SensorTypes[(flags ^ quint8(frame.size())) % std::size(SensorTypes)];
    if (frame.size() > 4) {
        frame[3] = char(type >> 8);
        frame[4] = char(type & 0xFF);
    }
    const TFrameView view(frame);
    if (flags & 0x01)
        ExecSQL(QStringLiteral("update tmpDevice set DeviceType=? where SubNetID=? and DeviceID=?"),
                {type, view.SourceSubNetID(), view.SourceDeviceID()});
    CurContextCode = flags & 0x02 ? CopySensorTargetContext : SensorContexts[(flags >> 4) % std::size(SensorContexts)];
    CurObjNo = view.Payload(1);
    CurSubObjNo = view.Payload(flags & 0x04 ? 2 : 3);
    CurSensorBlockNo = view.Payload(0);
    ReceiveUDPOfSwitchSensor(frame, view.OperationCode(), CurContextCode);
}

} // namespace fuzz_sensor
