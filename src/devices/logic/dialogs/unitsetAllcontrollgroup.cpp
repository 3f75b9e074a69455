/*
 * Drives a window that works on the controlled groups of one logic device at a time. Choosing a
 * device or pressing the group button fills the group list with numbers and remarks; clicking a
 * row selects that group, lays an edit over its remark cell and reads its members. A member read
 * clears a temporary table, requests the members one by one and then fills the member grid from
 * that table. selectedGroup_ and remarkRow_ carry the selection between the handlers. Leaving the
 * remark edit sends a changed remark to the device, and a double click on the member grid opens
 * the target dialog.
 */
#include "devices/logic/dialogs/unitsetAllcontrollgroup.h"

#include "familylinks/zanLogicDialogLinks.h"
#include "devices/logic/pages/zanLogicControlledGroups.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/targets/zanMainObjCells.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr int GroupCol = 1;
constexpr int RemarkCol = 2;
// Twelve logic numbers of 20 blocks each make up the 240 groups of BulkGroupCount, so the three
// values must change together.
constexpr int LogicNumbers = 12;

// Surrounding blanks are ignored, and empty or non-numeric text gives no value, which lets callers
// tell a missing number from a real 0.
std::optional<int> NumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Text that is no number counts as 0, so callers check the edit with RangeAccepted first.
int EditNumber(const QLineEdit* edit)
{
    return NumberOf(edit->text()).value_or(0);
}

// Keeps the low eight bits of the field: 258 becomes 2, and a NULL field becomes 0.
quint8 FieldLowByte(const QSqlQuery& query, int column)
{
    return quint8(query.value(column).toUInt());
}

} // namespace

TfrmsetAllcontrollgroup::TfrmsetAllcontrollgroup(QWidget* owner)
    : TZanFormOf<QWidget>(owner, QString::fromLatin1(AllControlGroupsFormName))
{
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    lblDevice = NewControl<QLabel>("lblDevice", this);
    cboDeviceInSeries = NewControl<QComboBox>("cboDeviceInSeries", this);
    lblFrmSeries = NewControl<QLabel>("lblFrmSeries", this);
    editFrmSeries = NewControl<QLineEdit>("editFrmSeries", this);
    lblToSeries = NewControl<QLabel>("lblToSeries", this);
    editToSeries = NewControl<QLineEdit>("editToSeries", this);
    ReadsLeaveAlone({editFrmSeries, editToSeries});   // the range the dialog reads
    bitbtnOKInSeries = NewDialogButton("bitbtnOKInSeries", this);
    strgrdSeriesInSeries = NewControl<TZanStringGrid>("strgrdSeriesInSeries", this);
    // The edit is a child of the grid's viewport, so it shares the coordinates of the cells it is
    // laid over and is clipped with them.
    editRemark = NewControl<QLineEdit>("editRemark", strgrdSeriesInSeries->viewport());
    lblLogicNo = NewControl<QLabel>("lblLogicNo", this);
    cboLogicNo = NewControl<QComboBox>("cboLogicNo", this);
    lblTableNo = NewControl<QLabel>("lblTableNo", this);
    cboTableNo = NewControl<QComboBox>("cboTableNo", this);
    lblFrmQue = NewControl<QLabel>("lblFrmQue", this);
    editFrmQue = NewControl<QLineEdit>("editFrmQue", this);
    lblToQue = NewControl<QLabel>("lblToQue", this);
    editToQue = NewControl<QLineEdit>("editToQue", this);
    ReadsLeaveAlone({editFrmQue, editToQue});   // the range the dialog reads
    bitbtnEnter = NewDialogButton("bitbtnEnter", this);
    strgrdStepInSeries = NewControl<TZanStringGrid>("strgrdStepInSeries", this);
    bitbtnClose = NewCloseButton(this);

    for (TZanStringGrid* grid : {strgrdSeriesInSeries, strgrdStepInSeries}) {
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // Entry n sits at index n - 1; the group selection and the target dialog both convert with
    // this offset.
    for (int n = 1; n <= LogicNumbers; ++n)
        cboLogicNo->addItem(QString::number(n));
    for (int n = 1; n <= BulkMemberCount; ++n)
        cboTableNo->addItem(QString::number(n));
    // Both boxes only display the place of the selected group, so the user cannot set them apart
    // from selectedGroup_.
    cboLogicNo->setEnabled(false);
    cboTableNo->setEnabled(false);
    editFrmSeries->setText(QStringLiteral("1"));
    editToSeries->setText(QStringLiteral("20"));
    editFrmQue->setText(QStringLiteral("1"));
    editToQue->setText(QStringLiteral("1"));
    FitRemarkWhileTyping(editRemark, RemarkBusBytes);
    InitGrids();
    CreateForm(false);
    editRemark->hide();

    // The activated signal fires for a choice by the user, not for setCurrentIndex, so code that
    // selects a device must call the handler itself.
    connect(cboDeviceInSeries, &QComboBox::activated, this, [this] { cboDeviceInSeriesClick(); });
    connect(bitbtnOKInSeries, &QPushButton::clicked, this, [this] { bitbtnOKInSeriesClick(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(strgrdSeriesInSeries, &QTableWidget::cellClicked, this,
            [this](int row, int) { strgrdSeriesInSeriesSelectCell(strgrdSeriesInSeries->GridRow(row)); });
    connect(strgrdStepInSeries, &QTableWidget::cellDoubleClicked, this, [this] { strgrdStepInSeriesDblClick(); });
    // The visibility test keeps a hidden edit, which belongs to no row on show, from writing a
    // remark.
    new TEditorExitFilter(editRemark, [this] {
        if (editRemark->isVisibleTo(this))
            editRemarkExit();
    });
}

// Row 0 holds the headers and column 0 stays unused, hence 3 columns for two fields and 8 for
// seven. Two rows are the minimum: the header and one row below it.
void TfrmsetAllcontrollgroup::InitGrids()
{
    strgrdSeriesInSeries->SetColCount(3);
    strgrdSeriesInSeries->SetRowCount(2);
    strgrdStepInSeries->SetColCount(8);
    strgrdStepInSeries->SetRowCount(2);
}

void TfrmsetAllcontrollgroup::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmsetAllcontrollgroup", "00000"));
    strgrdSeriesInSeries->SetCells(GroupCol, 0, GetLanguageText("frmsetAllcontrollgroup", "00001"));
    strgrdSeriesInSeries->SetCells(RemarkCol, 0, GetLanguageText("frmsetAllcontrollgroup", "00002"));
    // The member columns are those of the target grid, under its headers.
    const QStringList memberHeaders = TargetGridTitles();
    for (int col = 1; col <= memberHeaders.size(); ++col)
        strgrdStepInSeries->SetCells(col, 0, memberHeaders[col - 1]);
    LayOutGrids();
}

// The width lists start at column 1. Changed widths also move the remark cell, so an open edit is
// placed over it again.
void TfrmsetAllcontrollgroup::LayOutGrids()
{
    LayOutGridColumns(strgrdSeriesInSeries, {0.20, 0.59});
    LayOutGridColumns(strgrdStepInSeries, {0.08, 0.10, 0.10, 0.16, 0.14, 0.14, 0.14});
    if (editRemark->isVisible() && remarkRow_ >= 1)
        PlaceOverCell(editRemark, strgrdSeriesInSeries, RemarkCol, remarkRow_);
}

void TfrmsetAllcontrollgroup::resizeEvent(QResizeEvent* event)
{
    TZanFormOf<QWidget>::resizeEvent(event);
    LayOutGrids();
}

// ---- Device and group list ---------------------------------------------------------------------------------

void TfrmsetAllcontrollgroup::AddAndSelectDevice(const QString& deviceText)
{
    // A device already in the list is reused, so repeated calls for one device do not add it
    // twice.
    if (GetItemIndexIncbo(cboDeviceInSeries, deviceText, true, 0) < 0)
        cboDeviceInSeries->addItem(deviceText);
    cboDeviceInSeries->setCurrentIndex(GetItemIndexIncbo(cboDeviceInSeries, deviceText, true, 0));
    cboDeviceInSeriesClick();
}

// Splits text of the form subnet-device-model. "1-12-AB-7" gives subnet 1, device 12 and model
// "AB-7", since everything after the second hyphen belongs to the model. Both numbers must fit a
// byte, and the output arguments are written only on success.
bool TfrmsetAllcontrollgroup::ChosenDevice(quint8& subNetID, quint8& deviceID, QString& model) const
{
    const QString text = cboDeviceInSeries->currentText().trimmed();
    const auto subNet = NumberOf(text.section('-', 0, 0));
    const auto device = NumberOf(text.section('-', 1, 1));
    if (text.isEmpty() || !subNet || !device || *subNet < 0 || *subNet > 255 || *device < 0 || *device > 255)
        return false;
    subNetID = quint8(*subNet);
    deviceID = quint8(*device);
    model = text.section('-', 2);
    return true;
}

// Checks each edit on its own and stops at the first one refused. The two are not compared, so a
// start above the end passes and the loops over that range then run zero times. With resetTo, the
// refused edit gets that text before it is focused.
bool TfrmsetAllcontrollgroup::RangeAccepted(QLineEdit* from, QLineEdit* to, int min, int max, const char* resetTo)
{
    for (QLineEdit* edit : {from, to}) {
        if (IsNumeric(edit->text(), true, min, max, true))
            continue;
        if (resetTo)
            edit->setText(QString::fromLatin1(resetTo));
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

void TfrmsetAllcontrollgroup::cboDeviceInSeriesClick()
{
    TWaitCursor wait;
    if (cboDeviceInSeries->currentText().trimmed().isEmpty())
        return;
    // The range is tested here before the list handler runs, because that handler clears the list
    // before its own test; a bad range thus leaves the present list standing.
    if (!RangeAccepted(editFrmSeries, editToSeries, 1, BulkGroupCount))
        return;
    bitbtnOKInSeriesClick();
}

QString TfrmsetAllcontrollgroup::GetGroupRemark(quint8 subNetID, quint8 deviceID, quint16 groupNo) const
{
    return ReadLogicGroupRemarkText(subNetID, deviceID, groupNo);
}

bool TfrmsetAllcontrollgroup::bitbtnOKInSeriesClick()
{
    TWaitCursor wait;
    TDisabledWhile<QPushButton> busy(bitbtnOKInSeries);
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    QString model;
    if (!ChosenDevice(subNetID, deviceID, model))
        return false;
    editRemark->hide();
    // With row 0, editRemarkExit returns at once, so text left from the old list cannot be written
    // to a group of the new one.
    remarkRow_ = 0;
    ClearGridCells(strgrdSeriesInSeries);
    if (!RangeAccepted(editFrmSeries, editToSeries, 1, BulkGroupCount, "1"))
        return false;
    const int from = EditNumber(editFrmSeries);
    const int to = EditNumber(editToSeries);
    // Every group of the range gets its row, whatever range the list was sized for before.
    strgrdSeriesInSeries->SetRowCount(qMax(2, to - from + 2));
    // Rows count from 1 whatever the first group is: for the range 21 to 40 the grid gets 21 rows,
    // with group 21 in row 1 and group 40 in row 20.
    for (int group = from, row = 1; group <= to; ++group, ++row) {
        strgrdSeriesInSeries->SetCells(GroupCol, row, QString::number(group));
        strgrdSeriesInSeries->SetCells(RemarkCol, row, GetGroupRemark(subNetID, deviceID, quint16(group)));
    }
    // The group list is already filled here; a refused member range makes the result false but
    // leaves the list in place.
    if (!RangeAccepted(editFrmQue, editToQue, 1, BulkMemberCount))
        return false;
    SizeMemberGrid();
    return true;
}

void TfrmsetAllcontrollgroup::SizeMemberGrid()
{
    // A member's row is its number: the grid reaches the last member of the range.
    strgrdStepInSeries->SetRowCount(qMax(2, EditNumber(editToQue) + 1));
}

// ---- Selecting a group, its remark -------------------------------------------------------------------------

void TfrmsetAllcontrollgroup::strgrdSeriesInSeriesSelectCell(int row)
{
    // Row 0 is the header, and a row without a valid group number, such as the blank one of an
    // empty list, selects nothing.
    if (row < 1 || row >= strgrdSeriesInSeries->RowCount())
        return;
    const auto group = NumberOf(strgrdSeriesInSeries->Cells(GroupCol, row));
    if (!group || *group < 1 || *group > BulkGroupCount)
        return;
    // A pending remark must be written before remarkRow_ and the edit's text change, as
    // editRemarkExit takes the group from the old row and the remark from the edit.
    if (editRemark->isVisibleTo(this) && row != remarkRow_)
        editRemarkExit();
    selectedGroup_ = quint16(*group);
    // Group 45 lies in logic number 3, block 5, so the indexes become 2 and 4. Group 40 is the
    // last block of its logic number and gives 2 and 20, not 3 and 0.
    const TBulkGroupPlace place = BulkGroupPlace(*group);
    cboLogicNo->setCurrentIndex(place.LogicNo - 1);
    cboTableNo->setCurrentIndex(place.TableNo - 1);
    remarkRow_ = row;
    editRemark->setText(strgrdSeriesInSeries->Cells(RemarkCol, row));
    PlaceOverCell(editRemark, strgrdSeriesInSeries, RemarkCol, row);
    editRemark->show();
    if (!RangeAccepted(editFrmQue, editToQue, 1, BulkMemberCount))
        return;
    SizeMemberGrid();
    bitbtnEnterClick();
}

// Writes the edited remark to the chosen device. The group number comes from the list row the edit
// was loaded from, not from selectedGroup_.
void TfrmsetAllcontrollgroup::editRemarkExit()
{
    const int row = remarkRow_;
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    QString model;
    if (row < 1 || row >= strgrdSeriesInSeries->RowCount() || !ChosenDevice(subNetID, deviceID, model))
        return;
    const QString remark = editRemark->text().trimmed();
    const auto group = NumberOf(strgrdSeriesInSeries->Cells(GroupCol, row));
    // An unchanged remark causes no device write, so merely clicking through the groups sends
    // none.
    if (remark == strgrdSeriesInSeries->Cells(RemarkCol, row) || !group || *group < 1 || *group > BulkGroupCount)
        return;
    // The cell shows what the device holds: it takes the remark only once the device confirmed it.
    if (!CanModify() || !ModifyLogicGroupRemark(subNetID, deviceID, quint16(*group), remark)) {
        // On refusal or failure the edit returns to the cell's text, so both agree again and the
        // next exit does not repeat the write.
        editRemark->setText(strgrdSeriesInSeries->Cells(RemarkCol, row));
        return;
    }
    strgrdSeriesInSeries->SetCells(RemarkCol, row, remark);
}

// ---- Members -----------------------------------------------------------------------------------------------

bool TfrmsetAllcontrollgroup::bitbtnEnterClick()
{
    TWaitCursor wait;
    TDisabledWhile<QPushButton> busy(bitbtnEnter);
    // ShowGroupMembers takes whatever rows the table holds for the group, so rows of an earlier
    // read must go before the new one begins.
    ClearTable(QStringLiteral("tmpLogicGroupFor1102"));
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    QString model;
    if (!ChosenDevice(subNetID, deviceID, model))
        return false;
    if (!RangeAccepted(editFrmQue, editToQue, 1, BulkMemberCount))
        return false;
    SizeMemberGrid();
    // Clearing comes before the reads, so the former group's members are not left on show if one
    // fails.
    ClearGridCells(strgrdStepInSeries);
    const int from = EditNumber(editFrmQue);
    const int to = EditNumber(editToQue);
    // The first failed read ends the loop and skips ShowGroupMembers, so the grid stays blank even
    // when earlier members were read.
    for (int member = from; member <= to; ++member)
        if (!zanReadLogicControlledGroupMember(subNetID, deviceID, selectedGroup_, quint8(member), 0))
            return false;
    ShowGroupMembers(selectedGroup_);
    return true;
}

// Fills the grid from the temporary table without clearing it first. The query needs no sort
// order, because ObjectNo decides the row.
void TfrmsetAllcontrollgroup::ShowGroupMembers(quint16 groupNo)
{
    QSqlQuery query(PublicConnection);
    query.prepare(QStringLiteral("select ObjectNo, SubNetID, DeviceID, Kind, Para1, Para2, ObjMinute, ObjSecond "
                                 "from tmpLogicGroupFor1102 where GroupNo=?"));
    query.addBindValue(groupNo);
    if (!query.exec())
        return;
    while (query.next()) {
        const int row = query.value(0).toInt();
        // Members beyond the grid are skipped; with a member range up to 8 the grid has 9 rows,
        // and only members 1 to 8 find a place.
        if (row < 1 || row >= strgrdStepInSeries->RowCount())
            continue;
        // Query columns 3 to 7 are Kind, Para1, Para2, ObjMinute and ObjSecond; the initializer
        // relies on this order of the select list.
        const TStoredTarget target{FieldLowByte(query, 3), FieldLowByte(query, 4), FieldLowByte(query, 5),
                                   FieldLowByte(query, 6), FieldLowByte(query, 7)};
        QString kindNote;
        GetNoteFrmIDInTable(QStringLiteral("defGroupMemberType"), target.Kind, kindNote);
        const QStringList cells = QStringList{QString::number(row), query.value(1).toString(),
                                              query.value(2).toString(), kindNote.trimmed()}
                                  + StoredTargetCells(target, TMainObjReader::LogicBulk);
        // The list starts at grid column 1: number, subnet, device and kind note fill columns 1 to
        // 4, and the cells from StoredTargetCells follow from column 5.
        for (int c = 0; c < cells.size(); ++c)
            strgrdStepInSeries->SetCells(c + 1, row, cells[c]);
    }
}

// The count includes the header row, so member rows run from 1 to the count minus 1.
int TfrmsetAllcontrollgroup::MemberRowCount() const
{
    return strgrdStepInSeries->RowCount();
}

// Changes only the displayed text; neither the device nor the temporary table is touched.
void TfrmsetAllcontrollgroup::SetMemberCell(int col, int row, const QString& text)
{
    strgrdStepInSeries->SetCells(col, row, text);
}

void TfrmsetAllcontrollgroup::strgrdStepInSeriesDblClick()
{
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    QString model;
    if (!ChosenDevice(subNetID, deviceID, model))
        return;
    // Without an entry interface there is nothing to hand the group to, so the dialog is not run.
    auto [dialog, entry] = OpenFamilyDialog<IEditMainObjEntry>(EditMainObjFormName, this);
    if (!entry)
        return;
    // The target grid treats the three models alike; it is told the first of them.
    ReceiveIntoDialog(*dialog, *entry, [&](IEditMainObjEntry& targets) {
        targets.ReceiveValueFrmSrcForm(subNetID, deviceID, quint8(cboLogicNo->currentIndex() + 1), model, 1105,
                                       selectedGroup_, 0);
    });
    // The group is handed over before exec, which blocks until the dialog closes.
    dialog->exec();
}

// Must run before the form is requested by name. Each factory call builds a new window, which
// deletes itself on close.
void RegisterAllControlGroupsForm()
{
    RegisterFormFactory(QString::fromLatin1(AllControlGroupsFormName), [](QWidget* owner) -> QWidget* {
        return new TfrmsetAllcontrollgroup(owner);
    });
}
