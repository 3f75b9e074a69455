// The places the INI restores send (the EIB converters', the GPRS module's, the 96-channel module's, the IR modules'
// and the C-BUS converter's), judged from their frames (FramePlaceWalk.h, the layouts in RestoreFrameLayouts.h): every place field of a sound restore's frames is
// a case, the model's last place goes out, and one past it is refused before any frame naming section and key where
// the file can name it at all (an entry's or a control group's line naming its own number; the messages, parts,
// channels and groups the restore writes come from a fixed list of sections and keys, which no file changes). Fake
// clock, the simulator in this process.

#include "tests/endtoend/backup/FramePlaceWalk.h"
#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"

#include <QRegularExpression>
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

    // The good file with section `from` copied over section `to` (`to` made anew), each target line's first value
    // (its receiver or function) made `item`.
    QString SectionCopied(const QString& from, const QString& to, int item)
    {
        TIniText ini = TIniText::Read(good);
        ini.RemoveSections(QRegularExpression(QRegularExpression::anchoredPattern(to),
                                              QRegularExpression::CaseInsensitiveOption));
        ini.CopySection(from, to, [item](const QString& key, const QString& value) {
            bool target = false;
            key.toInt(&target);
            return target ? WithValues(value, {{0, item}}) : value;
        });
        const QString path = Path("made.ini");
        ini.Write(path);
        return path;
    }

    // The good file with a target line of the section under the key of object `object` (a copy of its line "0").
    QString ObjectKeyWith(const QString& section, int object)
    {
        TIniText ini = TIniText::Read(good);
        ini.Set(section, QString::number(object), WithValues(ini.Value(section, QStringLiteral("0")), {{1, object}}));
        const QString path = Path("made.ini");
        ini.Write(path);
        return path;
    }

    // The key section with the highest number: its key number may rise to the last without falling below another's.
    QString LastKeySection() const
    {
        QString last;
        for (const auto& [name, keys] : TIniText::Read(good).Sections)
            if (name.startsWith(QStringLiteral("Key")))
                last = name;
        return last;
    }

    bool IsIR() const
    {
        return std::strcmp(Kind().Name, "IR sender 302") == 0 || std::strcmp(Kind().Name, "IR sender plus 306") == 0
               || std::strcmp(Kind().Name, "IR remote sensor 305") == 0;
    }

    // An IR module's keys 0 to 254 (a key section's number), the halves of a remark, on the 303 to 309 the 8
    // receivers (a receiver's target line naming its own receiver and one of 10 objects), on the 305 and 309 the 32
    // logic functions (a function's target line naming its own function and one of 10 objects, its two remark halves
    // and two setting parts).
    std::vector<TPlaceCase> IRCases()
    {
        const QString keys = LastKeySection();
        const auto keyNo = [this, keys](int n) { return LineWith(keys, QStringLiteral("KeyID"), 0, n); };
        std::vector<TPlaceCase> cases = {
            {QStringLiteral("D900.KeyNo"), 0, 254, keyNo, NamesKey(keys, QStringLiteral("KeyID"))},
            {QStringLiteral("D90E.KeyNo"), 0, 254, keyNo, NamesKey(keys, QStringLiteral("KeyID"))},
            {QStringLiteral("D90E.Half"), 0, 1, Listed(1), {}}};
        if (std::strcmp(Kind().Name, "IR sender 302") == 0)
            return cases;
        cases.push_back({QStringLiteral("D93C.ReceiverNo"), 0, 7, Listed(7), {}});
        cases.push_back({QStringLiteral("D942.ReceiverNo"), 0, 7, Listed(7), {}});
        if (std::strcmp(Kind().Name, "IR remote sensor 305") != 0)
            return cases;
        const auto receiver = [this](int r) -> std::optional<QString> {
            return SectionCopied(QStringLiteral("IRReceive1"), QStringLiteral("IRReceive%1").arg(r + 1), r);
        };
        const auto function = [this](int f) -> std::optional<QString> {
            return SectionCopied(QStringLiteral("LogicFunction4"), QStringLiteral("LogicFunction%1").arg(f + 1), f);
        };
        const auto targetNamed = [](const QString& why) {
            return why.contains(QStringLiteral("section ")) && why.contains(QStringLiteral("key "));
        };
        cases.push_back({QStringLiteral("D80A.ReceiverNo"), 0, 7, receiver, targetNamed});
        cases.push_back({QStringLiteral("D80A.ObjectID"), 0, 9,
                         [this](int o) { return std::optional<QString>(ObjectKeyWith(QStringLiteral("IRReceive1"), o)); },
                         NamesKey(QStringLiteral("IRReceive1"), QStringLiteral("10"))});
        for (const char* field : {"D98C.FunctionNo", "DB30.FunctionNo", "D988.FunctionNo", "D984.FunctionNo"})
            cases.push_back({QLatin1String(field), 0, 31, function, targetNamed});
        cases.push_back({QStringLiteral("D98C.ObjectID"), 0, 9,
                         [this](int o) {
                             return std::optional<QString>(ObjectKeyWith(QStringLiteral("LogicFunction4"), o));
                         },
                         NamesKey(QStringLiteral("LogicFunction4"), QStringLiteral("10"))});
        cases.push_back({QStringLiteral("D988.Half"), 0, 1, Listed(1), {}});
        cases.push_back({QStringLiteral("D984.Part"), 0, 1, Listed(1), {}});
        return cases;
    }

    bool IsCBus() const { return std::strcmp(Kind().Name, "C-BUS converter 1013") == 0; }

    // A C-BUS converter's command rows 1 to 99, the file's range (its row 2 moved to the row asked, the range that one
    // row), and the 20 objects of a row the restore writes from a fixed list of keys.
    std::vector<TPlaceCase> CBusCases()
    {
        const auto row = [this](int n) -> std::optional<QString> {
            TIniText ini = TIniText::Read(good);
            for (const char* prefix : {"485To232", "232To485", "485ToBUS", "BusTo485"}) {
                const QString to = QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n);
                ini.RemoveSections(QRegularExpression(QRegularExpression::anchoredPattern(to),
                                                      QRegularExpression::CaseInsensitiveOption));
                ini.CopySection(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(2), to,
                                [](const QString&, const QString& value) { return value; });
            }
            ini.Set(QStringLiteral("RS232Backup"), QStringLiteral("FrmNo"), QString::number(n));
            ini.Set(QStringLiteral("RS232Backup"), QStringLiteral("ToNo"), QString::number(n));
            const QString path = Path("made.ini");
            ini.Write(path);
            return path;
        };
        const auto rangeNamed = [](const QString& why) {
            return why.contains(QStringLiteral("section RS232Backup"), Qt::CaseInsensitive)
                   && (why.contains(QStringLiteral("key FrmNo")) || why.contains(QStringLiteral("key ToNo")));
        };
        std::vector<TPlaceCase> cases;
        for (const TFrameLayout& layout : CBusFrameLayouts())
            for (const TFrameField& field : layout.Fields) {
                const QString name = FieldName(layout.Code, field.Name);
                if (field.Place == TPlace::Command)
                    cases.push_back({name, 1, 99, row, rangeNamed});
                else if (field.Place == TPlace::Object)
                    cases.push_back({name, 1, 20, Listed(20), {}});
            }
        return cases;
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
        if (IsIR())
            return IRCases();
        if (IsCBus())
            return CBusCases();
        ADD_FAILURE() << "no cases for " << Kind().Name;
        return {};
    }
};

TEST_P(TIniFramePlacesTest, EveryPlaceItsFramesNameIsOneTheModelHas)
{
    const TBackupDevice blank = DeviceOf(Blank);
    const std::vector<TFrameLayout> layouts = FrameLayoutsOfKind(blank.DeviceArea, blank.DeviceType, blank.Capacity);
    ASSERT_FALSE(layouts.empty()) << "no layouts of the frames of " << Kind().Name;
    WalkFramePlaces(layouts, RestoreIntoBlank(good).Frames, Cases(),
                    [this](const QString& path, const std::vector<quint16>&) { return RestoreIntoBlank(path); });
}

// Every INI kind but the logic controller's, walked on every logic model (test_LogicRestoreFramePlaces.cpp).
std::vector<std::size_t> IniKinds()
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if (Kinds()[k].File == TFile::Ini && !device_model_counts::LogicModelCountsOf(Kinds()[k].Type))
            kinds.push_back(k);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TIniFramePlacesTest, testing::ValuesIn(IniKinds()), KindTestName);

} // namespace

} // namespace test_IniRestoreFramePlaces
