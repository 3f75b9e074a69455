/*
 * Opens, switches and closes the bus line that the settings table names, and routes outgoing
 * frames to it. One static record owns the receive pacing, the UDP and serial transports and the
 * router given to SetBusTransport. An opening reads the way's number, sets CommunicateWay,
 * registers the router, opens the port or socket and starts the pacing last, because that takes
 * UDPSocket. The router looks at CommunicateWay on every call, so a change of way needs no other
 * router. IsWayOpen, IsUDPOpen and UDPSocket describe what the record holds and have to change
 * together with it.
 */
#include "comm/transport/zanCommunicateWay.h"

#include "comm/transport/zanBusTransport.h"
#include "comm/transport/zanCommState.h"
#include "comm/dispatch/zanCommWindows.h"
#include "comm/transport/zanLineLoss.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "comm/transport/zanSerialTransport.h"
#include "comm/transport/zanUDPReceive.h"
#include "comm/transport/zanUDPTransport.h"

#include <memory>

namespace {

// Sends on the way that CommunicateWay names: the serial port (a closed port drops the frame) or the socket.
class TWayTransport final : public IBusTransport {
public:
    void SendFrame(const QByteArray& frame) override;
    void ReceivePending() override;
};

struct TWay {
    std::unique_ptr<TUDPReceive> receive;
    std::unique_ptr<TUDPTransport> udp;
    std::unique_ptr<TSerialTransport> serial;
    bool useStoredIP = false;
    std::function<QStringList()> localAddresses;
    TWayTransport transport;
};

// Built on first use, so an address provider can be set before a way is opened.
TWay& Way()
{
    static TWay way;
    return way;
}

void TWayTransport::SendFrame(const QByteArray& frame)
{
    if (CommunicateWay == TCommunicateWay::Serial) {
        // Null until the first serial opening and again after CloseCommunicateWay; a transport
        // whose port is closed drops the frame itself.
        if (Way().serial)
            Way().serial->SendFrame(frame);
    } else if (Way().udp) {
        Way().udp->SendFrame(frame);
    }
}

void TWayTransport::ReceivePending()
{
    if (CommunicateWay == TCommunicateWay::Serial) {
        if (Way().serial)
            Way().serial->ReceivePending();
    } else if (Way().receive) {
        // Datagrams are read by the pacing object, not by the UDP transport, so nothing is read
        // here while the pacing is stopped.
        Way().receive->ReadPending();
    }
}

void SetStatus(int panel, const QString& text)
{
    // Without a main window the text is dropped, and opening a way goes on.
    if (IMainWindowLink* main = MainWindowLink())
        main->SetStatusPanel(panel, text);
}

QString StoredPCAddress()
{
    QString stored;
    GetSearchResultFrmDB(QStringLiteral("select IPAddr from tblCurCommunicateWay where CommunicateWayID=1 limit 1"),
                         QStringLiteral("IPAddr"), QString(), stored);
    return stored;
}

struct TStoredSerialPort {
    // A 1-based place in the list of available ports: 2 opens the second port found, whatever its
    // system name, while the caption reads COM2.
    int ComPort = 0;
    QString Name;      // the installer's port name, overriding ComPort when set
    QString Caption() const { return Name.isEmpty() ? QStringLiteral("COM%1").arg(ComPort) : Name; }
};

TStoredSerialPort StoredSerialPort()
{
    TStoredSerialPort port;
    port.ComPort = GetByteFrmSQL(QStringLiteral("select COMPort from tblCurCommunicateWay limit 1"),
                                 QStringLiteral("COMPort"));
    GetSearchResultFrmDB(QStringLiteral("select COMPortName from tblCurCommunicateWay limit 1"),
                         QStringLiteral("COMPortName"), QString(), port.Name);
    // A name of blanks only becomes empty here, so the port number applies again.
    port.Name = port.Name.trimmed();
    return port;
}

QString WayText()
{
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00074"));
}

// Status panel 0 while the serial way's line is lost.
void ShowLineLostStatus()
{
    SetStatus(0, WayText() + ':'
                     + GetLanguageText(QStringLiteral("other"), QStringLiteral("00077")).replace('%', LostLinePort()));
}

// The open port hung up or vanished: the transport has let it go; nothing is sent or awaited until the way is
// opened again.
void SerialLineLost(const QString& port)
{
    // Runs inside the transport's handling of the port error, so the transport must not be
    // destroyed here; it closes the port itself in a later pass of the event loop.
    IsWayOpen = false;
    // Marked before the status is shown, because the status text takes the port from this mark.
    MarkLineLost(port);
    ShowLineLostStatus();
}

// Opens the serial port of the settings; throws when it cannot. Returns the port as the status bar shows it.
// Messages name the port as the user chose it (COM n or the stored name), not what it resolved to.
QString OpenSerialWay()
{
    const TStoredSerialPort stored = StoredSerialPort();
    const QString caption = stored.Caption();
    const QString portName = ResolveSerialPortName(stored.ComPort, stored.Name, AvailableSerialPorts());
    // Empty when no name is stored and the number is outside the list (COM3 with two ports found),
    // or when a stored path lies outside /dev/ or contains "..".
    if (portName.isEmpty())
        throw EZanError(GetLanguageText(QStringLiteral("other"), QStringLiteral("00422")).replace('%', caption));
    if (!Way().serial)
        Way().serial = std::make_unique<TSerialTransport>();
    // Set before Open, so that a loss right after the opening is already reported. The caption is
    // captured by value, as the handler outlives this call; each opening replaces it.
    Way().serial->SetLineLostHandler([caption] { SerialLineLost(caption); });
    try {
        Way().serial->Open(portName);
    } catch (const std::exception& e) {
        // Puts the translated text with the user's port name in front of the reason that the port
        // gave.
        throw EZanError(GetLanguageText(QStringLiteral("other"), QStringLiteral("00423")).replace('%', caption) + ' '
                        + ExceptionMessage(e));
    }
    return caption;
}

void StopReceivePacing()
{
    if (Way().receive)
        Way().receive->Terminate();
    Way().receive.reset();
}

// After every successful opening exactly one pacing runs, on the socket that is open now.
void StartReceivePacing()
{
    // Without this stop the new pacing would be constructed before the assignment destroyed the
    // old one, and two would exist for a moment.
    StopReceivePacing();
    Way().receive = std::make_unique<TUDPReceive>(UDPSocket);
}

void CloseSocket()
{
    // The pacing was given the socket, so it ends before the socket does.
    StopReceivePacing();
    // True also after a failed bind, so a socket that never got its port is released here too. The
    // shared pointer is cleared before its owner is destroyed, so it does not dangle.
    if (IsUDPOpen) {
        UDPSocket = nullptr;
        Way().udp.reset();
        IsUDPOpen = false;
    }
}

} // namespace

void SetLocalAddressProvider(std::function<QStringList()> provider)
{
    Way().localAddresses = std::move(provider);
}

QStringList RefreshLocalIPList()
{
    // Emptied first, so that a shorter list leaves no address of an earlier look-up in the last
    // places.
    LocalIPList.fill(QString());
    if (Way().localAddresses) {
        const QStringList provided = Way().localAddresses();
        // Stops at the shorter of the two lists: surplus addresses are left out, unused places
        // stay empty.
        for (std::size_t i = 0; i < LocalIPList.size() && i < std::size_t(provided.size()); ++i)
            LocalIPList[i] = provided[qsizetype(i)];
    } else {
        GetIPFromHostName(GetLocalComputerName());
    }
    QStringList addresses;
    for (const QString& address : LocalIPList)
        if (!address.trimmed().isEmpty())
            addresses << address.trimmed();
    return addresses;
}

void GetCurIPAddr()
{
    try {
        const QString stored = StoredPCAddress();
        if (Way().useStoredIP) {
            PCIPAddr = stored;
        } else {
            const QStringList hosts = RefreshLocalIPList();
            bool isLocal = hosts.isEmpty();   // nothing to compare with: keep what the installer stored
            // With host addresses A and B, a stored B is kept, while a stored C gives way to A,
            // which is written back to the settings.
            for (const QString& host : hosts)
                isLocal = isLocal || (!host.trimmed().isEmpty() && host.trimmed() == stored);
            if (isLocal) {
                PCIPAddr = stored;
            } else {
                // The list has a first entry here, since an empty one counts as local above.
                PCIPAddr = hosts.first().trimmed();
                ExecSQLOnQuery(PublicQuery1, QStringLiteral("update tblCurCommunicateWay set IPAddr=?"), {PCIPAddr});
            }
        }
        const std::optional<TIPv4Bytes> bytes = ParseIPv4(PCIPAddr);
        if (!bytes)
            throw EZanError(QStringLiteral("'%1' is not a valid IPv4 address").arg(PCIPAddr));
        // Reached only when the text parsed; otherwise the error box is shown and the octets stay
        // as they were.
        PCIPBytes = *bytes;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.GetCurIPAddr)"));
    }
}

bool OpenUDP(bool showError)
{
    try {
        GetCurIPAddr();
        // GetCurIPAddr shows its own errors and returns normally, so an address may be missing
        // here. That does not stop the opening.
        if (PCIPAddr.isEmpty()) {
            PCIPAddr = StoredPCAddress();
            if (const std::optional<TIPv4Bytes> bytes = ParseIPv4(PCIPAddr))
                PCIPBytes = *bytes;
        }
        // The old socket is released before a new one binds to the same bus port.
        CloseSocket();
        Way().udp = std::make_unique<TUDPTransport>(BusUDPPort);
        UDPSocket = Way().udp->Socket();
        IsUDPOpen = true;   // the socket exists and must be closed
        if (!Way().udp->Bind()) {
            if (showError)
                ShowMessageBox(GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("01000")),
                               MainWindowCaption());
            // The unbound socket stays in the record with IsUDPOpen true until the next
            // CloseSocket.
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool SetCommunicateWay(bool useStoredIP)
{
    // Kept in the record because GetCurIPAddr takes no argument; a later direct call goes by the
    // last value set here.
    Way().useStoredIP = useStoredIP;
    ClearLineLost();   // whatever was lost is replaced by the way opened now
    try {
        const int wayID = GetIntFrmSQL(QStringLiteral("select CommunicateWayID from tblCurCommunicateWay"),
                                       QStringLiteral("CommunicateWayID"));
        const QString wayText = WayText();
        if (wayID == 0) {
            // Set before the port is opened, since the handler below decides by CommunicateWay
            // whether a serial port has to be closed.
            CommunicateWay = TCommunicateWay::Serial;
            SetStatus(2, QString());
        } else {
            GetSearchResultFrmDBOnQuery(PublicQuery1, QStringLiteral("select * from tblCurCommunicateWay"),
                                        QStringLiteral("IPAddr"), QString(), PCIPAddr);
            SetStatus(0, wayText + GetLanguageText(QStringLiteral("other"), QStringLiteral("00076")));
            CommunicateWay = TCommunicateWay::UDP;
        }
        // The router lives as long as the program and stays registered after CloseCommunicateWay,
        // so the pointer remains valid.
        SetBusTransport(&Way().transport);

        if (CommunicateWay == TCommunicateWay::Serial) {
            const QString port = OpenSerialWay();
            IsWayOpen = true;
            SetStatus(0, wayText + ':' + port);
            SetStatus(1, QString());
        } else {
            // Only the port is closed; the transport object is kept for the next serial opening.
            if (Way().serial)
                Way().serial->Close();
            IsWayOpen = OpenUDP(useStoredIP);
            SetStatus(1, QString());
            SetStatus(2, GetLanguageText(QStringLiteral("other"), QStringLiteral("00079")) + PCIPAddr);
            // No pacing runs after a failed bind: OpenUDP stopped the old one before it tried.
            if (!IsWayOpen)
                return false;
        }
        StartReceivePacing();
        return true;
    } catch (const std::exception& e) {
        IsWayOpen = false;
        if (CommunicateWay == TCommunicateWay::Serial) {
            if (Way().serial)
                Way().serial->Close();
            SetStatus(1, QString());
        }
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.SetCommunicateWay)"));
        return false;
    }
}

bool ReopenCommunicateWay(bool useStoredIP)
{
    // The serial branch of SetCommunicateWay closes no socket, so a change from UDP to serial
    // depends on this call.
    CloseSocket();
    if (SetCommunicateWay(useStoredIP))
        return true;
    // Releases the socket that a failed bind leaves behind.
    CloseSocket();
    return false;
}

void ShowCommunicateWayStatus()
{
    const QString wayText = WayText();
    if (CommunicateWay == TCommunicateWay::Serial) {
        if (IsLineLost())
            ShowLineLostStatus();
        else
            SetStatus(0, wayText + ':' + StoredSerialPort().Caption());
        SetStatus(1, QString());
        return;
    }
    SetStatus(0, wayText + GetLanguageText(QStringLiteral("other"), QStringLiteral("00076")));
    SetStatus(1, QString());
    if (IsWayOpen)
        SetStatus(2, GetLanguageText(QStringLiteral("other"), QStringLiteral("00079")) + PCIPAddr);
}

void CloseCommunicateWay()
{
    CloseSocket();
    // The transport's destructor turns its loss watch off before it closes the port, so a wanted
    // close is not taken for a lost line.
    Way().serial.reset();
    IsWayOpen = false;
    ClearLineLost();
}

// The caller only borrows the object: closing the socket destroys it, and OpenUDP does that too,
// so the pointer must not be kept across a reopening.
TUDPTransport* CurrentUDPTransport()
{
    return Way().udp.get();
}

// A pointer here does not mean an open port, as the object outlives a failed opening or a lost
// line; its IsOpen tells.
TSerialTransport* CurrentSerialTransport()
{
    return Way().serial.get();
}

// Each successful opening replaces this object, on the serial way too.
TUDPReceive* CurrentUDPReceive()
{
    return Way().receive.get();
}
