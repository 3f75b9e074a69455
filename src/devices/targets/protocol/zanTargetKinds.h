#pragma once
// The kinds of control targets and what their parameters mean.
//
// A target's kind comes from one of two catalogues: the key-function types (defKeyFunType codes) of the callers
// that edit key targets (wall panels 2, DMX input 14, wireless panels 22) and of room division (20) and the
// Samsung/C-BUS converter (24); the group-member types (defGroupMemberType IDs 0..18) of every other caller.
// Each kind has a rule (TTargetKindRule): the cell editors the editor shows for it, and for the first and
// second parameter the range, the text put in place of a value out of range, the unit shown behind the value
// and whether the cell holds a number, a list note or a fixed text. Several kinds exist in both catalogues and
// follow the same rule (85 and 0 scenes, 88 and 2 universal switches, 89 and 4 single channels ...).
//
// The kind lists themselves are selects on the catalogue's table, restricted by caller kind, source device type
// and the key's mode (KindListStatement); the panel-control list by the source device type.

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <initializer_list>

enum class TTargetCatalogue : quint8 { KeyFunction, GroupMember };

// Whether a kind code, caller kind or device type is one of the listed numbers.
inline bool IsIn(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Caller kinds 2, 14, 20, 22 and 24 list and store key-function types.
bool IsKeyFunctionCallerKind(quint8 callerKind);
// The catalogue of the rows: key-function types for key-target callers (2, 14, 22) and caller kinds 20, 24.
TTargetCatalogue CatalogueOf(quint8 callerKind, bool isKeyTargetCaller);

// The cell editors of a kind (laid over columns 5..7 of the selected row).
enum TTargetEditors : quint32 {
    EditFirst = 1u << 0,
    EditSecond = 1u << 1,
    EditOnOff = 1u << 2,
    EditBright = 1u << 3,
    EditRunTime = 1u << 4,
    EditCurtain = 1u << 5,
    EditThird = 1u << 6,
    EditGPRS = 1u << 7,
    EditPanelControl = 1u << 8,
    EditGroupPos = 1u << 9,
    EditSecurityMode = 1u << 10,
    EditAudio = 1u << 11,
};

// Unit texts shown in parentheses behind a value, and the fixed texts of column 5.
enum class TTargetText : quint8 {
    None,
    Zone,          // public/99840
    Scene,         // public/99841
    Sequence,      // public/99842
    Number,        // public/99843
    Status,        // public/99844
    Channel,       // public/99912
    AllZones,      // public/99919 (fixed first cell of the broadcast scene)
    AllChannels,   // public/99920 (fixed first cell of the broadcast channel)
    TimeSequence,  // public/99921
    TimeStatus,    // public/99922
    Level,         // frmQueControl/00647
    CurtainNo,     // frmCurtainController/00008
    RemoteNo,      // frmPanel/03350
    KeyNumber,     // frmPanel/03351
    SendCount,     // frmPanel/03352
    FanSpeed,      // frmPanel/03355
    HVACMode,      // frmPanel/03356
    Temperature,   // frmPanel/03357
    Parameter,     // frmPanel/03359
    GroupPosition, // frmPanel/03360
    Group,         // public/99930
};
// The text in the active language; empty for None.
QString TargetText(TTargetText text);
// value + "(" + unit + ")", or the bare value without a unit.
QString WithUnit(const QString& value, TTargetText unit);

// What a parameter cell holds and how the normalising step rewrites it.
enum class TParamCell : quint8 {
    Number,      // a number in [Min, Max] (Max < 0: any number), else Reset
    OnOff,       // a defUniversalSwitchStatus note; empty or a number becomes the OFF note
    OnOffOrNA,   // the same, and "N/A" becomes the OFF note too
    Curtain,     // a defCurtainStatus note; empty or a number becomes the note of ID 1
    Fixed,       // a fixed text (Unit names it) that the normalising step leaves alone
};

struct TParamRule {
    TParamCell Cell = TParamCell::Number;
    int Min = 0;
    int Max = -1;
    const char* Reset = "0";
    TTargetText Unit = TTargetText::None;
};

struct TTargetKindRule {
    quint8 Code = 0;
    quint32 Editors = EditFirst | EditSecond;
    bool Normalised = false;  // the normalising step rewrites columns 5..7
    TParamRule First;
    TParamRule Second;
    bool Timed = false;       // column 7 is the run time
};

// The rule of a code in a catalogue. Codes without one of their own get the plain rule: first and second edits,
// not normalised (their cells are emptied by the normalising step).
const TTargetKindRule& KindRule(TTargetCatalogue catalogue, quint8 code);

// The cell editors shown for a kind, after the key-mode rule: for key-function callers with KeyMode 3 or 5,
// and for group-member callers with KeyMode 3, source type 113 and kind 2 or 4, the second edit, the ON/OFF
// combo and the brightness panel stay hidden.
quint32 KindEditors(TTargetCatalogue catalogue, quint8 code, quint8 keyMode, quint16 sourceType);

// ---- Lists --------------------------------------------------------------------------------------------------

struct TKindListQuery {
    quint8 CallerKind = 0;
    quint16 SourceType = 0;
    quint8 KeyMode = 0;
    quint8 ListVariant = 0;   // 12-channel sensors
    quint8 ConverterPage = 0; // the RS232 converter's page (type 950)
};
// The select of the kind combo's texts ("... as Remark from ..."), noteColumn being NoteInChn or NoteInEng.
QString KindListStatement(const TKindListQuery& query, const QString& noteColumn);
// The select of the panel-control combo: every control type for the HVAC panels (86, 87, 149, 275-281) and
// type 308, types up to 12 for every other source.
QString PanelControlListStatement(quint16 sourceType, const QString& noteColumn);
// Whether the panel-control list of the source type holds every control type.
bool HasFullPanelControlList(quint16 sourceType);
