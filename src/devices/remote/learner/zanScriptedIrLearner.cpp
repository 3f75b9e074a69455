#include "devices/remote/learner/zanScriptedIrLearner.h"

#include <algorithm>

namespace {

constexpr quint8 EmptyReport = 0xFF;
constexpr quint8 Learned = 128;
constexpr quint8 LearnFailed = 129;
constexpr quint8 CodeLine = 132;
constexpr quint8 LineTaken = 138;
constexpr quint8 LineRefused = 139;
constexpr quint8 DownloadReady = 140;
constexpr quint8 IsShort = 146;
constexpr quint8 IsLong = 147;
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
        line[0] = CodeLine;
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
    if (Pending.empty()) {
        report[0] = EmptyReport;
    } else {
        report = Pending.front();
        Pending.pop_front();
    }
    return TLearnerCall::Done;
}

TLearnerCall TScriptedIrLearner::WriteReport(const TLearnerReport& report)
{
    Written.push_back(report);
    if (Silent)
        return TLearnerCall::Done;
    switch (report[0]) {
    case 0:
        hasLearned_ = true;
        Queue(Learned);
        break;
    case 3:
        if (!hasLearned_) {
            Queue(LearnFailed);
            break;
        }
        for (const TLearnerReport& line : CodeLinesOf(CodeToLearn))
            Pending.push_back(line);
        break;
    case 4:
        Queue(DownloadReady);
        break;
    case 5:
        Queue(RefuseLines ? LineRefused : LineTaken);
        break;
    case 8:
        Queue(ConvertsToShort ? IsShort : IsLong);
        Queue(Learned);
        break;
    default:
        break;
    }
    return TLearnerCall::Done;
}
