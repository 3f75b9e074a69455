/*
 * Edits the remarks of channel groups in a grid and stores them in the module and in a working
 * table. The rows come from the open editor page; typing and loading a file change only the grid
 * and mark rows, and SaveToDevice then handles just the marked ones. RefreshEditor hands the
 * remark column back to the page. Group numbers count from 1 in the grid and the file but from 0
 * in the request and the table.
 */
#include "devices/dimmer/dialogs/unitEdit96ChannelGroupRemark.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/forms/zanFileDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {

constexpr int GroupCol = 1;
// Upper end of the numbers SaveToDevice accepts; with it the index sent stays within 0 to 95.
constexpr int HighestGroup = 96;

} // namespace

// strgrdRemark and editRemark are the base frame's own grid and editor under local names, so a
// change through either name reaches the same control.
TfrmEdit96ChannelGroupRemark::TfrmEdit96ChannelGroupRemark(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(Edit96ChannelGroupRemarkFormName),
                      {.GridName = "strgrdRemark", .EditorName = "editRemark", .ColumnParts = {0.2, 0.75}}),
      strgrdRemark(ValueGrid), editRemark(ValueEditor)
{
    grpModifyRemark = NewControl<QGroupBox>("grpModifyRemark", this);
    // The base frame has already created the grid, so it is moved into the group box here rather
    // than created in it.
    strgrdRemark->setParent(grpModifyRemark);
    chbSameRemark = NewControl<QCheckBox>("chbSameRemark", grpModifyRemark);
    btnLoad = NewControl<QPushButton>("btnLoad", grpModifyRemark);
    CreateFrame();
    connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
}

void TfrmEdit96ChannelGroupRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmQueControl", "00737"));
    grpModifyRemark->setTitle(windowTitle());
    strgrdRemark->SetCells(1, 0, GetLanguageText("frmQueControl", "00733"));
    strgrdRemark->SetCells(2, 0, GetLanguageText("frmQueControl", "00734"));
}

bool TfrmEdit96ChannelGroupRemark::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                                          quint8 subNetID, quint8 deviceID, int groupRow,
                                                          const QString& dIndex)
{
    try {
        // Kept for SaveToDevice, which falls back on the header's working index when this is
        // empty.
        dIndex_ = dIndex.trimmed();
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID);
        SetFormIcon(this, deviceArea);
        // Columns 1 and 2 of the page's group grid are the group number and its remark. Without an
        // open editor page no rows are taken over.
        if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
            ShowRows(ColumnsOf(editor->GridRows(TQueGrid::Groups), {1, 2}));
        FinishEntry(groupRow);
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

// A row without a group number gets no editor, since SaveToDevice could not address a remark typed
// there.
bool TfrmEdit96ChannelGroupRemark::PlacesEditorOn(int row) const
{
    return TZanDialogFrame::PlacesEditorOn(row) && !strgrdRemark->Cells(GroupCol, row).trimmed().isEmpty();
}

void TfrmEdit96ChannelGroupRemark::RemarkTyped(const QString& text)
{
    if (!chbSameRemark->isChecked())
        return;
    // Starts at 1 because row 0 holds the column titles.
    for (int row = 1; row <= LastDataRow(); ++row)
        strgrdRemark->SetCells(2, row, text);
    // Cells set from code have to be marked explicitly: SaveToDevice looks at marked rows only and
    // would otherwise pass over these.
    MarkAllRows();
    ApplySaveButtonRule();
}

void TfrmEdit96ChannelGroupRemark::btnLoadClick()
{
    const QString fileName =
        ChooseOpenFileName(this, QString(), TFileKind::RemarkList, QStringLiteral("*.ini (*.ini)"));
    // An empty name means that no file was chosen.
    if (!fileName.isEmpty())
        LoadRemarksFromFile(fileName);
}

void TfrmEdit96ChannelGroupRemark::LoadRemarksFromFile(const QString& fileName)
{
    const TProfileIni ini(fileName);
    // Checked before the grid is touched, so a file that cannot be read leaves the remarks as they
    // were.
    if (!ini.ReadRefusal().isEmpty()) {
        ShowMessageBox(ini.ReadRefusal(), windowTitle());
        return;
    }
    // An editor left open would keep showing the old text over a cell that is replaced below.
    HideEditor();
    for (int row = 1; row <= LastDataRow(); ++row) {
        const QString group = strgrdRemark->Cells(GroupCol, row).trimmed();
        if (group.isEmpty())
            continue;
        // The row of group 7 takes the value of key 7. It is marked even when the text stays the
        // same, so a save after loading writes each listed group that SaveToDevice accepts.
        strgrdRemark->SetCells(2, row, ini.ReadString(QStringLiteral("GroupRemark"), group));
        MarkRow(row);
    }
    ApplySaveButtonRule();
}

bool TfrmEdit96ChannelGroupRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QString dIndex = dIndex_.isEmpty() ? HeaderWorkingDIndex() : dIndex_;
    // The two kinds of failure differ: an unanswered module request ends the save at once, while a
    // failed table update is only remembered, so that the remaining remarks still reach the
    // module.
    bool stored = true;
    for (const int row : MarkedRows()) {
        bool isNumber = false;
        const int group = strgrdRemark->Cells(GroupCol, row).trimmed().toInt(&isNumber);
        // Only a group of the module is ever written: a row without one is left as it is.
        if (!isNumber || group < 1 || group > HighestGroup)
            continue;
        // The request cuts the remark to 20 bytes without splitting a character.
        const QString remark = StripQuoteChars(ValueOf(row)).trimmed();
        // Group 1 is sent as 0 and group 96 as 95; the table update below uses the same index.
        if (!Modify96ChannelGroupRemark(HeaderSubNetID(), HeaderDeviceID(), quint8(group - 1), remark))
            return false;
        strgrdRemark->SetCells(2, row, remark);   // the group page shows what the module holds
        // Runs only after the module has taken the remark, so the table does not get ahead of the
        // device.
        if (!ExecSQL(QStringLiteral("update tmp96ChannelDMXGroup set Remark=?,IsHadUpdatedRemark=1 where DIndex=? and "
                                    "GroupIndex=?"),
                     {remark, DIndexParam(dIndex), group - 1}))
            stored = false;
    }
    return stored;
}

void TfrmEdit96ChannelGroupRemark::RefreshEditor()
{
    // The remarks go back as a plain column in row order, so the grid has to keep the order in
    // which the page supplied its groups.
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetGridColumn(TQueGrid::Groups, 2, ValueColumn());
}

void RegisterGroupRemarkDialog()
{
    RegisterFormFactory(QString::fromLatin1(Edit96ChannelGroupRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEdit96ChannelGroupRemark(owner); });
}
