// The DMX scene levels dialog's transfers (see unitEditDMXChnsLevel.h): the live preview, the save to the module
// and closing.

#include "devices/dimmer/dmx/unitEditDMXChnsLevel.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "devices/dimmer/protocol/zanQueSceneWrite.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QWidget>

// ---- Live preview ---------------------------------------------------------------------------------------------

void TfrmEditDMXChnsLevel::PreviewCurQue()
{
    if (!chkIsOutputQue->isChecked() || isClosing_)
        return;
    Quietly([this] {
        const std::map<int, int> levels = DMXSceneLevels(TDMXSceneTable::EditCopy, SceneKey(CurQueNo));
        if (levels.empty())
            return;
        QByteArray bytes;
        for (const auto& [channel, level] : levels)
            bytes.append(char(quint8(level)));
        PreviewQue(HeaderSubNetID(), HeaderDeviceID(), ShowControllerPreviewPayload(CurZoneNo, CurQueNo, bytes), true,
                   ChnsCount);
    });
}

void TfrmEditDMXChnsLevel::StopPreviewQue()
{
    EndPreviewQue(CurZoneNo, CurQueNo, HeaderSubNetID(), HeaderDeviceID(), false, true, ChnsCount);
}

void TfrmEditDMXChnsLevel::chkIsOutputQueClick()
{
    Quietly([this] {
        if (chkIsOutputQue->isChecked())
            PreviewCurQue();
        else
            StopPreviewQue();
    });
}

// ---- Saving ---------------------------------------------------------------------------------------------------

bool TfrmEditDMXChnsLevel::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    strgrdQue->setEnabled(false);
    bool saved = false;
    try {
        if (panQueRunTime->isVisibleTo(this))
            spineditMinute1Exit();
        // One level a channel of the zone, as the working tables hold them (the editor's channel rows when it
        // reads from the device).
        TQueSceneWrite write{
            .SubNetID = HeaderSubNetID(), .DeviceID = HeaderDeviceID(), .DIndex = CurDIndex, .ChnsCount = ChnsCount,
            .ZoneNo = CurZoneNo, .QueNo = 0, .RunTime = {}, .NewLayout = true, .ReadContext = LevelReadContext,
            .ChnsRowCount = int(ZoneChannels(TmpDeviceIndex(HeaderSubNetID(), HeaderDeviceID()), CurZoneNo).size())};
        saved = !CurDIndex.isEmpty();
        for (const int row : MarkedRows()) {
            if (!saved)
                break;
            write.QueNo = quint16(strgrdQue->Cells(NumberCol, row).trimmed().toUInt());
            write.RunTime = QueTimeOfText(strgrdQue->Cells(RunTimeCol, row).trimmed());
            saved = WriteQueSceneToDevice(write);
            // What the module took is shown in the editor on closing, even when a later scene fails.
            if (saved)
                IsSaved = true;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditDMXChnsLevel.bitbtnModifyDeviceClick)"));
        saved = false;
    }
    strgrdQue->setEnabled(true);
    return saved;
}

// ---- Closing --------------------------------------------------------------------------------------------------

void TfrmEditDMXChnsLevel::done(int result)
{
    const bool first = !isClosing_;
    isClosing_ = true;
    // The frame asks whether to save and hands what was saved to the editor (RefreshEditor).
    TZanDialogFrame::done(result);
    // The module shows its own levels again, also when no preview was sent.
    if (first)
        Quietly([this] { StopPreviewQue(); });
}

void TfrmEditDMXChnsLevel::RefreshEditor()
{
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    if (!editor)
        return;
    QStringList runTimes;
    for (int row = 1; row < strgrdQue->RowCount(); ++row)
        runTimes << strgrdQue->Cells(RunTimeCol, row);
    editor->SetGridColumn(TQueGrid::Scenes, RunTimeCol, runTimes);
    editor->ShowLevelsOfChosenScene();
}
