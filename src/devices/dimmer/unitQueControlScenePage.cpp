// The scene page: the scenes of one zone over a range of scene numbers, each with its remark and run time, and
// the channel levels of the chosen scene; the scene remark, scene level and power-on scene dialogs. In the
// device way what tmpQue/tmpQueBright hold is shown and only the rest is read from the module, scene by scene,
// with the gauge and the stop button for long ranges; the database way shows tblQue/tblQueBright.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDialogEntries.h"
#include "ui/zanFamilyDialog.h"
#include "devices/dimmer/unitRecQueChnsRemark.h"
#include "devices/dimmer/unitRecQueFrame.h"
#include "devices/dimmer/unitRecQueStore.h"
#include "devices/dimmer/unitRecQueTexts.h"
#include "devices/dimmer/unitRecQueZone.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "comm/zanDeviceRequests.h"
#include "ui/zanGauge.h"
#include "ui/zanGridHelpers.h"
#include "ui/zanDeviceTables.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "comm/zanReplyWait.h"
#include "ui/zanStringGrid.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanWaitCursor.h"
#include "foundation/zanWorkTable.h"

#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QTableView>

namespace {

// The config read and the showing of its reply in cboDeviceInQueClick are both given this number,
// so they have to change together.
constexpr quint16 ScenePageConfigContext = 16;
constexpr quint16 SceneRemarkContext = 90;
constexpr quint16 SceneRangeContext = 93;
constexpr quint16 SceneLevelsContext = 94;
constexpr quint16 SceneChnsRemarkContext = 51;
// A range of this many scenes or more reads with the gauge.
constexpr int ScenesWithProgress = 10;
// The scene and level replies of some modules trail their confirmation: the page lets them arrive.
constexpr int LevelsSettleMs = 100;
// Limits the end of the range as it is typed, through HighestSceneOfRangeEnd.
constexpr quint16 HotelScenesInRange = 48;

// Lets replies and window messages run for `ms` milliseconds of the wait clock.
void SettleReplies(int ms)
{
    // The levels of the scene asked for are in once their reply named its zone and scene (a scene 0 reply
    // counts as scene 1); a read that ended on another reply of the zone waits for them, at most `ms`. Replies
    // already received are handled before the page shows the levels.
    IReplyWaitClock& clock = ReplyWaitClock();
    // The deadline is fixed once, so however many passes the loop makes, they share a single span
    // of `ms`.
    const qint64 until = clock.NowMs() + ms;
    const auto levelsIn = [] {
        // Compares the zone and scene of the latest reply with those of the latest request: after
        // asking for scene 0, a reply for scene 1 matches; after asking for scene 4, only 4 does.
        return QueReplyZoneNo == QueReqZoneNo && QueReplyQueNo == (QueReqQueNo == 0 ? 1 : QueReqQueNo);
    };
    while (!IsAppClosing && !levelsIn() && clock.NowMs() < until)
        clock.PassUntil(until);
    clock.Pass();
}

} // namespace

void TfrmQueControl::ConnectScenePage()
{
    // Qt emits activated for a choice made by the user, not for changes made in code, so filling
    // the lists starts no read. It is also emitted when the same entry is picked again, which then
    // reloads the page.
    connect(cboDeviceInQue, &QComboBox::activated, this, [this] { cboDeviceInQueClick(); });
    connect(cboZoneInQue, &QComboBox::activated, this, [this] { cboZoneInQueClick(); });
    // textEdited is not emitted by setText, so the handlers can replace a bad number without
    // calling themselves again.
    connect(editFrmQue, &QLineEdit::textEdited, this, [this] { editFrmQueChange(); });
    connect(editToQue, &QLineEdit::textEdited, this, [this] { editToQueChange(); });
    connect(editFrmQue, &QLineEdit::returnPressed, this, [this] { editFrmQueKeyPress(); });
    connect(editToQue, &QLineEdit::returnPressed, this, [this] { editToQueKeyPress(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    ConnectRowChoice(strgrdQueInQue, [this](int row) { strgrdQueInQueSelectCell(row); });
    ConnectRowChoice(strgrdChnsInQue, [this](int row) { strgrdChnsInQueSelectCell(row); });
    connect(grdQueInQue, &QAbstractItemView::clicked, this, [this] { grdQueInQueCellClick(); });
    connect(grdChnsInQue, &QAbstractItemView::clicked, this, [this] { grdChnsInQueCellClick(); });
    connect(btnEditQueRemark, &QPushButton::clicked, this, [this] { btnEditQueRemarkClick(); });
    connect(btnEditQueBright, &QPushButton::clicked, this, [this] { btnEditQueBrightClick(); });
    connect(btnSetPowerOnResumeQue, &QPushButton::clicked, this, [this] { btnSetPowerOnResumeQueClick(); });
    connect(pomnuitemRefleshQue, &QAction::triggered, this, [this] { pomnuitemRefleshQueClick(); });
    // With this policy Qt emits customContextMenuRequested instead of handling the request itself.
    // The point arrives in the tab sheet's coordinates, while popup needs global ones.
    tabsheetQue->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabsheetQue, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuQue->popup(tabsheetQue->mapToGlobal(at)); });
}

// ---- Choosing the device and the zone ----------------------------------------------------------------------------

void TfrmQueControl::cboDeviceInQueClick()
{
    {
        // The inner block limits the silence to the clearing; the list sends its signals again
        // before the zones are filled in.
        const QSignalBlocker quiet(cboZoneInQue);
        cboZoneInQue->clear();
    }
    ClearCtrls(ClearScenes, false, false);
    ClearCtrls(ClearChannelsOfScene, false, false);
    const TWaitCursor hourglass;
    const QString text = cboDeviceInQue->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TQueHostBusy busy(*this, tabsheetQue);
    try {
        // The titles, visible controls and tabs set below depend on CurDeviceAreaValue,
        // SelDeviceType and Is512Device, so the device has to be taken over before them.
        const TChosenDevice device = TakePageDevice(text, true);
        strgrdQueInQue->SetCells(3, 0, CurDeviceAreaValue == 23 ? GetLanguageText("2006-10-26", "00013")
                                                                : GetLanguageText("frmQueControl", "00646"));
        lblShowStyleInScene->setVisible(Is512Device);
        cboShowStyleInScene->setVisible(Is512Device);
        SetTabsVisible(CurDeviceAreaValue, SelDeviceType);
        chkIsReadQueRemark->setVisible(Is512Device);
        SetFireTabVisible(SelDeviceType);
        setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));

        // In the database way the zones come from the stored tables, and the method ends before
        // the working tables or the config read are touched.
        if (WayOfGetData == TWayOfData::Database) {
            FillStoredZones(cboZoneInQue, lblCountZoneValueInQue, device);
            return;
        }
        SelDIndex = WorkingDIndex(device);
        if (Is512Device) {
            SetQueLevelTitle(QueShowStyle);
        } else {
            // Resets the style so that one chosen for a 512-channel device does not carry over to
            // a model without styles.
            QueShowStyle = 1;
            strgrdChnsInQue->SetCells(3, 0, GetLanguageText("frmQueControl", "00647"));
        }
        // Asks whether the list would show if the tab sheet did, which holds even while another
        // tab is in front; isVisible would be false then.
        if (cboShowStyleInScene->isVisibleTo(tabsheetQue))
            SelectShowStyle(cboShowStyleInScene, QueShowStyle);
        // When the working tables can already supply this device, the module is not asked for its
        // config.
        if (!SelDIndex.isEmpty() && ShowQueFrmTmp(4, SelDIndex, QString(), QString(), QString()))
            return;
        if (!ReadDeviceConfig(device.SubNetID, device.DeviceID, ScenePageConfigContext, IsShowController, CurMaxValue))
            return;
        ShowQueCtrlConfig(RecBuf, ScenePageConfigContext);
        // The zone count is taken from the label, so the config has to be shown first. A text that
        // is no number skips the zone remarks.
        if (const std::optional<int> zones = TextToInt(lblCountZoneValueInQue->text()))
            ReadAllZoneRemark(quint8(*zones), device.SubNetID, device.DeviceID, SceneRemarkContext);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInQueClick)"));
    }
}

void TfrmQueControl::cboZoneInQueClick()
{
    {
        // The inner block ends the busy state before the focus moves to the start of the range.
        const TQueHostBusy busy(*this, tabsheetQue);
        ClearCtrls(ClearScenes, false, false);
        ClearCtrls(ClearChannelsOfScene, false, false);
        if (!cboDeviceInQue->currentText().trimmed().isEmpty() && !cboZoneInQue->currentText().trimmed().isEmpty()) {
            // The limits depend on the device, so numbers left from an earlier choice are checked
            // again, and replaced if out of range, before the range is read.
            editFrmQueChange();
            editToQueChange();
            bitbtnEnterClick();
        }
    }
    editFrmQue->setFocus();
}

// ---- The range ----------------------------------------------------------------------------------------------------

quint16 TfrmQueControl::HighestSceneOfRangeEnd() const
{
    // The relay test comes first and wins over the hotel one. A relay type with CurMaxValue 4
    // allows scenes up to 8.
    if (IsRelaySeriesType(SelDeviceType))
        return quint16(CurMaxValue * 2);
    if (DeviceTypeIsHotel(SelDeviceType))
        return HotelScenesInRange;
    return GetMaxQueNum(CurDeviceAreaValue, SelDeviceType, CurMaxValue);
}

void TfrmQueControl::editFrmQueChange()
{
    const QString text = editFrmQue->text();
    // An empty field is let through so that the user can clear it and type a new number. Anything
    // outside the limits becomes 0, selected so that the next digit typed replaces it.
    if (text.isEmpty() || IsNumeric(text, true, 0, GetMaxQueNum(CurDeviceAreaValue, SelDeviceType, CurMaxValue), true))
        return;
    editFrmQue->setText(QStringLiteral("0"));
    editFrmQue->selectAll();
}

void TfrmQueControl::editToQueChange()
{
    const QString text = editToQue->text();
    // Works like the start field, but with the range end's own limit and 1 as the replacement.
    if (text.isEmpty() || IsNumeric(text, true, 0, HighestSceneOfRangeEnd(), true))
        return;
    editToQue->setText(QStringLiteral("1"));
    editToQue->selectAll();
}

void TfrmQueControl::editFrmQueKeyPress()
{
    try {
        if (IsNumeric(editFrmQue->text(), true, 0, GetMaxQueNum(CurDeviceAreaValue, SelDeviceType, CurMaxValue), true))
            editToQue->setFocus();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.editQueKeyPress)"));
    }
}

void TfrmQueControl::editToQueKeyPress()
{
    try {
        const int highest = GetMaxQueNum(CurDeviceAreaValue, SelDeviceType, CurMaxValue);
        // Both texts must pass before they are compared, since toInt would turn an unreadable one
        // into 0. An end equal to the start is accepted and means a single scene.
        if (!IsNumeric(editFrmQue->text(), true, 0, highest, true) || !IsNumeric(editToQue->text(), true, 0, highest, true))
            return;
        if (editToQue->text().toInt() < editFrmQue->text().toInt()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00629"), windowTitle());
            return;
        }
        // The Enter key follows the button: while that is disabled, no read is started from the
        // keyboard either.
        if (bitbtnEnter->isEnabled())
            bitbtnEnterClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.editQueKeyPress)"));
    }
}

// ---- Reading the range --------------------------------------------------------------------------------------------

void TfrmQueControl::bitbtnEnterClick()
{
    const TWaitCursor hourglass;
    // A stop left over from an earlier read would make ReadSceneRange give up at its first scene.
    IsStopChnsRead = false;
    const TQueHostBusy busy(*this, tabsheetQue);
    // Declared outside the try block so that the gauge can be taken down after an exception too.
    bool withProgress = false;
    try {
        if (!IsDeviceChosen(cboDeviceInQue) || !IsZoneChosen(cboZoneInQue))
            return;
        const TChosenDevice device = TakePageDevice(cboDeviceInQue->currentText(), true);
        // The part of the zone entry before the "-" is used as the zone's key in the tables and as
        // its number in requests.
        const QString zone = GetSubString(cboZoneInQue->currentText(), 1, "-");
        const int highest = GetMaxQueNum(CurDeviceAreaValue, SelDeviceType, CurMaxValue);
        if (!IsNumeric(editFrmQue->text(), true, 0, highest, true) || !IsNumeric(editToQue->text(), true, 0, highest, true))
            return;
        const int first = editFrmQue->text().toInt();
        const int last = editToQue->text().toInt();
        // The dialogs take their range from these labels, not from the edit fields, so numbers
        // typed later without confirming do not reach them.
        lblFrmQueValueInQue->setText(QString::number(first));
        lblToQueValueInQue->setText(QString::number(last));
        if (last < first) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00629"), windowTitle());
            return;
        }
        if (Is512Device)
            SetQueLevelTitle(QueShowStyle);
        // Old scenes go before either way of loading, so a failed or stopped read cannot leave
        // them mixed with new ones.
        ClearGridCells(strgrdQueInQue);

        if (WayOfGetData == TWayOfData::Database) {
            const QString dIndex = StoredDIndex(device);
            if (dIndex.isEmpty())
                ShowMessageBox(GetLanguageText("frmQueControl", "00630"), windowTitle());
            else
                ReadDataFrmDB(DBScenes, dIndex, zone, QString(), QString(), quint16(first), quint16(last));
            return;
        }
        // Both ends count: scenes 1 to 10 make ten and show the gauge, 1 to 9 do not.
        withProgress = last - first + 1 >= ScenesWithProgress;
        if (withProgress) {
            ShowProgress(true);
            stabarPanel0->setText(GetLanguageText("other", "00003"));
        }
        // False means a stop or a failed read. The rows filled so far stay, and no levels are
        // loaded for them.
        if (ReadSceneRange(device, WorkingDIndex(device), zone, first, last)) {
            if (first == 0 && last == 0)
                ClearGridCells(strgrdChnsInQue);
            // Row may still be on the title or on nothing, so the first scene is taken at least.
            ShowChnsOfQue(5, std::max(strgrdQueInQue->Row(), 1));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnEnterClick)"));
    }
    // No return lies between setting withProgress and this point, so a gauge that was shown is
    // taken down after success, stop and exception alike.
    if (withProgress) {
        ShowProgress(false);
        stabarPanel0->setText(GetLanguageText("frmEIB", "00015"));
    }
}

bool TfrmQueControl::ReadSceneRange(const TChosenDevice& device, const QString& dIndex, const QString& zone, int first,
                                    int last)
{
    const int count = last - first + 1;
    const bool withProgress = count >= ScenesWithProgress;
    const quint8 zoneNo = quint8(zone.toUInt());
    const int zones = cboZoneInQue->count();
    const bool area7 = CurDeviceAreaValue == 7;
    // Scenes 5 to 8 make a count of 4 and need 5 rows with the title.
    strgrdQueInQue->SetRowCount(count + 1);
    for (int number = first; number <= last; ++number) {
        // The stop button can be pressed while a reply is awaited, so the flag is tested for every
        // scene and again before each request.
        if (IsStopChnsRead)
            return false;
        // In a range that starts at 5, scene 7 goes to row 3. SceneRowOf does the same sum, so the
        // two must agree.
        const int row = number - first + 1;
        const QString scene = QString::number(number);
        strgrdQueInQue->SetCells(1, row, scene);
        // Area-7 modules keep no remark for the scenes above their per-zone limit; the 512-channel models read
        // remarks only when asked to.
        const bool over = !Is512Device && IsQueNumberOverLimit(CurDeviceAreaValue, quint16(number), quint8(zones), false, true);
        const bool readRemark = !Is512Device || chkIsReadQueRemark->isChecked();
        // Shows what the working table holds and tells whether it held anything. A remark or run
        // time found here is not requested below, which makes a second read of the same range
        // cheap.
        const bool remarkHeld = !over && ShowQueFrmTmp(5, dIndex, zone, scene, QString());
        const bool runTimeHeld = ShowQueRunTimeFrmTmp(dIndex, zone, scene);
        if (!remarkHeld && !over && readRemark) {
            if (withProgress)
                ShowProcess(2, 0);
            if (IsStopChnsRead)
                return false;
            if (!ReadQueRemark(zoneNo, quint16(number), device.SubNetID, device.DeviceID, SceneRemarkContext, 0, true,
                               area7))
                return false;
            // Kept in the working table so that the next pass finds the remark there.
            SaveQueGridToTmp(5, scene);
        }
        if (!runTimeHeld) {
            if (IsStopChnsRead)
                return false;
            const bool read = Is512Device
                                  ? ReadQueOfZoneNew(zoneNo, quint16(number), device.SubNetID, device.DeviceID,
                                                     SceneRangeContext)
                                  : ReadQueOfZone(zoneNo, quint16(number), device.SubNetID, device.DeviceID,
                                                  SceneRangeContext, area7, CurMaxValue);
            if (!read)
                return false;
            // For these models the run time is shown from the working table, which late replies
            // may still be filling; hence the wait before the second lookup. Its result is
            // ignored, and a run time that is still missing does not end the range.
            if (!Is512Device) {
                SettleReplies(LevelsSettleMs);
                ShowQueRunTimeFrmTmp(dIndex, zone, scene);
            }
        }
        // Multiplying first keeps the integer division from giving 0: row 3 of 12 shows 25.
        if (withProgress)
            gauge->SetProgress(row * 100 / count);
    }
    return true;
}

// ---- Scenes and their levels --------------------------------------------------------------------------------------

void TfrmQueControl::strgrdQueInQueSelectCell(int row)
{
    // Set even for a blank row: the empty label then keeps strgrdChnsInQueSelectCell from acting
    // on channels.
    lblCurQueValueInQue->setText(strgrdQueInQue->Cells(1, row));
    // A scene without text in column 3 has not been fully loaded, so its channels are cleared
    // instead of being read.
    if (strgrdQueInQue->Cells(1, row).isEmpty() || strgrdQueInQue->Cells(3, row).isEmpty()) {
        ClearGridCells(strgrdChnsInQue);
        return;
    }
    const TQueHostBusy busy(*this, tabsheetQue);
    // A stop pressed during an earlier read must not cut this scene's reads short.
    IsStopChnsRead = false;
    // Kind 5 fills the channel grid and kind 6 reads its label from that grid, so the order
    // matters.
    ShowChnsOfQue(5, row);
    ShowChnsOfQue(6, std::max(strgrdChnsInQue->Row(), 1));
}

void TfrmQueControl::strgrdChnsInQueSelectCell(int row)
{
    if (!lblCurQueValueInQue->text().isEmpty())
        ShowChnsOfQue(6, row);
}

void TfrmQueControl::ShowChnsOfQue(int kind, int row)
{
    if (kind == 6) {
        const QString channel = strgrdChnsInQue->Cells(1, row);
        // Joins the channel label and its remark: "3" and "Hall" give "3-Hall". An empty row
        // clears the label.
        lblChnsValueInQue->setText(channel.isEmpty() ? QString() : channel + "-" + strgrdChnsInQue->Cells(2, row));
        return;
    }
    if (kind != 5)
        return;
    try {
        const QString scene = strgrdQueInQue->Cells(1, row);
        lblCurQueValueInQue->setText(scene);
        const QString text = cboDeviceInQue->currentText().trimmed();
        const QString zone = GetSubString(cboZoneInQue->currentText(), 1, "-");
        if (text.isEmpty() || zone.isEmpty())
            return;
        const TQueHostBusy busy(*this, tabsheetQue);
        const TChosenDevice device = ChosenDevice(text);
        const QString dIndex = WorkingDIndex(device);
        // The flag tells whether the channel's remark is already known; only channels without it
        // cost a request to the module.
        const auto channels = ReadQueRecords(QStringLiteral("select ChnsIndex, Remark, IsHadUpdatedChnsName from tmpChns"
                                                            " where DIndex=? and ZoneIndex=? order by ChnsIndex"),
                                             {DIndexParam(dIndex), DIndexParam(zone)});
        // Without channels in tmpChns there are no rows to put levels in, so the user is told and
        // nothing is requested.
        if (channels.empty()) {
            ShowMessageBox(GetLanguageText("other", "00085"), windowTitle());
            return;
        }
        strgrdChnsInQue->SetRowCount(int(channels.size()) + 1);
        for (int r = 1; r <= int(channels.size()); ++r) {
            const QSqlRecord& channel = channels[std::size_t(r - 1)];
            const int number = channel.value(0).toInt();
            // Set before the remark is read, because neither ReadChnsRemark nor ShowChnsRemark is
            // passed the row.
            CurChnsRowValue = quint16(r);
            strgrdChnsInQue->SetCells(1, r, QueChannelLabel(SelDeviceType, number));
            if (channel.value(2).toInt() != 0) {
                strgrdChnsInQue->SetCells(2, r, channel.value(1).toString());
                continue;
            }
            // After a range read the stop button is still shown: it ends these reads too.
            if (IsStopChnsRead
                || !ReadChnsRemark(quint16(number), device.SubNetID, device.DeviceID, SceneChnsRemarkContext, Is512Device))
                return;
            ShowChnsRemark(RecBuf);
        }
        // The table is tried first, so levels already held are shown even after a stop; the stop
        // only prevents the request below.
        if (ShowQueFrmTmp(16, dIndex, zone, scene, QString()) || IsStopChnsRead)
            return;
        if (ReadQueOfZone(quint8(zone.toUInt()), quint16(scene.toUInt()), device.SubNetID, device.DeviceID,
                          SceneLevelsContext, CurDeviceAreaValue == 7, CurMaxValue)) {
            SettleReplies(LevelsSettleMs);
            // The reply's levels are taken from the working table, so the lookup that failed above
            // is repeated once the replies have settled.
            ShowQueFrmTmp(16, dIndex, zone, scene, QString());
        }
    } catch (...) {
        // The grid shows what was read.
    }
}

void TfrmQueControl::grdQueInQueCellClick()
{
    try {
        const QString text = cboDeviceInQue->currentText().trimmed();
        const QString zone = GetSubString(cboZoneInQue->currentText(), 1, "-");
        // The scene comes from the current record, so an empty table has nothing to load.
        if (text.isEmpty() || zone.isEmpty() || !HasRecords(grdQueInQue))
            return;
        const TQueHostBusy busy(*this, tabsheetQue);
        const QString scene = RecordText(grdQueInQue, 0);
        lblCurQueValueInQue->setText(scene);
        // This grid shows stored scenes, so the stored index is used here and not the working one
        // that ShowChnsOfQue takes. Without one there are no levels to look up.
        const QString dIndex = StoredDIndex(ChosenDevice(text));
        if (scene.isEmpty() || dIndex.isEmpty())
            return;
        ReadDataFrmDB(DBSceneLevels, dIndex, zone, scene, QString(), 0, 0);
        // Called once the levels are loaded, so that the label names a channel of the new scene
        // and not of the one before.
        grdChnsInQueCellClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.grdQueInQueCellClick)"));
    }
}

void TfrmQueControl::grdChnsInQueCellClick()
{
    if (cboDeviceInQue->currentText().trimmed().isEmpty() || cboZoneInQue->currentText().trimmed().isEmpty())
        return;
    lblChnsValueInQue->setText(RecordText(grdChnsInQue, 0));
}

// ---- Scene dialogs ------------------------------------------------------------------------------------------------

void TfrmQueControl::btnEditQueRemarkClick()
{
    try {
        if (!IsQueReady(true, false))
            return;
        const TChosenDevice device = ChosenDevice(cboDeviceInQue->currentText());
        RunFamilyDialog<IEditQueRemarkEntry>(EditQueRemarkFormName, this, [&](IEditQueRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.SubNetID,
                                                 device.DeviceID, device.Model, cboZoneInQue->currentText(),
                                                 quint16(lblFrmQueValueInQue->text().toUInt()),
                                                 quint16(lblToQueValueInQue->text().toUInt()), cboZoneInQue->count(),
                                                 CurMaxValue, DialogDIndex(device));
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditQueRemarkClick)"));
    }
}

void TfrmQueControl::btnEditQueBrightClick()
{
    const TWaitCursor hourglass;
    // Disabled while the checks and the dialog run, so a second click cannot open another one.
    btnEditQueBright->setEnabled(false);
    try {
        if (IsQueReady(true, true)) {
            const TChosenDevice device = ChosenDevice(cboDeviceInQue->currentText());
            RunFamilyDialog<IEditQueBrightEntry>(EditQueBrightFormName, this, [&](IEditQueBrightEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.Model,
                                                     device.SubNetID, device.DeviceID, cboZoneInQue->currentText(),
                                                     quint16(lblCurQueValueInQue->text().toUInt()),
                                                     quint16(lblFrmQueValueInQue->text().toUInt()),
                                                     quint16(lblToQueValueInQue->text().toUInt()),
                                                     DialogDIndex(device));
            });
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditQueBrightClick)"));
    }
    // Reached when the page was not ready as well. The button returns only for users who may
    // modify, so enabling it unconditionally would get round their rights.
    btnEditQueBright->setEnabled(CanModify());
}

void TfrmQueControl::btnSetPowerOnResumeQueClick()
{
    if (!IsDeviceChosen(cboDeviceInQue))
        return;
    // This check stands before the button is disabled, so returning here leaves nothing to
    // restore.
    if (cboZoneInQue->count() == 0) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00633"), windowTitle());
        return;
    }
    const TWaitCursor hourglass;
    btnSetPowerOnResumeQue->setEnabled(false);
    try {
        const TChosenDevice device = ChosenDevice(cboDeviceInQue->currentText());
        // The type is looked up from the chosen entry, and the highest value passed to the dialog
        // is derived from that type instead of the page's CurMaxValue.
        const quint16 deviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
        RunFamilyDialog<ISetPowerOnResumeQueEntry>(SetPowerOnResumeQueFormName, this,
                                                   [&](ISetPowerOnResumeQueEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(device.Model, device.SubNetID, device.DeviceID, cboZoneInQue->count(),
                                                 CurDeviceAreaValue, deviceType, GetMaxValueFrmDeviceType(deviceType));
        });
    } catch (...) {
        // Nothing was changed.
    }
    btnSetPowerOnResumeQue->setEnabled(CanModify());
}

// ---- Refresh ------------------------------------------------------------------------------------------------------

void TfrmQueControl::pomnuitemRefleshQueClick()
{
    if (!IsDeviceChosen(cboDeviceInQue) || !IsZoneChosen(cboZoneInQue))
        return;
    const TQueHostBusy busy(*this, tabsheetQue);
    try {
        ClearCtrls(ClearChannelsOfScene, false, false);
        // ReadSceneRange skips whatever the working tables hold, so a refresh in the device way
        // must empty them first. Both go in one transaction, to keep levels and scenes in step,
        // and they are emptied whole, not just for the zone shown. If that fails, the range is not
        // read again. The database way has nothing to empty and goes straight to loading.
        if (WayOfGetData == TWayOfData::Device && !WorkingDIndex(ChosenDevice(cboDeviceInQue->currentText())).isEmpty()
            && !RunInTransaction([] { return ClearTable(QStringLiteral("tmpQueBright")) && ClearTable(QStringLiteral("tmpQue")); }))
            return;
        bitbtnEnterClick();
    } catch (...) {
        // The page keeps what it showed.
    }
}

int TfrmQueControl::SceneRowOf(int scene) const
{
    // With 5 as the start of the range, scene 7 is in row 3. A start that is not a number gives 0,
    // the title row, and a scene below the start gives 0 or less, so callers must check for a row
    // of at least 1. The upper end is not checked here.
    const std::optional<int> first = TextToInt(editFrmQue->text());
    return first ? scene - *first + 1 : 0;
}
