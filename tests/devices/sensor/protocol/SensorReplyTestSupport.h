#pragma once
// The sensor reply unit's tests: sensors of each kind listed in tmpDevice, the frames they send, the reply state
// a request to one of them would have set, and recording stand-ins for the sensor windows the unit writes into.

#include "tests/devices/sensor/protocol/SensorTestSupport.h"
#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/sensor/protocol/zanSensorReply.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <map>
#include <tuple>
#include <vector>

// A sensor window that records what the reply unit writes into it.
template <typename TLink>
class TRecordingSensorWindow : public TZanFormOf<QWidget>, public TLink {
public:
    explicit TRecordingSensorWindow(const QString& formName) : TZanFormOf<QWidget>(nullptr, formName) {}
    QStringList Calls;
};

class TFakeTouchPoint final : public TRecordingSensorWindow<ISensorTouchPointLink> {
public:
    TFakeTouchPoint() : TRecordingSensorWindow(SensorTouchPointFormName) {}
    void SelectDeviceEnable(const QString& note) override { Calls << "enable " + note; }
    void ShowDelay(int seconds) override { Calls << QStringLiteral("delay %1").arg(seconds); }
    void ShowDelayParts(int h, int m, int s) override { Calls << QStringLiteral("delay %1:%2:%3").arg(h).arg(m).arg(s); }
    void ShowReportDelay(int seconds) override { Calls << QStringLiteral("report %1").arg(seconds); }
    void SelectTouchOffAgain(const QString& note) override { Calls << "retrigger " + note; }
    void ShowStatus(const QString& text) override { Calls << "status " + text; }
};

class TFakeLinearity final : public TRecordingSensorWindow<ISensorLinearityLink> {
public:
    TFakeLinearity() : TRecordingSensorWindow(SensorLinearityFormName) {}
    void SelectDeviceEnable(const QString& note) override { Calls << "enable " + note; }
};

class TFakeMaxLevelDialog final : public TRecordingSensorWindow<IEditSensorMaxLevelLink> {
public:
    TFakeMaxLevelDialog() : TRecordingSensorWindow(EditSensorMaxLevelFormName) {}
    void ShowCurLevel(int level) override { Calls << QStringLiteral("level %1").arg(level); }
};

class TFakeReadyMode final : public TRecordingSensorWindow<IReadyModeLink> {
public:
    TFakeReadyMode() : TRecordingSensorWindow(ReadyModeFormName) {}
    void SetGridCell(int col, int row, const QString& text) override { Cells[{col, row}] = text; }
    std::map<std::pair<int, int>, QString> Cells;   // (col, row) -> text
};

class TFake12ChannelSensor final : public TRecordingSensorWindow<ITwelveChannelSensorLink> {
public:
    TFake12ChannelSensor() : TRecordingSensorWindow(TwelveChannelSensorFormName) {}
    void RedrawTarget(bool analog, quint8 input, quint8 state, quint8 object) override
    {
        Calls << QStringLiteral("%1 %2/%3/%4").arg(analog ? "analog" : "target").arg(input).arg(state).arg(object);
    }
};

// Sensors on sub-net 1, device ID = type (all below 200), so a test names a sensor by its type.
class TSensorReplyTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSensorFamily();
        LanguageType = 1;
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TCommTest::TearDown();
    }

    // Lists the sensor in tmpDevice (as a search finds it); its DIndex.
    static QVariant List(quint16 type)
    {
        SaveSearchedDevice(1, quint8(type), type, 0, 0, false, QString(), true);
        return SensorDeviceIndex(1, quint8(type));
    }

    // The reply state a request to the sensor would have set.
    static void ExpectFrom(quint16 type)
    {
        ResetReplyState();
        CurSubNetID = 1;
        CurDeviceID = quint8(type);
    }
    static QByteArray SensorFrame(quint16 type, quint16 op, const QByteArray& payload)
    {
        return DeviceFrame(1, quint8(type), type, op, payload);
    }
    // The sensor's frame as the dispatcher hands it to the unit, after a request to it.
    static void Receive(quint16 type, quint16 op, const QByteArray& payload, quint16 context = 0)
    {
        ExpectFrom(type);
        CurContextCode = context;
        ReceiveUDPOfSwitchSensor(SensorFrame(type, op, payload), op, context);
    }
    static bool Seen(quint16 op) { return LastReplyCommand == op; }
    static QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }
    static QStringList Rows(const QString& sql, const TSqlParams& params = {}) { return TSensorTest::Rows(sql, params); }
    static qint64 TotalChanges()
    {
        return GetIntFrmSQL(QStringLiteral("select total_changes() as n"), QStringLiteral("n"));
    }
};
