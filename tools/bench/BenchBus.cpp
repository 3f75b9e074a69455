// What the request and read phases share: the raw ping-pong with its echo process, and the program's side of the
// bus (a new project, every family, the communication way on loopback) with the demo installation answering.

#include "tools/bench/BenchBus.h"
#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"

#include "app/families/zanFamilies.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The echo process binds this port and Once sends to it, so both sides must agree.
constexpr quint16 EchoPort = 6100;

sockaddr_in Loopback(const char* address, quint16 port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address, &to.sin_addr);
    return to;
}

} // namespace

int RunEcho()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in at = Loopback("127.0.0.2", EchoPort);
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0)
        return 1;
    // Printed once the socket is bound, since Start waits for this word before any datagram is
    // sent; the flush is needed because output to a pipe is otherwise held in the buffer.
    std::printf("ready\n");
    std::fflush(stdout);
    char buffer[256];
    for (;;) {
        sockaddr_in from{};
        // Set again for each datagram, because recvfrom overwrites it with the length of the
        // sender's address.
        socklen_t length = sizeof from;
        const ssize_t n = recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n > 0)
            sendto(fd, buffer, size_t(n), 0, reinterpret_cast<const sockaddr*>(&from), length);
    }
}

TRawPingPong::TRawPingPong() : fd_(socket(AF_INET, SOCK_DGRAM, 0))
{
    // Port 0 lets the system pick a free one; the echo answers whatever address recvfrom reports,
    // so it need not be known.
    const sockaddr_in from = Loopback("127.0.0.1", 0);
    bind(fd_, reinterpret_cast<const sockaddr*>(&from), sizeof from);
}

TRawPingPong::~TRawPingPong()
{
    close(fd_);
}

// Sends 41 zero bytes and blocks until a datagram comes back; true only when the answer has the
// same length. The content is not compared.
bool TRawPingPong::Once()
{
    const sockaddr_in to = Loopback("127.0.0.2", EchoPort);
    char datagram[41] = {};   // the size of a remark read on the wire
    char answer[64];
    return sendto(fd_, datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) > 0
           && recv(fd_, answer, sizeof answer, 0) == ssize_t(sizeof datagram);
}

// Undoes Start from whatever point it reached: wayOpen_ is set only after the way opened, so a
// failed start does not close it. The database is closed here because folder_, which holds its
// file, is removed when the members are destroyed after this body.
TBenchBus::~TBenchBus()
{
    if (wayOpen_)
        CloseCommunicateWay();
    CloseDatabase();
    echo_.kill();
    echo_.waitForFinished();
    StopSimulator(simulator_);
}

bool TBenchBus::Start()
{
    // The benchmark runs its own executable a second time as the echo side.
    if (!StartChild(echo_, QCoreApplication::applicationFilePath(), {QStringLiteral("--echo")}, "ready")) {
        std::fprintf(stderr, "the echo process did not start\n");
        return false;
    }
    if (!StartSimulator(simulator_, 0)) {
        std::fprintf(stderr, "the simulator did not start (is the bus port in use?)\n");
        return false;
    }
    SetMessageSink(&SilentMessages());
    QString error;
    QElapsedTimer creation;
    creation.start();
    // Processor time and wall time span the same call, so the two figures can be compared.
    const double creationCpuBefore = CpuSeconds();
    if (!OpenPublicConnection(folder_.filePath(QStringLiteral("Environment.db")), &error)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return false;
    }
    CreationSeconds = double(creation.elapsed()) / 1000.0;
    CreationCpuSeconds = CpuSeconds() - creationCpuBefore;
    RegisterAllFamilies();
    OpenLanguageFile(1);
    LanguageType = 1;
    PCSubNetID = 1;
    PCDeviceID = 254;
    PCDeviceTypeHi = 0xFF;
    PCDeviceTypeLo = 0xFE;
    CurUserIsAdmin = true;
    CurUserIsCanModify = true;
    IsLogIn = true;
    ScreenScaleX = ScreenScaleY = 1.0f;
    SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
    // The way is opened only if StoreBenchWay succeeded.
    if (!StoreBenchWay() || !SetCommunicateWay(false)) {
        std::fprintf(stderr, "the bus port could not be opened\n");
        return false;
    }
    wayOpen_ = true;
    return true;
}

void TBenchBus::List(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    SaveSearchedDevice(subNetID, deviceID, deviceType, 0, 0, false, QString(), true);
}

// The median keeps a few late wake-ups from shifting the floor that the read phases derive from
// this figure.
double TBenchBus::RawRoundTripMs(int count)
{
    TTimes times;
    Measure(times, count, [this] { return raw_.Once(); });
    return times.Median();
}
