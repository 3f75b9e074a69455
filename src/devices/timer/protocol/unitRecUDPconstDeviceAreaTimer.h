#pragma once
// The timer family's reply unit: every frame of device area 4 (timer controllers). As a rule a frame counts
// only when it comes from the device of the pending request (CurSubNetID/CurDeviceID); the universal-switch
// statuses 0xF117 and 0xF12F come from any device. Its code picks one handler, which stores what the reply
// says into the timer working tables, the family's reply fields (zanTimerState) or an open window
// (zanTimerWindowLinks.h) and marks the reply seen (LastReplyCommand) or refused (IsReplyFail) as the code
// requires. Every handler first checks that the frame carries the bytes it reads: a frame too short for them is
// left alone and releases nothing. Counts a payload gives (groups of a page, members of a chunk, sensors) are
// cut to what the frame carries.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// Registered for area 4 by RegisterTimerFamily(). Besides the statuses, a frame is decoded only as the answer to
// the waiting request: its code the one awaited and the item it names the one asked for (zanTimerAskedItem). A
// reply nobody waits for, or one for another item, is dropped without a word: it stores nothing and shows no
// message. Keeps its exceptions inside.
void ReceiveUDPOfTimer(const QByteArray& frame, quint16 op, quint16 contextCode);

// While the universal switch tool is open, a timer's switch statuses are about the switches they report
// (UniversalSwitchSubject): 0xF117 about the switch in payload byte 0, 0xF12F about switches 1..24 as far as it
// carries them. Registered by RegisterTimerFamily().
class TFrameView;
void TimerUniversalSwitchSubjects(const TFrameView& frame, std::vector<quint32>& subjects);

// The decoding itself, taking the frame as the answer it is: the source check and the code's handler. The
// handlers that report their exceptions show the message followed by their name in parentheses.
void DecodeTimerReply(const QByteArray& frame, quint16 op, quint16 contextCode);

// The context codes of the timer requests whose replies are used differently.
constexpr quint16 TimerDateContext = 222;            // 0xD001 also fills the editor's date controls
constexpr quint16 TimerChannelRemarkContext = 224;   // 0xD055 stores the remark
constexpr quint16 TimerSeasonContext = 225;          // 0xD03F stores the season dates
constexpr quint16 TimerModeRemarkContext = 227;      // 0xD041 stores the remark
constexpr quint16 TimerContentContextA = 228;        // 0xD045: three-group layout
constexpr quint16 TimerSensorGroupContext = 230;     // 0xD045: one sensor group
constexpr quint16 TimerContentContextB = 234;        // 0xD045: sixteen-group layout
constexpr quint16 TimerAllModeEnableContext = 235;   // 0xD06D also records the running day
constexpr quint16 TimerMonitorChosenContext = 236;   // 0xD06F: a channel was chosen on the monitor page
constexpr quint16 TimerMonitorRefreshContext = 237;  // 0xD06F: the monitor's periodic refresh
