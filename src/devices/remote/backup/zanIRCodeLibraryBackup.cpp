#include "devices/remote/backup/zanIRCodeLibraryBackup.h"

#include "backup/zanLibraryBackup.h"
#include "familylinks/zanRemoteLibraryView.h"
#include "ui/forms/zanFormRegistry.h"

void RegisterIRCodeLibraryBackup()
{
    RegisterBackupHandler(TLibraryPage::CodeLibrary,
                          {// The name that backups written before carry: it never changes.
                           .KindName = QStringLiteral("RemoteCodes"),
                           .Tables = {QStringLiteral("tblRemoteDevice"), QStringLiteral("tblRemoteCode")},
                           .DeleteOrder = {},
                           .Folders = {},
                           // An open IR sender editor offers the restored appliances.
                           .RefreshAfterRestore = [] {
                               if (auto* sender = FindFormAs<IRemoteLibraryView>(RemoteSenderFormName))
                                   sender->FillRemoteDeviceCombo();
                           }});
}
