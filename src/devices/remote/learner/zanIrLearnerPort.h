#pragma once
// The USB IR learner as the learner window sees it: one 16-byte report read or written at a time. The learner
// itself is reached through a back-end chosen at the window's opening: the device library (a plug-in loaded
// from the program's shipped folder) or the scripted learner that tests and the demo use in its place.

#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

using TLearnerReport = std::array<quint8, 16>;

// Byte 0 of a report written to the learner: what it is to do.
namespace LearnerCommand {
inline constexpr quint8 EnterLearning = 0, TryKey = 2, SendLearnedCode = 3, DownloadBegins = 4, DownloadLine = 5,
                        LongToShort = 8;
}
// Byte 0 of a report read from the learner: its status; EmptyReport when it had nothing to tell.
namespace LearnerStatus {
inline constexpr quint8 Learned = 128, LearnFailed = 129, CodeLine = 132, Stopped = 133, LineTaken = 138,
                        LineRefused = 139, DownloadReady = 140, DownloadFailed = 141, Busy = 142, NoCode = 143,
                        IsShort = 146, IsLong = 147, EmptyReport = 0xFF;
}

// What a call on the learner came to.
enum class TLearnerCall {
    Done,              // a report was read (or written)
    Nothing,           // the learner gave no report (or refused the write)
    LibraryMissing,    // no learner library is loaded
    FunctionMissing,   // the library lacks the function of this call
};

class TIrLearnerPort {
public:
    virtual ~TIrLearnerPort() = default;
    virtual bool IsOpen() const = 0;
    virtual TLearnerCall ReadReport(TLearnerReport& report) = 0;
    virtual TLearnerCall WriteReport(const TLearnerReport& report) = 0;
};

// The back-end the environment variable below names: "scripted" gives the scripted learner, anything else the
// device library from the shipped folder.
inline constexpr const char* LearnerBackEndVariable = "TAVIX_IR_LEARNER";
std::unique_ptr<TIrLearnerPort> OpenIrLearnerPort();

// Tests hand the window a learner of their own; an empty factory goes back to the choice above.
using TIrLearnerPortFactory = std::function<std::unique_ptr<TIrLearnerPort>()>;
void SetIrLearnerPortFactory(TIrLearnerPortFactory factory);
