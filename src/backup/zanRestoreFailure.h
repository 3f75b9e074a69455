#pragma once
// What a restore says when it fails or is cancelled after frames went out: the step it was writing and how many
// frames the device got by then, so that a partly restored device is not taken for an untouched one. A restore
// that sent nothing keeps the plain failure or cancel text. Some writes do not decide a restore (the power-on
// settings, the hotel module's fire targets, the zone remarks, the change properties): the restore goes on past
// one the device refuses or leaves unanswered, and its end names each such write by its step.

#include "comm/requests/zanRequestFailureWatch.h"
#include "comm/transport/zanSendAddBuf.h"

#include <QString>
#include <vector>

// The steps of a restore outside the kinds' own writes, each named by a text of section frmDataRestore.
enum class TRestoreStep { Remark, IniFile, Memory };
QString RestoreStepName(TRestoreStep step);
// The name of a kind's step by the status text (frmDataRestore/00038 to 00042, 00049) its writes show; empty for
// another key.
QString RestoreStepName(const QString& statusKey);

// While it lives, a write that fails does not end the restore: the restore goes on past it (the writes that do
// not decide a restore live in one), and its report notes the failure.
class TGoOnPastFailure {
public:
    TGoOnPastFailure();
    ~TGoOnPastFailure();
    TGoOnPastFailure(const TGoOnPastFailure&) = delete;
    TGoOnPastFailure& operator=(const TGoOnPastFailure&) = delete;
};

// Counts the frames sent to the target while it lives, keeps the name of the step being written and notes every
// request that fails within a TGoOnPastFailure meanwhile.
class TRestoreFailureReport {
public:
    TRestoreFailureReport(quint8 subNetID, quint8 deviceID, const QString& firstStep);

    void EnterStep(const QString& stepName) { step_ = stepName; }
    // frmDataRestore/00056 (00058 when the restore was cancelled) naming the step and the frames sent; empty while
    // none went out. The failed writes the restore went on past before follow it (PassedOverText).
    QString FailureText(bool cancelled) const;
    // frmDataRestore/06000 (06006 for a restore that did not reach its end, `ended` false) naming, step by step, how
    // many writes the device refused and how many it left unanswered that the restore went on past. Empty when
    // there are none.
    QString PassedOverText(bool ended) const;

private:
    struct TFailedRequest {
        QString Step;
        bool Refused = false;
    };
    TSentFrameCount frames_;
    QString step_;
    std::vector<TFailedRequest> passedOver_;
    TRequestFailureWatch watch_;
};
