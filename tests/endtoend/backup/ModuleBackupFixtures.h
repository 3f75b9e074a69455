#pragma once
// Module backups made from a real one for the walks over a module's places. A module's file numbers its zones 1 to
// its zone rows and a sequence's steps 1 to its step count, so only a file holding every place before it can name
// the last one (zone 12 needs 12 zones): these rewrite a copy of the fixture's backup (one module) in a few
// statements instead of keeping big files.

#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"

#include <algorithm>
#include <vector>

namespace module_fixtures {

using spoilt_backup::TBackupFile;

// A file's changes in one transaction: one write to the disk, not one a statement.
class TFileChanges {
public:
    explicit TFileChanges(const TBackupFile& file) : file_(file) { EXPECT_TRUE(file_.Database().transaction()); }
    ~TFileChanges() { EXPECT_TRUE(file_.Database().commit()); }
    TFileChanges(const TFileChanges&) = delete;
    TFileChanges& operator=(const TFileChanges&) = delete;

private:
    const TBackupFile& file_;
};

inline std::vector<int> Numbers(const TBackupFile& file, const QString& sql)
{
    std::vector<int> numbers;
    for (const QSqlRecord& row : file.Rows(sql))
        numbers.push_back(row.value(0).toInt());
    return numbers;
}

// The zone and sequence of the fixture's sequences the walks move: the one holding the first step, else the first.
inline std::pair<int, int> SequenceWithSteps(const TBackupFile& file)
{
    for (const char* table : {"tmpStep", "tmpSeries"})
        for (const QSqlRecord& row :
             file.Rows(QStringLiteral("select ZoneIndex, SeriesIndex from %1 order by rowid limit 1").arg(table)))
            return {row.value(0).toInt(), row.value(1).toInt()};
    return {0, 0};
}

// The backup at `path` made to hold zones 1 to `zones`: the fixture's zoned channels one a zone from zone 1 on, its
// last zoned channel (or `lastChannel`) alone in the last zone, the channels left over in no zone; zones the
// channels do not reach hold none. The scenes of the fixture's first zone with scenes and the sequences of its zone
// with steps go to the last zone (the others are dropped), each scene's levels one a channel of that zone.
inline void MakeModuleZones(const QString& path, int zones, int lastChannel = 0)
{
    TBackupFile file(path);
    const TFileChanges changes(file);
    std::vector<int> zoned = Numbers(file, QStringLiteral("select ChnsIndex from tmpChns where ZoneIndex>0 order by "
                                                          "ChnsIndex"));
    const int last = lastChannel ? lastChannel : zoned.back();
    std::erase(zoned, last);
    file.Run(QStringLiteral("update tmpChns set ZoneIndex=0"));
    for (std::size_t k = 0; k + 1 < std::size_t(zones) && k < zoned.size(); ++k)
        file.Run(QStringLiteral("update tmpChns set ZoneIndex=?, ChnsNO=1 where ChnsIndex=?"), {int(k) + 1, zoned[k]});
    file.Run(QStringLiteral("update tmpChns set ZoneIndex=?, ChnsNO=1 where ChnsIndex=?"), {zones, last});
    // Channels of no zone are numbered in zone 0 as in a zone, each its own place.
    file.Run(QStringLiteral("update tmpChns set ChnsNO=(select count(*) from tmpChns other where other.ZoneIndex=0 "
                            "and other.ChnsIndex<=tmpChns.ChnsIndex) where ZoneIndex=0"));
    // Zone rows 1 to `zones`, each a copy of the first.
    file.Run(QStringLiteral("create temp table ZoneRow as select * from tmpZone order by rowid limit 1"));
    file.Run(QStringLiteral("update ZoneRow set ZoneIndex=-1"));
    file.Run(QStringLiteral("delete from tmpZone"));
    for (int z = 1; z <= zones; ++z) {
        file.Run(QStringLiteral("insert into tmpZone select * from ZoneRow"));
        file.Run(QStringLiteral("update tmpZone set ZoneIndex=?, Remark=?, QtyChns=(select count(*) from tmpChns "
                                "where ZoneIndex=?) where rowid=last_insert_rowid()"),
                 {z, QStringLiteral("Zone %1").arg(z), z});
    }
    file.Run(QStringLiteral("drop table ZoneRow"));
    // The scenes and their levels.
    file.Run(QStringLiteral("delete from tmpQue where ZoneIndex<>(select ZoneIndex from tmpQue order by rowid "
                            "limit 1)"));
    file.Run(QStringLiteral("update tmpQue set ZoneIndex=?"), {zones});
    file.Run(QStringLiteral("delete from tmpQueBright"));
    file.Run(QStringLiteral("insert into tmpQueBright (ChnsIndex, QueIndex, ZoneIndex, DIndex, QtyBright) select "
                            "tmpChns.ChnsIndex, tmpQue.QueIndex, tmpQue.ZoneIndex, tmpQue.DIndex, 0 from tmpQue, "
                            "tmpChns where tmpChns.ZoneIndex=tmpQue.ZoneIndex"));
    // The sequences and their steps.
    const int sequenceZone = SequenceWithSteps(file).first;
    for (const char* table : {"tmpSeries", "tmpStep"}) {
        file.Run(QStringLiteral("delete from %1 where ZoneIndex<>?").arg(table), {sequenceZone});
        file.Run(QStringLiteral("update %1 set ZoneIndex=?").arg(table), {zones});
    }
}

// The backup at `path` with the sequence holding the fixture's first step numbered `seriesNo` in its zone (a
// sequence of that number there before dropped).
inline void MakeSequenceNumbered(const QString& path, int seriesNo)
{
    TBackupFile file(path);
    const TFileChanges changes(file);
    const auto [zone, sequence] = SequenceWithSteps(file);
    for (const char* table : {"tmpSeries", "tmpStep"}) {
        if (seriesNo != sequence)
            file.Run(QStringLiteral("delete from %1 where ZoneIndex=? and SeriesIndex=?").arg(table), {zone, seriesNo});
        file.Run(QStringLiteral("update %1 set SeriesIndex=? where ZoneIndex=? and SeriesIndex=?").arg(table),
                 {seriesNo, zone, sequence});
    }
}

// The backup at `path` with the sequence holding the fixture's first step made `steps` steps long, each a copy of
// that step.
inline void MakeSequenceSteps(const QString& path, int steps)
{
    TBackupFile file(path);
    const TFileChanges changes(file);
    const auto [zone, sequence] = SequenceWithSteps(file);
    file.Run(QStringLiteral("update tmpSeries set QtyTotalStep=? where ZoneIndex=? and SeriesIndex=?"),
             {steps, zone, sequence});
    file.Run(QStringLiteral("create temp table StepRow as select * from tmpStep where ZoneIndex=? and SeriesIndex=? "
                            "order by StepIndex limit 1"),
             {zone, sequence});
    file.Run(QStringLiteral("update StepRow set StepIndex=-1"));
    file.Run(QStringLiteral("delete from tmpStep where ZoneIndex=? and SeriesIndex=?"), {zone, sequence});
    for (int step = 1; step <= steps; ++step) {
        file.Run(QStringLiteral("insert into tmpStep select * from StepRow"));
        file.Run(QStringLiteral("update tmpStep set StepIndex=? where rowid=last_insert_rowid()"), {step});
    }
    file.Run(QStringLiteral("drop table StepRow"));
}

} // namespace module_fixtures
