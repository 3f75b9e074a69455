/*
 * Lets the user retype group times in a grid and sends the changed ones to the device.
 * ReceiveValueFrmSrcForm copies the rows from the open key-group editor; ValueEditorChange checks
 * text while it is typed and ValueEditorExit puts it in the grid and marks the row. SaveToDevice
 * then works through the marked rows, so a time that was typed but not committed to the grid is
 * not part of a save.
 */
#include "devices/remote/dialogs/unitRemoteModifilyGroupTime.h"

#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/pages/unitRemoteEditGroup.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {

constexpr int GroupCol = 1;
constexpr int TimeCol = 2;
constexpr TNumberRange GroupTimeRange{0, LongestRemoteGroupTime};

} // namespace

TfrmModifilyRemoteGroupTime::TfrmModifilyRemoteGroupTime(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmModifilyRemoteGroupTime"),
                      {.GridName = "strGrdGroupTimeEdit", .EditorName = "editTime", .ColumnParts = {0.3, 0.6},
                       .ValueCol = TimeCol, .PlainAddressLabels = true, .ModelLabels = true,
                       .DeviceButtonName = "btnModifily"})
{
    bitbtnClose->setObjectName(QStringLiteral("btnExit"));
    editTime = ValueEditor;
    editTime->setMaxLength(3);
    btnModifily = bitbtnModifyDevice;
    btnExit = bitbtnClose;
    ValueGrid->SetColCount(3);
    // Row 0 holds the headings, so the groups sit at rows 1 to RemoteGroupCount.
    ValueGrid->SetRowCount(RemoteGroupCount + 1);
    CreateFrame();
    LoadFormIconIfExists(this, QStringLiteral("RemoteSender.ico"));
}

void TfrmModifilyRemoteGroupTime::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmRemoteEditGroup", "00013"));
    ValueGrid->SetCells(GroupCol, 0, GetLanguageText("frmRemoteEditGroup", "00044"));
    ValueGrid->SetCells(TimeCol, 0, GetLanguageText("frmRemoteEditGroup", "00045"));
}

void TfrmModifilyRemoteGroupTime::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID)
{
    // Set before the grid is filled: ValueEditorChange leaves the save button alone while it is
    // true.
    IsLoading = true;
    FillDeviceHeader(DeviceWay, DeviceArea::IR, QString(), subNetID, deviceID);
    if (const auto* editor = FindFormAs<TfrmRemoteEditGroup>(QString::fromLatin1(RemoteEditGroupFormName)))
        CopyGridCells(editor->strGroupTime, ValueGrid);
    FinishEntry();
}

bool TfrmModifilyRemoteGroupTime::PlacesEditorOn(int row) const
{
    return TZanDialogFrame::PlacesEditorOn(row) && !ValueOf(row).trimmed().isEmpty();
}

void TfrmModifilyRemoteGroupTime::ValueEditorChange()
{
    // The check stands left of the && so that it also runs while loading; only the button rule is
    // held back then.
    if (AcceptTypedNumber(editTime, GroupTimeRange) && !IsLoading)
        ApplySaveButtonRule();
}

void TfrmModifilyRemoteGroupTime::ValueEditorExit()
{
    const int row = EditorRow();
    const QString time = CommittableNumber(editTime, GroupTimeRange);
    // Row 0 is the heading row, and an empty time means there is nothing to commit. An equal time
    // leaves the row unmarked: 45 typed over 45 costs no write, 45 over 30 marks the row.
    if (row < 1 || row > LastDataRow() || time.isEmpty() || time == ValueOf(row).trimmed())
        return;
    ValueGrid->SetCells(TimeCol, row, time);
    MarkRow(row);
    ApplySaveButtonRule();
}

bool TfrmModifilyRemoteGroupTime::SaveToDevice()
{
    for (const int row : MarkedRows()) {
        const std::optional<int> group = TextToInt(ValueGrid->Cells(GroupCol, row).trimmed());
        const std::optional<int> time = TextToInt(ValueOf(row).trimmed());
        // Both numbers are checked here before the casts to quint8 below, which would silently
        // wrap a larger value.
        if (!group || *group < 1 || *group > RemoteGroupCount || !time || *time < 0 || *time > LongestRemoteGroupTime)
            return false;
        // The request counts groups from 0 and the table from 1: group 20 goes out as 19 but
        // updates GroupIndex 20.
        if (!ModifilyRemoteEditGroupTime(HeaderSubNetID(), HeaderDeviceID(), quint8(*group - 1), quint8(*time)))
            return false;
        ExecSQL(QStringLiteral("update tmpRemoteGroupTime set GroupTime=? where GroupIndex=?"), {*time, *group});
        // RowModified starts at 0 and grid rows at 1. Clearing the mark row by row means that
        // after a failure a further save begins with the refused row, not with those already
        // written.
        RowModified[size_t(row - 1)] = 0;
    }
    return true;
}

void RegisterModifilyRemoteGroupTimeDialog()
{
    RegisterFormFactory(QStringLiteral("frmModifilyRemoteGroupTime"),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifilyRemoteGroupTime(owner); });
}
