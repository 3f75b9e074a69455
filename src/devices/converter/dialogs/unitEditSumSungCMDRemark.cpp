/*
 * Lists the remarks of one converter command table for editing and sends the changed ones back to
 * the converter. ReceiveValueFrmSrcForm picks the table, keeps the device address and fills the
 * grid from the shared command tables; SaveToDevice finds the same entries again through
 * CurDeviceType, CurTable and the command number in each row. An entry's Remark pointer leads into
 * those tables, so a remark the converter has accepted is written back through it. While saving_
 * is set, done ignores attempts to close.
 */
#include "devices/converter/dialogs/unitEditSumSungCMDRemark.h"

#include "devices/converter/cbus/zanConverterCommandEntries.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/pages/unitSumSungConvertHost.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr int RemarkNumberCol = 1;
constexpr int RemarkTextCol = 2;
// The 1005's remark request names no table.
constexpr quint8 SamsungRemarkTable = 0;

} // namespace

TfrmEditSumSungCMDRemark::TfrmEditSumSungCMDRemark(QWidget* owner)
    : TZanDialogFrame(owner, QLatin1String(EditCommandRemarkFormName),
                      // The editor is one pixel wider than the remark column.
                      {.ColumnParts = {0.30, 0.60}, .EditorNarrower = -1})
{
    strgrdRemark = ValueGrid;
    editRemark = ValueEditor;
    CreateFrame();
    // The dialog writes the converter alone: there is no way of data to show.
    lblWayOfGetData->hide();
    lblWayOfGetDataValue->hide();
}

void TfrmEditSumSungCMDRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSumSungConvertToZanBus", "00029"));
    SetColumnTitles();
}

void TfrmEditSumSungCMDRemark::SetColumnTitles()
{
    strgrdRemark->SetCells(RemarkNumberCol, 0, GetLanguageText("frmSumSungConvertToZanBus", "00017"));
    strgrdRemark->SetCells(RemarkTextCol, 0, GetLanguageText("frmSumSungConvertToZanBus", "00018"));
}

bool TfrmEditSumSungCMDRemark::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                                      quint16 deviceType, quint8 tableKind)
{
    // For SamsungConverterType the table kinds 0 and 1 are both accepted and lead to the same
    // remarks, as CurTable becomes SamsungRemarkTable either way. For other types the kind is the
    // table itself and must exist for that type.
    const bool samsung = deviceType == SamsungConverterType;
    const TConverterTable table = samsung ? TConverterTable::SamsungCommands : TConverterTable(tableKind);
    if (samsung ? tableKind > 1 : !HasConverterTable(deviceType, table))
        return false;
    CurDeviceType = deviceType;
    CurTable = samsung ? SamsungRemarkTable : tableKind;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    FillDeviceHeader(DeviceWay, ConverterArea, model, subNetID, deviceID);
    QList<QStringList> rows;
    const int last = samsung ? int(ConverterShortTable) : LastConverterCommand(deviceType, table);
    for (int n = 1; n <= last; ++n) {
        // The number kept in a row is the command's, not the row's: with only commands 1 and 3
        // read, row 2 carries 3. The save relies on it to find the entry.
        const TCommandRemarkEntry entry = CommandRemarkEntry(deviceType, CurTable, n);
        if (entry.Remark && *entry.IsHadUpdatedRemark)
            rows << QStringList{QString::number(n), *entry.Remark};
    }
    ShowRows(rows);
    // Nothing read, nothing to edit: the dialog is not shown.
    if (rows.isEmpty())
        return false;
    FinishEntry();
    bitbtnModifyDevice->setEnabled(false);
    return true;
}

bool TfrmEditSumSungCMDRemark::SaveToDevice()
{
    if (!CanModify())
        return false;
    saving_ = true;
    // The guard resets saving_ on every way out, including the early return on a refused remark;
    // otherwise done would ignore closing from then on.
    const auto saved = qScopeGuard([this] { saving_ = false; });
    for (int row = 1; row <= LastDataRow(); ++row) {
        const int commandNo = strgrdRemark->Cells(RemarkNumberCol, row).trimmed().toInt();
        const QString remark = strgrdRemark->Cells(RemarkTextCol, row).trimmed();
        const TCommandRemarkEntry entry = CommandRemarkEntry(CurDeviceType, CurTable, commandNo);
        // Only a remark that differs from the converter's is sent.
        if (!entry.Remark || *entry.Remark == remark)
            continue;
        if (!ModifySumSungCMDRemark(subNetID_, deviceID_, quint8(commandNo), remark, CurDeviceType, CurTable))
            return false;   // this row and the rows after it keep their marks
        *entry.Remark = remark;
        // RowModified counts from 0 and grid rows from 1, so row 3 clears element 2. The bound is
        // checked because this loop walks the data rows without asking which are marked.
        if (row <= int(RowModified.size()))
            RowModified[std::size_t(row - 1)] = 0;
    }
    return true;
}

void TfrmEditSumSungCMDRemark::done(int result)
{
    if (saving_)
        return;
    TZanDialogFrame::done(result);
}

void RegisterEditSumSungCMDRemarkDialog()
{
    RegisterFormOf<TfrmEditSumSungCMDRemark>(QLatin1String(EditCommandRemarkFormName));
}
