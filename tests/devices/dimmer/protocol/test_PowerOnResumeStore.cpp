// The power-on restore replies: the kinds and scenes of each zone into tmpZone and into the restore dialog's
// grid, and the road from the dispatcher through the family's steps.
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/dimmer/protocol/zanPowerOnResumeStore.h"
#include "ui/grids/zanStringGrid.h"

#include <QSqlQuery>

namespace test_PowerOnResumeStore {

namespace {

// Feeds power-on restore replies to SavePowerOnResumeType and SavePowerOnResumeQue, directly or
// through DispatchFrame, and compares what reaches tmpZone and the dialog's grid. Reply builds the
// frames, AddZones prepares the module's rows, and TRestoreDialog stands for the open dialog. The
// kinds have to be stored before the scenes when the grid is checked, because the scene column
// follows the kind already shown.
constexpr quint8 Sub = 1;
constexpr quint8 Dev = 10;
constexpr quint16 RelayType = 423;   // four channels
constexpr quint16 ShowType512 = 21;  // 512 channels: two bytes a scene

// The stores receive only a reply and a context, so a living instance of this form is what makes
// the dialog count as open. The tests read its grid directly.
class TRestoreDialog final : public TZanFormOf<QWidget>, public ISetPowerOnResumeQueLink {
public:
    TRestoreDialog() : TZanFormOf<QWidget>(nullptr, QStringLiteral("frmSetPowerOnResumeQue")), grid(this)
    {
        // Column 1 takes the zone number, column 2 the kind and column 3 the scene.
        grid.SetColCount(4);
    }
    // The number of zones the dialog lists, as text. It is independent of the rows in tmpZone, so
    // a test can show three zones for a module that has two stored.
    QString MaxZoneText() const override { return zones; }
    int QueRowCount() const override { return grid.RowCount(); }
    void SetQueRowCount(int count) override { grid.SetRowCount(count); }
    QString QueCell(int col, int row) const override { return grid.Cells(col, row); }
    void SetQueCell(int col, int row, const QString& text) override { grid.SetCells(col, row, text); }
    QString zones = QStringLiteral("3");
    TZanStringGrid grid;
};

QByteArray Reply(quint16 type, quint16 op, const QByteArray& payload)
{
    // The first two bytes of the built frame are cut off, since the stores and DispatchFrame are
    // handed replies without them.
    return BuildFrameFrom({Sub, Dev, type}, reinterpret_cast<const quint8*>(payload.constData()), int(payload.size()),
                          op, 1, 254, false)
        .mid(2);
}

class PowerOnResumeStoreTest : public TMainWindowTest {
protected:
    // Both restore columns start at 9, a value no reply here carries, so an untouched row can be
    // told from one written with 0 or 1. The zones hang on the DIndex of the device row, which
    // therefore has to be added first.
    void AddZones(quint16 type, int zones)
    {
        AddDevice(Sub, Dev, type, QStringLiteral("Module"));
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(Dev), QString(), dIndex);
        for (int zone = 1; zone <= zones; ++zone)
            ExecSQL(QStringLiteral("insert into tmpZone (DIndex, ZoneIndex, PowerOnResumeTypeFlag, PowerOnResumeQue) "
                                   "values (?, ?, 9, 9)"),
                    {dIndex.toInt(), zone});
    }
    // Gives the column as one text such as "1,0". It reads tmpZone without a device filter, so the
    // result is clear only while a single module has zones there.
    static QString Column(const char* column)
    {
        QStringList values;
        QSqlQuery query(PublicConnection);
        query.exec(QStringLiteral("select %1 from tmpZone order by ZoneIndex").arg(QLatin1String(column)));
        while (query.next())
            values << query.value(0).toString();
        return values.join(',');
    }
    // Starts at row 1 because row 0 is the heading: three zones make a RowCount of 4.
    static QStringList GridColumn(const TZanStringGrid& grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid.RowCount(); ++row)
            cells << grid.Cells(col, row);
        return cells;
    }
};

TEST_F(PowerOnResumeStoreTest, KindsFillTheDialogAndTheZones)
{
    AddZones(RelayType, 2);
    const QString chosen = GetPoweronResumeQueNoteFrmID(1);
    const QString before = GetPoweronResumeQueNoteFrmID(0);

    // The dialog's context while it is closed: nothing at all.
    SavePowerOnResumeType(Reply(RelayType, 0xF052, BytesOf({1, 0})), PowerOnFlagDialogContext);
    EXPECT_EQ(Column("PowerOnResumeTypeFlag"), QStringLiteral("9,9"));

    TRestoreDialog dialog;
    // Three flags arrive for two stored zones. The dialog asks for three and shows all of them,
    // while the third has no row in tmpZone and adds none.
    SavePowerOnResumeType(Reply(RelayType, 0xF052, BytesOf({1, 0, 1})), PowerOnFlagDialogContext);
    EXPECT_EQ(dialog.grid.RowCount(), 4) << "a row per zone of the dialog";
    EXPECT_EQ(GridColumn(dialog.grid, 1), QStringList({"1", "2", "3"}));
    EXPECT_EQ(GridColumn(dialog.grid, 2), QStringList({chosen, before, chosen}));
    // A zone restoring a chosen scene shows none until the scenes' read brings it.
    EXPECT_EQ(GridColumn(dialog.grid, 3), QStringList({"", "Scene before power off", ""}));
    EXPECT_EQ(Column("PowerOnResumeTypeFlag"), QStringLiteral("1,0")) << "the device's own zones";

    // Other contexts store the flags only; a flag other than 1 is the scene before the power cut.
    SavePowerOnResumeType(Reply(RelayType, 0xF052, BytesOf({2, 1})), 0);
    EXPECT_EQ(Column("PowerOnResumeTypeFlag"), QStringLiteral("0,1"));
    // The dialog is still open, yet its texts stay those of the earlier reply, because context 0
    // does not reach the grid.
    EXPECT_EQ(GridColumn(dialog.grid, 2), QStringList({chosen, before, chosen}));
}

TEST_F(PowerOnResumeStoreTest, ScenesFollowTheKindShownAndTheModelsSceneWidth)
{
    AddZones(ShowType512, 2);
    TRestoreDialog dialog;
    dialog.zones = QStringLiteral("2");
    // Zone 1 becomes a chosen scene and zone 2 the scene before power off; the scene reply that
    // follows is shown according to these kinds.
    SavePowerOnResumeType(Reply(ShowType512, 0xF052, BytesOf({1, 0})), PowerOnFlagDialogContext);
    // Two bytes a scene, high byte first: 1 and 44 give 1 * 256 + 44 = 300, 0 and 7 give 7. The
    // grid keeps the power-off text for zone 2, although tmpZone stores its 7.
    SavePowerOnResumeQue(Reply(ShowType512, 0xF056, BytesOf({1, 44, 0, 7})), PowerOnSceneDialogContext);
    EXPECT_EQ(GridColumn(dialog.grid, 3), QStringList({"300", "Scene before power off"}));
    EXPECT_EQ(Column("PowerOnResumeQue"), QStringLiteral("300,7"));

    // One byte a scene for other models; a reply shorter than the zones leaves the missing ones 0.
    ExecSQL(QStringLiteral("delete from tmpDevice"));
    // The old zones have to go too, or Column would mix them with the relay's.
    ExecSQL(QStringLiteral("delete from tmpZone"));
    AddZones(RelayType, 3);
    SavePowerOnResumeQue(Reply(RelayType, 0xF056, BytesOf({5, 6})), 0);
    // The third zone had 9 and gets 0, so a missing scene overwrites the stored value.
    EXPECT_EQ(Column("PowerOnResumeQue"), QStringLiteral("5,6,0"));
}

TEST_F(PowerOnResumeStoreTest, RepliesFromTheModuleAskedReachTheStoresThroughTheFamilysSteps)
{
    AddZones(RelayType, 2);
    RegisterDimmerFamily();
    // The answer is stored only when it comes from the module these two values name, so they must
    // match the sender that Reply puts into the frame.
    CurSubNetID = Sub;
    CurDeviceID = Dev;
    const QByteArray reply = Reply(RelayType, 0xF052, BytesOf({1, 1}));
    DispatchFrame(reply, int(reply.size()), false);
    EXPECT_EQ(LastReplyCommand, 0xF052);
    EXPECT_EQ(Column("PowerOnResumeTypeFlag"), QStringLiteral("1,1"));
    const QByteArray scenes = Reply(RelayType, 0xF056, BytesOf({4, 5}));
    DispatchFrame(scenes, int(scenes.size()), false);
    EXPECT_EQ(LastReplyCommand, 0xF056);
    EXPECT_EQ(Column("PowerOnResumeQue"), QStringLiteral("4,5"));
    CurDeviceID = Dev + 1;
    // Sent by device 10 while 11 is being asked. Its zeros differ from the stored "1,1", so a
    // wrongly accepted answer would be visible.
    const QByteArray unasked = Reply(RelayType, 0xF052, BytesOf({0, 0}));
    DispatchFrame(unasked, int(unasked.size()), false);
    EXPECT_EQ(Column("PowerOnResumeTypeFlag"), QStringLiteral("1,1")) << "another module's answer is not stored";

    // A device without a tmpDevice row has no zones: nothing changes and nothing is shown.
    ExecSQL(QStringLiteral("delete from tmpDevice"));
    // Called directly, so the check on the module asked plays no part; the missing device row
    // alone keeps 7,7 out of the zones that remain.
    SavePowerOnResumeQue(Reply(RelayType, 0xF056, BytesOf({7, 7})), 0);
    EXPECT_EQ(Column("PowerOnResumeQue"), QStringLiteral("4,5"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty());
    // The registered steps outlive the fixture's tables, so they are removed here to keep them out
    // of later tests.
    ClearReplyEntries();
}

TEST_F(PowerOnResumeStoreTest, ThePowerOffSceneIsNamedInTheLanguageInUse)
{
    // The grid tests above expect the English text without choosing a language, so they depend on
    // LanguageType selecting English when they start.
    LanguageType = 1;
    EXPECT_EQ(GetPowerOffSceneText(), QStringLiteral("Scene before power off"));
    LanguageType = 0;
    EXPECT_EQ(GetPowerOffSceneText(), QStringLiteral("掉电前场景"));
}

} // namespace

} // namespace test_PowerOnResumeStore
