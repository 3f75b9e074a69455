#pragma once
// The control-target editor ("frmEditGroupMember") as the families reach it, without linking its library.
//
// A family window that keeps control targets (a key's functions, a sensor block's objects, a timer or logic
// group's members, a touch-screen scene's outside targets ...) opens the editor with OpenTargetEditor() and a
// TTargetEditorEntry of named fields; the editor lays itself out for the caller kind (the device area of the
// entry's device type, or 50 for a touch-screen group) and copies the caller's target rows into its grid.
// Rows travel both ways as cell texts through ITargetCallerLink (mainwindow/zanTargetCallerGrids.h), which the
// caller window implements; the editor finds the caller window by its window name. A caller kind whose window is
// not open has no link: the editor's grid stays empty and nothing is copied back.
//
// The entry's fields serve particular families (a sensor's list, a DMX channel's ON list, a room division's key,
// a wireless panel's remote address ...), so the entry lives with what the families offer one another; the
// caller's side names no family and stays with the main window's shared links.

#include "foundation/state/zanWayOfData.h"
#include "mainwindow/zanTargetCallerGrids.h"   // the caller's side, which every window that opens the editor implements

#include <QString>
#include <optional>

class QWidget;

// Everything a caller hands the editor. Fields a caller kind does not use stay as they are (zero, empty).
struct TTargetEditorEntry {
    TWayOfData WayOfData = TWayOfData::Device; // the device's working rows, or the project database
    QString ModelText{};                          // model shown in the device box
    quint8 SubNetID = 0;                        // the source device
    quint8 DeviceID = 0;
    quint16 GroupNo = 0;                        // timer group (4), logic group (51)
    quint16 DeviceType = 0;                     // selects caller kind, lists and writers
    quint8 ListSelector = 0;                    // security list 1-6 (9); number shown first (16)
    quint8 OnListFlag = 0;                      // security lists 4 and 5 (9); 1 = ON list (16)
    quint8 OutputNo = 0;                        // energy meter output from 1 (19)
    quint8 SensorListNo = 0;                    // second list number (8, 9, 13, 15, 27)
    quint8 BlockNo = 0;                         // block or object list (8, 9, 13, 15, 27, 30)
    quint8 KeyNo = 0;                           // key, command or object shown first; grid selector (30)
    quint8 KeyMode = 0;                         // key mode (2, 14, 16, 22, 24); number shown second (9, 27)
    QString KeyModeText{};                        // key mode text (2, 14, 22, 24, 30)
    quint8 FunNo = 0;                           // selected function (2, 14, 22): kept only
    QString ReservedText{};                       // passed by room division, not used
    quint32 RoomOrListNo = 0;                   // touch-screen room (18); 0 objects, 1 test objects (16)
    quint16 SceneNo = 0;                        // touch-screen scene (18)
    quint16 RowToSelect = 0;                    // grid row chosen after loading, 0 none
    quint8 IsAssembledKey = 0;                  // paged key (2, 14, 22); remote-305 receiver (13)
    quint8 Page = 0;                            // key page (2, 14, 22, 30); converter grid selector (24);
                                                // the HAI window's active page (34): 1 key functions, 2 RS232 objects
    quint8 TimerAux = 0;                        // kept only
    quint8 DMXOnOff = 0;                        // 1 the ON list of a DMX input channel (14)
    quint8 ListVariant = 0;                     // 12-channel sensor kind list (16)
    quint8 DivisionKeyNo = 0;                   // room division key and group (20)
    quint8 DivisionGroupNo = 0;
    quint8 RemoteAddrIndex = 0;                 // wireless panel remote address (22)
    QString Remark{};                             // touch-screen scene remark (18)
    quint8 IsTsGroup = 0;                       // nonzero: touch-screen group caller (50)
    quint32 TsGroupID = 0;
    QString TsGroupName{};
};

// What the newer room-division writer uses (device type 200), set after the entry and before the editor shows.
struct TDivisionTargetContext {
    quint8 Selector = 0;   // target set: item index + 1 of the room-division window's set list
    quint8 KeyNo = 0;
    quint8 GroupIndex = 0; // item index + 1 of its group list
};

// The editor's entry.
class ITargetEditorLink {
public:
    virtual ~ITargetEditorLink() = default;
    virtual void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) = 0;
    virtual void SetDivisionTargetContext(const TDivisionTargetContext& context) = 0;
};

inline constexpr const char* TargetEditorFormName = "frmEditGroupMember";
inline constexpr quint8 HaiRs232Page = 2;

// Builds the editor for the owner, calls its entry (and the division context when given) and shows it modally.
// False, after saying "not available yet", while the editor is not registered.
bool OpenTargetEditor(QWidget* owner, const TTargetEditorEntry& entry,
                      const std::optional<TDivisionTargetContext>& division = std::nullopt);
