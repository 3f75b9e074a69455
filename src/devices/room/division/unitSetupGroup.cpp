/*
 * Fills a grid with the panels of a device or of one combination, lets the chosen row be edited
 * through four editors laid over its cells, and sends and stores what changed.
 * ReceiveValueFrmSrcForm must run first: it sets the device the later steps work on and fills the
 * grid. Edits pass from the editors to the cells when an editor is left, another row is chosen or
 * a save begins, and a save reads the cells, not the editors. curRow_ names the row under the
 * editors, while groupingChanged_ and remarkChanged_ decide what a save sends.
 */
#include "devices/room/division/unitSetupGroup.h"

#include "comm/requests/zanRemarkRequests.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanQuietly.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// Both parts of an address are accepted from 0 up to this value, so 255 is refused although it
// would fit the byte in the record.
constexpr int LastAddress = 254;
// Bounds the count taken on entry and the group a cell may name. The items of cboCountGroup are
// written out in the constructor and have to match it.
constexpr int MaxGroups = 2;
constexpr int RowHeight = 22;
const QString InvalidAddressText = QStringLiteral("1");

} // namespace

TfrmSetupGroup::TfrmSetupGroup(QWidget* owner) : TZanFormOf<QDialog>(owner, SetupGroupFormName)
{
    grpSetGroup = NewControl<QGroupBox>("grpSetGroup", this);
    lblCurSubNetID = NewControl<QLabel>("lblCurSubNetID", grpSetGroup);
    lblCurSubNetIDValue = NewControl<QLabel>("lblCurSubNetIDValue", grpSetGroup);
    lblCurDeviceID = NewControl<QLabel>("lblCurDeviceID", grpSetGroup);
    lblCurDeviceIDValue = NewControl<QLabel>("lblCurDeviceIDValue", grpSetGroup);
    lblDeviceType = NewControl<QLabel>("lblDeviceType", grpSetGroup);
    lblDeviceTypeValue = NewControl<QLabel>("lblDeviceTypeValue", grpSetGroup);
    lblDeviceRemark = NewControl<QLabel>("lblDeviceRemark", grpSetGroup);
    lblDeviceRemarkValue = NewControl<QLabel>("lblDeviceRemarkValue", grpSetGroup);
    lblCountGroup = NewControl<QLabel>("lblCountGroup", grpSetGroup);
    cboCountGroup = NewControl<QComboBox>("cboCountGroup", grpSetGroup);
    strgrd = NewControl<TZanStringGrid>("strgrd", grpSetGroup);
    strgrd->SetEditing(false);
    strgrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrd->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrd->SetColCount(6);
    strgrd->SetRowCount(2);
    strgrd->verticalHeader()->setDefaultSectionSize(RowHeight);
    // The editors are children of the viewport, the widget the cells are drawn on, so they lie
    // above the cells and are clipped at its edges.
    QWidget* cells = strgrd->viewport();
    editRemark = NewControl<QLineEdit>("editRemark", cells);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", cells);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", cells);
    for (QLineEdit* address : {editSubNetID, editDeviceID}) {
        address->setMaxLength(3);
        address->setText(QStringLiteral("0"));
    }
    cboGroup = NewControl<QComboBox>("cboGroup", cells);
    chkSynSubNetID = NewControl<QCheckBox>("chkSynSubNetID", grpSetGroup);
    chkSynDeviceID = NewControl<QCheckBox>("chkSynDeviceID", grpSetGroup);
    chkSynGroup = NewControl<QCheckBox>("chkSynGroup", grpSetGroup);
    bitbtnModifyDevice = NewDialogButton("bitbtnModifyDevice", this);
    bitbtnClose = NewCloseButton(this);
    cboCountGroup->addItems({QStringLiteral("1"), QStringLiteral("2")});
    CreateForm(true);
    // The caption is the group box's, which the layout file gives.
    setWindowTitle(grpSetGroup->title());
    try {
        LoadFormIconIfExists(this, QStringLiteral("RoomDivision.ico"));
        LoadButtonGlyph(bitbtnModifyDevice, QStringLiteral("SAVE.bmp"));
    } catch (const std::exception&) {
        // A missing glyph leaves the dialog usable.
    }
    LayOutGridColumns(strgrd, {0.15, 0.25, 0.15, 0.15, 0.25});
    FillGroupList(MaxGroups);
    HideEditors();

    // Both signals lead to the same handler. currentCellChanged follows the keyboard; cellClicked
    // brings the editors back on a row that is already current, as after a change of the group
    // count has hidden them. A click on another row raises both, and the second call finds the
    // editors in place and returns.
    connect(strgrd, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdSelectCell(strgrd->GridRow(row)); });
    connect(strgrd, &QTableWidget::cellClicked, this, [this](int row) { strgrdSelectCell(strgrd->GridRow(row)); });
    // textEdited and activated follow the user's input only, so the setText and setCurrentIndex
    // calls made by the handlers do not start them again.
    connect(editRemark, &QLineEdit::textEdited, this, [this] { editRemarkChange(); });
    connect(editSubNetID, &QLineEdit::textEdited, this, [this] { AddressChange(editSubNetID); });
    connect(editDeviceID, &QLineEdit::textEdited, this, [this] { AddressChange(editDeviceID); });
    connect(cboGroup, &QComboBox::activated, this, [this] { cboGroupChange(); });
    connect(cboCountGroup, &QComboBox::activated, this, [this] { cboCountGroupChange(); });
    new TEditorExitFilter(editRemark, [this] { editRemarkExit(); });
    new TEditorExitFilter(editSubNetID, [this] { AddressExit(editSubNetID); });
    new TEditorExitFilter(editDeviceID, [this] { AddressExit(editDeviceID); });
    new TEditorExitFilter(cboGroup, [this] { cboGroupExit(); });
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceClick(); });
}

void TfrmSetupGroup::SetFormCaptions()
{
    const QString headers[] = {GetLanguageText("frmRoomDivision", "00026"), GetLanguageText("public", "99821"),
                               GetLanguageText("public", "99826"), GetLanguageText("public", "99827"),
                               GetLanguageText("frmRoomDivision", "00029")};
    // Row 0 holds the captions and column 0 gets none, hence the shift by one: NumberCol (1) takes
    // headers[0] and GroupCol (5) takes headers[4].
    for (int col = NumberCol; col <= GroupCol; ++col)
        strgrd->SetCells(col, 0, headers[col - 1]);
}

bool TfrmSetupGroup::IsCombination() const
{
    return deviceType_ == DivisionCombinationType;
}

bool TfrmSetupGroup::IsRemarkChanged(int row) const
{
    // Grid rows count from 1 and the marks from 0. A row outside the data, the caption row
    // included, counts as unchanged.
    return row >= 1 && row <= DataRows() && remarkChanged_[std::size_t(row - 1)];
}

QString TfrmSetupGroup::NoGroupText() const
{
    // Quietly: the dialog is also built before any project is open (the gallery, the window checks).
    QSqlQuery query(PublicConnection);
    QString text;
    ReadFirstFieldQuietly(query, QStringLiteral("select * from defValid where ID=0"), LanguageNoteColumn(), {}, text);
    return text.trimmed();
}

void TfrmSetupGroup::FillGroupList(int groupCount)
{
    // Item 0 is the no-group text and item n is group n. Clearing the list drops the current
    // choice, so an open editor has to be committed before this is called.
    const QSignalBlocker quiet(cboGroup);
    cboGroup->clear();
    cboGroup->addItem(NoGroupText());
    for (int group = 1; group <= groupCount; ++group)
        cboGroup->addItem(QString::number(group));
}

// ---- Entry --------------------------------------------------------------------------------------------------------

void TfrmSetupGroup::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                            const QString& dIndex, int groupCount, quint16 deviceType,
                                            quint8 combination)
{
    try {
        subNetID_ = subNetID;
        deviceID_ = deviceID;
        deviceType_ = deviceType;
        dIndex_ = dIndex;
        combination_ = combination;
        lblCurSubNetIDValue->setText(QString::number(subNetID));
        lblCurDeviceIDValue->setText(QString::number(deviceID));
        lblDeviceTypeValue->setText(model);
        TCachedQuery device;
        RunStatement(device, QStringLiteral("select Remark from tmpDevice where DIndex=?"), {DIndexParam(dIndex)});
        lblDeviceRemarkValue->setText(device.next() ? device.value(0).toString() : QString());
        // The clamp keeps the index valid: a count of 0 is shown as 1 and a count of 5 as 2.
        // Setting the index in code does not raise activated, so opening the dialog marks nothing
        // as changed.
        const int count = std::clamp(groupCount, 1, MaxGroups);
        cboCountGroup->setCurrentIndex(count - 1);
        FillGroupList(count);
        FillGrid();
        // Editors left over a row of the panels shown before are hidden without a commit, so their
        // text cannot reach the new rows.
        HideEditors();
        bitbtnModifyDevice->setEnabled(false);
    } catch (...) {
        // The dialog shows what it could read.
    }
}

void TfrmSetupGroup::FillGrid()
{
    std::vector<QStringList> rows;
    TCachedQuery panels;
    const QString noGroup = NoGroupText();
    // Group 0 is shown as the no-group text; GroupOf turns that text back into 0 when the row is
    // saved.
    const auto groupText = [&noGroup](const QVariant& group) {
        return group.toInt() == 0 ? noGroup : group.toString();
    };
    if (IsCombination()) {
        RunStatement(panels, QStringLiteral("select ID, SubNetID, DeviceID, Flag from tmpDivisionGroupNEWTemp order by "
                                            "ID"),
                     {});
        while (panels.next()) {
            // The table counts panels from 0, the grid and the remark array from 1, so ID 2 is
            // panel 3. The remark comes from RoomRemarks and not from the table; a panel or
            // combination outside the array's range shows an empty one.
            const int panel = panels.value(0).toInt() + 1;
            const QString remark = panel >= 1 && panel <= DivisionCombinationPanels && combination_ >= 1
                                           && combination_ <= DivisionCombinations
                                       ? RoomRemarks[combination_].Remarks[panel]
                                       : QString();
            rows.push_back({QString::number(panel), remark, panels.value(1).toString(), panels.value(2).toString(),
                            groupText(panels.value(3))});
        }
    } else {
        RunStatement(panels, QStringLiteral("select GroupDtlID, Remark, SubNetID, DeviceID, GroupIndex from "
                                            "tmpDivisionGroupDtl where DIndex=? order by GroupDtlID"),
                     {DIndexParam(dIndex_)});
        while (panels.next())
            rows.push_back({panels.value(0).toString(), panels.value(1).toString(), panels.value(2).toString(),
                            panels.value(3).toString(), groupText(panels.value(4))});
    }
    const QSignalBlocker quiet(strgrd);
    // One row is added for the captions, and one row below them stays even without data: 8 panels
    // give 9 rows, no panels give 2.
    strgrd->SetRowCount(std::max(2, int(rows.size()) + 1));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int col = NumberCol; col <= GroupCol; ++col)
            strgrd->SetCells(col, int(i) + 1, rows[i][col - 1]);
    // The columns share the width that is left once the rows show whether a scroll bar is needed.
    LayOutGridColumns(strgrd, {0.15, 0.25, 0.15, 0.15, 0.25});
    // The size of this vector is what DataRows() returns, so this line clears the marks and also
    // sets how many rows the edits, checks and saves go through.
    remarkChanged_.assign(rows.size(), false);
    groupingChanged_ = false;
    curRow_ = 0;
}

// ---- Choosing a row -----------------------------------------------------------------------------------------------

void TfrmSetupGroup::HideEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{editRemark, editSubNetID, editDeviceID, cboGroup})
        editor->hide();
}

void TfrmSetupGroup::CommitEditors()
{
    // The four editors are shown and hidden together, so editRemark stands for all of them. The
    // exit handlers write to curRow_, so this has to run before curRow_ moves to another row.
    if (editRemark->isHidden())
        return;
    editRemarkExit();
    AddressExit(editSubNetID);
    AddressExit(editDeviceID);
    cboGroupExit();
}

void TfrmSetupGroup::strgrdSelectCell(int row)
{
    Quietly([&] {
        // Loading the editors again over the same row would throw away typed text that has not
        // reached the cells yet.
        if (row == curRow_ && !editRemark->isHidden())
            return;
        // What the editors hold belongs to the row they leave.
        CommitEditors();
        curRow_ = row;
        // The caption row and the blank row of an empty grid get no editors; curRow_ already names
        // that row, and the exit handlers ignore it because their editors are hidden.
        if (row < 1 || row > DataRows() || strgrd->Cells(NumberCol, row).isEmpty()) {
            HideEditors();
            return;
        }
        const struct {
            QLineEdit* Edit;
            int Col;
        } edits[] = {{editRemark, RemarkCol}, {editSubNetID, SubNetCol}, {editDeviceID, DeviceCol}};
        for (const auto& [edit, col] : edits) {
            PlaceOverCell(edit, strgrd, col, row);
            edit->setText(strgrd->Cells(col, row));
            edit->show();
        }
        PlaceOverCell(cboGroup, strgrd, GroupCol, row);
        // The match ignores case. A cell whose group is not in the list, such as 2 while the list
        // ends at 1, gives -1 and shows item 0, the no-group text.
        const int item = cboGroup->findText(strgrd->Cells(GroupCol, row).trimmed(), Qt::MatchFixedString);
        cboGroup->setCurrentIndex(std::max(0, item));
        cboGroup->show();
    });
}

// ---- Editing ------------------------------------------------------------------------------------------------------

void TfrmSetupGroup::editRemarkChange()
{
    FitRemarkWhileTyping(editRemark, RemarkBusBytes);
    bitbtnModifyDevice->setEnabled(CanModify());
}

void TfrmSetupGroup::editRemarkExit()
{
    if (editRemark->isHidden() || curRow_ < 1 || curRow_ > DataRows())
        return;
    // The text is compared after trimming, so spaces typed at its ends do not by themselves mark a
    // remark as changed.
    const QString remark = editRemark->text().trimmed();
    if (remark == strgrd->Cells(RemarkCol, curRow_))
        return;
    strgrd->SetCells(RemarkCol, curRow_, remark);
    remarkChanged_[std::size_t(curRow_ - 1)] = true;
}

void TfrmSetupGroup::SetGroupingCell(int col, int row, const QString& text)
{
    // The address and group cells are all written through here. Equal text returns before the mark
    // is set, so merely passing through a row does not cause the grouping to be sent.
    if (strgrd->Cells(col, row) == text)
        return;
    strgrd->SetCells(col, row, text);
    groupingChanged_ = true;
}

void TfrmSetupGroup::AddressChange(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    // An empty edit is left alone while the user may be about to type a new number; AddressExit
    // deals with it when the edit is left.
    if (text.isEmpty() || curRow_ < 1 || curRow_ > DataRows())
        return;
    const int col = edit == editSubNetID ? SubNetCol : DeviceCol;
    // Typing 300 turns both the edit and the cell into 1 at once. The text is then selected, so
    // that the next key replaces it.
    if (!IsNumeric(text, true, 0, LastAddress, true)) {
        edit->setText(InvalidAddressText);
        SetGroupingCell(col, curRow_, InvalidAddressText);
        edit->setFocus();
        edit->selectAll();
        return;
    }
    bitbtnModifyDevice->setEnabled(CanModify());
    // With the box ticked, accepted text goes to every row on each keystroke: typing 25 fills the
    // column first with 2 and then with 25. Without it, the cell waits for AddressExit.
    const QCheckBox* synchronise = edit == editSubNetID ? chkSynSubNetID : chkSynDeviceID;
    if (synchronise->isChecked())
        for (int row = 1; row <= DataRows(); ++row)
            SetGroupingCell(col, row, text);
}

void TfrmSetupGroup::AddressExit(QLineEdit* edit)
{
    if (edit->isHidden() || curRow_ < 1 || curRow_ > DataRows())
        return;
    // The replacement is made before the cell is written below, so the cell takes the 1 and not
    // the refused text.
    if (!IsNumeric(edit->text().trimmed(), true, 0, LastAddress, false)) {
        edit->setText(InvalidAddressText);
        edit->setFocus();
        edit->selectAll();
    }
    SetGroupingCell(edit == editSubNetID ? SubNetCol : DeviceCol, curRow_, edit->text().trimmed());
}

void TfrmSetupGroup::cboGroupChange()
{
    // Without the box, the choice stays in the editor until cboGroupExit writes it to the current
    // row.
    if (chkSynGroup->isChecked())
        for (int row = 1; row <= DataRows(); ++row)
            SetGroupingCell(GroupCol, row, cboGroup->currentText());
    bitbtnModifyDevice->setEnabled(CanModify());
}

void TfrmSetupGroup::cboGroupExit()
{
    if (cboGroup->isHidden() || curRow_ < 1 || curRow_ > DataRows())
        return;
    if (cboGroup->currentIndex() < 0)
        cboGroup->setCurrentIndex(0);
    // With the box ticked, cboGroupChange has already written the choice to every row, so leaving
    // the list has nothing to add.
    if (!chkSynGroup->isChecked())
        SetGroupingCell(GroupCol, curRow_, cboGroup->currentText().trimmed());
}

void TfrmSetupGroup::cboCountGroupChange()
{
    bitbtnModifyDevice->setEnabled(CanModify());
    groupingChanged_ = true;
    // The commit comes before the list is refilled, because refilling drops the choice cboGroup
    // still holds. Setting curRow_ to 0 afterwards detaches the editors from any row.
    CommitEditors();
    FillGroupList(cboCountGroup->currentIndex() + 1);
    HideEditors();
    curRow_ = 0;
}

// ---- Saving -------------------------------------------------------------------------------------------------------

int TfrmSetupGroup::GroupOf(int row) const
{
    // The no-group text is tried before the conversion to a number. Of the numbers, 2 is returned
    // as it is, while 3 gives -1, as does text that cannot be converted.
    const QString text = strgrd->Cells(GroupCol, row).trimmed();
    if (text.compare(NoGroupText(), Qt::CaseInsensitive) == 0)
        return 0;
    bool number = false;
    const int group = text.toInt(&number);
    return number && group >= 0 && group <= MaxGroups ? group : -1;
}

bool TfrmSetupGroup::CheckRows()
{
    for (int row = 1; row <= DataRows(); ++row) {
        for (const int col : {SubNetCol, DeviceCol})
            if (!IsNumeric(strgrd->Cells(col, row).trimmed(), true, 0, LastAddress, true))
                return false;
        if (GroupOf(row) < 0) {
            // GroupOf has already refused the cell; this call is made for its range message and
            // its result is not used.
            IsNumeric(strgrd->Cells(GroupCol, row).trimmed(), true, 0, MaxGroups, true);
            return false;
        }
    }
    return true;
}

QByteArray TfrmSetupGroup::GroupingRecord(int groupCount) const
{
    // The record is the group count followed by three bytes a row: group, subnet, device. A panel
    // of group 2 at address 1-40 adds 2, 1, 40. For a combination, its number and state come
    // first, so 12 panels take 3 + 36 = 39 bytes. CheckRows has to pass beforehand, since a group
    // of -1 would go out as 255.
    QByteArray record;
    if (IsCombination()) {
        const bool known = combination_ >= 1 && combination_ <= DivisionCombinations;
        const quint8 state = known ? DivisionGroupStates[combination_] : 0;
        record.append(char(combination_)).append(char(state));
    }
    record.append(char(groupCount));
    for (int row = 1; row <= DataRows(); ++row)
        record.append(char(GroupOf(row)))
            .append(char(strgrd->Cells(SubNetCol, row).trimmed().toInt()))
            .append(char(strgrd->Cells(DeviceCol, row).trimmed().toInt()));
    return record;
}

bool TfrmSetupGroup::StoreGrouping(int groupCount)
{
    const QVariant device = DIndexParam(dIndex_);
    // For a combination the count is a column, updated in both tables. Otherwise it is the number
    // of group rows: those above the count are deleted and the missing ones added, while "insert
    // or ignore" leaves rows that already exist untouched.
    const auto storeCount = [&] {
        if (IsCombination())
            return ExecSQL(QStringLiteral("update tmpDivisionGroupNEW set GroupNumber=? where DIndex=? and "
                                          "CombNumber=?"),
                           {groupCount, device, combination_})
                   && ExecSQL(QStringLiteral("update tmpDivisionGroupNEWTemp set GroupNumber=?"), {groupCount});
        if (!ExecSQL(QStringLiteral("delete from tmpDivisionGroup where DIndex=? and GroupIndex>?"),
                     {device, groupCount}))
            return false;
        for (int group = 1; group <= groupCount; ++group)
            if (!ExecSQL(QStringLiteral("insert or ignore into tmpDivisionGroup (GroupIndex, DIndex) values (?, ?)"),
                         {group, device}))
                return false;
        return true;
    };
    const auto storeRow = [&](int row) {
        const TSqlParams values{GroupOf(row), strgrd->Cells(SubNetCol, row).trimmed().toInt(),
                                strgrd->Cells(DeviceCol, row).trimmed().toInt()};
        if (!IsCombination())
            return ExecSQL(QStringLiteral("update tmpDivisionGroupDtl set GroupIndex=?, SubNetID=?, DeviceID=? "
                                          "where DIndex=? and GroupDtlID=?"),
                           values + TSqlParams{device, strgrd->Cells(NumberCol, row).toInt()});
        // A combination's panel is stored twice. Row 3 is the record with ID 2 in the temporary
        // table and the columns Flag3, SubNetID3 and DeviceID3 in the combination's own record.
        // This relies on the IDs running from 0 without gaps.
        return ExecSQL(QStringLiteral("update tmpDivisionGroupNEWTemp set Flag=?, SubNetID=?, DeviceID=? where ID=?"),
                       values + TSqlParams{row - 1})
               && ExecSQL(QStringLiteral("update tmpDivisionGroupNEW set Flag%1=?, SubNetID%1=?, DeviceID%1=? "
                                         "where DIndex=? and CombNumber=?")
                              .arg(row),
                          values + TSqlParams{device, combination_});
    };
    // The count and all rows are written in one transaction, and the first statement that fails
    // ends the work with false.
    return RunInTransaction([&] {
        if (!storeCount())
            return false;
        for (int row = 1; row <= DataRows(); ++row)
            if (!storeRow(row))
                return false;
        return true;
    });
}

bool TfrmSetupGroup::SaveGrouping(int groupCount)
{
    if (!groupingChanged_)
        return true;
    if (!CheckRows())
        return false;
    // The tables are written only after the device has accepted the record. A refusal leaves
    // groupingChanged_ set, so the next save tries again.
    if (!ModifyDivisionGroup(subNetID_, deviceID_, deviceType_, GroupingRecord(groupCount)))
        return false;
    // Set before the tables are written, because the device has changed even when storing then
    // fails.
    IsHadSaved = true;
    // Once the device has it, the grouping is not sent again by a later save.
    groupingChanged_ = false;
    return StoreGrouping(groupCount);
}

bool TfrmSetupGroup::StoreRemark(int row, const QString& remark)
{
    if (IsCombination()) {
        // The remarks in memory belong to one device at a time, so they are updated only when that
        // is the device shown here.
        if (RoomRemarksDIndex == dIndex_.toLongLong() && combination_ >= 1 && combination_ <= DivisionCombinations)
            RoomRemarks[combination_].Remarks[row] = remark;
        return ExecSQL(QStringLiteral("update tmpDivisionGroupNEWTemp set Remark=? where ID=?"), {remark, row - 1});
    }
    return ExecSQL(QStringLiteral("update tmpDivisionGroupDtl set Remark=?, IsHadUpdatedRemark=1 where DIndex=? and "
                                  "GroupDtlID=?"),
                   {remark, DIndexParam(dIndex_), strgrd->Cells(NumberCol, row).toInt()});
}

bool TfrmSetupGroup::SaveRemarks()
{
    for (int row = 1; row <= DataRows(); ++row) {
        if (!remarkChanged_[std::size_t(row - 1)])
            continue;
        const QString remark = strgrd->Cells(RemarkCol, row).trimmed();
        // A combination's panel is named by its grid row, together with the combination and the
        // type. Other types send the panel number held in the row and zeros for the last two
        // values.
        const bool sent =
            IsCombination()
                ? ModifyRemarkByCmd(subNetID_, deviceID_, quint8(row), remark, combination_,
                                    quint8(DivisionCombinationType))
                : ModifyRemarkByCmd(subNetID_, deviceID_, quint8(strgrd->Cells(NumberCol, row).toInt()), remark, 0, 0);
        if (!sent)
            return false;
        IsHadSaved = true;
        // The mark is cleared as soon as the remark is sent. If row 5 is then refused, the next
        // save starts at row 5 and does not send rows 1 to 4 again.
        remarkChanged_[std::size_t(row - 1)] = false;
        if (!StoreRemark(row, remark))
            return false;
    }
    return true;
}

void TfrmSetupGroup::bitbtnModifyDeviceClick()
{
    if (!CanModify())
        return;
    const TWaitCursor hourglass;
    bitbtnModifyDevice->setEnabled(false);
    bool done = false;
    try {
        // The row being edited may still hold text that is only in its editors, and the save reads
        // the cells.
        CommitEditors();
        const int groupCount = cboCountGroup->currentIndex() + 1;
        // Remarks are sent only after the grouping has been sent and stored, or had no change; a
        // failure there leaves them marked for the next save.
        done = SaveGrouping(groupCount) && SaveRemarks();
    } catch (...) {
        // Ends as a failure: what was written before stays written.
    }
    // After a full success the button stays disabled until the next edit; after a failure it is
    // enabled so that the save can be repeated.
    bitbtnModifyDevice->setEnabled(!done);
}
