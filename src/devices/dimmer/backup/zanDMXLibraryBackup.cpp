/*
 * Hands the lamp library to the shared backup as plain data: which tables belong to it and in
 * which order they are emptied. The work on the rows is left to the handler's owner, and no
 * folders are named.
 */
#include "devices/dimmer/backup/zanDMXLibraryBackup.h"

#include "backup/zanLibraryBackup.h"

void RegisterDMXLibraryBackup()
{
    // Both lists hold the same ten tables, so a table added to one belongs in the other too,
    // placed in the second by what it refers to. The named fields must stay in the order the
    // struct declares them.
    RegisterBackupHandler(
        TLibraryPage::LampLibrary,
        {// The name that backups written before carry: it never changes.
         .KindName = QStringLiteral("LampLibrary"),
         .Tables = {QStringLiteral("defDMXLampType"), QStringLiteral("defDMXLampSubType"),
                    QStringLiteral("defMaterial"), QStringLiteral("defMaterialDtl"),
                    QStringLiteral("tblSubTypeMaterial"), QStringLiteral("tblSubTypeMaterialDtl"),
                    QStringLiteral("tblDMXChnsOfMaterialDtl"), QStringLiteral("defDMXStartAddr"),
                    QStringLiteral("defDMXProperty"), QStringLiteral("defDMXChnsPropertyOfCurSubType")},
         // The rows that name a sub-type or material go before what they name.
         .DeleteOrder = {QStringLiteral("defDMXStartAddr"), QStringLiteral("tblDMXChnsOfMaterialDtl"),
                         QStringLiteral("tblSubTypeMaterialDtl"), QStringLiteral("defMaterialDtl"),
                         QStringLiteral("tblSubTypeMaterial"), QStringLiteral("defMaterial"),
                         QStringLiteral("defDMXLampSubType"), QStringLiteral("defDMXLampType"),
                         QStringLiteral("defDMXProperty"), QStringLiteral("defDMXChnsPropertyOfCurSubType")},
         .Folders = {},
         .RefreshAfterRestore = {}});
}
