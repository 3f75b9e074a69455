#pragma once
// The fixture of the write-refusal tables: a device of every kind that refuses whatever it is asked, the
// families registered as the program does, and the check that a write ends as failed on that one answer.
#include "tests/support/CommTestSupport.h"
#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/requests/zanReplyWait.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanForm.h"

#include <functional>
#include <string>
#include <vector>

namespace write_refusals {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 30;
constexpr int LatencyMs = 5;
constexpr quint8 Refused = 0xF5;

// A device of every kind at (Sub, Dev): it answers each request once, LatencyMs later, with the reply code the
// row names, the bytes of the request that come before the status (the item the write named, as the device
// repeats it), the refused status, the request's bytes it repeats after it (the item, where the status comes first)
// and the row's bytes after those.
class TRefusingDevice final : public IBusTransport {
public:
    explicit TRefusingDevice(TFakeWaitClock& clock) : clock_(clock) {}
    void SendFrame(const QByteArray& frame) override
    {
        Frames.push_back(frame);
        const TSent sent(frame);
        const QByteArray data = sent.IsLong ? sent.Payload.mid(2) : sent.Payload;
        const QByteArray answer = data.left(StatusIndex).leftJustified(StatusIndex, '\0') + char(Refused)
                                  + data.left(ItemAfterStatus).leftJustified(ItemAfterStatus, '\0') + AfterStatus;
        const quint16 reply = ReplyOp >= 0 ? quint16(ReplyOp) : quint16(sent.View.OperationCode() + 1);
        // A question to every sub-net is answered from the device's own.
        const quint8 from = sent.View.TargetSubNetID() == 255 ? Sub : sent.View.TargetSubNetID();
        const QByteArray refusal = DeviceFrame(from, sent.View.TargetDeviceID(), DeviceType, reply, answer);
        clock_.At(clock_.now + LatencyMs, [refusal] { DispatchFrame(refusal, int(refusal.size()), false); });
    }

    quint16 DeviceType = 0;
    int ReplyOp = -1;   // -1: the request's code + 1
    int StatusIndex = 0;
    int ItemAfterStatus = 0;
    QByteArray AfterStatus;   // what the device says after the status (a reason)
    std::vector<QByteArray> Frames;

private:
    TFakeWaitClock& clock_;
};

// One write: the family, the device type it goes to, how it starts, the code the device answers with (-1: the
// request's + 1), the payload byte of the status in that answer and what follows the status. Where the answer's
// layout leaves the status's place open, `openItem` counts the bytes of the item the write names first: the write
// is refused with the status alone, behind the item and in front of it.
struct TWriteRow {
    const char* family;
    const char* name;
    quint16 deviceType;
    std::function<bool()> start;
    int reply = -1;
    int statusIndex = 0;
    QByteArray afterStatus = {};
    int openItem = -1;
};

// Device types of the areas the fixture database does not list, and the area each one belongs to.
struct TExtraType {
    quint16 Type;
    int Area;
};
constexpr TExtraType ExtraTypes[] = {
    {60003, 3},  {60004, 4},  {60019, 19}, {60020, 20}, {60021, 21}, {60024, 24},
    {60027, 27}, {60033, 33}, {60051, 51}, {902, 28},
};
constexpr quint16 Dimmer = 423, Panel = 172, Curtain = 703, Sensor = 80, Motion = 96, Remote = 305, Security = 3048;

class TMainWindow final : public TZanFormOf<QWidget> {
public:
    TMainWindow() : TZanFormOf<QWidget>(nullptr, MainFormName) { setWindowTitle(QStringLiteral("Main")); }
};

class WriteRefusalsTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        for (const TExtraType& extra : ExtraTypes) {
            ASSERT_TRUE(ExecSQL(QStringLiteral("delete from defDeviceType where DeviceType=?"), {extra.Type}));
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, Model, ModelEng, DeviceArea) "
                                               "values (?, ?, ?, ?)"),
                                {extra.Type, QStringLiteral("Refusing %1").arg(extra.Type),
                                 QStringLiteral("Refusing %1").arg(extra.Type), extra.Area}));
        }
        NoteCatalogueChanged();
        RegisterAllFamilies();
        SetBusTransport(&device);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        ClearFamilyTargetWriters();
        TCommTest::TearDown();
    }

    // Each write sends one frame, gets the refusal back and ends as failed well before a second try would go out;
    // it shows no time-out message and leaves no reply recorded as done.
    void ExpectEachEndsOnTheRefusal(const std::vector<TWriteRow>& rows)
    {
        for (const TWriteRow& row : rows) {
            SCOPED_TRACE(std::string(row.family) + ": " + row.name);
            if (row.openItem < 0) {
                ExpectEndsOnTheRefusal(row, row.statusIndex, 0);
                continue;
            }
            for (const auto& [before, after] : {std::pair{0, 0}, {row.openItem, 0}, {0, row.openItem}}) {
                SCOPED_TRACE(::testing::Message() << "item bytes before the status " << before << ", after it "
                                                  << after);
                ExpectEndsOnTheRefusal(row, before, after);
            }
        }
    }

    void ExpectEndsOnTheRefusal(const TWriteRow& row, int statusIndex, int itemAfterStatus)
    {
        // The device as a search found it: most reply units store only for a listed device.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice")));
        SaveSearchedDevice(Sub, Dev, row.deviceType, 0, 0, false, QString(), true);
        device.Frames.clear();
        device.DeviceType = row.deviceType;
        device.ReplyOp = row.reply;
        device.StatusIndex = statusIndex;
        device.ItemAfterStatus = itemAfterStatus;
        device.AfterStatus = row.afterStatus;
        TestMessages().Clear();
        clock.events.clear();
        const qint64 startedAt = clock.now;
        const bool done = row.start();
        const qint64 took = clock.now - startedAt;
        const QString shown = TestMessages().Messages.join(QStringLiteral(" / "));
        const QString first = device.Frames.empty() ? QStringLiteral("none")
                                                     : TSent(device.Frames[0]).Payload.toHex(' ');
        const std::string outcome =
            QStringLiteral("%1 frame(s) sent (op %2, payload %3), %4 ms, shown: %5")
                .arg(device.Frames.size())
                .arg(device.Frames.empty() ? 0 : TSent(device.Frames[0]).View.OperationCode(), 4, 16, QLatin1Char('0'))
                .arg(first)
                .arg(took)
                .arg(shown)
                .toStdString();
        EXPECT_FALSE(done) << "a refused write is not done; " << outcome;
        EXPECT_EQ(device.Frames.size(), 1u) << "no further try after the refusal; " << outcome;
        EXPECT_LT(took, ReplyTimeoutMs / 4) << "ended on the refusal, not on a time-out; " << outcome;
        EXPECT_FALSE(shown.contains(QStringLiteral("Time out"), Qt::CaseInsensitive)) << outcome;
    }

    TMainWindow main;
    TRefusingDevice device{clock};
};

} // namespace write_refusals
