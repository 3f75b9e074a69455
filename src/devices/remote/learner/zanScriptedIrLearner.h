#pragma once
// A learner that plays the USB IR learner's side of the reports without a device: tests and the demo use it in
// place of the device library. It holds one learned code and answers each command as the learner does:
// learning (0) reports the code learned (128); sending the code (3) reports its code lines (132) or a failure
// (129) when it has learned nothing; a download's start (4) and each of its lines (5) are acknowledged (140,
// 138); the long-to-short conversion (8) reports whether the code is short (146/147) and then done (128); a try
// (2) replays silently. While nothing is pending a read gives the empty report (byte 0 = 0xFF).

#include "devices/remote/learner/zanIrLearnerPort.h"

#include <QByteArray>
#include <deque>
#include <vector>

class TScriptedIrLearner final : public TIrLearnerPort {
public:
    TScriptedIrLearner();

    bool IsOpen() const override { return true; }
    TLearnerCall ReadReport(TLearnerReport& report) override;
    TLearnerCall WriteReport(const TLearnerReport& report) override;

    // The code the learner holds after learning: its data bytes (the length field is made from their count).
    QByteArray CodeToLearn;
    // The learner answers nothing at all (a learner unplugged mid-way).
    bool Silent = false;
    // Each download line is refused (status 139).
    bool RefuseLines = false;
    // The answer to the next long-to-short conversion.
    bool ConvertsToShort = true;
    // Every report written, in order.
    std::vector<TLearnerReport> Written;
    // Reports queued for the next reads, as a test wants them.
    std::deque<TLearnerReport> Pending;

    // The code lines (status 132) the learner reports for a code of these data bytes.
    static std::vector<TLearnerReport> CodeLinesOf(const QByteArray& data);
    int WrittenCount(quint8 command) const;

private:
    void Queue(quint8 status);

    bool hasLearned_ = false;
};
