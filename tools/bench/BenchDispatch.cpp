// The receive path's own cost of a frame: frames handed straight to the dispatcher, as the line hands them on, with
// nothing held and no request waiting, every family registered as in the program; each kind of frame in a counted
// span of its own (BenchCountedDispatch<kind>). Counted with callgrind:
//   valgrind --tool=callgrind --toggle-collect='*BenchCountedDispatch*' build/bin/tavix_bench --dispatch 10000
//   callgrind_annotate --inclusive=yes callgrind.out.<pid> | grep BenchCountedDispatch
// A span's inclusive instructions divided by the frames of its kind are a frame's cost.

#include "tools/bench/BenchPhases.h"

#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/frames/zanFrame.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/program/zanPCIdentity.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr quint8 DispatchSubNetID = 1;
constexpr quint8 DispatchDimmerID = 50;   // listed, as a search lists it
constexpr quint16 DispatchDimmerType = 7;

QByteArray DimmerFrame(quint16 op, std::vector<quint8> payload)
{
    return BuildFrameFrom({DispatchSubNetID, DispatchDimmerID, DispatchDimmerType}, payload.data(),
                          int(payload.size()), op, PCSubNetID, PCDeviceID, false)
        .mid(2);
}

} // namespace

template <int Kind>
Q_NEVER_INLINE void BenchCountedDispatch(const QByteArray& frame, int count)
{
    for (int i = 0; i < count; ++i)
        DispatchFrame(frame, int(frame.size()), false);
}

int RunDispatch(int count)
{
    QTemporaryDir folder;
    QString error;
    if (!folder.isValid() || !OpenPublicConnection(folder.filePath(QStringLiteral("Environment.db")), &error)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    RegisterAllFamilies();
    PCSubNetID = 1;
    PCDeviceID = 254;
    SaveSearchedDevice(DispatchSubNetID, DispatchDimmerID, DispatchDimmerType, 0, 0, false, QString(), true);
    // A code no unit acts on, and a universal switch's report while its tool is closed (a subject rule is asked about
    // it and names nothing).
    const struct {
        const char* Name;
        QByteArray Frame;
        void (*Counted)(const QByteArray& frame, int count);
    } kinds[] = {{"a code no unit acts on", DimmerFrame(0x1234, {1}), BenchCountedDispatch<0>},
                 {"a universal switch report, its tool closed", DimmerFrame(0xE01C, {3, 2}), BenchCountedDispatch<1>}};
    for (const auto& [name, frame, counted] : kinds) {
        DispatchFrame(frame, int(frame.size()), false);   // warm-up, not counted: the first look-ups
        QElapsedTimer elapsed;
        elapsed.start();
        counted(frame, count);
        std::printf("%-45s %d frames dispatched in %.3f ms, nothing held\n", name, count,
                    double(elapsed.nsecsElapsed()) / 1e6);
    }
    CloseDatabase();
    return 0;
}
