/*
 * Lists zones with their remarks in the frame's two-column grid and writes back the rows the frame
 * reports as marked. The entry call fills the device header first; the saves take the sub-net, the
 * device and the database index from it. The row number doubles as the zone number in both saves,
 * so the list has to start at zone 1 and have no gaps. A device save goes zone by zone, a database
 * save is one transaction, and RefreshEditor() brings the result into the open editor.
 */
#include "devices/dimmer/dialogs/unitEditZoneRemark.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanStringGrid.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"

#include <QLineEdit>

// Both members are other names for the frame's own grid and editor. They are set before
// CreateFrame() runs, so code it calls in this class can already use them.
TfrmEditZoneRemark::TfrmEditZoneRemark(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditZoneRemarkFormName),
                      {.GridName = "strgrdZoneRemark", .EditorName = "editZoneRemark", .ColumnParts = {0.25, 0.75},
                       .EditorNarrower = 2}),
      strgrdZoneRemark(ValueGrid), editZoneRemark(ValueEditor)
{
    CreateFrame();
}

void TfrmEditZoneRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditZoneRemark", "01200"));
    strgrdZoneRemark->SetCells(1, 0, GetLanguageText("frmQueControl", "00634"));
    strgrdZoneRemark->SetCells(2, 0, GetLanguageText("public", "99821"));
}

// Returns true even when filling failed, so the result does not tell whether rows are shown. In
// the device way without an open editor the list stays unfilled, yet FinishEntry() still runs.
bool TfrmEditZoneRemark::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                                quint8 deviceID, const QString& dIndex, const QString&)
{
    try {
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID);
        SetFormIcon(this, deviceArea);
        if (IsDatabaseWay()) {
            ShowRows(TextRowsOf(QStringLiteral("select ZoneIndex,Remark from tblZone where DIndex=? order by ZoneIndex"),
                                {DIndexParam(dIndex)}));
        } else if (IQueEditorDialogHost* editor = FindQueEditorDialogHost()) {
            // Column 2 is the remark column that RefreshEditor() writes back to, so the two
            // numbers have to change together.
            ShowRows(ColumnsOf(editor->GridRows(TQueGrid::ZonesOfZonePage), {1, 2}));
        }
        FinishEntry();
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

bool TfrmEditZoneRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // An empty index means there is no working row to update; the module is still written.
    const QString dIndex = HeaderWorkingDIndex();
    for (const int zone : MarkedRows()) {
        const QString remark = StripQuoteChars(ValueOf(zone)).trimmed();
        // The module comes before tmpZone, so the working row never takes a remark the module call
        // failed on. There is no rollback: if zones 1, 3 and 5 are marked and 3 fails here, 1
        // stays written and 5 is not sent.
        if (!ModifyZoneRemark(HeaderSubNetID(), HeaderDeviceID(), quint8(zone), remark))
            return false;
        if (!dIndex.isEmpty()
            && !ExecSQL(QStringLiteral("update tmpZone set Remark=? where DIndex=? and ZoneIndex=?"),
                        {remark, DIndexParam(dIndex), zone}))
            return false;
    }
    IsHadSaved = true;
    return true;
}

bool TfrmEditZoneRemark::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const std::optional<QString> dIndex = StoredDIndexOrSay(HeaderSubNetID(), HeaderDeviceID(), windowTitle());
    if (!dIndex)
        return false;
    const QList<int> zones = MarkedRows();
    // Unlike the device save, a failure at any zone undoes the zones before it, and IsHadSaved is
    // set only once the whole transaction has succeeded.
    const bool saved = RunInTransaction([&] {
        for (const int zone : zones)
            if (!ExecSQL(QStringLiteral("update tblZone set Remark=? where ZoneIndex=? and DIndex=?"),
                         {StripQuoteChars(ValueOf(zone)).trimmed(), zone, DIndexParam(*dIndex)}))
                return false;
        return true;
    });
    if (saved)
        IsHadSaved = true;
    return saved;
}

// The database way has the editor choose the device again; the device way just replaces the remark
// column. Without an open editor there is nothing to bring up to date.
void TfrmEditZoneRemark::RefreshEditor()
{
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    if (!editor)
        return;
    if (IsDatabaseWay())
        editor->ChooseDeviceAgain(TQuePage::Zone);
    else
        editor->SetGridColumn(TQueGrid::ZonesOfZonePage, 2, ValueColumn());
}

void TfrmEditZoneRemark::mousePressEvent(QMouseEvent* event)
{
    // The exit step runs while the editor is still in place, before it is hidden and the frame
    // handles the click.
    ValueEditorExit();
    HideEditor();
    TZanDialogFrame::mousePressEvent(event);
}
