// The target half of the IR editor's receiver page: the chosen key's targets of an object range, read from the
// device when tmpSensorObjectInfo does not hold them, shown by kind, and edited in the control-target editor.
#include "devices/remote/pages/unitRemoteReceiverPage.h"

#include "devices/remote/dialogs/zanRemoteNumberCells.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanRemoteObjectRows.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/zanReceiverTargetCells.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

constexpr int FirstObjectNumber = 1;
constexpr int LastObjectNumber = 100;
// From this many objects on (Last - First index) the read shows its progress.
constexpr int ProgressFromSpan = 14;
constexpr quint16 ReceiverObjectContext = 1001;
// Goes into the device read and into the where clause of ShowReceiverObject alike; with different
// values there, the rows just read would not be found again.
constexpr quint8 ReceiverSensorType = 0;

// An object number 1..100. The shared check lets "N/A" through, which numbers no object.
bool IsObjectNumber(const QString& text, bool show)
{
    if (text == QLatin1String("N/A")) {
        if (show)
            ShowMessageBox(GetLanguageText("public", "99904"));
        return false;
    }
    return IsNumericOrNA(text, true, FirstObjectNumber, LastObjectNumber, show);
}

} // namespace

// Runs inside the constructor before the key grid is connected, because a key change reads these
// range edits and fills strgrdObject.
void TRemoteReceiverPage::CreateObjectControls()
{
    grpObjectInReceiver = NewControl<QGroupBox>("grpObjectInReceiver", this);
    lblInputObject = NewControl<QLabel>("lblInputObject", grpObjectInReceiver);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpObjectInReceiver);
    lblTo = NewControl<QLabel>("lblTo", grpObjectInReceiver);
    editToObject = NewControl<QLineEdit>("editToObject", grpObjectInReceiver);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    bitbtnOKInReceiver = NewControl<QPushButton>("bitbtnOKInReceiver", grpObjectInReceiver);
    strgrdObject = NewControl<TZanStringGrid>("strgrdObject", grpObjectInReceiver);
    probarReceiver = NewControl<QProgressBar>("probarReceiver", grpObjectInReceiver);
    lblShowProbarCaption = NewControl<QLabel>("lblShowProbarCaption", grpObjectInReceiver);
    grpEditObject = NewControl<QGroupBox>("grpEditObject", this);
    bitbtnEditObjectInReceiver = NewControl<QPushButton>("bitbtnEditObjectInReceiver", grpEditObject);

    editFrmObject->setText(QStringLiteral("1"));
    editToObject->setText(QStringLiteral("10"));
    strgrdObject->SetEditing(false);
    strgrdObject->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdObject->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 0 holds none of a target's values; those start at column 1, which is why the code
    // below pairs column col with list entry col - 1.
    strgrdObject->SetColCount(ReceiverTargetColumns + 1);
    // Row 0 carries the headings, and one empty row below it stands until a read sets the real
    // count.
    strgrdObject->SetRowCount(2);
    // eventFilter waits for the grid's resize events and shares out the columns again through
    // FitObjectColumns.
    strgrdObject->installEventFilter(this);
    // The bar counts in percent, so ShowReceiverProgress can print its value with a percent sign
    // as it is.
    probarReceiver->setRange(0, 100);
    probarReceiver->setTextVisible(false);
    ResetReceiverProgress();

    connect(bitbtnOKInReceiver, &QPushButton::clicked, this, [this] { bitbtnOKInReceiverClick(); });
    connect(bitbtnEditObjectInReceiver, &QPushButton::clicked, this, [this] { bitbtnEditObjectInReceiverClick(); });
    connect(strgrdObject, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditObjectInReceiverClick(); });
    // textEdited reports typing only. When ShowRangeForMode sets the range with setText, neither
    // edit is checked and no message appears.
    connect(editFrmObject, &QLineEdit::textEdited, this, [this] { editFrmObjectChange(); });
    connect(editToObject, &QLineEdit::textEdited, this, [this] { editToObjectChange(); });
    connect(editFrmObject, &QLineEdit::returnPressed, this, [this] { editFrmObjectKeyPress(); });
    connect(editToObject, &QLineEdit::returnPressed, this, [this] { editToObjectKeyPress(); });
}

void TRemoteReceiverPage::SetObjectCaptions()
{
    // The list must have at least ReceiverTargetColumns entries, since at() does not accept an
    // index beyond the end.
    const QStringList headers = TargetGridTitles();
    for (int col = 1; col <= ReceiverTargetColumns; ++col)
        strgrdObject->SetCells(col, 0, headers.at(col - 1));
}

// The parameter columns get the room their unit texts need; the shares add up to the whole grid.
void TRemoteReceiverPage::FitObjectColumns()
{
    LayOutGridColumns(strgrdObject, {0.08, 0.115, 0.115, 0.13, 0.18, 0.18, 0.2});
}

// ---- The object range -------------------------------------------------------------------------------------------

bool TRemoteReceiverPage::IsValidObjectRange(bool show)
{
    // The two edits are checked from left to right and the first bad one ends the check. With show
    // false nothing is reported and the focus stays where it is, which suits the reads that a key
    // or device change starts by itself.
    for (QLineEdit* edit : {editFrmObject, editToObject}) {
        if (!IsObjectNumber(edit->text(), show)) {
            if (show)
                FocusAndSelect(edit);
            return false;
        }
    }
    // Equal ends pass: 5 to 5 is a range of one object. 10 to 3 is refused and the focus goes to
    // the end of the range. Both texts are known to be numbers here, so toInt cannot turn a wrong
    // text into 0.
    if (editToObject->text().toInt() < editFrmObject->text().toInt()) {
        if (show) {
            ShowMessageBox(GetLanguageText("frmRemoteSender", "00046"), host_.Caption());
            FocusAndSelect(editToObject);
        }
        return false;
    }
    return true;
}

// While typing the same range is checked as when reading, so a number the edit takes is one the read takes.
void TRemoteReceiverPage::CheckObjectNumberEdit(QLineEdit* edit)
{
    // An empty edit raises no message, so the old number can be deleted before a new one is typed.
    // The order of the two ends is not looked at here; that is left to IsValidObjectRange when the
    // read starts.
    const QString text = edit->text();
    if (!text.isEmpty() && !IsObjectNumber(text, true))
        FocusAndSelect(edit);
}

void TRemoteReceiverPage::editFrmObjectChange()
{
    CheckObjectNumberEdit(editFrmObject);
}

void TRemoteReceiverPage::editToObjectChange()
{
    CheckObjectNumberEdit(editToObject);
}

void TRemoteReceiverPage::editFrmObjectKeyPress()
{
    FocusAndSelect(editToObject);
}

void TRemoteReceiverPage::editToObjectKeyPress()
{
    // Enter in the last edit acts as a click on the button. The handler checks the range itself,
    // so nothing has to be checked before the call.
    bitbtnOKInReceiver->setFocus();
    bitbtnOKInReceiverClick();
}

void TRemoteReceiverPage::ShowRangeForMode(int row)
{
    // The mode is looked up from the text in the key grid, so the row's mode must have been filled
    // in before this is called.
    const bool single = HasSingleTarget(row);
    // A single-target mode pins the range to 1..1 and locks both edits. Going on to a key with
    // another mode only unlocks them: the range stays 1..1 until the user widens it.
    if (single) {
        editFrmObject->setText(QStringLiteral("1"));
        editToObject->setText(QStringLiteral("1"));
    }
    editFrmObject->setEnabled(!single);
    editToObject->setEnabled(!single);
}

// ---- The object read --------------------------------------------------------------------------------------------

void TRemoteReceiverPage::SetReceiverPageEnabled(bool enabled)
{
    // The range edits and the read button are listed one by one instead of disabling
    // grpObjectInReceiver, which is the parent of the target grid, the bar and its label too;
    // those stay enabled during a read. Passing true enables the edits whatever their state was
    // before, so the caller has to put that back.
    for (QWidget* control : {static_cast<QWidget*>(grpSelDeviceInReceiver), static_cast<QWidget*>(grpKeyInReceiver),
                             static_cast<QWidget*>(grpEditKeyInReceiver), static_cast<QWidget*>(gbSetModeNew),
                             static_cast<QWidget*>(grpEditObject), static_cast<QWidget*>(bitbtnCloseInRec),
                             static_cast<QWidget*>(bitbtnOKInReceiver), static_cast<QWidget*>(editFrmObject),
                             static_cast<QWidget*>(editToObject)})
        control->setEnabled(enabled);
}

void TRemoteReceiverPage::ShowReceiverProgress(int position)
{
    // The position is cut off at the maximum, and the label takes its number from the bar, not
    // from the argument, so both show the same value.
    probarReceiver->setValue(std::min(position, probarReceiver->maximum()));
    lblShowProbarCaption->setText(QString::number(probarReceiver->value()) + QLatin1Char('%'));
}

// The layout file does not place progress bars: the bar runs from the grid's left edge to its label.
void TRemoteReceiverPage::PlaceProgressBar()
{
    // The grid, the bar and the label have the same parent, so their coordinates can be mixed. The
    // bar takes the label's line and height and ends 8 pixels before it.
    probarReceiver->setGeometry(strgrdObject->x(), lblShowProbarCaption->y(),
                                lblShowProbarCaption->x() - strgrdObject->x() - 8, lblShowProbarCaption->height());
}

void TRemoteReceiverPage::ResetReceiverProgress()
{
    probarReceiver->setVisible(false);
    lblShowProbarCaption->setVisible(false);
    probarReceiver->setValue(0);
}

void TRemoteReceiverPage::bitbtnOKInReceiverClick()
{
    // The read for the button, for Enter and for a change of key or device. Each object of the
    // range is looked up in the table first, requested from the device if it is not there, and
    // then looked up again. The first failed request ends the loop and leaves the rows shown so
    // far.
    if (!IsValidObjectRange(true))
        return;
    const std::optional<int> key = TextToInt(lblCurKeyValueInReceiver->text());
    // Until a key is taken the label holds "0", and an empty key cell leaves it empty. Both are
    // refused here, before the page is disabled or anything is cleared.
    if (!key || *key < 1 || *key > ReceiverKeys) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00047"), host_.Caption());
        return;
    }
    // The singled-out edits keep their state; everything else of the page is off while the targets are read.
    const bool fromEnabled = editFrmObject->isEnabled();
    // The wait cursor and the busy mark are locals of the lambda, so both are gone before the page
    // is enabled again below.
    Quietly([&] {
        const TWaitCursor hourglass;
        // The window must not be freed while a read waits inside this handler.
        const TRemoteHostBusy busy(host_);
        SetReceiverPageEnabled(false);
        // Every read shows the device's targets afresh; the sensors' rows stay.
        ClearRemoteObjectRows();
        // From typed numbers to indexes: 1 to 10 gives first 0, last 9 and span 9. The span is one
        // less than the number of objects.
        const int first = editFrmObject->text().toInt() - 1;
        const int last = editToObject->text().toInt() - 1;
        const int span = last - first;
        // One row for the headings and one for each object: a span of 9 gives 11 rows.
        strgrdObject->SetRowCount(span + 2);
        ClearGridCells(strgrdObject);
        // The rows may now need a scroll bar, which takes its width from the columns.
        FitObjectColumns();
        // The key's index, counted from 0. It has to be set before the loop, because both the
        // lookup in ShowReceiverObject and the request to the device use it.
        CurIRItemNo = quint8(*key - 1);
        const bool withProgress = span >= ProgressFromSpan;
        // Whole-number division, so the steps may add up to less than 100: 15 objects give a step
        // of 6 and end at 90. The call after the loop fills the rest.
        const int step = 100 / (span + 1);
        if (withProgress) {
            PlaceProgressBar();
            probarReceiver->setVisible(true);
            lblShowProbarCaption->setVisible(true);
            ShowReceiverProgress(0);
        }
        bool complete = true;
        for (int object = first; object <= last; ++object) {
            if (!ShowReceiverObject(object, first)) {
                // Waits for the device to answer; false ends the whole range, so later objects are
                // not requested after one has failed.
                if (!ReadSensorBlockObjectInfoD814(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, ReceiverSensorType,
                                                   CurIRItemNo, quint8(object), ReceiverObjectContext)) {
                    complete = false;
                    break;
                }
                // The result is not used: if the answer left no matching row in the table, the
                // grid row stays empty and the loop goes on with the next object.
                ShowReceiverObject(object, first);
            }
            if (withProgress)
                ShowReceiverProgress(probarReceiver->value() + step);
        }
        if (withProgress && complete)
            ShowReceiverProgress(100);
    });
    // This also enables the two range edits, so their earlier state has to be set after it.
    // Otherwise a key with a single target would come out of the read with its range unlocked. One
    // saved state serves both edits, since ShowRangeForMode switches them together.
    SetReceiverPageEnabled(true);
    editFrmObject->setEnabled(fromEnabled);
    editToObject->setEnabled(fromEnabled);
    ResetReceiverProgress();
}

bool TRemoteReceiverPage::ShowReceiverObject(int objectIndex, int firstIndex)
{
    // A column name cannot be bound as a parameter, so one of these two fixed names is put into
    // the statement text; the values are bound.
    const QString note = LanguageType == 1 ? QStringLiteral("NoteInEng") : QStringLiteral("NoteInChn");
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select tmpSensorObjectInfo.*, defGroupMemberType.%1 as TypeNote "
                                     "from tmpSensorObjectInfo inner join defGroupMemberType "
                                     "on tmpSensorObjectInfo.Kind=defGroupMemberType.ID "
                                     "where DIndex=? and SensorType=? and BlockID=? and IsHadUpdated=1 "
                                     "and ObjectID=? and Is305ReceiveTarget=1 order by ObjectID")
                          .arg(note),
                      {DIndexParam(CurIRDIndex), ReceiverSensorType, CurIRItemNo, objectIndex})
        || !query.next())
        return false;
    // An empty or non-numeric field becomes 0.
    const auto field = [&query](const char* name) { return query.value(QLatin1String(name)).toInt(); };
    const TReceiverTarget target{.ObjectID = field("ObjectID"),
                                 .SubNetID = field("SubNetID"),
                                 .DeviceID = field("DeviceID"),
                                 .Kind = field("Kind"),
                                 .FirstParameter = field("FirstParameter"),
                                 .SecondParameter = field("SecondParameter"),
                                 .RunTimeMinute = field("RunTimeMinute"),
                                 .RunTimeSecond = field("RunTimeSecond"),
                                 .KindNote = query.value(QStringLiteral("TypeNote")).toString()};
    // The values have been copied into target by now; nothing may be read from the query after
    // this.
    query.finish();
    const QStringList cells = ReceiverTargetCells(target);
    // Rows follow the start of the range: when it begins at object 5 (index 4), index 4 goes to
    // row 1 and index 6 to row 3.
    const int row = objectIndex - firstIndex + 1;
    for (int col = 1; col <= ReceiverTargetColumns; ++col)
        strgrdObject->SetCells(col, row, cells.at(col - 1));
    // False above means the table holds no usable row: the statement failed, the object is not
    // marked as updated, or its Kind is not in defGroupMemberType, since the inner join then drops
    // it. True means that the grid row is filled.
    return true;
}

// ---- The targets edited -----------------------------------------------------------------------------------------

void TRemoteReceiverPage::bitbtnEditObjectInReceiverClick()
{
    // Each check shows its own message, and the device comes first, so only one message appears at
    // a time.
    if (!IsDeviceChosen() || !IsValidObjectRange(true))
        return;
    const std::optional<int> key = TextToInt(lblCurKeyValueInReceiver->text());
    if (!key || *key < 1 || *key > ReceiverKeys) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00047"), host_.Caption());
        return;
    }
    Quietly([&] {
        // The address, type and model come from the shared CurIR values, not from the text in the
        // device list. The key goes in as an index from 0: key 3 becomes block 2.
        TTargetEditorEntry entry;
        entry.WayOfData = TWayOfData::Device;
        entry.ModelText = CurIRModel;
        entry.SubNetID = CurIRSubNetID;
        entry.DeviceID = CurIRDeviceID;
        entry.DeviceType = CurIRDeviceType;
        entry.BlockNo = quint8(*key - 1);
        // A negative row would wrap around in the quint16, -1 becoming 65535, so it is raised to 0
        // first.
        entry.RowToSelect = quint16(std::max(strgrdObject->Row(), 0));
        OpenTargetEditor(host_.Window(), entry);
    });
}

QList<QStringList> TRemoteReceiverPage::ObjectRows() const
{
    // Works on the target grid's texts, as TakeObjectRows does in the other direction. The next
    // read clears that grid, so texts placed there last only until then.
    return GridRowTexts(strgrdObject);
}

void TRemoteReceiverPage::TakeObjectRows(const QList<QStringList>& rows, const QList<int>& columns)
{
    TakeGridRowTexts(strgrdObject, rows, columns);
}
