/*
 * Plays the learner's side in memory: WriteReport records a command in Written and puts its
 * answers at the back of Pending, and ReadReport takes them from the front one at a time. Answers
 * are therefore read in the order they were caused, after whatever a test queued beforehand. The
 * code can be sent only once command 0 has set hasLearned_, which nothing clears again.
 */
#include "devices/remote/learner/zanScriptedIrLearner.h"

#include <algorithm>

namespace {

// Line 0 carries the 2-byte length before its data; every line carries 14 bytes after status and number.
constexpr int LineDataBytes = 14;

// A learned code of 40 bytes: three code lines.
QByteArray SampleCode()
{
    QByteArray data;
    for (int i = 0; i < 40; ++i)
        data.append(char(0x10 + i * 3));
    return data;
}

} // namespace

TScriptedIrLearner::TScriptedIrLearner() : CodeToLearn(SampleCode()) { }

std::vector<TLearnerReport> TScriptedIrLearner::CodeLinesOf(const QByteArray& data)
{
    QByteArray stream;
    stream.append(char(quint8(data.size() >> 8)));
    stream.append(char(quint8(data.size())));
    stream.append(data);
    std::vector<TLearnerReport> lines;
    for (int at = 0, number = 0; at < stream.size(); at += LineDataBytes, ++number) {
        TLearnerReport line{};
        line[0] = LearnerStatus::CodeLine;
        line[1] = quint8(number);
        const QByteArray piece = stream.mid(at, LineDataBytes);
        std::copy(piece.begin(), piece.end(), line.begin() + 2);
        lines.push_back(line);
    }
    return lines;
}

int TScriptedIrLearner::WrittenCount(quint8 command) const
{
    return int(std::count_if(Written.begin(), Written.end(),
                             [command](const TLearnerReport& report) { return report[0] == command; }));
}

void TScriptedIrLearner::Queue(quint8 status)
{
    TLearnerReport report{};
    report[0] = status;
    // Byte 1 is not 0 so that a status report is never taken for a code's first line.
    report[1] = 0xFF;
    Pending.push_back(report);
}

TLearnerCall TScriptedIrLearner::ReadReport(TLearnerReport& report)
{
    report.fill(0);
    // An empty queue still counts as Done; the caller tells it by byte 0.
    if (Pending.empty()) {
        report[0] = LearnerStatus::EmptyReport;
    } else {
        report = Pending.front();
        Pending.pop_front();
    }
    return TLearnerCall::Done;
}

TLearnerCall TScriptedIrLearner::WriteReport(const TLearnerReport& report)
{
    Written.push_back(report);
    // The command is already in Written, so a test can still check what a silent learner was sent.
    if (Silent)
        return TLearnerCall::Done;
    switch (report[0]) {
    case 0:
        hasLearned_ = true;
        Queue(LearnerStatus::Learned);
        break;
    case 3:
        if (!hasLearned_) {
            Queue(LearnerStatus::LearnFailed);
            break;
        }
        for (const TLearnerReport& line : CodeLinesOf(CodeToLearn))
            Pending.push_back(line);
        break;
    case 4:
        Queue(LearnerStatus::DownloadReady);
        break;
    case 5:
        Queue(RefuseLines ? LearnerStatus::LineRefused : LearnerStatus::LineTaken);
        break;
    case 8:
        Queue(ConvertsToShort ? LearnerStatus::IsShort : LearnerStatus::IsLong);
        Queue(LearnerStatus::Learned);
        break;
    default:
        break;
    }
    return TLearnerCall::Done;
}
