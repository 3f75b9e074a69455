// Every kind's own backup restored into devices that each refuse one kind of request (0xF5 where its reply keeps its
// status): every request the sound restore sends whose reply carries a status (tests/support/StatusReplies.h) is
// refused once in turn, a reply whose status's place is open once in each layout, and that reply is also confirmed in
// each layout, which restores as the simulator's own confirmation does. Where the restore stops at such a refusal, it
// fails naming the step it was writing; where it goes on past it (the zones' power-on settings and remarks, the change
// properties, the hotel module's fire targets, the old panel's version), its end names the step and how many requests
// the device refused. No run ends as a success alone, and each shows the refusal when it comes, without a further try
// or a time-out.

#include "tests/endtoend/backup/EveryKindTestSupport.h"
#include "tests/endtoend/backup/LogicWalkTestSupport.h"
#include "tests/support/StatusReplies.h"
#include "backup/zanMemoryBackup.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QHash>
#include <set>

namespace test_RestoreRefusalWalk {

namespace {

using namespace every_kind;
using namespace status_replies;

// The requests a restore goes on past when the device refuses them: what the zones restore at power-on (kinds and
// scenes), the zones' remarks, the show controllers' change properties, the hotel module's fire targets and the
// version the 79 panel is asked for before its key modes.
constexpr quint16 GoesOnPast[] = {0xF053, 0xF057, 0xF00C, 0x1009, 0x1112, 0xEA0C, 0xEFFD};

bool RestoreGoesOnPast(quint16 op)
{
    return std::find(std::begin(GoesOnPast), std::end(GoesOnPast), op) != std::end(GoesOnPast);
}

QString RestoreText(const char* key)
{
    return GetLanguageText(QStringLiteral("frmDataRestore"), QLatin1String(key));
}

// The name of a restore's step by the status text shown while it runs.
QString StepOfStatus(const QString& statusKey)
{
    static const QHash<QString, const char*> names = {{"00038", "00061"}, {"00039", "00062"}, {"00040", "00063"},
                                                      {"00041", "00064"}, {"00042", "00065"}, {"00049", "00066"}};
    const char* name = names.value(statusKey);
    return name ? RestoreText(name) : QStringLiteral("<status %1>").arg(statusKey);
}

struct TSentRequest {
    quint16 Op;
    QString Step;
};

struct TRestoreRun {
    TDeviceRestoreResult Result = TDeviceRestoreResult::Failed;
    QString Why;
    std::vector<TSentRequest> Requests;   // what went to the device, each with the step it was sent in
};

class TRestoreRefusalWalkTest : public TEveryKindTest {
protected:
    // The kind's own backup restored sound, then once for each request of it whose reply carries a status, the
    // device refusing that request.
    void WalkEveryRefusal();

    // A blank device of the kind, its scenes ticked.
    TSimDevice& AddBlank(quint8 id)
    {
        TSimDevice& device = AddListed(id, Kind().Type);
        if (Kind().File == TFile::Memory) {
            SetSimMemoryBytes(device, 1, QByteArray(1000, char(0)));
            SetSimMemoryBytes(device, 2, QByteArray(128, char(0)));
        }
        EXPECT_NO_FATAL_FAILURE(Tick(id));
        return device;
    }

    // The requests sent to the device since the frames were last cleared: their codes, or the payloads of one code.
    std::vector<quint16> SentTo(quint8 id) const
    {
        std::vector<quint16> ops;
        for (const QByteArray& frame : loop.Frames) {
            const TSent sent(frame);
            if (sent.View.TargetDeviceID() == id)
                ops.push_back(sent.View.OperationCode());
        }
        return ops;
    }
    std::vector<QByteArray> PayloadsTo(quint8 id, quint16 op) const
    {
        std::vector<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames) {
            const TSent sent(frame);
            if (sent.View.TargetDeviceID() == id && sent.View.OperationCode() == op)
                payloads.push_back(sent.Payload);
        }
        return payloads;
    }

    // The device refusing the request as `fault` says: the refusal is shown when it comes, and the restore stops
    // naming its step, or goes on past it and names it at the end.
    void ExpectRefusalSaid(const TSentRequest& request, const QString& path, TSimDevice& device, const TSimFault& fault)
    {
        device.Faults.push_back(fault);
        TestMessages().Clear();
        const TRestoreRun refused = RestoreInto(device.DeviceID, path);
        const std::vector<QByteArray> sent = PayloadsTo(device.DeviceID, request.Op);
        const auto times = std::ssize(sent);
        const auto tries = std::count(sent.begin(), sent.end(), sent.empty() ? QByteArray() : sent.front());
        const QString shown = TestMessages().Messages.join(QStringLiteral(" | "));
        EXPECT_FALSE(shown.isEmpty()) << "the refusal is shown when it comes";
        EXPECT_FALSE(shown.contains(QStringLiteral("Time out"), Qt::CaseInsensitive)) << shown.toStdString();
        EXPECT_NE(refused.Result, TDeviceRestoreResult::Succeeded) << "a refused request ends no restore as a success";
        if (RestoreGoesOnPast(request.Op)) {
            EXPECT_EQ(refused.Result, TDeviceRestoreResult::WentOnPastFailures) << refused.Why.toStdString();
            const QString named = RestoreText(times == 1 ? "06001" : "06002")
                                      .replace('&', QString::number(times))
                                      .replace('%', request.Step);
            EXPECT_TRUE(refused.Why.contains(named)) << refused.Why.toStdString() << " lacks " << named.toStdString();
        } else {
            EXPECT_EQ(refused.Result, TDeviceRestoreResult::Failed) << refused.Why.toStdString();
            EXPECT_EQ(tries, 1) << "no further try after the refusal";
            EXPECT_TRUE(refused.Why.contains(request.Step)) << refused.Why.toStdString() << " names not "
                                                            << request.Step.toStdString();
        }
    }

    // The device confirming the request as `fault` lays it out: the restore succeeds and says nothing.
    void ExpectAccepted(const QString& path, TSimDevice& device, const TSimFault& fault)
    {
        device.Faults.push_back(fault);
        TestMessages().Clear();
        const TRestoreRun accepted = RestoreInto(device.DeviceID, path);
        EXPECT_EQ(accepted.Result, TDeviceRestoreResult::Succeeded) << accepted.Why.toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" | ").toStdString();
    }

    TRestoreRun RestoreInto(quint8 id, const QString& path)
    {
        TRestoreRun run;
        QString step = Kind().File == TFile::Database ? RestoreText("00060")
                       : Kind().File == TFile::Ini    ? RestoreText("00067")
                                                      : RestoreText("00068");
        std::size_t stepBegan = 0;
        const auto noteStep = [&](const QString& next) {
            const std::vector<quint16> ops = SentTo(id);
            for (std::size_t k = stepBegan; k < ops.size(); ++k)
                run.Requests.push_back({ops[k], step});
            stepBegan = ops.size();
            step = next;
        };
        loop.Frames.clear();
        TDeviceRestoreJob job;
        job.Target = DeviceOf(id);
        job.Path = path;
        job.ShowStep = [&](const QString& statusKey) { noteStep(StepOfStatus(statusKey)); };
        switch (Kind().File) {
        case TFile::Database:
            run.Result = RunDeviceRestore(job, &run.Why);
            break;
        case TFile::Ini:
            run.Result = RunIniRestore(job, &run.Why);
            break;
        case TFile::Memory:
            switch (DownloadCPUMemory(job.Target, TProfileIni(path), run.Why)) {
            case TMemoryRestoreResult::Succeeded:
                run.Result = TDeviceRestoreResult::Succeeded;
                break;
            case TMemoryRestoreResult::WentOnPastFailures:
                run.Result = TDeviceRestoreResult::WentOnPastFailures;
                break;
            case TMemoryRestoreResult::Failed:
                run.Result = TDeviceRestoreResult::Failed;
                break;
            case TMemoryRestoreResult::Refused:
                run.Result = TDeviceRestoreResult::Refused;
                break;
            }
            break;
        }
        noteStep(QString());
        return run;
    }
};

void TRestoreRefusalWalkTest::WalkEveryRefusal()
{
    constexpr quint8 Configured = 120;
    constexpr quint8 Blank = 121;
    AddConfiguredAndBlank(Configured, Blank);
    ASSERT_FALSE(HasFailure());
    const QString path = Path(Kind().File == TFile::Database ? "kind.db" : "kind.ini");
    ASSERT_TRUE(BackUp(Configured, path)) << TestMessages().Messages.join('\n').toStdString();
    const TRestoreRun sound = RestoreInto(Blank, path);
    ASSERT_EQ(sound.Result, TDeviceRestoreResult::Succeeded) << sound.Why.toStdString();

    quint8 next = Blank + 1;
    int walked = 0;
    int withoutStatus = 0;
    std::set<quint16> tried;
    for (const TSentRequest& request : sound.Requests) {
        if (!tried.insert(request.Op).second)
            continue;
        const TSimRule* rule = Device(Blank).RuleFor(request.Op);
        ASSERT_NE(rule, nullptr);
        const std::string named = QStringLiteral("request %1, reply %2")
                                      .arg(request.Op, 4, 16, QLatin1Char('0'))
                                      .arg(rule->Reply, 4, 16, QLatin1Char('0'))
                                      .toStdString();
        if (HoldsNoStatus(rule->Reply)) {
            ++withoutStatus;
            continue;
        }
        const std::optional<TReplyLayouts> status = StatusLayoutsOf(rule->Reply, Kind().Type);
        if (!status) {
            ADD_FAILURE() << named << ": the table of replies says nothing of it";
            continue;
        }
        SCOPED_TRACE(named);
        ++walked;
        for (const TStatusLayout& layout : status->Layouts) {
            SCOPED_TRACE(::testing::Message() << "item bytes before the status " << layout.Before << ", after it "
                                              << layout.After);
            ExpectRefusalSaid(request, path, AddBlank(next++),
                              {.Request = request.Op, .Refuse = true, .EchoBytes = layout.Before,
                               .EchoAfterStatus = layout.After});
            // A layout the protocol leaves open is taken for a confirmation as well.
            if (status->Open)
                ExpectAccepted(path, AddBlank(next++),
                               {.Request = request.Op, .EchoBytes = layout.Before, .EchoAfterStatus = layout.After,
                                .Confirm = true});
        }
    }
    // The GPRS module's writes are acknowledged without a status: its walk has nothing to refuse.
    EXPECT_GT(walked + withoutStatus, 0);
}

TEST_P(TRestoreRefusalWalkTest, EveryRefusedRequestStopsItsStepOrIsNamedAtTheEnd)
{
    WalkEveryRefusal();
}

INSTANTIATE_TEST_SUITE_P(Kinds, TRestoreRefusalWalkTest, testing::Range(std::size_t(0), Kinds().size()),
                         KindTestName);

// The 512-channel show controller, its channels and scenes numbered in two bytes: channels 1 to 400 in zone 1,
// channel 300's remark, zone 1's remark and scene 300.
void ConfigureShowController512(TSimBus& bus, quint8 id)
{
    PresetSimZones(*bus.FindDevice(1, id), std::vector<quint8>(400, 1));
    ASSERT_TRUE(ModifyChnsRemark(1, id, 300, QStringLiteral("Spot"), true));
    ASSERT_TRUE(ModifyZoneRemark(1, id, 1, QStringLiteral("Stage")));
    ASSERT_TRUE(ModifyQueRemark(1, id, 1, 300, QStringLiteral("Finale"), true));
}

// Models of the module kinds the kinds' list leaves out: the 512-channel show controller and the one-zone module.
const std::vector<TBackupKind>& MoreModules()
{
    static const std::vector<TBackupKind> kinds = {
        {"show controller 21", 21, TFile::Database, ConfigureShowController512, 0, 0, {{1, {0, 300}}}},
        {"one-zone module 601", 601, TFile::Database, ConfigureDimmer, 0, 0, {{1, {0, 1, 2}}}},
    };
    return kinds;
}

class TMoreModulesRefusalWalkTest : public TRestoreRefusalWalkTest {
protected:
    const TBackupKind& Kind() const override { return MoreModules().at(GetParam()); }
};

TEST_P(TMoreModulesRefusalWalkTest, EveryRefusedRequestStopsItsStepOrIsNamedAtTheEnd)
{
    WalkEveryRefusal();
}

INSTANTIATE_TEST_SUITE_P(Modules, TMoreModulesRefusalWalkTest, testing::Range(std::size_t(0), MoreModules().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return QString::fromLatin1(MoreModules().at(info.param).Name)
                                 .remove(QLatin1Char(' '))
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

// The logic controller's INI restore on every model (the kinds' list holds the 1106 alone).
class TLogicModelsRefusalWalkTest : public TRestoreRefusalWalkTest {
protected:
    const TBackupKind& Kind() const override { return logic_walk::LogicIniKindOfModel(GetParam()); }
};

TEST_P(TLogicModelsRefusalWalkTest, EveryRefusedRequestStopsItsStepOrIsNamedAtTheEnd)
{
    WalkEveryRefusal();
}

INSTANTIATE_TEST_SUITE_P(LogicModels, TLogicModelsRefusalWalkTest,
                         testing::Range(std::size_t(0), logic_walk::LogicModels().size()),
                         logic_walk::LogicModelTestName);

// Every device area a family registers a database or INI restore for is walked here with a kind of it: a restore
// registered without one fails. (The memory restore is the kinds' memory of dimmer 7, the logic day type every
// model's above; the library pages restore the PC's own tables and send nothing to a device.)
class TRefusalWalkKindsTest : public TEveryKindTest {};

TEST_F(TRefusalWalkKindsTest, EveryRegisteredRestoreHasARefusalWalk)
{
    std::set<int> walked;
    for (const std::vector<TBackupKind>* kinds : {&Kinds(), &MoreModules()})
        for (const TBackupKind& kind : *kinds)
            walked.insert(GetDeviceAreaFrmDeviceType(kind.Type));
    int registered = 0;
    for (int area = 0; area <= 255; ++area) {
        if (!BackupHandlerOf(quint8(area)) && !IniBackupHandlerOf(quint8(area)))
            continue;
        ++registered;
        EXPECT_TRUE(walked.contains(area)) << "device area " << area << " has no refusal walk";
    }
    EXPECT_GT(registered, 0);
    EXPECT_TRUE(std::any_of(Kinds().begin(), Kinds().end(), [](const TBackupKind& k) { return k.File == TFile::Memory; }))
        << "the memory restore has no refusal walk";
}

// The logic controller's day-type restore on every model: the day type's dates, remark and week with their logic
// numbers' remarks, then the logic tables, then the controlled groups. A request of the day type that the device
// refuses stops the day type but not the logic numbers, and the end names it with how many; one of the logic tables
// or the groups stops the restore naming that step.
class TDayTypeRefusalWalkTest : public logic_walk::TDayTypeBackupTest {
protected:
    // The step of each request the restore sends, as the day-type restore's steps group them.
    static QString StepOf(quint16 op)
    {
        switch (op) {
        case 0xDA0A:   // the dates
        case 0xDA22:   // the remark
        case 0xDA0E:   // a weekday's logic number
        case 0xDA2E:   // that logic number's remark
            return RestoreText("06010");
        case 0xDA16:   // a logic number's block count or list
        case 0xDA1A:   // a block
            return RestoreText("06011");
        case 0xDA1E:   // a group's member
            return RestoreText("06012");
        }
        return QStringLiteral("<request %1>").arg(op, 4, 16, QLatin1Char('0'));
    }
};

TEST_P(TDayTypeRefusalWalkTest, EveryRefusedRequestStopsItsStepOrIsNamedAtTheEnd)
{
    TSimDevice& blank = *bus.FindDevice(1, logic_walk::BlankDayTypeLogic);
    std::vector<quint16> ops;
    for (const QByteArray& frame : Restore(good).Frames)
        if (const quint16 op = TSent(frame).View.OperationCode(); std::find(ops.begin(), ops.end(), op) == ops.end())
            ops.push_back(op);
    ASSERT_FALSE(ops.empty());
    for (const quint16 op : ops) {
        const TSimRule* rule = blank.RuleFor(op);
        ASSERT_NE(rule, nullptr);
        const std::optional<TReplyLayouts> status = StatusLayoutsOf(rule->Reply, Model().Type);
        ASSERT_TRUE(status || HoldsNoStatus(rule->Reply)) << std::hex << rule->Reply << ": the table says nothing of it";
        if (!status)
            continue;
        SCOPED_TRACE(QStringLiteral("request %1").arg(op, 4, 16, QLatin1Char('0')).toStdString());
        for (const TStatusLayout& layout : status->Layouts) {
            blank.Faults = {
                {.Request = op, .Refuse = true, .EchoBytes = layout.Before, .EchoAfterStatus = layout.After}};
            const logic_walk::TOutcome refused = Restore(good);
            blank.Faults.clear();
            EXPECT_FALSE(refused.Restored) << "a refused request ends no restore as a success";
            const QString step = StepOf(op);
            const QString named = step == RestoreText("06010")
                                      ? RestoreText("06001").replace('%', step)
                                      : RestoreText("00056").section('%', 0, 0) + step;
            EXPECT_TRUE(refused.Why.contains(named)) << refused.Why.toStdString() << " lacks " << named.toStdString();
            const QString shown = TestMessages().Messages.join(QStringLiteral(" | "));
            EXPECT_FALSE(shown.contains(QStringLiteral("Time out"), Qt::CaseInsensitive)) << shown.toStdString();
            if (step == RestoreText("06010")) {
                // The logic numbers are sent all the same.
                const auto blocks = std::count_if(refused.Frames.begin(), refused.Frames.end(), [](const QByteArray& f) {
                    return TSent(f).View.OperationCode() == 0xDA1A;
                });
                EXPECT_GT(blocks, 0) << "the logic tables were not sent after the day type";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, TDayTypeRefusalWalkTest, testing::Range(std::size_t(0), logic_walk::LogicModels().size()),
                         logic_walk::LogicModelTestName);

} // namespace

} // namespace test_RestoreRefusalWalk
