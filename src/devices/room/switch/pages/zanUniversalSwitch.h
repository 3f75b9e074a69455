#pragma once
// While the universal switch tool is open the program plays the universal switches on the bus: it answers a
// device's question for a switch's state and passes a switch change on to every device, and the tool shows
// the states. RegisterRoomFamily() has the dispatcher hand every frame to HandleUniversalSwitchFrame while the
// tool is open.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// 0xE018 (state question for switch n = payload byte 0), only while the timer editor is open: answers for the
// address the frame names as its target with the state the tool shows (as each try goes out). 0xE019: marks the reply
// of the waiting request that may take it from the sender. 0xE01C (switch n changed; payload byte 1 above 1 is on):
// broadcasts the new state to 255/255, stores it and shows it in the tool (ShowUniversalSwitchStatus,
// familylinks/zanUniversalSwitchStatus.h) as soon as the broadcast has gone out, then lets the devices take it. Other
// codes, and frames too short for their fields, change nothing.
void HandleUniversalSwitchFrame(const QByteArray& frame, quint16 op);

// While the tool is open, a switch change 0xE01C reports on switch n (payload byte 0) and a state question 0xE018 asks
// about it (UniversalSwitchSubject): the receive order hands the reports on in the order they came, whichever devices
// sent them, and a question after the reports that came before it, so that the tool shows, keeps and answers the
// state reported last.
class TFrameView;
void UniversalSwitchFrameSubjects(const TFrameView& frame, std::vector<quint32>& subjects);

// The state the tool shows for switch 1..24: 1 when its shape is not grey; 0 for any other number and while the
// tool is closed.
quint8 GetUniversalSwitchState(int switchNo);

// 0xE019 [switch, state] to the address, reply 0xE01A (TakeUniversalSwitchAnswerConfirmation), up to four sends of
// 2000 ms; the context is set. A refusal (0xE01A [0xF5]) ends it at once with public/99917, a time-out with
// public/99915, both under the main window's title; an error is shown followed by its name. While another
// request waits, the answer is sent once and that request's reply state is left alone. An answer to the PC's own
// address (a question a device put to the PC) is sent once and done: no device holds that address to confirm it.
bool AnswerUniversalSwitchStatus(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 state,
                                 quint16 contextCode);

// The confirmation of that answer, 0xE01A [status], taken before the routing whatever the device area of the device
// answered (any device may hold a universal switch): only while an answer waits for it and only from a device that
// may answer it (the address answered; any device where it names 255/255); 0xF8 ends the wait, 0xF5 is a refusal.
// Anything else goes on to the routing.
struct TDispatchFrame;
enum class TOwnCodeResult;
TOwnCodeResult TakeUniversalSwitchAnswerConfirmation(const TDispatchFrame& frame);

// 0xE01D [switch, state] to the address; then about 100 ms for the devices to take it, without a reply to
// wait for; the reply state is reset before and after. While another request waits, only the frame goes out.
// True unless an error was shown (with its message alone).
bool AnswerUniversalSwitchBroadcast(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 state,
                                    quint16 contextCode);
