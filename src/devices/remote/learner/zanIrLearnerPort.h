#pragma once
// The USB IR learner as the learner window sees it: one 16-byte report read or written at a time. The learner
// itself is reached through a back-end chosen at the window's opening: the device library (a plug-in loaded
// from the program's shipped folder) or the scripted learner that tests and the demo use in its place.

#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

using TLearnerReport = std::array<quint8, 16>;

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
