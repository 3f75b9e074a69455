/*
 * Lets the user rename the scenes of one zone in a two-column grid built on the shared dialog
 * frame. ReceiveValueFrmSrcForm() fills the header first, because the zone and the way read from
 * it decide where the rows come from: the project's tblQue or the open editor's scene grid. Edits
 * stay in the grid as marked rows until one of the two saves writes them. On closing, the editor
 * either reads its scene page again or takes over the remark column from here.
 */
#include "devices/dimmer/dialogs/unitEditQueRemark.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QLineEdit>
#include <algorithm>

namespace {

constexpr quint16 ShowControllerChannels = 240;

} // namespace

// The grid and the edit box belong to the frame; strgrdRemark and editRemark are only further
// names for them.
TfrmEditQueRemark::TfrmEditQueRemark(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditQueRemarkFormName),
                      {.GridName = "strgrdRemark", .EditorName = "editRemark", .ColumnParts = {0.24, 0.76},
                       .EditorNarrower = 7, .HasZoneLabel = true}),
      strgrdRemark(ValueGrid), editRemark(ValueEditor)
{
    CreateFrame();
}

void TfrmEditQueRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditQueRemark", "01750"));
    strgrdRemark->SetCells(1, 0, GetLanguageText("frmEditQueRemark", "01753"));
    strgrdRemark->SetCells(2, 0, GetLanguageText("public", "99821"));
}

bool TfrmEditQueRemark::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID,
                                               const QString& model, const QString& zoneText, quint16 firstScene,
                                               quint16 lastScene, int zones, quint16 maxValue, const QString& dIndex)
{
    try {
        // Clamped before the cast, which would otherwise wrap: 256 zones become 255 here and not
        // 0.
        zoneCount_ = quint8(std::clamp(zones, 0, 255));
        channelCount_ = maxValue;
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        if (IsDatabaseWay()) {
            dIndex_ = dIndex.trimmed();
            const QString zone = HeaderZone();
            // Without a device index or a zone there is no key to read by, and the list is left as
            // it is.
            if (!dIndex_.isEmpty() && !zone.isEmpty())
                ShowRows(TextRowsOf(QStringLiteral("select QueIndex,Remark from tblQue where DIndex=? and ZoneIndex=? "
                                                   "and QueIndex>=? and QueIndex<=? order by QueIndex"),
                                    {DIndexParam(dIndex_), zone.toInt(), int(firstScene), int(lastScene)}));
        } else if (IQueEditorDialogHost* editor = FindQueEditorDialogHost()) {
            // Columns 1 and 2 of the editor's scene grid hold the scene number and the remark, in
            // the order this grid shows them.
            ShowRows(ColumnsOf(editor->GridRows(TQueGrid::Scenes), {1, 2}));
        }
        FinishEntry();
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

// The limit concerns only modules with 240 channels; with another channel count any scene can be
// named, whatever the zone count.
bool TfrmEditQueRemark::IsSceneNameable(quint16 scene) const
{
    return channelCount_ != ShowControllerChannels
           || !IsQueNumberOverLimit(CurDeviceArea, scene, zoneCount_, false, true);
}

// Narrows the frame's own rule: a row without a scene number, or with one the module cannot name,
// gets no edit box, so its remark cannot be typed over.
bool TfrmEditQueRemark::PlacesEditorOn(int row) const
{
    if (!TZanDialogFrame::PlacesEditorOn(row))
        return false;
    const QString scene = strgrdRemark->Cells(1, row).trimmed();
    return !scene.isEmpty() && IsSceneNameable(quint16(scene.toUInt()));
}

bool TfrmEditQueRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QString dIndex = HeaderWorkingDIndex();
    const QString zone = HeaderZone();
    const bool twoByteScene = CurDeviceArea == 7;
    // Each row goes to the module first and to the working table after it, so tmpQue does not get
    // a remark the module refused. The first failure ends the save, and the rows before it stay
    // written.
    for (const int row : MarkedRows()) {
        const QString scene = strgrdRemark->Cells(1, row).trimmed();
        const QString remark = StripQuoteChars(ValueOf(row));
        if (!ModifyQueRemark(HeaderSubNetID(), HeaderDeviceID(), quint8(zone.toUInt()), quint16(scene.toUInt()),
                             remark, twoByteScene))
            return false;
        // An empty working index means there is no tmpQue row to update, and writing to the module
        // is enough.
        if (!dIndex.isEmpty()
            && !ExecSQL(QStringLiteral("update tmpQue set Remark=?,IsQueCtrl=1,IsHadUpdatedQueName=1 where DIndex=? "
                                       "and ZoneIndex=? and QueIndex=?"),
                        {remark.trimmed(), DIndexParam(dIndex), zone.toInt(), scene.toInt()}))
            return false;
        // What the module took is shown in the editor on closing, even when a later row fails.
        IsSaved = true;
    }
    return true;
}

bool TfrmEditQueRemark::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const int zone = HeaderZone().toInt();
    const QList<int> rows = MarkedRows();
    // One failed update ends the transaction's work with false.
    return RunInTransaction([&] {
        for (const int row : rows)
            if (!ExecSQL(QStringLiteral("update tblQue set Remark=? where DIndex=? and ZoneIndex=? and QueIndex=?"),
                         {StripQuoteChars(ValueOf(row)).trimmed(), DIndexParam(dIndex_), zone,
                          strgrdRemark->Cells(1, row).trimmed().toInt()}))
                return false;
        return true;
    });
}

void TfrmEditQueRemark::RefreshEditor()
{
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    if (!editor)
        return;
    if (IsDatabaseWay())
        editor->RefreshPage(TQuePage::Scene);   // the database way's refresh reads the range again
    else
        editor->SetGridColumn(TQueGrid::Scenes, 2, ValueColumn());
}
