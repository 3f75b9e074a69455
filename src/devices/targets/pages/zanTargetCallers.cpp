/*
 * Turns a target editor entry into what the editor shows and copies for its caller: titles, icon,
 * labels, the caller's window and grid, and the column mapping. CallerKindOf picks the kind;
 * CallerView starts from a default view and lets the helper or case of that kind fill it, mostly
 * asking CallerWindowName for the window, so a new kind has to be added to both switches. A kind
 * that sets no row source keeps an empty window name, which means no caller rows. TargetKeyNoOf
 * separately turns a paged key into its running number. Nothing here keeps state between calls.
 */
#include "devices/targets/pages/zanTargetCallers.h"

#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/targets/pages/zanTargetGridLayout.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"

namespace {

// Shown is set even when the caption or value is empty; a view hides a label by leaving it at its
// default.
TTargetCallerLabel Label(const QString& caption, const QString& value)
{
    return {true, caption, value};
}

QString Num(int value)
{
    return QString::number(value);
}

// Both ends are included, so 1 and 7 give seven columns; a first above last gives an empty list.
QList<int> ColumnRange(int first, int last)
{
    QList<int> columns;
    for (int col = first; col <= last; ++col)
        columns << col;
    return columns;
}

// The usual mapping: editor columns 1 to 7 take the caller's columns 1 to 7 and column 0 is left
// out. A kind with another mapping has to change Columns and FirstEditorCol after this call,
// because assigning the result replaces the whole row source.
TTargetRowSource Rows(const QString& window, TTargetCallerGrid grid, bool allRows, bool deviceDataOnly)
{
    return {window, grid, allRows, ColumnRange(1, 7), 1, deviceDataOnly};
}

QString CallerText(const ITargetCallerTexts* texts, TTargetCallerText which)
{
    return texts ? texts->TargetCallerText(which) : QString();
}

// The key page's label of paged keys (panels, DMX input, the ultrasonic sensor's key page).
TTargetCallerLabel PageLabel(const TTargetEditorEntry& e)
{
    return Label(GetLanguageText("frmEditPanelAssembled", "04451"), Num(e.Page));
}

void PanelView(quint8 kind, const TTargetEditorEntry& e, TTargetCallerView& v)
{
    v.Title = GetLanguageText("frmEditPanelKeyFunConfig", "00400");
    v.BoxTitle = GetLanguageText("frmEditPanelKeyFunConfig", "00406");
    v.IconFile = kind == 22 ? QStringLiteral("Wireless.ico") : QStringLiteral("Panel1.ico");
    v.First = Label(GetLanguageText("frmPanel", "00262"), Num(e.KeyNo));
    v.Second = Label(GetLanguageText("frmPanel", "00263"), e.KeyModeText);
    if (e.IsAssembledKey)
        v.Third = PageLabel(e);
    // Kinds 2 and 22 share the window and the grid; they differ in the icon, the remote address
    // (22 only) and the batch menu (2 only).
    v.ShowsRemoteAddr = kind == 22;
    v.HasBatchMenu = kind == 2;
    v.Rows = Rows(QStringLiteral("frmPanel"), TTargetCallerGrid::KeyTargets, true, true);
}

void DMXView(const TTargetEditorEntry& e, TTargetCallerView& v)
{
    v.Title = GetLanguageText("frmEditGroupMember", "00004");
    v.BoxTitle = v.Title;
    v.First = Label(GetLanguageText("frmEditGroupMember", "00005"), Num(e.KeyNo));
    v.Second = Label(GetLanguageText("frmEditGroupMember", "00006"),
                     e.DMXOnOff == 1 ? GetLanguageText("frmEditGroupMember", "00007")
                                     : GetLanguageText("frmEditGroupMember", "00008"));
    if (e.IsAssembledKey)
        v.Third = PageLabel(e);
    // The grid follows the same test as the label above: 1 is the ON list, any other value the OFF
    // list. The two tests have to agree, or the editor would name one list and edit the other.
    v.Rows = Rows(QStringLiteral("frmDMX"),
                  e.DMXOnOff == 1 ? TTargetCallerGrid::DMXOnTargets : TTargetCallerGrid::DMXOffTargets, true, true);
}

void TimerView(const TTargetEditorEntry& e, TTargetCallerView& v)
{
    v.Title = GetLanguageText("frmEditSensorGroup", "05162");
    v.IconFile = QStringLiteral("Timer.ico");
    v.First = Label(GetLanguageText("frmEditSensorGroup", "05163"), Num(e.GroupNo));
    // The same three types lead CallerWindowName to frmSetGroup for kind 4, where all rows are
    // taken with the header; the others use frmGroupManage and its data rows only. A change to
    // this type list belongs in both places.
    const bool settingWindow = e.DeviceType == 100 || e.DeviceType == 101 || e.DeviceType == 108;
    v.Rows = Rows(CallerWindowName(4, e), TTargetCallerGrid::GroupMembers, settingWindow, true);
}

void SwitchSensorView(const TTargetEditorEntry& e, const ITargetCallerTexts* texts, const QString& caption,
                      TTargetCallerView& v)
{
    v.Title = GetLanguageText("frmSensorTouchPoint", "03338");
    v.First = Label(GetLanguageText("frmSensorTouchPoint", "03343"), caption);
    v.Second = Label(GetLanguageText("frmSensorTouchPoint", "03303"), CallerText(texts, TTargetCallerText::ActionType));
    v.IconArea = 8;
    const bool withValid = HasValidColumn(e.DeviceType);
    // Type 33 has the valid column but not the box that sets the flag for all rows.
    v.ShowsValidSync = withValid && e.DeviceType != 33;
    v.Rows = Rows(CallerWindowName(8, e), TTargetCallerGrid::Objects, true, false);
    // Column 0 is copied here as well. With the valid flag 0 to 8 makes nine columns, without it 0
    // to 7 makes eight, the same counts LayOutTargetGrid gives the editor's grid.
    v.Rows.FirstEditorCol = 0;
    v.Rows.Columns = ColumnRange(0, withValid ? 8 : 7);
}

void SecurityView(const TTargetEditorEntry& e, TTargetCallerView& v)
{
    v.Title = GetLanguageText("frmsecurityModule", "00000");
    v.First = Label(GetLanguageText("frmEditGroupMember", "00001"), Num(e.KeyNo));
    v.Second = Label(QString(), Num(e.KeyMode));
    // How many lists the module type has; 0 for any other type, which makes the range check below
    // fail for every selector.
    const int lists = e.DeviceType == BasicSecurityModuleType ? 4 : IsNewerSecurityModule(e.DeviceType) ? 6 : 0;
    // The selector counts from 1, so 3 gives SecurityList1 + 2; this needs the security lists to
    // follow one another in TTargetCallerGrid. A selector out of range leaves the default row
    // source, without a window.
    if (e.ListSelector >= 1 && e.ListSelector <= lists)
        v.Rows = Rows(CallerWindowName(9, e),
                      TTargetCallerGrid(int(TTargetCallerGrid::SecurityList1) + e.ListSelector - 1), false, false);
}

void TwelveChannelView(const TTargetEditorEntry& e, TTargetCallerView& v)
{
    v.Title = GetLanguageText("frmSensorTouchPoint", "03338");
    v.IconFile = QStringLiteral("Mutl-sensor.ico");
    v.BoxTitle = GetLanguageText("frmEditGroupMember", "00009");
    v.First = Label(GetLanguageText("frmEditGroupMember", "00002"), Num(e.ListSelector));
    // RoomOrListNo 0 stands for the ON or OFF list, told apart by OnListFlag, and reads the object
    // grid. Any other value shows the key mode and reads the test grid, so label and grid switch
    // together.
    v.Second = Label(GetLanguageText("frmEditGroupMember", "00003"),
                     e.RoomOrListNo == 0 ? (e.OnListFlag ? QStringLiteral("ON") : QStringLiteral("OFF"))
                                         : Num(e.KeyMode));
    v.Rows = Rows(QStringLiteral("frm12ChannelSensor"),
                  e.RoomOrListNo == 0 ? TTargetCallerGrid::Objects : TTargetCallerGrid::TestObjects, true, true);
}

void SceneView(const TTargetEditorEntry& e, TTargetCallerView& v)
{
    v.Title = GetSubString(GetLanguageText("TouchScreen", "00020"), 1, QStringLiteral("..."));
    v.IconFile = QStringLiteral("TS.ico");
    v.BoxTitle = GetLanguageText("frmEditImage", "05395");
    // The scene box carries the labels for this kind, so First, Second and Third stay hidden.
    v.HasSceneBox = true;
    v.SceneBox = {Label(GetLanguageText("frmEditImage", "05396"), Num(int(e.RoomOrListNo))),
                  Label(GetLanguageText("frmEditImage", "05398"), Num(e.SceneNo)),
                  Label(GetLanguageText("frmEditImage", "05389"), e.Remark)};
    // Only the header row comes from the scene editor; the rows are the stored targets.
    v.Rows = Rows(QStringLiteral("frmEditImageQue"), TTargetCallerGrid::SceneTargets, true, false);
}

void MultiSensorView(const TTargetEditorEntry& e, const ITargetCallerTexts* texts, TTargetCallerView& v)
{
    v.Title = CallerText(texts, TTargetCallerText::TargetButton);
    v.First = Label(GetLanguageText("frmEditGroupMember", "00001"), Num(e.BlockNo));
    // Only key 1 of type 308 is edited as a key page, with key mode, page label and the key grid.
    // Its page label does not depend on IsAssembledKey, unlike that of panels and DMX.
    const bool keyPage = e.DeviceType == 308 && e.KeyNo == 1;
    if (keyPage) {
        v.Second = Label(GetLanguageText("frmPanel", "00263"), e.KeyModeText);
        v.Third = PageLabel(e);
    }
    v.Rows = Rows(CallerWindowName(30, e), keyPage ? TTargetCallerGrid::KeyTargets : TTargetCallerGrid::Objects,
                  false, false);
}

void NumberedListView(quint8 kind, const TTargetEditorEntry& e, const ITargetCallerTexts* texts,
                      TTargetCallerView& v)
{
    v.Title = GetLanguageText("frmEditGroupMember", "00000");
    // BlockNo counts from 0 and is shown from 1, so block 0 reads as 1; output and key numbers are
    // shown unchanged.
    const int shown = kind == 13 ? e.BlockNo + 1 : kind == 19 ? e.OutputNo : e.KeyNo;
    v.First = Label(GetLanguageText("frmEditGroupMember", "00001"), Num(shown));
    if (kind == 13)
        v.IconFile = QStringLiteral("RemoteSender.ico");
    if (kind == 33 || kind == 34)
        v.BoxTitle = CallerText(texts, TTargetCallerText::ControlPage);
    // The HAI converter's page 2 lists its RS232 objects, page 1 its key functions.
    const TTargetCallerGrid grid =
        kind == 34 && e.Page == HaiRs232Page ? TTargetCallerGrid::CommandObjects : TTargetCallerGrid::Objects;
    // Kind 13 takes all rows with the header; 19, 33 and 34 take the data rows only.
    v.Rows = Rows(CallerWindowName(kind, e), grid, kind == 13, false);
}

} // namespace

// The touch-screen group flag wins over the device type, which is not looked at when it is set.
quint8 CallerKindOf(const TTargetEditorEntry& entry)
{
    return entry.IsTsGroup ? quint8(50) : GetDeviceAreaFrmDeviceType(entry.DeviceType);
}

// Kinds 4, 9, 13 and 30 also need the entry's device type to tell their windows apart. Kind 51 has
// a name here although CallerView gives it no row source.
QString CallerWindowName(quint8 callerKind, const TTargetEditorEntry& e)
{
    switch (callerKind) {
    case 2:
    case 22: return QStringLiteral("frmPanel");
    case 4:
        return e.DeviceType == 100 || e.DeviceType == 101 || e.DeviceType == 108 ? QStringLiteral("frmSetGroup")
                                                                                  : QStringLiteral("frmGroupManage");
    case 8: return QStringLiteral("frmSensorTouchPoint");
    case 9: return IsNewerSecurityModule(e.DeviceType) ? NewSecurityFormName : SecurityModuleFormName;
    case 13:
        // Both conditions are needed: type 305 or 309 without a paged key still belongs to
        // frmRemoteSender.
        return (e.DeviceType == 305 || e.DeviceType == 309) && e.IsAssembledKey ? QStringLiteral("frmRemote305")
                                                                                 : QStringLiteral("frmRemoteSender");
    case 14: return QStringLiteral("frmDMX");
    case 15: return QStringLiteral("frmSensorLinearity");
    case 16: return QStringLiteral("frm12ChannelSensor");
    case 18: return QStringLiteral("frmEditImageQue");
    case 19: return QStringLiteral("frmAmmeter");
    case 20: return QStringLiteral("frmRoomDivision");
    case 24: return QStringLiteral("frmSumSungConvertToZanBus");
    case 27: return QStringLiteral("frmEibNew");
    case 30: return e.DeviceType == 308 ? QStringLiteral("frmUltrasonic") : QStringLiteral("frmSensorsH");
    case 33: return QStringLiteral("frmGPRS");
    case 34: return QStringLiteral("frmHaiToBus");
    case 50: return QStringLiteral("frmEditTouchScreen");
    case 51: return QStringLiteral("frmLogicDevice");
    default: return QString();
    }
}

// What a kind does not set keeps its default: hidden labels, the default box title, no icon and no
// caller window. A kind without a case gets only a title.
TTargetCallerView CallerView(quint8 callerKind, const TTargetEditorEntry& e, const ITargetCallerTexts* texts,
                             const QString& callerCaption)
{
    TTargetCallerView v;
    v.Rows.Grid = TTargetCallerGrid::Objects;
    switch (callerKind) {
    case 2:
    case 22: PanelView(callerKind, e, v); break;
    case 4: TimerView(e, v); break;
    case 8: SwitchSensorView(e, texts, callerCaption, v); break;
    case 9: SecurityView(e, v); break;
    case 13:
    case 19:
    case 33:
    case 34: NumberedListView(callerKind, e, texts, v); break;
    case 14: DMXView(e, v); break;
    case 15:
        v.Title = GetLanguageText("frmSensorTouchPoint", "03338");
        v.IconArea = 15;
        v.First = Label(GetLanguageText("frmSensorTouchPoint", "03343"), GetLanguageText("frmSensorLinearity", "03400"));
        v.Second = Label(GetLanguageText("frmSensorLinearity", "03401"), Num(e.BlockNo + 1));
        v.Rows = Rows(CallerWindowName(15, e), TTargetCallerGrid::Objects, true, false);
        break;
    case 16: TwelveChannelView(e, v); break;
    case 18: SceneView(e, v); break;
    case 20:
        v.Title = GetLanguageText("frmRoomDivision", "00042");
        v.IconFile = QStringLiteral("RoomDivision.ico");
        v.First = Label(GetLanguageText("frmRoomDivision", "00040"), Num(e.DivisionGroupNo));
        v.Second = Label(GetLanguageText("frmPanel", "00262"), Num(e.DivisionKeyNo));
        v.Rows = Rows(CallerWindowName(20, e), TTargetCallerGrid::Objects, true, true);
        break;
    case 24:
        v.Title = GetLanguageText("frmSensorTouchPoint", "03405");
        v.First = Label(GetLanguageText("frmSensorTouchPoint", "03403"), Num(e.KeyNo));
        v.Second = Label(GetLanguageText("frmSensorTouchPoint", "03404"), e.KeyModeText);
        // Grid selector 0 is the object grid, 3 the four-byte command grid; any other has no rows.
        if (e.Page == 0 || e.Page == 3)
            v.Rows = Rows(CallerWindowName(24, e),
                          e.Page == 0 ? TTargetCallerGrid::Objects : TTargetCallerGrid::CommandObjects, true, false);
        break;
    case 27:
        v.Title = GetLanguageText("frmsecurityModule", "00000");
        v.First = Label(GetLanguageText("frmEditGroupMember", "00001"), Num(e.KeyNo));
        v.Second = Label(QString(), Num(e.KeyMode));
        v.Rows = Rows(CallerWindowName(27, e), TTargetCallerGrid::VacationTargets, true, false);
        // Caller columns 2 and 3 are skipped: editor column 1 takes column 1, editor column 2
        // takes column 4, and so on up to editor column 7 from column 9.
        v.Rows.Columns = {1, 4, 5, 6, 7, 8, 9};
        break;
    case 30: MultiSensorView(e, texts, v); break;
    case 50:
        v.Title = GetLanguageText("frmGroupManage", "05241");
        v.IconFile = QStringLiteral("TS.ico");
        v.HidesDeviceLabels = true;
        // Only the second label is used, with ID and name joined: group 5 named Hall reads
        // "5-Hall".
        v.Second = Label(GetLanguageText("TouchScreen", "00024"), Num(int(e.TsGroupID)) + "-" + e.TsGroupName);
        v.Rows = Rows(CallerWindowName(50, e), TTargetCallerGrid::GroupMembers, true, false);
        // Nine columns are copied one to one, column 0 included, in place of the usual 1 to 7.
        v.Rows.FirstEditorCol = 0;
        v.Rows.Columns = ColumnRange(0, 8);
        break;
    case 51:
        v.Title = GetLanguageText("frmEditSensorGroup", "05162");
        v.First = Label(GetLanguageText("frmEditSensorGroup", "05163"), QString());
        v.Second = Label(GetLanguageText("frmModifyLogicMode", "00031"), QString());
        // The row source stays at its default, so no caller grid is read for logic groups; the two
        // labels above are shown with empty values.
        v.ShowsGroupControls = true;
        break;
    default:
        v.Title = GetLanguageText("frmEditGroupMember", "00000");
        break;
    }
    return v;
}

quint8 TargetKeyNoOf(quint8 callerKind, const TTargetEditorEntry& e)
{
    // Pages count from 1: with 8 keys a page, key 3 of page 2 becomes 8 x 1 + 3 = 11, and page 1
    // leaves the key as it is. Type 285 is paged even without IsAssembledKey. The result is cut to
    // a byte, so the running number has to stay within 255.
    if ((callerKind == 2 || callerKind == 22) && (e.IsAssembledKey || e.DeviceType == 285))
        return quint8(GetMaxValueFrmDeviceType(e.DeviceType) * (e.Page - 1) + e.KeyNo);
    // Four keys a page: key 2 of page 3 becomes 2 + 12 - 4 = 10.
    if (callerKind == 14 && e.IsAssembledKey)
        return quint8(e.KeyNo + 4 * e.Page - 4);
    return e.KeyNo;
}
