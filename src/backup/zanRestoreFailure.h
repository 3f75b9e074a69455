#pragma once
// What a restore says when it fails or is cancelled after frames went out: the step it was writing and how many
// frames the device got by then, so that a partly restored device is not taken for an untouched one. A restore
// that sent nothing keeps the plain failure or cancel text.

#include "comm/transport/zanSendAddBuf.h"

#include <QString>

// The steps of a restore outside the kinds' own writes, each named by a text of section frmDataRestore.
enum class TRestoreStep { Remark, IniFile, Memory };
QString RestoreStepName(TRestoreStep step);
// The name of a kind's step by the status text (frmDataRestore/00038 to 00042, 00049) its writes show; empty for
// another key.
QString RestoreStepName(const QString& statusKey);

// Counts the frames sent to the target while it lives and keeps the name of the step being written.
class TRestoreFailureReport {
public:
    TRestoreFailureReport(quint8 subNetID, quint8 deviceID, const QString& firstStep);

    void EnterStep(const QString& stepName) { step_ = stepName; }
    // frmDataRestore/00056 (00058 when the restore was cancelled) naming the step and the frames sent; empty while
    // none went out.
    QString FailureText(bool cancelled) const;

private:
    TSentFrameCount frames_;
    QString step_;
};
