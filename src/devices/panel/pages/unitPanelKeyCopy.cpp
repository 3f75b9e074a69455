// Copying the targets of one key onto another key of the same panel: the copy remembers the key, its mode and
// the range of its targets; the paste writes the copied mode into the panel's mode list, sends every copied target
// that tmpKeyFun holds to the chosen key, and reads the key page anew.

#include "devices/panel/pages/unitPanelKeyPage.h"

#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>

namespace {

// KeyFunClip carries a copy from one click to the next, but it holds only numbers: key, mode,
// range and remote index. The targets themselves are fetched from tmpKeyFun when the paste runs,
// so rows changed in between are pasted as they then stand. The paste sets PasteTargetKey first,
// because the question, the mode write and the target query all read it. The mode goes out before
// the targets, and a failed write ends the paste there. PanelHas99KeyObject decides which columns
// the target bytes come from.
constexpr int CombinedKeyFunctions = 8;
constexpr quint8 NoRemoteAddress = 255;

// The number in a box; 1 for a text that is none.
int BoxNumber(const QLineEdit* box)
{
    return StrToIntDef(box->text().trimmed(), 1);
}

// Field `n` of a "-"-separated text as a byte (0 when it is none).
quint8 FieldByte(const QString& text, int n)
{
    // Clamped before the cast, so 300 becomes 255 instead of wrapping to 44.
    return quint8(std::clamp(StrToIntDef(GetSubString(text, n, QStringLiteral("-")).trimmed(), 0), 0, 255));
}

} // namespace

// Copy and paste both number their key through here, which is what makes SourceKey and
// PasteTargetKey comparable.
int TPanelKeyPage::AbsoluteKeyNo(int keyOnPage) const
{
    return KeyOfRow(keyOnPage);
}

// Gives the first and last target index to copy, both inclusive. An empty result means there is
// nothing to copy, and the caller then leaves the earlier clip as it was.
std::optional<std::pair<int, int>> TPanelKeyPage::CopyRangeOfMode(quint8 mode)
{
    switch (mode) {
    case 0:
        ShowMessageBox(GetLanguageText("frmPanel", "00295"));
        return std::nullopt;
    case 4:
    case 5:
    case 7:
        // Without 99 targets the range boxes are not consulted: these modes take targets 1 to 8.
        if (!host_.State().PanelHas99KeyObject)
            return std::pair{1, CombinedKeyFunctions};
        if (!IsValidObjectRange(editFrmObject->text(), editToObject->text(), true))
            return std::nullopt;
        return std::pair{BoxNumber(editFrmObject), BoxNumber(editToObject)};
    case 9:
    case 11: {
        // The open side's targets are numbered OpenSideOffset higher than the boxes show: boxes 1
        // and 4 give 1 + OpenSideOffset to 4 + OpenSideOffset while rbOpen is checked, and plain 1
        // to 4 otherwise.
        const int offset = rbOpen->isChecked() ? OpenSideOffset : 0;
        return std::pair{BoxNumber(editFrmObject) + offset, BoxNumber(editToObject) + offset};
    }
    default:
        return std::pair{1, 1};
    }
}

void TPanelKeyPage::pomnuitemCopyKeyFunClick()
{
    Quietly([this] {
        if (lblKeyValueInKey->text().trimmed().isEmpty()) {
            Warn(GetLanguageText("frmPanel", "00297"));
            return;
        }
        if (lblKeyModeValue->text().trimmed().isEmpty()) {
            Warn(GetLanguageText("frmPanel", "03339"));
            return;
        }
        const quint8 mode = ShownKeyModeID();
        const int key = AbsoluteKeyNo(ShownKeyNo());
        const std::optional<std::pair<int, int>> range = CopyRangeOfMode(mode);
        if (!range || key < 1 || key > 255)
            return;
        // Assigned in one go after the last check, so a refused copy cannot leave a half-changed
        // clip. Key and range have to fit a byte; a wired panel stores -1 as its remote index.
        KeyFunClip = {.SourceKey = quint8(key),
                      .SourceMode = mode,
                      .FirstFunIndex = quint8(std::clamp(range->first, 0, 255)),
                      .LastFunIndex = quint8(std::clamp(range->second, 0, 255)),
                      .RemoteIndex = host_.State().IsWirelessPanel ? qint8(cboRemoteAddr->currentIndex()) : qint8(-1)};
        pomnuitemPasteKeyFun->setEnabled(true);
    });
}

// Needs PasteTargetKey to be set already. The texts mark the source key with %, the target key
// with $, and the first and last target with # and @. Only digits are put in, so a later
// replacement cannot hit an earlier one.
bool TPanelKeyPage::AskPaste()
{
    QString question = GetLanguageText("frmPanel", "03341") + "\n" + GetLanguageText("frmPanel", "03342");
    question.replace(QLatin1Char('%'), QString::number(KeyFunClip.SourceKey))
        .replace(QLatin1Char('$'), QString::number(PasteTargetKey))
        .replace(QLatin1Char('#'), QString::number(KeyFunClip.FirstFunIndex))
        .replace(QLatin1Char('@'), QString::number(KeyFunClip.LastFunIndex));
    return AskYesNo(host_.Window(), question, host_.Caption());
}

// Sends the mode list as a whole with just the target key's entry changed, so the other keys'
// modes must be known before anything is written.
bool TPanelKeyPage::PasteKeyMode()
{
    TPanelWindowState& state = host_.State();
    const quint8 remote = state.IsWirelessPanel ? state.PanelRemoteIndex : 0;
    // A list with a key whose mode was never read would send a mode the panel does not have.
    const std::optional<std::vector<quint8>> modes =
        PanelKeyModeListOf(state.PanelDIndex, remote, PanelKeyModeCount(state.DeviceType));
    // Keys count from 1 and the list from 0: key 5 is entry 4, and the last valid key equals the
    // list's size.
    if (!modes || PasteTargetKey > modes->size()) {
        Warn(GetLanguageText("frmPanel", "03348"));
        return false;
    }
    state.PanelKeyModeList = *modes;
    state.PanelKeyModeList[PasteTargetKey - 1] = KeyFunClip.SourceMode;
    const QByteArray bytes(reinterpret_cast<const char*>(state.PanelKeyModeList.data()),
                           int(state.PanelKeyModeList.size()));
    return ModifyPanelKeyMode(state.PanelSubNetID, state.PanelDeviceID, bytes, state.IsWirelessPanel, remote);
}

// Reads the source key's rows but labels them with PasteTargetKey, keeping FunIndex, so target 3
// of the source becomes target 3 of the destination. LastByte is left for the caller to fill.
std::vector<TKeyTarget> TPanelKeyPage::CopiedTargets() const
{
    const TPanelWindowState& state = host_.State();
    QString sql = QStringLiteral("select KeyFunIndex, KeyFunType, SubNetID, DeviceID, FirstParameter, "
                                 "SecondParameter, RunTimeMinute, RunTimeSecond, ObjDeviceInfo, ObjFirstLevelInfo, "
                                 "ObjSecondLevelInfo from tmpKeyFun where DIndex=? and KeyIndex=?");
    TSqlParams params{state.PanelDIndex.toInt(), KeyFunClip.SourceKey};
    // The values are bound by position: this one must be added after the key and before the range,
    // just as its condition stands in the statement.
    if (state.IsWirelessPanel) {
        sql += QStringLiteral(" and RemodeAddrIndex=?");
        params << KeyFunClip.RemoteIndex;
    }
    sql += QStringLiteral(" and KeyFunIndex>=? and KeyFunIndex<=? order by KeyFunIndex");
    params << KeyFunClip.FirstFunIndex << KeyFunClip.LastFunIndex;
    std::vector<TKeyTarget> targets;
    TCachedQuery query;
    if (!RunStatement(query, sql, params))
        return targets;
    while (query.next()) {
        TKeyTarget target{.Key = PasteTargetKey,
                          .FunIndex = quint8(query.value(0).toUInt()),
                          .Type = quint8(query.value(1).toUInt())};
        if (state.PanelHas99KeyObject) {
            target.SubNetID = quint8(query.value(2).toUInt());
            target.DeviceID = quint8(query.value(3).toUInt());
            target.FirstParameter = quint8(query.value(4).toUInt());
            target.SecondParameter = quint8(query.value(5).toUInt());
            target.Minutes = quint8(query.value(6).toUInt());
            target.Seconds = quint8(query.value(7).toUInt());
        } else {
            // Panels without 99 targets keep the grid's texts: "sub-net-device-model", "value-remark".
            target.SubNetID = FieldByte(query.value(8).toString(), 1);
            // Fields count from 1: a text beginning "1-25-" gives sub-net 1 and device 25.
            target.DeviceID = FieldByte(query.value(8).toString(), 2);
            target.FirstParameter = FieldByte(query.value(9).toString(), 1);
            target.SecondParameter = FieldByte(query.value(10).toString(), 1);
        }
        targets.push_back(target);
    }
    return targets;
}

void TPanelKeyPage::pomnuitemPasteKeyFunClick()
{
    // The copy refuses keys below 1, so 0 can only mean that nothing has been copied yet.
    if (KeyFunClip.SourceKey == 0)
        return;
    Quietly([this] {
        const TWaitCursor hourglass;
        // The copy stays off while a paste runs.
        const TDisabledWhile noCopy(pomnuitemCopyKeyFun);
        if (lblKeyValueInKey->text().trimmed().isEmpty() || lblKeyModeValue->text().trimmed().isEmpty())
            return;
        const TPanelWindowState& state = host_.State();
        const int key = AbsoluteKeyNo(ShownKeyNo());
        if (key < 1 || key > 255)
            return;
        PasteTargetKey = quint8(key);
        // On a wireless panel the same key number under another remote address is a different key,
        // so key 3 of one remote may be pasted onto key 3 of another. A wired panel compares the
        // key number alone.
        const bool sameRemote = !state.IsWirelessPanel || cboRemoteAddr->currentIndex() == KeyFunClip.RemoteIndex;
        if (PasteTargetKey == KeyFunClip.SourceKey && sameRemote) {
            ShowMessageBox(GetLanguageText("frmPanel", "03340"));
            return;
        }
        if (!MayModifyDevices(host_.Caption()) || !AskPaste())
            return;
        {
            // The block limits the busy state to the writes: it has ended before the closing
            // message and the re-read.
            const TPanelHostBusy busy(host_);
            if (!PasteKeyMode())
                return;
            for (TKeyTarget target : CopiedTargets()) {
                const int remote = cboRemoteAddr->currentIndex();
                // 255 stands in for the remote index on a wired panel, and also when no remote
                // address is chosen and currentIndex() is -1.
                target.LastByte = state.IsWirelessPanel && remote >= 0 ? quint8(remote) : NoRemoteAddress;
                if (!ModifyPanelKeyFunConfig(state.PanelSubNetID, state.PanelDeviceID, target))
                    return;
            }
        }
        ShowMessageBox(GetLanguageText("frmPanel", "03343"), host_.Caption());
        if (state.PanelHas99KeyObject) {
            editFrmObject->setText(QString::number(KeyFunClip.FirstFunIndex));
            editToObject->setText(QString::number(KeyFunClip.LastFunIndex));
        }
        pomnuitemRefleshPanelConfigClick();
    });
}

// Runs the same re-read that a paste ends with.
void TPanelKeyPage::pomnuitemRefreshConfigClick()
{
    pomnuitemRefleshPanelConfigClick();
}
