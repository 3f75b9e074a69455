#pragma once
// The timer requests against simulated timers in the same process, on the fake clock: a 101 (three group slots,
// holidays under season 4) and a 104 (sixteen slots), both listed in tmpDevice, their answers handled by the
// real timer reply unit. A third address is listed as a 104 but answers nothing unless a test scripts it.

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanCommWindows.h"
#include "devices/timer/zanTimerFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimTimer.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

namespace timer_sim {

constexpr quint8 Sub = 1;
constexpr quint8 Older = 70;    // type 101, DIndex 1
constexpr quint8 Newer = 72;    // type 104, DIndex 2
constexpr quint8 Scripted = 73; // type 104, DIndex 3: not on the simulated bus

// The first field of the first row of a select, as text.
inline QString Field(const QString& sql, const TSqlParams& params = {})
{
    QSqlQuery query(PublicConnection);
    if (!RunStatement(query, sql, params) || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).toString();
}

class TMainTitled final : public TZanFormOf<QWidget> {
public:
    TMainTitled() : TZanFormOf<QWidget>(nullptr, MainFormName) { setWindowTitle(QStringLiteral("Main")); }
};

class TTimerSimTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimTimerKinds();
        RegisterTimerFamily();
        PresetSimTimer(bus.AddDevice(Sub, Older, 101, "Garden timer"));
        PresetSimTimer(bus.AddDevice(Sub, Newer, 104, "Lobby timer"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 70, 101), (2, 1, 72, 104), (3, 1, 73, 104)")));
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Timer(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    // The scripted timer's answer at that time of the fake clock.
    void ScriptedAnswerAt(qint64 ms, quint16 op, const QByteArray& payload)
    {
        clock.At(ms, [op, payload] {
            const QByteArray frame = DeviceFrame(Sub, Scripted, 104, op, payload);
            DispatchFrame(frame, int(frame.size()), false);
        });
    }
    void Restart()
    {
        loop.Frames.clear();
        loop.SentAt.clear();
        clock.events.clear();
        TestMessages().Clear();
    }
    TSent LastSent() const { return TSent(loop.Frames.back()); }

    TMainTitled main;
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

} // namespace timer_sim
