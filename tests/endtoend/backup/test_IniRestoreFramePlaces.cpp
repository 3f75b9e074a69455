// The places the EIB converters', the GPRS module's and the 96-channel module's INI restores send, judged from their
// frames (FramePlaceWalk.h, the layouts in RestoreFrameLayouts.h): every place field of a sound restore's frames is
// a case, the model's last place goes out, and one past it is refused before any frame naming section and key where
// the file can name it at all (an entry's or a control group's line naming its own number; the messages, parts,
// channels and groups the restore writes come from a fixed list of sections and keys, which no file changes). Fake
// clock, the simulator in this process.

#include "tests/endtoend/backup/FramePlaceWalk.h"
#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"

#include <cstring>

namespace test_IniRestoreFramePlaces {

namespace {

using namespace spoilt_backup;
using namespace frame_layouts;

class TIniFramePlacesTest : public TSpoiltBackupTest {
protected:
    // The good file with one value of a line replaced (`value` unchanged: the good file itself).
    std::optional<QString> LineWith(const QString& section, const QString& key, int piece, int value)
    {
        TIniText ini = TIniText::Read(good);
        ini.Set(section, key, WithValues(ini.Value(section, key), {{piece, value}}));
        const QString path = Path("made.ini");
        ini.Write(path);
        return path;
    }

    // The good file where the file's fixed sections and keys name the last place, nothing past it.
    std::function<std::optional<QString>(int)> Listed(int last)
    {
        return [this, last](int value) { return value == last ? std::optional<QString>(good) : std::nullopt; };
    }

    static std::function<bool(const QString&)> NamesKey(const QString& section, const QString& key)
    {
        return [=](const QString& why) {
            return why.contains(QStringLiteral("section %1").arg(section), Qt::CaseInsensitive)
                   && why.contains(QStringLiteral("key %1").arg(key), Qt::CaseInsensitive);
        };
    }

    // A kind's cases: the EIB entries (60 on the 1000, 254 on the others), the GPRS module's 99 control groups, 24
    // messages of 3 parts, a 96-channel module's 48 channel remarks and 48 groups.
    std::vector<TPlaceCase> Cases()
    {
        const auto is = [this](const char* name) { return std::strcmp(Kind().Name, name) == 0; };
        if (is("EIB converter 1000") || is("EIB converter 1001")) {
            const int entries = is("EIB converter 1000") ? 60 : 254;
            const QString key = QStringLiteral("GroupNo%1").arg(entries);
            return {{is("EIB converter 1000") ? QStringLiteral("F252.EntryNo") : QStringLiteral("C082.EntryNo"), 0,
                     entries - 1,
                     [this, key](int entry) { return LineWith(QStringLiteral("EIB"), key, 0, entry); },
                     NamesKey(QStringLiteral("EIB"), key)}};
        }
        if (is("GPRS module"))
            return {{QStringLiteral("C019.GroupNo"), 0, 98,
                     [this](int group) { return LineWith(QStringLiteral("GPRS"), QStringLiteral("GroupNo99"), 0, group); },
                     NamesKey(QStringLiteral("GPRS"), QStringLiteral("GroupNo99"))},
                    {QStringLiteral("C062.MessageNo"), 0, 23, Listed(23), {}},
                    {QStringLiteral("C062.PartNo"), 0, 2, Listed(2), {}}};
        if (is("96-channel module 851"))
            return {{QStringLiteral("F010.ChannelNo"), 1, 48, Listed(48), {}},
                    {QStringLiteral("F906.GroupNo"), 0, 47, Listed(47), {}},
                    {QStringLiteral("F902.GroupNo"), 0, 47, Listed(47), {}}};
        ADD_FAILURE() << "no cases for " << Kind().Name;
        return {};
    }
};

TEST_P(TIniFramePlacesTest, EveryPlaceItsFramesNameIsOneTheModelHas)
{
    WalkFramePlaces(IniKindFrameLayouts(), RestoreIntoBlank(good).Frames, Cases(),
                    [this](const QString& path, const std::vector<quint16>&) { return RestoreIntoBlank(path); });
}

std::vector<std::size_t> KindsWithFrameLayouts()
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        for (const char* name : {"96-channel module 851", "EIB converter 1000", "EIB converter 1001", "GPRS module"})
            if (std::strcmp(Kinds()[k].Name, name) == 0)
                kinds.push_back(k);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TIniFramePlacesTest, testing::ValuesIn(KindsWithFrameLayouts()), KindTestName);

} // namespace

} // namespace test_IniRestoreFramePlaces
