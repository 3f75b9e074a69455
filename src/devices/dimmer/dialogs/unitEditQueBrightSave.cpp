// The scene levels dialog's transfers (see unitEditQueBright.h): the live preview, the saves and closing.

#include "devices/dimmer/dialogs/unitEditQueBright.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/pages/unitQueWorkingRows.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "devices/dimmer/protocol/zanQueSceneWrite.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

namespace {

// Number of times the final position of a scroll is sent, one preview right after the other.
constexpr int EndOfScrollPreviews = 3;

} // namespace

// ---- Live preview ---------------------------------------------------------------------------------------------

QByteArray TfrmEditQueBright::PreviewLevels(bool& ok) const
{
    // One byte goes out for each grid row from row 1, row 0 being the header. A single cell
    // without a usable level empties the whole result and clears ok, because skipping that row
    // would move the later levels one position forward.
    QByteArray levels;
    ok = true;
    for (int row = 1; row < strgrdQueBright->RowCount(); ++row) {
        const std::optional<int> level = StoredLevelOf(row, strgrdQueBright->Cells(ValueCol, row));
        if (!level) {
            ok = false;
            return {};
        }
        levels.append(char(quint8(*level)));
    }
    return levels;
}

// Sends the levels now in the grid as a preview of the current scene. It returns nothing to its
// callers: a failed preview is dropped, and no exception reaches the scroll and click handlers.
void TfrmEditQueBright::PreviewCurQue()
{
    // done() sets IsClosing before it runs the editors' exits, so a preview asked for from there
    // is not sent while the dialog closes.
    if (!chkIsOutputQue->isChecked() || IsClosing)
        return;
    try {
        bool ok = false;
        const QByteArray levels = PreviewLevels(ok);
        if (!ok)
            return;   // a level that is no number yet: this preview is dropped
        // Both fields are set before the send, so done() ends the preview even when the send threw
        // halfway. The scene is kept apart from CurQueNo because another scene may be current by
        // the time the dialog closes.
        IsPreviewStarted = true;
        PreviewQueNo = CurQueNo;
        // Outside the show controllers the payload is the zone byte, the low byte of the scene
        // number and then the levels: zone 1, scene 5 and levels 100 and 50 give 01 05 64 32 in
        // hex.
        const QByteArray payload = IsShowController
                                       ? ShowControllerPreviewPayload(CurZoneNo, CurQueNo, levels)
                                       : QByteArray().append(char(CurZoneNo)).append(char(CurQueNo & 0xFF)) + levels;
        PreviewQue(HeaderSubNetID(), HeaderDeviceID(), payload, IsShowController, ChnsCount);
    } catch (...) {
    }
}

// The scene is a parameter because the callers mean different ones: unchecking the box ends the
// scene named by CurSceneText(), closing ends the one last previewed.
void TfrmEditQueBright::StopPreviewQue(quint16 scene)
{
    EndPreviewQue(CurZoneNo, scene, HeaderSubNetID(), HeaderDeviceID(), false, IsShowController, ChnsCount);
}

// Holds back scroll previews until the timer has ticked twice. The first tick only clears
// IsPreviewArmed, the second sets CanPreview again. Arming once more during the wait restarts both
// the interval and the count of ticks.
void TfrmEditQueBright::ArmPreviewThrottle()
{
    IsPreviewArmed = true;
    CanPreview = false;
    timTimeOutInEditQue->start();
}

// Checking the box sends a preview at once and holds the scroll previews that follow. Unchecking
// it ends the preview of the scene in CurSceneText(); a text that is no number ends nothing.
void TfrmEditQueBright::chkIsOutputQueClick()
{
    if (chkIsOutputQue->isChecked()) {
        ArmPreviewThrottle();
        PreviewCurQue();
    } else {
        // CanPreview may stay false after this stop. That does no harm, as scrolling is ignored
        // while the box is unchecked and checking it arms the timer anew.
        timTimeOutInEditQue->stop();
        if (const std::optional<int> scene = TextToInt(CurSceneText()))
            StopPreviewQue(quint16(*scene));
    }
}

// The timer keeps ticking until the second tick after arming, which stops it and lets scrolling
// preview again.
void TfrmEditQueBright::timTimeOutInEditQueTimer()
{
    if (IsPreviewArmed) {
        IsPreviewArmed = false;
        return;
    }
    timTimeOutInEditQue->stop();
    CanPreview = true;
}

void TfrmEditQueBright::scrbarBrightScroll(int action)
{
    if (!chkIsOutputQue->isChecked())
        return;
    // actionTriggered comes before the move: the position the action leads to is shown.
    editBright->setText(QString::number(scrbarBright->sliderPosition()));
    // The final position goes out without asking CanPreview. The last moves may have fallen into
    // the waiting time, and the output would otherwise stay at an earlier level.
    if (action == QAbstractSlider::SliderNoAction) {   // the end of a scroll
        for (int i = 0; i < EndOfScrollPreviews; ++i)
            PreviewCurQue();
        return;
    }
    // During a scroll, moves made while CanPreview is false are shown in the box but not sent. The
    // next move after the wait sends the levels as they are then.
    if (CanPreview) {
        PreviewCurQue();
        ArmPreviewThrottle();
    }
}

// ---- Saving ---------------------------------------------------------------------------------------------------

void TfrmEditQueBright::FinishEditInProgress()
{
    // Runs the exit of each editor that is open, so its value is taken over before a save or
    // closing. isVisibleTo(this) asks whether the editor would show if the dialog did, so it also
    // holds while the dialog itself is hidden. Which of the two run time panels counts depends on
    // IsShowController.
    if (panQueRunTime->isVisibleTo(this) && !IsShowController)
        spineditMinuteExit();
    if (panRunTimeOfShowController->isVisibleTo(this) && IsShowController)
        spineditMinute1Exit();
    if (IsHotelDevice && cboOnOff->isVisibleTo(this))
        cboOnOffExit();
    if (IsHotelDevice && cboCurtainStatus->isVisibleTo(this))
        cboCurtainStatusExit();
    if (cboRelayStatus->isVisibleTo(this))
        cboRelayStatusExit();
    if (panQueBright->isVisibleTo(this))
        scrbarBrightExit();
    if (cboTimeDL->isVisibleTo(this))
        cboTimeDLExit();
}

void TfrmEditQueBright::CommitLevelEdit()
{
    // Row 0 is the header, so below 1 no channel is chosen and there is no cell for the level to
    // go to.
    if (curChannelRow_ < 1)
        return;
    if (panQueBright->isVisibleTo(this))
        scrbarBrightExit();
    if (cboRelayStatus->isVisibleTo(this))
        cboRelayStatusExit();
    if (cboOnOff->isVisibleTo(this))
        cboOnOffExit();
    if (cboCurtainStatus->isVisibleTo(this))
        cboCurtainStatusExit();
}

void TfrmEditQueBright::CommitRunTimeEdit()
{
    if (curSceneRow_ < 1)
        return;
    // The spin boxes' exit gives every scene their time when chkSynRunTime is checked: it runs only while they
    // hold the focus (a change already went to every scene).
    const auto holdsFocus = [this](const QWidget* editor) { return editor->isAncestorOf(focusWidget()); };
    // With chkSynRunTime unchecked a visible panel is committed wherever the focus is; with it
    // checked, only while the focus is inside that panel.
    if (panQueRunTime->isVisibleTo(this) && (!chkSynRunTime->isChecked() || holdsFocus(panQueRunTime)))
        spineditMinuteExit();
    if (panRunTimeOfShowController->isVisibleTo(this)
        && (!chkSynRunTime->isChecked() || holdsFocus(panRunTimeOfShowController)))
        spineditMinute1Exit();
    if (cboTimeDL->isVisibleTo(this))
        cboTimeDLExit();
}

void TfrmEditQueBright::CommitCellEdits()
{
    // The level goes first, then the run time. An exception in the first skips the second and is
    // swallowed here.
    try {
        CommitLevelEdit();
        CommitRunTimeEdit();
    } catch (...) {
    }
}

// Writes one scene of the scene grid. The number and the run time come from the given row and not
// from the current scene, so marked scenes that are not on display can be written too.
bool TfrmEditQueBright::WriteSceneToDevice(int row, const QString& dIndex)
{
    // ChnsRowCount starts at 0 and is counted below. Rows for which ChannelOfRow() finds no
    // channel are left out, so the row that the grid keeps for an empty list does not count as a
    // channel.
    TQueSceneWrite write{.SubNetID = HeaderSubNetID(), .DeviceID = HeaderDeviceID(), .DIndex = dIndex,
                         .ChnsCount = ChnsCount, .ZoneNo = CurZoneNo,
                         .QueNo = quint16(strgrdQue->Cells(NumberCol, row).trimmed().toUInt()),
                         .RunTime = RunTimeOfRow(row), .NewLayout = IsShowController,
                         .ReadContext = LevelReadContext, .ChnsRowCount = 0};
    // One level a channel row of the grid: the zone's channels.
    for (int r = 1; r < strgrdQueBright->RowCount(); ++r)
        if (ChannelOfRow(r))
            ++write.ChnsRowCount;
    return WriteQueSceneToDevice(write);
}

// Writes the marked scenes one after the other and stops at the first that fails. Scenes written
// before it stay in the module, which is why IsSaved is set inside the loop and not after it.
bool TfrmEditQueBright::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // The scene grid stays disabled during the transfers. The loop breaks instead of returning, so
    // that a failure also reaches the line that enables it again.
    strgrdQue->setEnabled(false);
    bool saved = false;
    try {
        FinishEditInProgress();
        const QString dIndex = HeaderWorkingDIndex();
        // With no marked row the loop does nothing and the save counts as done.
        saved = true;
        for (const int row : MarkedRows()) {
            if (!WriteSceneToDevice(row, dIndex)) {
                saved = false;
                break;
            }
            // What the module took is shown in the editor on closing, even when a later scene fails.
            IsSaved = true;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditQueBright.bitbtnModifyDeviceClick)"));
        saved = false;
    }
    strgrdQue->setEnabled(true);
    return saved;
}

bool TfrmEditQueBright::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // The open editors are finished before the marked rows are collected and the times read, so
    // both include the last edit.
    FinishEditInProgress();
    const std::optional<QString> dIndex = StoredDIndexOrSay(HeaderSubNetID(), HeaderDeviceID(), windowTitle());
    if (!dIndex)
        return false;
    const QList<int> rows = MarkedRows();
    // All marked scenes share one transaction, and the first statement that fails ends the work
    // with false.
    return RunInTransaction([&] {
        for (const int row : rows) {
            const int scene = strgrdQue->Cells(NumberCol, row).trimmed().toInt();
            const TQueTime time = RunTimeOfRow(row);
            // The order of these three values is that of the placeholders DIndex, ZoneIndex,
            // QueIndex. The statements below put their own values before or after the key to match
            // their text.
            const TSqlParams key{DIndexParam(*dIndex), int(CurZoneNo), scene};
            if (!ExecSQL(QStringLiteral("update tblQue set QtyRunTimeMinute=?,QtyRunTimeSecond=?,QtyRunTimeTenthSecond=? "
                                        "where DIndex=? and ZoneIndex=? and QueIndex=?"),
                         TSqlParams{time.Minute, time.Second, time.Tenth} + key))
                return false;
            // Levels come from the scratch table and not from the grid, which shows one scene
            // while several may be marked. A scene without scratch rows gets only its run time
            // written.
            for (const QVariantList& level :
                 ReadQueRows(QStringLiteral("select ChnsIndex,QtyBright from tmpEditQueBright where DIndex=? and "
                                            "ZoneIndex=? and QueIndex=? order by ChnsIndex"),
                             key))
                if (!ExecSQL(QStringLiteral("update tblQueBright set QtyBright=? where DIndex=? and ZoneIndex=? and "
                                            "QueIndex=? and ChnsIndex=?"),
                             TSqlParams{level.value(1)} + key + TSqlParams{level.value(0)}))
                    return false;
        }
        return true;
    });
}

// ---- Closing --------------------------------------------------------------------------------------------------

void TfrmEditQueBright::done(int result)
{
    // IsClosing stays set, so a repeated call goes straight to the frame and neither finishes the
    // editors nor ends the preview a second time.
    const bool first = !IsClosing;
    if (first) {
        IsClosing = true;
        timTimeOutInEditQue->stop();
        try {
            // The editors are finished before the frame's own closing, so a value still being
            // typed is part of what the frame asks to save. An error here does not keep the dialog
            // open.
            FinishEditInProgress();
        } catch (...) {
        }
    }
    // The frame asks whether to save and hands what was saved to the editor (RefreshEditor).
    TZanDialogFrame::done(result);
    // Comes after the frame's closing, so the preview lasts until the question about saving is
    // answered. The database way sends no stop.
    if (first && !IsDatabaseWay() && IsPreviewStarted)
        StopPreviewQue(PreviewQueNo);
}

void TfrmEditQueBright::RefreshEditor()
{
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    if (!editor)
        return;
    if (IsDatabaseWay()) {
        editor->RefreshPage(TQuePage::Scene);   // the database way's refresh reads the range again
        return;
    }
    // The times are handed over by position: row 1 of this grid becomes the first entry, so both
    // grids must list the same scenes in the same order.
    QStringList runTimes;
    for (int row = 1; row < strgrdQue->RowCount(); ++row)
        runTimes << strgrdQue->Cells(ValueCol, row);
    editor->SetGridColumn(TQueGrid::Scenes, ValueCol, runTimes);
    editor->ShowLevelsOfChosenScene();
}
