#pragma once
// The receive order: the one place that decides when a received frame is handled (TReceiveOrder, one in the program).
// It numbers the frames as they arrive, keeps a queue for each sender of the frames that must wait, and knows the frames
// being handled and, for each, what its own handling opened (a wait, a box, a request) and so what it holds back.
//
// A frame is handled after the frames of its own device that came before it, and a frame that reports on a subject (a
// family's subject rule names it: the reports of universal switch n, whichever devices send them) after the reports of
// that subject that came before it, whoever sent them: a report goes by its subject's order instead of its device's,
// so it waits neither for a handling of its device nor for its device's held frames that ask about and report on none
// of its subjects (a question for another switch), while its device's later frames wait for it. A frame that asks
// about a subject (a question for switch n) keeps its device's order and is handled after the reports of that subject
// that came before it. The answer the waiting request waits for, from a device that may give it (PendingMayAnswerFrom),
// waits neither for its device's order nor for its device's held frames (once the answer is taken, they wait for the
// wait to return, below). A frame waits, each time with the bound that is kept:
// - while a request takes in what the line holds before its send (TakeInReceivedFrames): what reached the program
//   before the send goes on after it, at the top of the request's first pass, in its order and before anything that
//   comes later, and cannot be the request's answer (zanReplyWait hands it on as if before the send);
// - behind a reply the waiting request has taken, until its wait has returned, when its sender could undo it (a later
//   frame of that device would mark over the reply or refill RecBuf before the wait saw it): until that wait's next
//   check, after the pass that took the reply;
// - while a frame of its order is being handled and that handling holds it: the handling runs its own code, or waits
//   in a loop of its own (its request's wait, its pause, a box it opened, a window its own code runs). A report waits
//   so for the report of its subject in hand: the universal switch tool passes a change on and lets it settle 100 ms,
//   the bound. Another frame waits for its device's handling until that ends: a question's answer has up to four tries
//   of 2 s and then its time-out box, which stays as long as the installer leaves it open. A loop someone else opened
//   above the handling lifts its holds while it is open, whether a helper announced it (a box, a wait or pause of the
//   installer or of another frame's handling) or not (a dialog's, file dialog's, input box's or menu's exec, told by
//   the event loop level it runs at): the handling cannot go on until that loop ends, and what it held goes on as
//   that loop opens its pass (a wait or pause at the top of each pass, a box as it opens, any other loop once it
//   first waits for its events);
// - behind a waiting frame of its order (of its device, or a report of a subject it reports on or asks about), until
//   that one goes on.
// Every other frame goes on at once, so reception never stops, also under a dialog opened inside a wait, and a
// device's waiting frames cost the others nothing: each device's queue has a bound of its own. Past it that device's
// oldest waiting frames make room for its newest, and once its queue has gone on the program says once, in the log
// and on the main window's status line, which device lost how many.
// The held frames go on, one after another in a loop, when they may: at the top of each pass of a wait or pause, when
// the handling of a frame that the line handed on ends, when a box opens, when any other loop first waits, and on the
// next pass of the event loop after a request has ended.
//
// The owner of a request, a wait or a box is the frame's handling whose own code runs as it starts (no loop opened
// since that handling began, announced or not), else the installer (a click, a key, a window's timer). A request of a
// frame's handling belongs to that handling: the installer's job (zanUserJob) neither counts it, nor stops it, nor
// holds its boxes. A handling's code that lets the window messages in does so through a wait, a pause or a box, so that
// an exec in it is told from one of its own.

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <vector>

class QTime;
class TFrameView;

// ---- Subjects: registered by the families, asked about each frame of the codes they name ---------------------------

// A subject is FrameSubject() of a kind of the family's own (not 0: a frame's reply code serves) and an item.
constexpr quint32 FrameSubject(quint16 kind, quint16 item)
{
    return quint32(kind) << 16 | item;
}

// A family names the subjects of the frames of the listed codes it knows, where the handling of such a frame shows,
// keeps or answers what other devices' frames report too: a rule adds the subjects of a frame to `subjects`. The
// frames of a code either report on their subjects or ask about them (a code registered both ways reports). A rule is
// asked only about the frames of its codes, so that every other frame costs the receive path nothing more.
enum class TSubjectRole { Reports, Asks };

// What a frame reports on, or asks about.
struct TFrameSubjects {
    std::vector<quint32> Items;
    bool Reports = false;   // it reports on them; else it asks about them
    bool empty() const { return Items.empty(); }
};

using TFrameSubjectRule = std::function<void(const TFrameView& frame, std::vector<quint32>& subjects)>;
void RegisterFrameSubjectRule(std::initializer_list<quint16> ops, TSubjectRole role, TFrameSubjectRule rule);
// The subjects every registered rule gives the frame.
TFrameSubjects FrameSubjectsOf(const TFrameView& frame);
void ClearFrameSubjectRules();

// ---- Arrival and the held frames --------------------------------------------------------------------------------

// The number of frames received so far; NoteFrameArrival() numbers the next one (from 0), in the order they come.
quint64 FramesArrived();
quint64 NoteFrameArrival();
// Holds the frame (arrival: its number) when it must wait (above), taking its subjects; false: the caller dispatches
// it now.
bool HoldReceivedFrame(const QByteArray& frame, int len, bool isLong, quint64 arrival, TFrameSubjects& subjects);
// Hands on the held frames that may go, in the order they came, one after another. A frame it hands on does not start
// another release when its handling ends: this loop goes on with the next one.
void ReleaseHeldFrames();
// After a wait has returned: the held frames go on at the next pass of the event loop.
void ScheduleHeldFramesRelease();
int HeldFrameCount();
// How many frames of one device a queue keeps.
constexpr int MaxHeldFramesOfDevice = 4096;
// Before a request's send: what the line has already received (the rest of a serial block being handed on, the
// bytes the port holds, the datagrams the socket holds) is read and held, without the event loop, so that it goes on
// after the send, known as having come before it.
void TakeInReceivedFrames();
// Where a held frame goes when it may: the dispatcher's hand-on (DispatchHeldFrame), with the time it arrived.
using THeldFrameHandOn = void (*)(const QByteArray& frame, int len, bool isLong, const QTime& arrivedAt,
                                  quint64 arrival, TFrameSubjects subjects);
void SetHeldFrameHandOn(THeldFrameHandOn handOn);

// ---- The frames in hand and what their handlings opened ----------------------------------------------------------

// While it lives, a frame of the sender, with these subjects, is being handled.
class TFrameInHand {
public:
    TFrameInHand(quint8 subNetID, quint8 deviceID, TFrameSubjects subjects);
    ~TFrameInHand();
    TFrameInHand(const TFrameInHand&) = delete;
    TFrameInHand& operator=(const TFrameInHand&) = delete;
};
// Whether a frame is being handled now, and how many frames of this device are.
bool IsFrameInHand();
int FramesInHandOf(quint8 subNetID, quint8 deviceID);
// Whether the code that runs now is a frame's handling's own (no loop opened since it began): a request, a wait or a
// box started now is that handling's.
bool IsHandlingsOwnTurn();

// While it lives, a loop runs that lets the window messages in (a pass of a request's wait or of a pause; a box is
// one too, told by zanUserBox): it belongs to whose turn it is as it opens. What runs in it is not the code of the
// handling below it. A pass runs the events of the loop it is in (processEvents), opening no event loop of its own.
class TReceiveLoop {
public:
    TReceiveLoop();
    ~TReceiveLoop();
    TReceiveLoop(const TReceiveLoop&) = delete;
    TReceiveLoop& operator=(const TReceiveLoop&) = delete;
};
