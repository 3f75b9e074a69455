/*
 * Decodes a key-function reply and routes it by context code to the test buffer, the panel editor,
 * the key-function dialog, the copy queue, the DMX editor or the tmpKeyFun table. SaveKeyTargets
 * is the entry: it decodes, finds the device's index and bundles both into a TReceivedTarget for
 * the handlers. Copies are only queued while the reply is handled; SendQueuedKeyTargetCopies
 * writes them later, once the read has returned. Errors thrown after decoding, outside the test
 * contexts, are swallowed so that the waiting read can still end.
 */
#include "devices/panel/protocol/zanPanelKeyTargets.h"

#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanKeyFunKinds.h"
#include "devices/panel/protocol/zanPanelKeyGrid.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelWindowLinks.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/catalogue/zanLookup.h"
#include "familylinks/zanPanelDialogLinks.h"
#include "devices/panel/protocol/zanPanelTestReplies.h"
#include "devices/panel/protocol/zanPanelTestRequests.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanFormRegistry.h"

#include <span>

namespace {

constexpr int TimeSequenceTextOffset = 6;   // payload byte where a time sequence's 20-byte name starts
constexpr int TimeSequenceTextBytes = 20;
constexpr int LastFunctionOfCombinedKey = 8;

// What one reply tells, as the context handlers need it.
struct TReceivedTarget {
    // A reference, not a copy: the struct must not outlive the frame passed to SaveKeyTargets. The
    // handlers use it within that call, for the sequence name and the source address.
    const QByteArray& Frame;
    TKeyTarget Target;
    QString DIndex;
    quint8 RemoteIndex = 0;   // wireless receivers only
    bool Has99KeyObject = false;
    QString DeviceText;       // "sub-net-device-model" of the target
};

// The payload starts at frame byte 9. The length is held at 0 or more because mid takes -1 as "up
// to the end", which would pass the rest of a malformed frame off as payload.
QByteArray PayloadBytes(const QByteArray& frame)
{
    const TFrameView view(frame);
    return frame.mid(9, std::max(view.PayloadLength(), 0));
}

QString TimeSequenceText(const QByteArray& frame)
{
    const TFrameView view(frame);
    // The last name byte is 6 + 20 - 1 = 25. A shorter reply gives an empty name, so the grid cell
    // is blanked while the rest of the row is still filled.
    if (!view.HasPayload(TimeSequenceTextOffset + TimeSequenceTextBytes - 1))
        return {};
    const std::span<const quint8> bytes(reinterpret_cast<const quint8*>(frame.constData()),
                                        std::size_t(frame.size()));
    return GetRemark(bytes, TimeSequenceTextOffset, TimeSequenceTextBytes);
}

// Modes 4 and 5 spread one key over several functions, so ShowInPanelEditor holds back the copy of
// the grid until function 8.
bool IsCombinedKeyMode(int keyMode)
{
    return keyMode == 4 || keyMode == 5;
}

// Columns 3 to 5 of the 6-column grid row of a panel without 99 key objects; other types keep what they show.
void WriteGridRow(IPanelKeyTargetsLink& window, const TReceivedTarget& r, int keyMode)
{
    const TKeyTarget& t = r.Target;
    // This grid starts at function 1, so the function number is the row itself; the editors that
    // show a chosen range go through RowInRange instead.
    const int row = t.FunIndex;
    window.SetKeyFunCell(1, row, QString::number(t.FunIndex));
    window.SetKeyFunCell(2, row, GetKeyFunTypeNoteFrmKeyFunType(t.Type));
    const auto setCells = [&](const QString& c3, const QString& c4, const QString& c5) {
        window.SetKeyFunCell(3, row, c3);
        window.SetKeyFunCell(4, row, c4);
        window.SetKeyFunCell(5, row, c5);
    };
    switch (t.Type) {
    // The cells are emptied because the row may still show the target of an earlier read.
    case 0:
        setCells({}, {}, {});
        break;
    // With parameters 2 and 7, modes 3 and 5 show 2 and 0, while any other mode shows 2 and 7.
    // Only the display changes; the target keeps its 7.
    case KeyFunKind::Scene:
        // Keys that only switch off show no scene.
        setCells(r.DeviceText, QString::number(t.FirstParameter),
                 QString::number(keyMode == 3 || keyMode == 5 ? 0 : t.SecondParameter));
        break;
    case KeyFunKind::Sequence:
    case KeyFunKind::UniversalSwitch:
        setCells(r.DeviceText, QString::number(t.FirstParameter), QString::number(t.SecondParameter));
        break;
    // The second parameter gives way to the name that the reply itself carries, which is why the
    // handlers need the whole frame.
    case KeyFunKind::TimeSequence:
        setCells(r.DeviceText, QString::number(t.FirstParameter), TimeSequenceText(r.Frame));
        break;
    default:
        break;
    }
}

// Turns a function number into a grid row when the grid starts at a chosen function. With a first
// function of 11, function 13 lands in row 13 - 11 + 1 = 3. Text that is no number counts as 1,
// which makes row and function number equal.
int RowInRange(const QString& firstObjectText, quint8 funIndex)
{
    return funIndex - StrToIntDef(firstObjectText, 1) + 1;
}

// Takes one of two paths. Models with 99 key objects go through the table: the row is stored, then
// shown. Other models go through the grid: the cells are written, then the grid is saved for the
// device.
void ShowInPanelEditor(IPanelKeyTargetsLink& window, const TReceivedTarget& r)
{
    CurKeyFunIndex = r.Target.FunIndex;
    // A key not chosen yet has no mode to look up.
    const QString modeText = window.KeyModeText().trimmed();
    const int keyMode = modeText.isEmpty() ? 0 : GetKeyModeIDFrmNote(modeText);
    if (r.Has99KeyObject) {
        // ShowKeyFunRow is given the identifiers but none of the target's values, so the row has
        // to be stored first; if that fails, the grid is left alone.
        if (StoreKeyFunRow(r.DIndex, r.Target, r.RemoteIndex, 0))
            window.ShowKeyFunRow(r.DIndex, r.Target.Key, r.Target.FunIndex,
                                 RowInRange(window.FirstObjectText(), r.Target.FunIndex), quint8(keyMode), false);
        return;
    }
    WriteGridRow(window, r, keyMode);
    // A combined key's grid is copied once its last function has come.
    if (!IsCombinedKeyMode(keyMode) || r.Target.FunIndex == LastFunctionOfCombinedKey) {
        // In mode 4, the replies for functions 1 to 7 stop after WriteGridRow and the one for 8
        // runs this block; in mode 1 every reply runs it. SaveKeyFunOfDevice receives no target
        // values, so the grid must be filled before it is called.
        ShowObjRemarkInPanel();
        const TFrameView view(r.Frame);
        SaveKeyFunOfDevice(view.SourceSubNetID(), view.SourceDeviceID(), r.Target.Key, r.RemoteIndex);
        window.SetKeyFunParamTitles();
    }
}

void ShowInKeyFunDialog(IKeyFunConfigDialogLink& dialog, const TKeyTarget& t)
{
    // The controls are fitted to the type before any value is set. Type 0 changes their visibility
    // and selects the device, but picks no type and sets no parameters.
    dialog.SetCtrlsVisibleForKeyFunType(t.Type);
    if (t.Type != 0)
        dialog.SelectKeyFunType(GetKeyFunTypeNoteFrmKeyFunType(t.Type));
    if (t.Type != KeyFunKind::UniversalSwitch)
        dialog.SelectObjDevice(QStringLiteral("%1-%2").arg(t.SubNetID).arg(t.DeviceID));
    switch (t.Type) {
    case KeyFunKind::Scene:
        dialog.SetObjZone(t.FirstParameter);
        dialog.SetObjQue(t.SecondParameter);
        break;
    case KeyFunKind::Sequence:
    case KeyFunKind::ExtendedSequence:
        dialog.SetObjZone(t.FirstParameter);
        dialog.SetObjSeries(t.SecondParameter);
        break;
    case KeyFunKind::TimeSequence:
        dialog.SelectTimeSeries(t.FirstParameter);
        break;
    // The device was not selected above for this type, because SetObjSwitch takes sub-net, device
    // and switch together.
    case KeyFunKind::UniversalSwitch:
        dialog.SetObjSwitch(t.SubNetID, t.DeviceID, t.FirstParameter);
        break;
    default:
        break;
    }
}

// The copy dialog's device gets the same function without a run time; sent after the read returns.
void QueueCopy(const TKeyTarget& t)
{
    const auto device = CopyDialogDevice();
    if (!device)
        return;
    // Key and function number stay as they were read, so the copy lands on the same key and
    // function of the other device.
    TKeyTarget copy = t;
    copy.Minutes = 0;
    copy.Seconds = 0;
    copy.LastByte = 0;
    QueuedKeyTargetCopies().push_back({device->first, device->second, copy});
}

void ShowInDMXEditor(const TReceivedTarget& r)
{
    // On the DMX module the last byte is the ON/OFF side. It belongs to the row key, so the two
    // sides of one function are kept as separate rows; the remote index is always 0 here.
    const quint8 status = r.Target.LastByte;
    if (!StoreKeyFunRow(r.DIndex, r.Target, 0, status))
        return;
    if (auto* window = FindFormAs<IDMXKeyTargetsLink>(DMXEditorFormName))
        window->ShowDMXKeyFunRow(r.DIndex, r.Target.Key, r.Target.FunIndex,
                                 RowInRange(window->FirstObjectText(), r.Target.FunIndex), status);
}

} // namespace

QString GetModelFrmTmpSubNetIDAndDeviceID(quint8 subNetID, quint8 deviceID)
{
    QString model;
    GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("Model"), QString(), model, {subNetID, deviceID});
    return model;
}

QString KeyTargetDeviceText(quint8 subNetID, quint8 deviceID)
{
    // Sub-net 1 and device 12 give "1-12-" followed by the model. The model is filled in last, so
    // a percent sign in it cannot be taken for a placeholder.
    return QStringLiteral("%1-%2-%3")
        .arg(subNetID)
        .arg(deviceID)
        .arg(GetModelFrmTmpSubNetIDAndDeviceID(subNetID, deviceID));
}

// Inserts or updates by all five key columns, so the same function may exist once for each remote
// index and DMX side. The conflict clause needs a unique key on exactly those columns. An update
// leaves the note and object text columns as they are; ForgetKeptKeyFunction is what resets them.
bool StoreKeyFunRow(const QString& dIndex, const TKeyTarget& t, quint8 remoteIndex, quint8 dmxOnOffStatus)
{
    return ExecSQL(QStringLiteral("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex, "
                                  "DMXOnOffStatus, "
                                  "KeyFunType, SubNetID, DeviceID, FirstParameter, SecondParameter, RunTimeMinute, "
                                  "RunTimeSecond, IsHadUpdated) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1) "
                                  "on conflict (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex, DMXOnOffStatus) "
                                  "do update "
                                  "set KeyFunType=excluded.KeyFunType, SubNetID=excluded.SubNetID, "
                                  "DeviceID=excluded.DeviceID, FirstParameter=excluded.FirstParameter, "
                                  "SecondParameter=excluded.SecondParameter, RunTimeMinute=excluded.RunTimeMinute, "
                                  "RunTimeSecond=excluded.RunTimeSecond, IsHadUpdated=1"),
                   {dIndex.toInt(), t.Key, t.FunIndex, remoteIndex, dmxOnOffStatus, t.Type, t.SubNetID, t.DeviceID,
                    t.FirstParameter, t.SecondParameter, t.Minutes, t.Seconds});
}

// Resets a row without deleting it: the type becomes 0, the note follows it and the object texts
// are blanked. As this is a plain update, a function that has no row gets none. Only rows with DMX
// status 0 are touched.
bool ForgetKeptKeyFunction(const QString& dIndex, const TKeyTarget& t, quint8 remoteIndex)
{
    return ExecSQL(QStringLiteral("update tmpKeyFun set KeyFunType=0, SubNetID=?, DeviceID=?, FirstParameter=?, "
                                  "SecondParameter=?, RunTimeMinute=?, RunTimeSecond=?, IsHadUpdated=1, "
                                  "KeyFunTypeNote=?, ObjDeviceInfo='', ObjFirstLevelInfo='', ObjSecondLevelInfo='' "
                                  "where DIndex=? and KeyIndex=? and KeyFunIndex=? and RemodeAddrIndex=? and "
                                  "DMXOnOffStatus=0"),
                   {t.SubNetID, t.DeviceID, t.FirstParameter, t.SecondParameter, t.Minutes, t.Seconds,
                    GetKeyFunTypeNoteFrmKeyFunType(0), dIndex.toInt(), t.Key, t.FunIndex, remoteIndex});
}

// False means only that the reply could not be decoded. An unlisted device or a failed table write
// still gives true, so the result does not show that anything was stored.
bool SaveKeyTargets(const QByteArray& frame, quint16 contextCode)
{
    const TFrameView view(frame);
    const quint16 deviceType = view.SourceDeviceType();
    const bool has99KeyObject = DeviceTypeIsHas99KeyObject(deviceType);
    const auto target = DecodeKeyTargetReply(PayloadBytes(frame), deviceType, has99KeyObject);
    if (!target)
        return false;
    // The test window keeps the target in its own buffer, whatever panel it reads.
    if (contextCode == TestPanelKeyModeContext || contextCode == TestPanelKeyFunContext) {
        // This comes before the device lookup, so a panel that is not in the device list can be
        // tested too.
        SaveTestPanelKeyTarget(*target, contextCode);
        return true;
    }
    try {
        QString dIndex;
        GetDIndexFrmDeviceType(PublicQuery3, view.SourceSubNetID(), view.SourceDeviceID(), deviceType, true, dIndex);
        if (dIndex.isEmpty())
            return true;
        // Only wireless receivers use the last byte as a remote index. Elsewhere it has another
        // meaning, and taking it over would store the row under a wrong key, so 0 is used.
        const TReceivedTarget r{.Frame = frame,
                                .Target = *target,
                                .DIndex = dIndex,
                                .RemoteIndex = GetDeviceAreaFrmDeviceType(deviceType) == DeviceArea::Wireless
                                                   ? target->LastByte
                                                   : quint8(0),
                                .Has99KeyObject = has99KeyObject,
                                .DeviceText = KeyTargetDeviceText(target->SubNetID, target->DeviceID)};
        switch (contextCode) {
        case PanelKeyTargetContext:
            if (auto* window = FindFormAs<IPanelKeyTargetsLink>(PanelEditorFormName)) {
                ShowInPanelEditor(*window, r);
                return true;
            }
            // With the editor closed the reply is not lost: the break leads to the table write
            // below, as it does for a closed key-function dialog and for unknown contexts.
            break;
        case KeyFunDialogContext:
            if (auto* dialog = FindFormAs<IKeyFunConfigDialogLink>(KeyFunConfigDialogName)) {
                ShowInKeyFunDialog(*dialog, r.Target);
                return true;
            }
            break;
        case CopyKeyTargetContext:
            QueueCopy(r.Target);
            return true;
        case DMXKeyTargetContext:
            ShowInDMXEditor(r);
            return true;
        default:
            break;
        }
        // A function in use is inserted or updated, while an empty one only resets a row that
        // already exists, so reading unused functions adds no rows.
        if (r.Target.Type != 0)
            StoreKeyFunRow(r.DIndex, r.Target, r.RemoteIndex, 0);
        else
            ForgetKeptKeyFunction(r.DIndex, r.Target, r.RemoteIndex);
    } catch (...) {
        // The tables' errors are swallowed: the read still ends.
    }
    return true;
}

std::optional<std::pair<quint8, quint8>> CopyDialogDevice()
{
    const auto* dialog = FindFormAs<ICopyDeviceConfigLink>(CopyDeviceConfigFormName);
    if (!dialog)
        return std::nullopt;
    const QString text = dialog->ObjDeviceText();
    const auto subNetID = TextToInt(GetSubString(text, 1, QStringLiteral("-")));
    const auto deviceID = TextToInt(GetSubString(text, 2, QStringLiteral("-")));
    // The range is checked before the values are narrowed: 300 cast to quint8 would become 44 and
    // address a different device. Text that is no number fails the same test, and the caller then
    // queues nothing.
    const auto isByte = [](const std::optional<int>& value) { return value && *value >= 0 && *value <= 255; };
    if (!isByte(subNetID) || !isByte(deviceID))
        return std::nullopt;
    return std::pair{quint8(*subNetID), quint8(*deviceID)};
}

// Returns a reference to the one queue that QueueCopy fills and SendQueuedKeyTargetCopies empties.
// It is created on first use and lives until the program ends.
std::vector<TQueuedKeyTargetCopy>& QueuedKeyTargetCopies()
{
    static std::vector<TQueuedKeyTargetCopy> queue;
    return queue;
}

bool SendQueuedKeyTargetCopies()
{
    std::vector<TQueuedKeyTargetCopy> queue;
    // The shared queue is emptied before the first write, so a copy queued while a write waits
    // goes into the fresh queue and cannot upset the loop. After a failure the unsent copies
    // vanish with the local vector and are not tried again by a later read.
    queue.swap(QueuedKeyTargetCopies());
    // The first failed write has shown its text; the rest are not sent.
    for (const TQueuedKeyTargetCopy& copy : queue)
        if (!ModifyPanelKeyFunConfig(copy.SubNetID, copy.DeviceID, copy.Target))
            return false;
    return true;
}
