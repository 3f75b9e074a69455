// What the program's saves of many files or keys cost on the disk it writes to (the temporary folder's): a backup of
// the designer's data holding 200 files and its restore (each file copied whole into a staged folder), the designer's
// first copy of its shipped icons, its store of an icon library downloaded from a screen (200 pictures, each staged
// beside its place), and the settings a save writes key by key (a logic number's 24 blocks in the block cache, the
// MAC editor's counter). The median of the rounds, each counted; every file and key is flushed to the disk
// before it is done, so the wall time follows the disk's flushes.

#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"

#include "tests/touchscreen/ScreenIconLibrary.h"

#include "app/families/zanFamilies.h"
#include "backup/zanLibraryBackup.h"
#include "backup/zanLibraryFolders.h"
#include "devices/logic/protocol/zanLogicBlockCache.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanRemoveTree.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/unitModifyMAC.h"
#include "touchscreen/design/zanDesignerFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int DesignerFiles = 200;
constexpr int DownloadedIcons = 100;   // an on and an off picture each, of 4 kB

bool MakeDesignerFiles()
{
    const QString folder = UserFilePath(UserFile::DesignerRoomFiles);
    if (!QDir().mkpath(folder))
        return false;
    for (int n = 1; n <= DesignerFiles; ++n) {
        QFile file(folder + QStringLiteral("/Room%1.ini").arg(n));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, char('a' + n % 26))) != 4096)
            return false;
    }
    return true;
}

// `rounds` counted rounds of the work, each after `before` (not counted).
void MeasureSaves(const QString& name, int rounds, const std::function<void()>& before,
                  const std::function<bool()>& work)
{
    TSpanFigure figure(name);
    for (int round = 0; round < rounds; ++round) {
        if (before)
            before();
        TSpanCost cost;
        cost.Start();
        const bool done = work();
        cost.End();
        figure.Add(true, cost, done ? QStringLiteral("done") : QStringLiteral("FAILED"));
    }
    figure.Print();
}

} // namespace

int RunSaves(int rounds)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    SetMessageSink(&SilentMessages());
    SetUserDir(folder.filePath(QStringLiteral("user")));
    QString error;
    if (!OpenPublicConnection(folder.filePath(QStringLiteral("Environment.db")), &error)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    RegisterAllFamilies();
    OpenLanguageFile(1);
    if (!MakeDesignerFiles() || !QDir().mkpath(QFileInfo(UserFilePath(UserFile::LanguageChoice)).path())) {
        std::fprintf(stderr, "the designer's files could not be made\n");
        return 1;
    }
    const QString backups = folder.filePath(QStringLiteral("backups"));
    std::printf("Saves of many files or keys, %d rounds each (median), in %s\n", rounds, qPrintable(folder.path()));
    std::printf("  %-60s %13s  %13s\n", "", "processor", "wall");
    MeasureSaves(QStringLiteral("a backup of the designer's data, %1 files").arg(DesignerFiles), rounds, {},
                 [&backups] { return RunLibraryFolderBackup(TLibraryPage::ScreenData, backups, "Villa"); });
    MeasureSaves(QStringLiteral("its restore"), rounds, {}, [&backups] {
        return RunLibraryFolderRestore(TLibraryPage::ScreenData, backups + QStringLiteral("/Villa/Villa.db"))
               == TLibraryRestoreResult::Succeeded;
    });
    const QString icons = UserFilePath(UserFile::DesignerIcons);
    MeasureSaves(QStringLiteral("the designer's first copy of its %1 shipped icons")
                     .arg(QDir(ShippedFilePath(UserFile::DesignerIcons)).entryList(QDir::Files).size()),
                 rounds, [&icons] { RemoveTree(icons); }, [] { return PrepareDesignerFolders(); });
    const QByteArray iconList = ScreenIconList(DownloadedIcons);
    const QList<RoomDownloadStore::TReceivedIconPicture> iconPictures = ScreenIconPictures(DownloadedIcons, 4096);
    MeasureSaves(QStringLiteral("the store of %1 icon pictures downloaded from a screen").arg(iconPictures.size()),
                 rounds, {}, [&] { return RoomDownloadStore::StoreReceivedIcons(iconList, iconPictures); });
    MeasureSaves(QStringLiteral("a logic number's 24 blocks into the block cache"), rounds, {},
                 [] { return SaveLogicNOToCache(24, 7, 1102); });
    MeasureSaves(QStringLiteral("the MAC editor's counter"), rounds, {},
                 [] { return WriteMACEditorCounter(TMACBytes{1, 2, 3, 4, 5, 6, 7, 8}); });
    return 0;
}
