/*
 * Helpers for reading a device into the working tables: window progress, the question whether to
 * go on, and the clearing of earlier rows.
 */
#include "backup/zanUpload.h"

#include "backup/zanBackupDevice.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanFormRegistry.h"

void StepBackupProgress(bool fromBackup, int step)
{
    if (fromBackup)
        StepWindowProgress(QStringLiteral("frmDataBackup"), step);
}

bool AskContinueBackup()
{
    return AskYesNo(FindForm(QStringLiteral("frmDataBackup")),
                    GetLanguageText(QStringLiteral("other"), QStringLiteral("00043")), QStringLiteral("zanUpload"));
}

bool ClearBackupWorkingRows(const TBackupDevice& device, const QStringList& tables)
{
    try {
        // The first delete that fails ends the loop, and an exception becomes the same false, so
        // the caller has one result to test before it reads.
        return RunInTransaction([&] {
            for (const QString& table : tables)
                if (!ExecSQL(QStringLiteral("delete from %1 where DIndex=?").arg(table), {DIndexParam(device.DIndex)}))
                    return false;
            return true;
        });
    } catch (const std::exception&) {
        return false;
    }
}
