#pragma once
// Opening and closing the communication way named by the settings table tblCurCommunicateWay: the serial port
// or the UDP socket, with the receive pacing, and the transport that SendAddBuf uses (by CommunicateWay: the
// serial port, dropping frames while it is closed, or the UDP socket). Main-window effects (status bar,
// message caption) go through the main window's link (zanCommWindows).

#include <QStringList>
#include <functional>

class TUDPTransport;
class TSerialTransport;
class TUDPReceive;

// Opens the way that the settings name and makes sure exactly one receive pacing runs. A serial line that is
// lost later (hang-up, port gone) is closed by its transport and marked lost (zanLineLoss): IsWayOpen false,
// status panel 0 other/00077 with the port; calling this again opens it anew. useStoredIP false
// checks the stored PC address against the host's addresses (start-up, an address picked from the list);
// true takes it as it is and reports a failed bind. True when the way is open.
bool SetCommunicateWay(bool useStoredIP);

// Determines PCIPAddr and PCIPBytes from the settings (see SetCommunicateWay).
void GetCurIPAddr();

// Creates the UDP socket and binds it to the bus port; shows frmMainZanVelmora/01000 on a failed bind when
// showError is set. Sets IsUDPOpen whenever a socket was created.
bool OpenUDP(bool showError);

// Stops the receive pacing and closes the socket (when IsUDPOpen) and the serial port: shut-down and the
// communication settings dialog before it reopens the way.
void CloseCommunicateWay();

// The settings dialog, once it has stored a new way: closes the socket and opens the way of the settings
// (SetCommunicateWay); after a failure the socket is closed again. True when the way is open.
bool ReopenCommunicateWay(bool useStoredIP);

// The status-bar texts of the way in use, in the active language (after a language switch): panel 0 the way
// (with the serial port, or that its line is lost), panel 1 emptied, panel 2 the PC address while the network
// way is open.
void ShowCommunicateWayStatus();

// Replaces the host-address lookup (tests); an empty function restores it.
void SetLocalAddressProvider(std::function<QStringList()> provider);
// Empties LocalIPList and fills it with the local computer's addresses (at most 5, 127.0.0.1 among them) or
// with those of the replaced lookup; returns the non-empty ones.
QStringList RefreshLocalIPList();

// Tests and the settings dialog reach the live objects through these; nullptr when not open.
TUDPTransport* CurrentUDPTransport();
TSerialTransport* CurrentSerialTransport();
TUDPReceive* CurrentUDPReceive();
