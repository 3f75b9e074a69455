#pragma once
// What the kinds' backup reads share: each family reads its on-line device over the bus into the working tables
// (devices/<family>/backup), so that the backup run can copy the device's rows into a backup database
// (zanBackupCopy). The reads call the families' requests, whose replies the families store, or pass RecBuf to
// their decoders. Everything runs on the GUI thread inside the backup window's handler; every wait processes
// events, so the window's cancel button stays live. Each read returns false at the first unanswered request (the
// request has shown its message) and on an error.

#include <QStringList>
#include <QtGlobal>

struct TBackupDevice;

// The context of the engine's reads: the decoders store what they are given and show nothing.
constexpr quint16 BackupReadContext = 310;

// Progress of the open backup window "frmDataBackup" by `step`, when `fromBackup`.
void StepBackupProgress(bool fromBackup, int step);
// other/00043 with the caption "zanUpload" (Yes/No, No the default): true on Yes.
bool AskContinueBackup();

// Deletes the device's rows of the working tables the kind's read fills (its device row stays), in one
// transaction, so that nothing of an earlier read (scenes outside the choice, rows of another device that had the
// same DIndex) reaches the backup. The reads run it first.
bool ClearBackupWorkingRows(const TBackupDevice& device, const QStringList& tables);
