#include "backup/zanBackupForms.h"

#include "backup/unitBackData.h"
#include "backup/unitDataBackup.h"
#include "backup/unitDBToNet.h"
#include "backup/unitDataRestore.h"
#include "backup/unitNetToDB.h"
#include "backup/unitInputQue.h"
#include "backup/unitSelectBackupCondition.h"
#include "ui/zanFormRegistry.h"

void RegisterBackupForms()
{
    RegisterFormFactory(QStringLiteral("frmSelectBackupCondition"),
                        [](QWidget* owner) -> QWidget* { return new TfrmSelectBackupCondition(owner); });
    RegisterFormFactory(QStringLiteral("frmDataBackup"), [](QWidget* owner) -> QWidget* { return new TfrmDataBackup(owner); });
    RegisterFormFactory(QStringLiteral("frmDataRestore"), [](QWidget* owner) -> QWidget* { return new TfrmDataRestore(owner); });
    RegisterFormFactory(QStringLiteral("frmDBToNet"), [](QWidget* owner) -> QWidget* { return new TfrmDBToNet(owner); });
    RegisterFormFactory(QStringLiteral("frmNetToDB"), [](QWidget* owner) -> QWidget* { return new TfrmNetToDB(owner); });
    RegisterBackDataDialog();
    RegisterFormFactory(QStringLiteral("frmInputQue"), [](QWidget* owner) -> QWidget* { return new TfrmInputQue(owner); });
}
