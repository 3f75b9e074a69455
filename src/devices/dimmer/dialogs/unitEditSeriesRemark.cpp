/*
 * Edits the remarks of one zone's sequences in the value grid that the frame supplies.
 * ReceiveValueFrmSrcForm fills the header first and then the rows, from tblSeries or from the
 * editor's sequence grid, because the later steps take zone and addresses from that header. Both
 * saves walk the rows marked as changed and pair the sequence number in column 1 with the row's
 * remark. RefreshEditor then brings the sequence page up to date, in a different manner for each
 * way.
 */
#include "devices/dimmer/dialogs/unitEditSeriesRemark.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanStringGrid.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"

#include <QHeaderView>
#include <QLineEdit>

namespace {

constexpr int RemarkRowHeight = 24;

} // namespace

TfrmEditSeriesRemark::TfrmEditSeriesRemark(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditSeriesRemarkFormName),
                      {.GridName = "strgrdRemark", .EditorName = "editRemark", .ColumnParts = {0.21, 0.75},
                       .HasZoneLabel = true}),
      strgrdRemark(ValueGrid), editRemark(ValueEditor)
{
    strgrdRemark->verticalHeader()->setDefaultSectionSize(RemarkRowHeight);
    CreateFrame();
}

void TfrmEditSeriesRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSeriesRemark", "02050"));
    strgrdRemark->SetCells(1, 0, GetLanguageText("frmEditSeriesRemark", "02053"));
    strgrdRemark->SetCells(2, 0, GetLanguageText("frmEditSeriesRemark", "02054"));
}

// The way has to reach FillDeviceHeader before IsDatabaseWay and HeaderZone are asked, since the
// choice of source and the query depend on them. The unnamed parameters, the zone count and the
// sequence text, play no part here.
bool TfrmEditSeriesRemark::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, int, const QString& model,
                                                  quint8 subNetID, quint8 deviceID, const QString& zoneText,
                                                  const QString&, const QString& dIndex)
{
    try {
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        if (IsDatabaseWay()) {
            dIndex_ = dIndex.trimmed();
            ShowRows(TextRowsOf(QStringLiteral("select SeriesIndex,Remark from tblSeries where DIndex=? and "
                                               "ZoneIndex=? order by SeriesIndex"),
                                {DIndexParam(dIndex_), HeaderZone().toInt()}));
        } else if (IQueEditorDialogHost* editor = FindQueEditorDialogHost()) {
            // Columns 1 and 2 of the page's grid become the two columns here; RefreshEditor writes
            // the remarks back into the same column 2.
            ShowRows(ColumnsOf(editor->GridRows(TQueGrid::Sequences), {1, 2}));
        }
        FinishEntry();
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

// Column 1 holds the sequence number that both saves use as their key, so a row where it is blank
// gets no editor.
bool TfrmEditSeriesRemark::PlacesEditorOn(int row) const
{
    return TZanDialogFrame::PlacesEditorOn(row) && !strgrdRemark->Cells(1, row).trimmed().isEmpty();
}

bool TfrmEditSeriesRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QString dIndex = HeaderWorkingDIndex();
    const QString zone = HeaderZone();
    // The rows go out one at a time and the first one the module refuses ends the save. Rows sent
    // before it stay changed in the module, as nothing is taken back.
    for (const int row : MarkedRows()) {
        const QString sequence = strgrdRemark->Cells(1, row).trimmed();
        // The module takes the remark as typed; only the project tables lose their quote characters.
        const QString remark = ValueOf(row);
        if (!ModifySeriesRemark(HeaderSubNetID(), HeaderDeviceID(), quint8(zone.toUInt()), quint8(sequence.toUInt()),
                                remark))
            return false;
        if (!dIndex.isEmpty() && !zone.isEmpty() && !sequence.isEmpty())
            ExecSQL(QStringLiteral("update tmpSeries set Remark=? where DIndex=? and ZoneIndex=? and SeriesIndex=?"),
                    {remark.trimmed(), DIndexParam(dIndex), zone.toInt(), sequence.toInt()});
        // What the module took is shown in the editor on closing, even when a later row fails.
        IsSaved = true;
    }
    return true;
}

bool TfrmEditSeriesRemark::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const int zone = HeaderZone().toInt();
    const QList<int> rows = MarkedRows();
    // A false result from the first failing row ends the loop and the transaction, so the remarks
    // are changed together or not at all.
    return RunInTransaction([&] {
        for (const int row : rows)
            if (!ExecSQL(QStringLiteral("update tblSeries set Remark=? where ZoneIndex=? and DIndex=? and SeriesIndex=?"),
                         {StripQuoteChars(ValueOf(row)).trimmed(), zone, DIndexParam(dIndex_),
                          strgrdRemark->Cells(1, row).trimmed().toInt()}))
                return false;
        return true;
    });
}

void TfrmEditSeriesRemark::RefreshEditor()
{
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    if (!editor)
        return;
    // In the database way the page reads its sequences again; in the device way it takes over the
    // whole value column without asking the module.
    if (IsDatabaseWay())
        editor->ShowSequencesOfChosenZone();
    else
        editor->SetGridColumn(TQueGrid::Sequences, 2, ValueColumn());
}
