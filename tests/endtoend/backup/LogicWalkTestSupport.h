#pragma once
// The logic controllers' backups on every model for the walks over their places: the INI backup of logic numbers 2
// and 3 of a configured controller (as the kind list's 1106 is made), and a day type's backup of the same numbers,
// each restored into a blank controller of the model (fake clock, the simulator in this process).

#include "tests/endtoend/backup/DeviceModelCounts.h"
#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"
#include "devices/logic/backup/zanLogicDayTypeBackup.h"
#include "devices/logic/backup/zanLogicDayTypeRestore.h"
#include "devices/logic/protocol/zanLogicRecords.h"
#include "devices/logic/protocol/zanLogicWorkData.h"

#include <map>
#include <string>

namespace logic_walk {

using namespace spoilt_backup;
using namespace device_model_counts;

// The walks' names of a logic controller's kinds, kept for the tests' whole run.
inline const char* LogicKindName(const char* kind, quint16 type)
{
    static std::map<std::string, std::string> names;
    const std::string name = std::string(kind) + ' ' + std::to_string(type);
    return names.try_emplace(name, name).first->second.c_str();
}

inline const char* DayTypeKind(quint16 type)
{
    return LogicKindName("logic day type", type);
}

inline const char* LogicIniKind(quint16 type)
{
    return LogicKindName("logic controller", type);
}

// The INI kind of the model at `index` of LogicModels(): logic numbers 2 and 3 (the kind list holds the 1106 alone).
inline const TBackupKind& LogicIniKindOfModel(std::size_t index)
{
    static const std::vector<TBackupKind> kinds = [] {
        std::vector<TBackupKind> all;
        for (const TLogicModelCounts& model : LogicModels())
            all.push_back({LogicIniKind(model.Type), model.Type, TFile::Ini, ConfigureLogic, 2, 3});
        return all;
    }();
    return kinds.at(index);
}

inline std::string LogicModelTestName(const testing::TestParamInfo<std::size_t>& info)
{
    return "Logic" + std::to_string(LogicModels().at(info.param).Type);
}

// The logic controller's day type on each model: day type 1 of a configured controller, running logic numbers 2
// and 3 on alternate weekdays, backed up and restored into day type 2 of a blank one.
constexpr quint8 DayTypeLogic = 120;
constexpr quint8 BlankDayTypeLogic = 121;

class TDayTypeBackupTest : public TIniBackupTest, public testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override
    {
        TIniBackupTest::SetUp();
        RegisterAllFamilies();
        RegisterEverySimKind();
        for (const quint8 id : {DayTypeLogic, BlankDayTypeLogic}) {
            bus.AddDevice(1, id, Model().Type);
            SaveSearchedDevice(1, id, Model().Type, 0, 0, false, QString(), true);
        }
        ASSERT_NO_FATAL_FAILURE(ConfigureLogicController(DayTypeLogic, Model().Type));
        THolidayModeFor1102& day = HolidayModes[1];
        day = {.Flag = 1};
        for (int w = 0; w < LogicWeekdays; ++w)
            day.Weeks[std::size_t(w)] = {0, quint8(w), 1, quint16(w % 2 ? 3 : 2), 1, QStringLiteral("Evening")};
        good = Path("daytype.db");
        ASSERT_TRUE(RunLogicDayTypeBackup({.SubNetID = 1, .DeviceID = DayTypeLogic, .DeviceType = Model().Type,
                                           .HolidayNo = 1, .LogicNumbers = {2, 3}, .Path = good, .Step = {}}));
        const TOutcome sound = Restore(good);
        ASSERT_TRUE(sound.Restored) << sound.Why.toStdString();
    }

    const TLogicModelCounts& Model() const { return LogicModels().at(GetParam()); }

    // The restore of the file's logic numbers 2 and 3, or of those given.
    TOutcome Restore(const QString& path, const std::vector<quint16>& logicNumbers = {2, 3})
    {
        loop.Frames.clear();
        TestMessages().Clear();
        TOutcome outcome;
        outcome.Restored = RunLogicDayTypeRestore({.Path = path, .SubNetID = 1, .DeviceID = BlankDayTypeLogic,
                                                   .DeviceType = Model().Type, .HolidayNo = 2,
                                                   .LogicNumbers = logicNumbers, .Step = {}},
                                                  &outcome.Why)
                           == TLogicRestoreResult::Succeeded;
        outcome.Writes = int(loop.Frames.size());
        outcome.Frames = loop.Frames;
        return outcome;
    }

    QString Copy(const char* name) { return WritableCopy(good, Path(name)); }

    QString good;
};

} // namespace logic_walk
