#include "devices/remote/learner/zanIrLearnerPlugin.h"

#include "foundation/program/zanProgramDir.h"

#include <QDir>

namespace {

// The library reads into a buffer larger than a report, as the learner may hand more than it was asked for.
constexpr int ReadBufferSize = 64;
constexpr int ReportSize = 16;

} // namespace

QString IrLearnerPluginPath()
{
    // Code: from the program's own folder only, not from a chosen data folder's copy of the shipped files.
    return QDir(ProgramShippedDir()).filePath(QStringLiteral("DLL/EasyD12.so"));
}

TIrLearnerPlugin::TIrLearnerPlugin(const QString& absolutePath)
{
    if (!QDir::isAbsolutePath(absolutePath))
        return;
    library_.setFileName(absolutePath);
    if (!library_.load())
        return;
    read_ = reinterpret_cast<TPortCall>(library_.resolve("ReadPort2"));
    write_ = reinterpret_cast<TPortCall>(library_.resolve("WritePort2"));
}

TIrLearnerPlugin::~TIrLearnerPlugin()
{
    if (library_.isLoaded())
        library_.unload();
}

TLearnerCall TIrLearnerPlugin::ReadReport(TLearnerReport& report)
{
    if (!IsOpen())
        return TLearnerCall::LibraryMissing;
    if (!read_)
        return TLearnerCall::FunctionMissing;
    unsigned char buffer[ReadBufferSize] = {};
    if (read_(buffer, ReportSize) != 0)
        return TLearnerCall::Nothing;
    std::copy(buffer, buffer + ReportSize, report.begin());
    return TLearnerCall::Done;
}

TLearnerCall TIrLearnerPlugin::WriteReport(const TLearnerReport& report)
{
    if (!IsOpen())
        return TLearnerCall::LibraryMissing;
    if (!write_)
        return TLearnerCall::FunctionMissing;
    TLearnerReport copy = report;
    return write_(copy.data(), ReportSize) == 0 ? TLearnerCall::Done : TLearnerCall::Nothing;
}
