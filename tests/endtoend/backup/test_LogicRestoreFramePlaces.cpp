// Every place a logic controller's restore sends is one the model has, judged from the frames it sends: a sound
// restore's frames are decoded with the protocol's layouts (RestoreFrameLayouts.h), every field of them that names
// a place (a logic number, a block, a block an input or output links, a controlled group, a member, a weekday) is
// one case, and a place field no case
// covers, or a frame the layouts lack, fails the walk. For each case the file naming the model's last place is
// restored and that place goes out in the field; one past it, and 0 where places count from 1, are refused before
// any frame, naming section and key (and the field of a block's content) or table, row and column. The counts are
// the models' own (DeviceModelCounts.h). INI backups and day-type backups, on every model (fake clock, the simulator
// in this process).

#include "tests/endtoend/backup/LogicWalkTestSupport.h"
#include "tests/endtoend/backup/FramePlaceWalk.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <set>

namespace test_LogicRestoreFramePlaces {

namespace {

using namespace logic_walk;
using namespace frame_layouts;

// ---- INI backups --------------------------------------------------------------------------------------------------

class TLogicIniFramePlacesTest : public TSpoiltBackupTest {
protected:
    const TBackupKind& Kind() const override { return LogicIniKindOfModel(GetParam()); }
    const TLogicModelCounts& Model() const { return LogicModels().at(GetParam()); }

    // The first block of the fixture's logic number 2, whose content and members every made block copies.
    int TemplateBlock() const { return Model().ListsBlocks ? 2 : 1; }

    // The good file with its logic numbers replaced by the one number `logicNo` holding `blocks`, each a copy of the
    // template block with its own numbers, its members those of its own group, (n - 1) x 20 + block.
    QString LogicFileWith(int logicNo, const std::vector<int>& blocks)
    {
        TIniText ini = TIniText::Read(good);
        const int templateBlock = TemplateBlock();
        const QString content = ini.Value(QStringLiteral("Logic2Table%1").arg(templateBlock), QStringLiteral("Content"));
        const QString remark = ini.Value(QStringLiteral("Logic2Table%1").arg(templateBlock), QStringLiteral("Remark"));
        QStringList members;
        for (int member = 1; member <= 20; ++member)
            members << ini.Value(QStringLiteral("ControllGroup%1").arg(LogicIniGroupOf(2, templateBlock)),
                                 QStringLiteral("CMDNo%1").arg(member));
        ini.RemoveSections(QRegularExpression(QStringLiteral("^(Logic\\d+|Logic\\d+Table\\d+|ControllGroup\\d+)$"),
                                              QRegularExpression::CaseInsensitiveOption));
        ini.Set(QStringLiteral("LogicModule"), QStringLiteral("FrmNo"), QString::number(logicNo));
        ini.Set(QStringLiteral("LogicModule"), QStringLiteral("ToNo"), QString::number(logicNo));
        QStringList list{QString::number(blocks.size())};
        for (const int blockNo : blocks)
            list << QString::number(blockNo);
        while (list.size() < 21)
            list << QStringLiteral("0");
        const QString number = QStringLiteral("Logic%1").arg(logicNo);
        ini.Set(number, QStringLiteral("Remark"), QStringLiteral("Logic %1").arg(logicNo));
        ini.Set(number, QStringLiteral("TotalTables"), list.join(QLatin1Char(',')) + QLatin1Char(','));
        for (const int blockNo : blocks) {
            const QString table = QStringLiteral("Logic%1Table%2").arg(logicNo).arg(blockNo);
            ini.Set(table, QStringLiteral("Content"),
                    WithValues(content, {{0, logicNo >> 8}, {1, logicNo & 0xFF}, {2, blockNo}}));
            ini.Set(table, QStringLiteral("Remark"), remark);
            const int groupNo = LogicIniGroupOf(logicNo, blockNo);
            for (int member = 1; member <= 20; ++member)
                ini.Set(QStringLiteral("ControllGroup%1").arg(groupNo), QStringLiteral("CMDNo%1").arg(member),
                        WithValues(members[member - 1], {{0, groupNo}, {1, member}}));
        }
        const QString path = Path("made.ini");
        ini.Write(path);
        return path;
    }

    // Blocks 1 to n, or on the models that list their blocks the one block n (0 and past the model included).
    std::vector<int> BlocksUpTo(int n) const
    {
        if (Model().ListsBlocks || n <= 0)
            return {n};
        std::vector<int> blocks;
        for (int b = 1; b <= n; ++b)
            blocks.push_back(b);
        return blocks;
    }

    // The blocks a logic number may hold on the model: one, where the group of its block 1 is one of the model's.
    std::vector<int> FittingBlocks(int logicNo) const
    {
        return LogicIniGroupOf(logicNo, 1) <= Model().Groups ? std::vector<int>{1} : std::vector<int>{};
    }

    // The good file with one value of the template block's content set (a two-byte value high byte first).
    QString ContentWith(int at, int bytes, int value)
    {
        TIniText ini = TIniText::Read(good);
        const QString table = QStringLiteral("Logic2Table%1").arg(TemplateBlock());
        std::map<int, int> values{{at, bytes == 2 ? value >> 8 : value}};
        if (bytes == 2)
            values[at + 1] = value & 0xFF;
        ini.Set(table, QStringLiteral("Content"), WithValues(ini.Value(table, QStringLiteral("Content")), values));
        const QString path = Path("made.ini");
        ini.Write(path);
        return path;
    }

    // The good file with input `input` (1 to 4) of the template block made a link from block `blockNo`.
    QString LinkedInputWith(int input, int blockNo)
    {
        const int kindAt = 21 + (input - 1) * (Model().Type <= 1103 ? 6 : 8);
        TIniText ini = TIniText::Read(good);
        const QString table = QStringLiteral("Logic2Table%1").arg(TemplateBlock());
        ini.Set(table, QStringLiteral("Content"),
                WithValues(ini.Value(table, QStringLiteral("Content")),
                           {{kindAt, Model().LinkKind}, {kindAt + 1, blockNo}}));
        const QString path = Path("made.ini");
        ini.Write(path);
        return path;
    }

    // The good file with a member line of the template block's group under the key of member `memberNo`.
    QString MemberKeyWith(int memberNo)
    {
        TIniText ini = TIniText::Read(good);
        const QString group = QStringLiteral("ControllGroup%1").arg(LogicIniGroupOf(2, TemplateBlock()));
        if (memberNo != 20)
            ini.Set(group, QStringLiteral("CMDNo%1").arg(memberNo),
                    WithValues(ini.Value(group, QStringLiteral("CMDNo20")), {{1, memberNo}}));
        const QString path = Path("made.ini");
        ini.Write(path);
        return path;
    }

    static std::function<bool(const QString&)> NamesKey(const QString& section, const QString& key,
                                                        const QString& field = {})
    {
        return [=](const QString& why) {
            const QRegularExpression named(QStringLiteral("section %1\\b.*key %2\\b").arg(section, key),
                                           QRegularExpression::CaseInsensitiveOption);
            return named.match(why).hasMatch() && why.contains(field);
        };
    }

    std::vector<TPlaceCase> Cases()
    {
        const TLogicModelCounts& m = Model();
        std::vector<TPlaceCase> cases;
        const auto range = [this](int n) -> std::optional<QString> { return LogicFileWith(n, FittingBlocks(n)); };
        const auto rangeNamed = NamesKey(QStringLiteral("LogicModule"), QStringLiteral("(FrmNo|ToNo)"));
        // The range's logic numbers, each written its remark and block count; its blocks only where their groups
        // are the model's (the 1104's last number with blocks is 15).
        const int lastWithBlocks = std::min(m.IniNumbers, (m.Groups - 1) / 20 + 1);
        for (const char* field : {"DA2E.LogicNo", "DA16.LogicNo"})
            cases.push_back({QLatin1String(field), 1, m.IniNumbers, range, rangeNamed});
        const auto withBlock = [this](int n) -> std::optional<QString> { return LogicFileWith(n, {1}); };
        const auto blockNamed = [](const QString& why) {
            return why.contains(QStringLiteral("section ")) && why.contains(QStringLiteral("key "));
        };
        for (const char* field : {"DA1A.LogicNo", "DA3A.LogicNo"})
            cases.push_back({QLatin1String(field), 1, lastWithBlocks,
                             [=](int n) { return n == lastWithBlocks + 1 ? withBlock(n) : range(n); },
                             [=](const QString& why) { return rangeNamed(why) || blockNamed(why); }});
        // The blocks of logic number 2, as its list names them.
        const auto blocks = [this](int b) -> std::optional<QString> { return LogicFileWith(2, BlocksUpTo(b)); };
        const auto listNamed = NamesKey(QStringLiteral("Logic2"), QStringLiteral("TotalTables"));
        for (const char* field : {"DA1A.LogicTableNo", "DA3A.BlockNo"})
            cases.push_back({QLatin1String(field), 1, m.Blocks, blocks, listNamed});
        // The list's places the fixture's frames name (its number 2 lists two blocks): a frame naming more asks for
        // a case of its own.
        if (m.ListsBlocks)
            for (int k = 1; k <= 2; ++k)
                cases.push_back({QStringLiteral("DA16.Block%1").arg(k), 1, m.Blocks, [this, k](int b) {
                                     std::vector<int> list;
                                     for (int i = 1; i < k; ++i)
                                         list.push_back(i);
                                     list.push_back(b);
                                     return std::optional<QString>(LogicFileWith(2, list));
                                 },
                                 listNamed});
        // A block's four controlled groups, in its content; 0 drives none.
        for (int g = 1; g <= 4; ++g) {
            const QString name = QStringLiteral("Group%1").arg(g);
            cases.push_back({QStringLiteral("DA1A.") + name, 0, m.Groups,
                             [this, g](int value) { return std::optional<QString>(ContentWith(11 + 2 * g, 2, value)); },
                             NamesKey(QStringLiteral("Logic2Table%1").arg(TemplateBlock()), QStringLiteral("Content"),
                                      name)});
        }
        // The block an input of the link kind takes its output from (0 and 255 none), and on the 1102 the block a
        // block's output feeds (0, 210 and 255 none).
        const QString content = QStringLiteral("Logic2Table%1").arg(TemplateBlock());
        for (int k = 1; k <= 4 && m.LinkKind; ++k)
            cases.push_back({QStringLiteral("DA1A.Input%1Link").arg(k), 0, m.Blocks,
                             [this, k](int b) { return std::optional<QString>(LinkedInputWith(k, b)); },
                             NamesKey(content, QStringLiteral("Content"), QStringLiteral("Para2 %1").arg(k))});
        if (m.OutputLinks)
            cases.push_back({QStringLiteral("DA1A.OutputNo"), 0, m.Blocks,
                             [this](int b) { return std::optional<QString>(ContentWith(4, 1, b)); },
                             NamesKey(content, QStringLiteral("Content"), QStringLiteral("OutputNo"))});
        // A member line's group: the group of its logic number's block, (n - 1) x 20 + t, up to the highest the
        // file can name; past the model only where a logic number of the range names it (the 1104's 16).
        const int lastGroup = std::min(m.Groups, LogicIniGroupOf(m.IniNumbers, m.Blocks));
        cases.push_back({QStringLiteral("DA1E.GroupNo"), 1, lastGroup,
                         [this, &m](int group) -> std::optional<QString> {
                             const int n = std::min(m.IniNumbers, (group - 1) / 20 + 1);
                             const int t = group - LogicIniGroupOf(n, 0);
                             if (group < 1 || t < 1 || t > m.Blocks)
                                 return std::nullopt;
                             return LogicFileWith(n, BlocksUpTo(t));
                         },
                         blockNamed});
        cases.push_back({QStringLiteral("DA1E.Index"), 1, 20,
                         [this](int member) { return std::optional<QString>(MemberKeyWith(member)); },
                         [](const QString& why) { return why.contains(QStringLiteral("key CMDNo")); }});
        return cases;
    }
};

TEST_P(TLogicIniFramePlacesTest, EveryPlaceItsFramesNameIsOneTheModelHas)
{
    WalkFramePlaces(LogicFrameLayouts(Model().Type), RestoreIntoBlank(good).Frames, Cases(),
                    [this](const QString& path, const std::vector<quint16>&) { return RestoreIntoBlank(path); });
}

// A 1104's logic numbers 16 to 24 keep a remark but no block (their blocks' groups would lie past its 300): a file
// of them without blocks comes back whole, one whose number 16 holds a block is refused before any frame.
TEST_P(TLogicIniFramePlacesTest, ALogicNumberWithoutBlocksComesBackUpToTheLastThatKeepsARemark)
{
    const TLogicModelCounts& m = Model();
    const QString path = LogicFileWith(m.IniNumbers, {});
    const TOutcome outcome = RestoreIntoBlank(path);
    ASSERT_TRUE(outcome.Restored) << outcome.Why.toStdString();
    const std::vector<TFrameLayout> layouts = LogicFrameLayouts(m.Type);
    EXPECT_TRUE(SendsPlace(layouts, outcome.Frames, QStringLiteral("DA2E.LogicNo"), m.IniNumbers));
    EXPECT_TRUE(SendsPlace(layouts, outcome.Frames, QStringLiteral("DA16.LogicNo"), m.IniNumbers));
    // Read back: the remark and a block count of 0.
    CurSubNetID = 1;
    CurDeviceID = Blank;
    LogicReplyText.clear();
    ASSERT_TRUE(zanReadLogicNORemark(1, Blank, quint16(m.IniNumbers), m.Type));
    EXPECT_EQ(LogicReplyText.trimmed(), QStringLiteral("Logic %1").arg(m.IniNumbers));
    ASSERT_TRUE(zanReadLogicTableTotalSize(1, Blank, quint16(m.IniNumbers)));
    EXPECT_EQ(LogicTablePartCount, 0);
    const TOutcome past = RestoreIntoBlank(LogicFileWith(m.IniNumbers + 1, {}));
    EXPECT_FALSE(past.Restored);
    EXPECT_EQ(past.Writes, 0);
}

// The model's whole range of a configured controller, 1 to the last number that keeps a remark, backed up and
// restored into the blank one: every slot the configured controller held comes back (but its MAC and remark).
TEST_P(TLogicIniFramePlacesTest, TheWholeRangesBackupComesBackEqual)
{
    const QString path = Path("whole.ini");
    TDeviceBackupJob job;
    job.Device = DeviceOf(Configured);
    job.Device.FirstObject = 1;
    job.Device.LastObject = Model().IniNumbers;
    job.Path = path;
    job.Replace = true;
    ASSERT_EQ(RunIniBackup(job), TDeviceBackupResult::Succeeded);
    const TOutcome outcome = RestoreIntoBlank(path);
    ASSERT_TRUE(outcome.Restored) << outcome.Why.toStdString();
    int compared = 0;
    for (const auto& [slot, value] : Device(Configured).Memory) {
        if (slot == MACSlot || slot == RemarkSlot)
            continue;
        ++compared;
        const auto found = outcome.Memory.find(slot);
        EXPECT_TRUE(found != outcome.Memory.end() && found->second == value) << slot.toHex().toStdString();
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, TLogicIniFramePlacesTest, testing::Range(std::size_t(0), LogicModels().size()),
                         LogicModelTestName);

// ---- Day-type backups ---------------------------------------------------------------------------------------------

class TDayTypeFramePlacesTest : public TDayTypeBackupTest {
protected:
    // A copy of the good file with the statements run on it, each with `value` bound where it has a ?.
    QString Changed(const QStringList& statements, int value)
    {
        const QString path = Copy("made.db");
        TBackupFile file(path);
        for (const QString& statement : statements)
            file.Run(statement, statement.contains(QLatin1Char('?')) ? QVariantList{value} : QVariantList{});
        return path;
    }

    QString InputTable() const
    {
        return Model().Type <= 1103 ? QStringLiteral("LogicNoChildTable") : QStringLiteral("LogicNoChildTable1104");
    }

    static std::function<bool(const QString&)> NamesColumn(const QString& table, const QString& column)
    {
        return [=](const QString& why) {
            static const QRegularExpression row(QStringLiteral("row \\S+="));
            return why.contains(QStringLiteral("table %1,").arg(table)) && why.contains(row)
                   && why.contains(QStringLiteral("column %1 ").arg(column));
        };
    }

    // Logic number 3's block made n blocks (copies of its block 1 and its inputs), or on the models that list
    // their blocks logic number 2's last block (5) made block n.
    QString BlocksUpTo(int n)
    {
        const QString inputs = InputTable();
        if (Model().ListsBlocks || n <= 0)
            return Changed({QStringLiteral("update LogicNoMainTable set LogicTableNo=? where LogicNO=%1 and "
                                           "LogicTableNo=%2")
                                .arg(Model().ListsBlocks ? 2 : 3)
                                .arg(Model().ListsBlocks ? 5 : 1),
                            QStringLiteral("update %1 set LogicMapIndex=? where LogicNO=%2 and LogicMapIndex=%3")
                                .arg(inputs)
                                .arg(Model().ListsBlocks ? 2 : 3)
                                .arg(Model().ListsBlocks ? 5 : 1)},
                           n);
        const QString path = Copy("made.db");
        TBackupFile file(path);
        const QStringList columns = file.Columns(QStringLiteral("LogicNoMainTable")).filter(
            QRegularExpression(QStringLiteral("^(?!ID$|LogicTableNo$)")));
        const QStringList inputColumns =
            file.Columns(inputs).filter(QRegularExpression(QStringLiteral("^(?!ID$|LogicMapIndex$)")));
        for (int b = 2; b <= n; ++b) {
            file.Run(QStringLiteral("insert into LogicNoMainTable (LogicTableNo,%1) select %2,%1 from "
                                    "LogicNoMainTable where LogicNO=3 and LogicTableNo=1")
                         .arg(columns.join(QLatin1Char(',')))
                         .arg(b));
            file.Run(QStringLiteral("insert into %1 (LogicMapIndex,%2) select %3,%2 from %1 where LogicNO=3 and "
                                    "LogicMapIndex=1")
                         .arg(inputs, inputColumns.join(QLatin1Char(',')))
                         .arg(b));
        }
        file.Run(QStringLiteral("update LogicNoMainTable set LogicTableSize=? where LogicNO=3"), {n});
        return path;
    }

    std::vector<TPlaceCase> Cases()
    {
        const TLogicModelCounts& m = Model();
        std::vector<TPlaceCase> cases;
        const QString week = QStringLiteral("LogicMainHolidayWeek");
        cases.push_back({QStringLiteral("DA0E.WeekIndex"), 0, 6,
                         [this](int w) {
                             return std::optional<QString>(
                                 Changed({QStringLiteral("update LogicMainHolidayWeek set WeekNo=? where WeekNo=6")}, w));
                         },
                         NamesColumn(week, QStringLiteral("WeekNo"))});
        // A weekday's logic number, 0 none.
        for (const char* field : {"DA0E.LogicNo", "DA2E.LogicNo"})
            cases.push_back({QLatin1String(field), 0, m.LogicNumbers,
                             [this](int n) {
                                 return std::optional<QString>(Changed(
                                     {QStringLiteral("update LogicMainHolidayWeek set LogicTableNo=? where WeekNo=4")},
                                     n));
                             },
                             NamesColumn(week, QStringLiteral("LogicTableNo"))});
        // The chosen logic numbers' blocks: logic number 3 made n, its blocks and inputs with it.
        const QString inputs = InputTable();
        for (const char* field : {"DA16.LogicNo", "DA1A.LogicNo"})
            cases.push_back({QLatin1String(field), 1, m.LogicNumbers,
                             [this, inputs](int n) {
                                 return std::optional<QString>(
                                     Changed({QStringLiteral("update LogicNoMainTable set LogicNO=? where LogicNO=3"),
                                              QStringLiteral("update %1 set LogicNO=? where LogicNO=3").arg(inputs)},
                                             n));
                             },
                             [inputs](const QString& why) {
                                 return NamesColumn(QStringLiteral("LogicNoMainTable"), QStringLiteral("LogicNO"))(why)
                                        || NamesColumn(inputs, QStringLiteral("LogicNO"))(why);
                             },
                             [](int n) { return std::vector<quint16>{2, quint16(n)}; }});
        const auto blockNamed = [inputs](const QString& why) {
            return NamesColumn(QStringLiteral("LogicNoMainTable"), QStringLiteral("LogicTableNo"))(why)
                   || NamesColumn(QStringLiteral("LogicNoMainTable"), QStringLiteral("LogicTableSize"))(why)
                   || NamesColumn(inputs, QStringLiteral("LogicMapIndex"))(why);
        };
        cases.push_back({QStringLiteral("DA1A.LogicTableNo"), 1, m.Blocks,
                         [this](int b) { return std::optional<QString>(BlocksUpTo(b)); }, blockNamed});
        if (m.ListsBlocks)
            for (int k = 1; k <= 2; ++k)
                cases.push_back({QStringLiteral("DA16.Block%1").arg(k), 1, m.Blocks, [this, k](int b) {
                                     // Logic number 2 lists blocks 2 and 5: the k-th made b.
                                     const int from = k == 1 ? 2 : 5;
                                     return std::optional<QString>(Changed(
                                         {QStringLiteral("update LogicNoMainTable set LogicTableNo=? where LogicNO=2 "
                                                         "and LogicTableNo=%1")
                                              .arg(from),
                                          QStringLiteral("update %1 set LogicMapIndex=? where LogicNO=2 and "
                                                         "LogicMapIndex=%2")
                                              .arg(InputTable())
                                              .arg(from)},
                                         b));
                                 },
                                 blockNamed});
        // A block's four controlled groups, 0 none.
        for (int g = 1; g <= 4; ++g) {
            const QString column = QStringLiteral("Group%1").arg(g);
            cases.push_back({QStringLiteral("DA1A.") + column, 0, m.Groups,
                             [this, column](int value) {
                                 return std::optional<QString>(
                                     Changed({QStringLiteral("update LogicNoMainTable set %1=? where ID=(select min(ID) "
                                                             "from LogicNoMainTable where LogicNO=2)")
                                                  .arg(column)},
                                             value));
                             },
                             NamesColumn(QStringLiteral("LogicNoMainTable"), column)});
        }
        // The block an input of the link kind takes its output from, and on the 1102 the block an output feeds:
        // logic number 2's first block.
        const QString firstBlock =
            QStringLiteral("(select LogicTableNo from LogicNoMainTable where LogicNO=2 order by ID limit 1)");
        for (int k = 1; k <= 4 && m.LinkKind; ++k)
            cases.push_back({QStringLiteral("DA1A.Input%1Link").arg(k), 0, m.Blocks,
                             [this, k, inputs, firstBlock](int b) {
                                 const QString link = QStringLiteral("update %1 set InputType=%2, Para2=? where "
                                                                     "LogicNO=2 and PartNO=%3 and LogicMapIndex=%4")
                                                          .arg(inputs)
                                                          .arg(Model().LinkKind)
                                                          .arg(k - 1)
                                                          .arg(firstBlock);
                                 return std::optional<QString>(Changed({link}, b));
                             },
                             NamesColumn(inputs, QStringLiteral("Para2"))});
        if (m.OutputLinks)
            cases.push_back({QStringLiteral("DA1A.OutputNo"), 0, m.Blocks,
                             [this](int b) {
                                 return std::optional<QString>(
                                     Changed({QStringLiteral("update LogicNoMainTable set OutputNo=? where ID=(select "
                                                             "min(ID) from LogicNoMainTable where LogicNO=2)")},
                                             b));
                             },
                             NamesColumn(QStringLiteral("LogicNoMainTable"), QStringLiteral("OutputNo"))});
        // The groups backed up and their members.
        cases.push_back({QStringLiteral("DA1E.GroupNo"), 1, m.Groups,
                         [this](int value) {
                             return std::optional<QString>(
                                 Changed({QStringLiteral("update LogicGroupInfo set GroupNo=? where GroupNo=(select "
                                                         "max(GroupNo) from LogicGroupInfo)")},
                                         value));
                         },
                         NamesColumn(QStringLiteral("LogicGroupInfo"), QStringLiteral("GroupNo"))});
        cases.push_back({QStringLiteral("DA1E.Index"), 1, 20,
                         [this](int value) {
                             return std::optional<QString>(Changed(
                                 {QStringLiteral("update LogicGroupInfo set ObjectNo=? where ID=(select max(ID) from "
                                                 "LogicGroupInfo where ObjectNo=%1)")
                                      .arg(value == 0 ? 1 : 20)},
                                 value));
                         },
                         NamesColumn(QStringLiteral("LogicGroupInfo"), QStringLiteral("ObjectNo"))});
        return cases;
    }
};

TEST_P(TDayTypeFramePlacesTest, EveryPlaceItsFramesNameIsOneTheModelHas)
{
    WalkFramePlaces(LogicFrameLayouts(Model().Type), Restore(good).Frames, Cases(),
                    [this](const QString& path, const std::vector<quint16>& numbers) { return Restore(path, numbers); },
                    {TPlace::DayType});
}

INSTANTIATE_TEST_SUITE_P(Models, TDayTypeFramePlacesTest, testing::Range(std::size_t(0), LogicModels().size()),
                         LogicModelTestName);

// ---- One rule for a block's values, whichever backup holds the block ----------------------------------------------

// A value of a block besides its places that the device holds within a range: where it lies in the block's bytes
// (input 1's action time after the block's 21 bytes of head, the last of its 6 or 8 bytes), its last value, and
// the day-type backup's column of it.
struct TBlockValue {
    const char* Field;
    int At;
    int Last;
    bool Input = false;
};

std::vector<TBlockValue> BlockValues(const TLogicModelCounts& m)
{
    const int inputBytes = m.Type <= 1103 ? 6 : 8;
    return {{"Relation", 3, LogicRelations},
            {"GroupLoopNumber", 11, LogicGroupRunRules},
            {"GroupNowRunNumber", 12, LogicGroupStartRules},
            {"bytActionTime", 21 + inputBytes - 1, LogicLongestActionTime, true}};
}

// Whether a block write among the frames carries `value` at `at`.
bool SendsBlockByte(const std::vector<QByteArray>& frames, int at, int value)
{
    return std::any_of(frames.begin(), frames.end(), [&](const QByteArray& datagram) {
        const TSentFrame frame = SentFrameOf(datagram);
        return frame.Code == 0xDA1A && frame.Payload.size() > at && quint8(frame.Payload[at]) == value;
    });
}

// The INI restore holds a block's content to the values the device takes, as the day-type restore holds the
// block's columns (below): at the last value the block goes out with it, one past it is refused before any
// frame naming section, key and field.
TEST_P(TLogicIniFramePlacesTest, ABlocksContentHoldsTheValuesTheDeviceTakes)
{
    for (const TBlockValue& v : BlockValues(Model())) {
        SCOPED_TRACE(v.Field);
        const TOutcome last = RestoreIntoBlank(ContentWith(v.At, 1, v.Last));
        ASSERT_TRUE(last.Restored) << last.Why.toStdString();
        EXPECT_TRUE(SendsBlockByte(last.Frames, v.At, v.Last));
        const TOutcome past = RestoreIntoBlank(ContentWith(v.At, 1, v.Last + 1));
        EXPECT_FALSE(past.Restored);
        EXPECT_EQ(past.Writes, 0);
        EXPECT_TRUE(NamesKey(QStringLiteral("Logic2Table%1").arg(TemplateBlock()), QStringLiteral("Content"),
                             QLatin1String(v.Field))(past.Why))
            << past.Why.toStdString();
        // What the device takes reads on from the words that say so, then names the field, in either language.
        const QString takes = QStringLiteral("the device takes a whole number from \\d+ to %1 in its field %2\\b");
        const QRegularExpression english(takes.arg(v.Last).arg(QLatin1String(v.Field)));
        EXPECT_TRUE(english.match(past.Why).hasMatch()) << past.Why.toStdString();
        OpenLanguageFile(0);
        const QString chinese = RestoreIntoBlank(ContentWith(v.At, 1, v.Last + 1)).Why;
        OpenLanguageFile(1);
        EXPECT_TRUE(chinese.contains(QStringLiteral("设备接受其字段 %1").arg(QLatin1String(v.Field))))
            << chinese.toStdString();
    }
}

TEST_P(TDayTypeFramePlacesTest, ABlocksRowsHoldTheValuesTheDeviceTakes)
{
    for (const TBlockValue& v : BlockValues(Model())) {
        SCOPED_TRACE(v.Field);
        // Input 1 of logic number 2's first block keeps its action time in the input table's last column.
        const QString table = v.Input ? InputTable() : QStringLiteral("LogicNoMainTable");
        const QString column = v.Input ? (Model().Type <= 1103 ? QStringLiteral("Para6") : QStringLiteral("bytActionTime"))
                                       : QLatin1String(v.Field);
        const QString row = v.Input ? QStringLiteral("ID=(select min(ID) from %1 where LogicNO=2 and PartNO=0 and "
                                                     "LogicMapIndex=(select LogicTableNo from LogicNoMainTable where "
                                                     "LogicNO=2 order by ID limit 1))")
                                          .arg(table)
                                    : QStringLiteral("ID=(select min(ID) from LogicNoMainTable where LogicNO=2)");
        const auto changed = [&](int value) {
            return Changed({QStringLiteral("update %1 set %2=? where %3").arg(table, column, row)}, value);
        };
        const TOutcome last = Restore(changed(v.Last));
        ASSERT_TRUE(last.Restored) << last.Why.toStdString();
        EXPECT_TRUE(SendsBlockByte(last.Frames, v.At, v.Last));
        const TOutcome past = Restore(changed(v.Last + 1));
        EXPECT_FALSE(past.Restored);
        EXPECT_EQ(past.Writes, 0);
        EXPECT_TRUE(NamesColumn(table, column)(past.Why)) << past.Why.toStdString();
    }
}

} // namespace

} // namespace test_LogicRestoreFramePlaces
