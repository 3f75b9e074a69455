/*
 * Ties three window names to small factories; registering builds no window, and each call of a
 * factory makes a new one with the owner it is given.
 */
#include "backup/zanBackupForms.h"

#include "backup/unitDataBackup.h"
#include "backup/unitDataRestore.h"
#include "backup/unitNetToDB.h"
#include "ui/forms/zanFormRegistry.h"

void RegisterBackupForms()
{
    RegisterFormFactory(QStringLiteral("frmDataBackup"), [](QWidget* owner) -> QWidget* { return new TfrmDataBackup(owner); });
    RegisterFormFactory(QStringLiteral("frmDataRestore"), [](QWidget* owner) -> QWidget* { return new TfrmDataRestore(owner); });
    RegisterFormFactory(QStringLiteral("frmNetToDB"), [](QWidget* owner) -> QWidget* { return new TfrmNetToDB(owner); });
}
