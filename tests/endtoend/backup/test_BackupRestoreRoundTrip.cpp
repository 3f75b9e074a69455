// The backup-restore round trip from the main window's menu, through the program's real UDP way against the
// simulator on loopback, in both languages: a configured module backed up from the backup window, restored
// from the restore window into a blank module of the same type, which then answers every read of a backup as the
// first one did (dimmer 7, relay 429, show controller 20, hotel module 603, wall panel 172).

#include "tests/backup/BackupFromMenuTestSupport.h"
#include "tests/endtoend/backup/RoundTripTestSupport.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <memory>

namespace test_BackupRestoreRoundTrip {

namespace {

class TBackupRestoreRoundTripTest : public TBackupFromMenuTest {
protected:
    void SetUp() override
    {
        TBackupFromMenuTest::SetUp();
        RegisterDimmerFamily();
        RegisterPanelFamily();
        RegisterSimDimmerKinds();
        RegisterSimPanelKinds();
        for (const TRoundTripKind& kind : RoundTripKinds())
            for (const quint8 id : {kind.A, kind.B})
                AddListedDevice(id, kind.Type);
        ASSERT_NO_FATAL_FAILURE(StartBus());
    }
    void ClearFamilyState() override { PanelReplyStores() = {}; }

    // The whole round trip of one kind; the file names carry `tag`.
    void RoundTrip(const TRoundTripKind& kind, const QString& tag)
    {
        SCOPED_TRACE(kind.Name);
        kind.Configure(bus, kind.A);
        TickRoundTripScenes(kind, kind.A);
        TickRoundTripScenes(kind, kind.B);
        const QString fromA = folder.filePath(QStringLiteral("A-%1-%2.db").arg(kind.Type).arg(tag));
        const QString fromB = folder.filePath(QStringLiteral("B-%1-%2.db").arg(kind.Type).arg(tag));

        auto* backup = FromMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_TRUE(backup);
        ASSERT_TRUE(BackUpFromWindow(backup, kind.Type, kind.A, fromA));
        auto* restore = FromMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_TRUE(restore);
        ASSERT_TRUE(RestoreFromWindow(restore, kind.Type, kind.B, fromA));
        EXPECT_EQ(restore->lblProgressValue->text(), QStringLiteral("100%"));
        ASSERT_TRUE(BackUpFromWindow(backup, kind.Type, kind.B, fromB));

        const QString dumpA = RoundTripDump(fromA);
        EXPECT_TRUE(dumpA.contains(QLatin1String(kind.Holds))) << dumpA.toStdString();
        EXPECT_EQ(RoundTripDump(fromB).toStdString(), dumpA.toStdString());
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
    }
};

class TBackupRestoreRoundTripOfKind : public TBackupRestoreRoundTripTest, public testing::WithParamInterface<size_t> {
};

TEST_P(TBackupRestoreRoundTripOfKind, RoundTripsFromTheMenuInEnglish)
{
    ShowMainWindow(1);
    RoundTrip(RoundTripKinds().at(GetParam()), QStringLiteral("eng"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TBackupRestoreRoundTripOfKind, testing::Range(size_t(0), RoundTripKinds().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             QString name = QString::fromLatin1(RoundTripKinds().at(info.param).Name);
                             return name.remove(' ').toStdString();
                         });

TEST_F(TBackupRestoreRoundTripTest, DimmerAndPanelRoundTripFromTheMenuInChinese)
{
    ShowMainWindow(0);
    for (const TRoundTripKind& kind : RoundTripKinds())
        if (kind.Type == 7 || kind.Type == 172)
            RoundTrip(kind, QStringLiteral("chn"));
    auto* restore = qobject_cast<TfrmDataRestore*>(FindForm(QStringLiteral("frmDataRestore")));
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->windowTitle(), QStringLiteral("数据恢复"));
    EXPECT_EQ(restore->lblTooltip->text(), QStringLiteral("恢复成功。"));
}

} // namespace

} // namespace test_BackupRestoreRoundTrip
