#include "backup/zanUpload.h"

#include "backup/zanBackupDevice.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanWorkTable.h"
#include "ui/zanFormRegistry.h"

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
