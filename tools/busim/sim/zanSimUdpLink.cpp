#include "tools/busim/sim/zanSimUdpLink.h"

#include "comm/transport/zanUDPDatagram.h"
#include "comm/transport/zanUDPTransport.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

TSimUdpLink::TSimUdpLink(TSimBus& bus, quint16 port)
    : bus_(bus), port_(port), listen_(std::make_unique<QUdpSocket>()), send_(std::make_unique<QUdpSocket>())
{
    connect(listen_.get(), &QUdpSocket::readyRead, this, &TSimUdpLink::ReadPending);
}

namespace {

std::vector<TSimUdpLink*>& RunningLinks()
{
    static std::vector<TSimUdpLink*> links;
    return links;
}

// Every link hears every link's answers come back through the broadcast.
quint64 AllAnswersSent = 0;

} // namespace

TSimUdpLink::~TSimUdpLink()
{
    std::erase(RunningLinks(), this);
}

const std::vector<TSimUdpLink*>& TSimUdpLink::Running()
{
    return RunningLinks();
}

bool TSimUdpLink::IsQuiet() const
{
    // Counted, not only asked of the socket: on a busy machine the system may hand a sent datagram to the
    // sockets some time after the send returned, and until then no socket says it is pending.
    const bool allAnswersHeard = answersHeardBack_ >= AllAnswersSent - answersSentAtStart_;
    const bool allRequestsRead = othersRead_ >= UDPDatagramsSent() - programSentAtStart_;
    return laterDue_ == 0 && !listen_->hasPendingDatagrams() && allAnswersHeard && allRequestsRead;
}

bool TSimUdpLink::Start(QString* error)
{
    const auto shared = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;
    if (!listen_->bind(QHostAddress::AnyIPv4, port_, shared)) {
        if (error)
            *error = listen_->errorString();
        return false;
    }
    if (!send_->bind(QHostAddress(SimGatewayAddress), 0)) {
        if (error)
            *error = send_->errorString();
        return false;
    }
    if (std::find(RunningLinks().begin(), RunningLinks().end(), this) == RunningLinks().end())
        RunningLinks().push_back(this);
    programSentAtStart_ = UDPDatagramsSent();
    answersSentAtStart_ = AllAnswersSent;
    answersHeardBack_ = othersRead_ = 0;
    return true;
}

void TSimUdpLink::Broadcast(const std::vector<QByteArray>& frames)
{
    const TIPv4Bytes gateway{127, 0, 0, 2};
    for (const QByteArray& frame : frames)
        if (send_->writeDatagram(BuildDatagram(gateway, frame), QHostAddress(SimBroadcastAddress), port_) >= 0)
            ++AllAnswersSent;
}

void TSimUdpLink::Announce()
{
    // The search as a PC on the bus would send it; the answers go to every listener.
    const QByteArray search = BuildFrameFrom({255, 254, 0xFFFE}, nullptr, 0, 0x000E, 255, 255, false).mid(2);
    Broadcast(bus_.Answer(search));
}

void TSimUdpLink::ReadPending()
{
    while (listen_->hasPendingDatagrams()) {
        const QNetworkDatagram received = listen_->receiveDatagram(MaxDatagramSize);
        if (received.senderAddress().toIPv4Address() == SimGatewayAddress) {
            ++answersHeardBack_;   // our own answers come back through the broadcast
            continue;
        }
        ++othersRead_;
        const QByteArray datagram = received.data();
        if (!PassesDatagramHeader(datagram))
            continue;
        // A device reads the whole frame the datagram carries: the program's long reads count only the data
        // bytes after the count, so the receive rule (count + 11) would cut them short.
        const QByteArray frame = datagram.mid(DatagramEnvelopeSize + 2);
        const std::vector<QByteArray> answers = bus_.Answer(frame);
        Broadcast(answers);
        for (TSimBus::TTimedFrame& later : bus_.TakeLaterFrames()) {
            ++laterDue_;
            QTimer::singleShot(later.DelayMs, this, [this, frame = std::move(later.Frame)] {
                --laterDue_;
                Broadcast({frame});
            });
        }
        if (OnTraffic)
            OnTraffic(frame, int(answers.size()));
    }
}
