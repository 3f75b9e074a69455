#include "touchscreen/backup/zanTouchScreenBackup.h"

#include "backup/zanLibraryBackup.h"
#include "familylinks/zanDesignerRoomListLink.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/files/zanStagedFiles.h"
#include "touchscreen/files/zanStagedFolders.h"
#include "ui/forms/zanFormRegistry.h"

#include <algorithm>

void RegisterTouchScreenBackup()
{
    TLibraryBackupHandler handler;
    // The name and folder names that backups written before carry: they never change.
    handler.KindName = QStringLiteral("TouchScreen");
    handler.Tables = {QStringLiteral("tblNormalInfoTS"),     QStringLiteral("tblNormalDtlTS"),
                      QStringLiteral("tblWorkingDayTS"),     QStringLiteral("tblRestDayTS"),
                      QStringLiteral("tblFeastDayTS"),       QStringLiteral("tblGraphicsGroup"),
                      QStringLiteral("tblGraphicsMember"),   QStringLiteral("tblGraphicsRoomInfo"),
                      QStringLiteral("tblGraphicsLampInfo"), QStringLiteral("tblGraphicsQueInfo"),
                      QStringLiteral("tblGraphicsIPInfo"),   QStringLiteral("tblGraphicsTimeZone"),
                      QStringLiteral("tblGraphicsChnsInfoOfCurQue")};
    handler.DeleteOrder = handler.Tables;
    std::reverse(handler.DeleteOrder.begin(), handler.DeleteOrder.end());
    handler.Folders = {{UserFile::DesignerRoomFiles, QStringLiteral("CFG")},
                       {UserFile::DesignerRoomPictures, QStringLiteral("RoomPic")},
                       {UserFile::DesignerTimer, QStringLiteral("Timer")}};
    // A restore's folders take their places through the journal of the screens' files, which every start finishes.
    handler.FolderJournal = {StagedFolderFor, RecordFolderMove, RecordFolderStaging, [] { return FinishStagedFiles(); }};
    // An open designer lists the restored rooms.
    handler.RefreshAfterRestore = [] {
        if (auto* designer = FindFormAs<IDesignerRoomList>(DesignerFormName))
            designer->bitbtnSearchRoomClick();
    };
    RegisterBackupHandler(TLibraryPage::ScreenData, handler);
    // The journal keeps the staged copies it records from the sweep of files being built.
    KeepRecordedStagedFiles();
}
