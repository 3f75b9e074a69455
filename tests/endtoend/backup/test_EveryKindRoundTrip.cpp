// Every kind of backup as the installer makes it, against simulated devices in this process (fake clock): a
// device configured through the program's own writes is backed up, the file is restored into a blank device of
// the same type, and the blank device then holds every value the configured one held. A slot the kind's backup
// does not hold is named with its kind, and why; so is a table of a database kind that its backup of the type
// leaves empty, every other one holding rows of the device.

#include "tests/endtoend/backup/EveryKindTestSupport.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanRestoreChecks.h"

#include <QSqlQuery>

namespace test_EveryKindRoundTrip {

namespace {

using namespace every_kind;

// A slot's name for the report: its text up to the first byte that is no letter, then its key bytes in hex.
std::string SlotName(const QByteArray& slot)
{
    int letters = 0;
    while (letters < slot.size() && QChar::fromLatin1(slot[letters]).isLetter())
        ++letters;
    return (slot.left(letters) + ' ' + slot.mid(letters).toHex()).toStdString();
}

class TEveryKindRoundTripTest : public TEveryKindTest {
protected:
    // Whether the slot is one the kind's file does not hold: the device's MAC never, its remark only in a
    // backup database.
    bool NotBackedUp(const QByteArray& slot) const
    {
        if (slot == MACSlot || (Kind().File != TFile::Database && slot == RemarkSlot))
            return true;
        for (const char* name : Kind().NotBackedUp)
            if (slot.startsWith(name))
                return true;
        return false;
    }

    // The tables the kind's restore reads that the backup holds no row of, but those the kind leaves empty.
    QStringList EmptyTablesOf(const QString& path)
    {
        const TBackupDevice device = DeviceOf(120);
        const TBackupHandler* handler = BackupHandlerOf(device.DeviceArea);
        if (!handler || !handler->RestoreChecks)
            return {QStringLiteral("<no checks>")};
        const TRestoreChecks checks = handler->RestoreChecks(device.Capacity, Kind().Type);
        QStringList tables;
        for (const auto* part : {&checks.TextColumns, &checks.Ranges})
            for (const TBackupTableRanges& table : *part)
                if (!tables.contains(QLatin1String(table.Table)))
                    tables << QLatin1String(table.Table);
        for (const char* empty : Kind().EmptyTables)
            tables.removeAll(QLatin1String(empty));
        TBackupConnection backup(path, QStringLiteral("kind-tables"));
        if (!backup.Open())
            return {QStringLiteral("<not opened>")};
        QStringList empty;
        for (const QString& table : tables) {
            QSqlQuery rows(backup.Database());
            if (!rows.exec(QStringLiteral("select count(*) from %1").arg(table)) || !rows.next()
                || rows.value(0).toInt() == 0)
                empty << table;
        }
        return empty;
    }
};

TEST_P(TEveryKindRoundTripTest, BlankDeviceHoldsWhatTheBackedUpOneHeld)
{
    constexpr quint8 Configured = 120;
    constexpr quint8 Blank = 121;
    TSimDevice& blank = AddConfiguredAndBlank(Configured, Blank);
    ASSERT_FALSE(HasFailure());
    const std::map<QByteArray, QByteArray> held = Device(Configured).Memory;
    ASSERT_FALSE(held.empty());

    const QString path = Path(Kind().File == TFile::Database ? "kind.db" : "kind.ini");
    ASSERT_TRUE(BackUp(Configured, path)) << TestMessages().Messages.join('\n').toStdString();
    if (Kind().File == TFile::Database)
        EXPECT_EQ(EmptyTablesOf(path).join(QStringLiteral(", ")).toStdString(), "") << "tables without rows";
    QString why;
    ASSERT_TRUE(Restore(Blank, path, why)) << why.toStdString() << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();

    int compared = 0;
    for (const auto& [slot, value] : held) {
        if (NotBackedUp(slot))
            continue;
        ++compared;
        const auto found = blank.Memory.find(slot);
        EXPECT_EQ(found == blank.Memory.end() ? std::string("<none>") : found->second.toHex().toStdString(),
                  value.toHex().toStdString())
            << SlotName(slot);
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TEveryKindRoundTripTest, testing::Range(std::size_t(0), Kinds().size()), KindTestName);

} // namespace

} // namespace test_EveryKindRoundTrip
