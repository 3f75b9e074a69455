#pragma once
// The device library of a USB IR learner: a shared library with two functions that each move one 16-byte report,
// ReadPort2(buffer, 16) and WritePort2(buffer, 16), 0 meaning done. It is loaded only by its absolute path in
// the shipped folder, never from the working folder or the library search path, so that no other file of that
// name can be run in its place.

#include "devices/remote/learner/zanIrLearnerPort.h"

#include <QLibrary>
#include <QString>

class TIrLearnerPlugin final : public TIrLearnerPort {
public:
    // Loads the library at that absolute path; a relative path loads nothing.
    explicit TIrLearnerPlugin(const QString& absolutePath);
    ~TIrLearnerPlugin() override;

    bool IsOpen() const override { return library_.isLoaded(); }
    TLearnerCall ReadReport(TLearnerReport& report) override;
    TLearnerCall WriteReport(const TLearnerReport& report) override;

private:
    using TPortCall = int (*)(unsigned char* buffer, int length);

    QLibrary library_;
    TPortCall read_ = nullptr;
    TPortCall write_ = nullptr;
};

// Where the shipped learner library lies.
QString IrLearnerPluginPath();
