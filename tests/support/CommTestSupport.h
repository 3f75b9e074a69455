#pragma once
// Fakes shared by the comm tests: a wait clock that advances by itself and runs scripted events, a transport
// that records what is sent, and frames from a device.

#include "tests/support/TestEnvironment.h"
#include "comm/transport/zanBusTransport.h"
#include "comm/transport/zanCommState.h"
#include "comm/dispatch/zanDispatchFrame.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/transport/zanSendAddBuf.h"

#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

// Each pass advances the time by one millisecond and then runs the events that have become due (and OnPass,
// when set), as a reply handled during the message processing of a real wait would run.
class TFakeWaitClock final : public IReplyWaitClock {
public:
    qint64 NowMs() override { return now; }
    void Pass() override
    {
        ++now;
        ++passes;
        while (!events.empty() && events.begin()->first <= now) {
            auto action = events.begin()->second;
            events.erase(events.begin());
            action();
        }
        if (OnPass)
            OnPass();
    }
    void At(qint64 ms, std::function<void()> action) { events.emplace(ms, std::move(action)); }

    qint64 now = 0;
    qint64 passes = 0;
    std::multimap<qint64, std::function<void()>> events;
    std::function<void()> OnPass;
};

class TRecordingTransport final : public IBusTransport {
public:
    explicit TRecordingTransport(IReplyWaitClock* clock = nullptr) : clock_(clock) {}
    void SendFrame(const QByteArray& frame) override
    {
        Frames.push_back(frame);
        SentAt.push_back(clock_ ? clock_->NowMs() : 0);
    }
    std::vector<QByteArray> Frames;
    std::vector<qint64> SentAt;

private:
    IReplyWaitClock* clock_;
};

// A frame from a device, from its length byte on, as the dispatcher receives it.
inline QByteArray DeviceFrame(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint16 op,
                              const QByteArray& payload = {}, quint8 dstSubNetID = 1, quint8 dstDeviceID = 254)
{
    return BuildFrameFrom({subNetID, deviceID, deviceType}, reinterpret_cast<const quint8*>(payload.constData()),
                          int(payload.size()), op, dstSubNetID, dstDeviceID, false)
        .mid(2);
}

// The broadcast search (0x000E to sub-net 255, device 255, one try) in search mode; it ends when `isDone` says so
// or after timeoutMs.
inline TBusRequest BroadcastSearch(int timeoutMs, std::function<bool()> isDone)
{
    TBusRequest broadcast;
    broadcast.SubNetID = 255;
    broadcast.DeviceID = 255;
    broadcast.Op = 0x000E;
    broadcast.Tries = 1;
    broadcast.TimeoutMs = timeoutMs;
    broadcast.BeforeEachSend = [] { IsSearchMode = true; };
    broadcast.IsReplied = std::move(isDone);
    return broadcast;
}

// A frame the program sent (start bytes through CRC), taken apart.
struct TSent {
    explicit TSent(const QByteArray& frame)
        : Bytes(frame.mid(2)), View(Bytes), IsLong(quint8(frame[2]) == 0xFF), Payload(frame.mid(11, frame.size() - 13))
    {
    }
    QByteArray Bytes;   // from the length byte on; the view reads it
    TFrameView View;
    bool IsLong;
    QByteArray Payload;
};

// A row of the working device table tmpDevice, as the dispatcher's device listing stores it.
struct TListedDevice {
    int SubNetID = 0;
    int DeviceID = 0;
    int DeviceType = 0;
    QString Model;
    QString Remark;
    int SwitchID = 0;
    int SwitchPort = 0;
    bool IsOnLine = false;
};

inline std::vector<TListedDevice> ListedDevices()
{
    std::vector<TListedDevice> devices;
    QSqlQuery query(PublicConnection);
    query.exec(QStringLiteral("select SubNetID, DeviceID, DeviceType, Model, Remark, SwitchID, SwitchPort, IsOnLine "
                              "from tmpDevice order by DIndex"));
    while (query.next())
        devices.push_back({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                           query.value(3).toString(), query.value(4).toString(), query.value(5).toInt(),
                           query.value(6).toInt(), query.value(7).toInt() != 0});
    return devices;
}

// The communication state of a fresh start with the PC on the bus as 1/254 (device type 0xFFFE).
inline void ResetCommAsPC()
{
    ResetCommState();
    PCSubNetID = 1;
    PCDeviceID = 254;
    PCDeviceTypeHi = 0xFF;
    PCDeviceTypeLo = 0xFE;
}

// The answer the comm tests wait for: 0x0032, a channel's level set, marked from the expected source as the dimmer
// family's step takes it (the comm tests register no family).
inline void RegisterMarkedTestAnswer()
{
    RegisterOwnCodeStep({0x0032}, [](const TDispatchFrame& frame) { return MarkFromExpected(frame); });
}

// The shared fixture plus the English language file, the PC identity, a fake clock and a recording transport.
class TCommTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        ResetCommAsPC();
        LanguageIni = LoadLanguageTexts(1);
        SetReplyWaitClock(&clock);
        SetBusTransport(&transport);
        RegisterMarkedTestAnswer();
    }
    void TearDown() override
    {
        ClearReplyEntries();
        SetBusTransport(nullptr);
        SetReplyWaitClock(nullptr);
        ResetCommState();
        TZanTest::TearDown();
    }
    static QString Text(const char* section, const char* key)
    {
        return LanguageIni->ReadString(QString::fromLatin1(section), QString::fromLatin1(key));
    }

    TFakeWaitClock clock;
    TRecordingTransport transport{&clock};
};

// Requests to a relay module (type 423, device area 6) whose family reply unit is stood in for: it marks what
// the expected device sends and takes 0xF5 as a refusal. The device's answers are scripted on the fake clock.
class TScriptedDeviceTest : public TCommTest {
protected:
    static constexpr quint16 ScriptedDeviceType = 423;

    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterReplyEntry({6}, [this](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
                return;
            if (OnAccepted)
                OnAccepted(view, op);
            if (view.Payload(0) == 0xF5)
                IsReplyFail = true;
            else
                LastReplyCommand = op;
        });
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // The device (s, d) answers op with the payload at that time of the fake clock.
    void AnswerFromAt(qint64 ms, quint8 s, quint8 d, quint16 op, const QByteArray& payload)
    {
        clock.At(ms, [=] {
            const QByteArray frame = DeviceFrame(s, d, ScriptedDeviceType, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    // Forgets what was sent, shown and scripted.
    void Restart()
    {
        transport.Frames.clear();
        transport.SentAt.clear();
        TestMessages().Clear();
        clock.events.clear();
    }

    // What the stood-in unit also takes from an accepted reply.
    std::function<void(const TFrameView& reply, quint16 op)> OnAccepted;
};
