/*
 * Common ground of the sensor's input dialogs: device header, row numbers, writing values into the
 * grid and finding the editor form. T12SensorListDialog adds a combo box laid over the value cell
 * of the current row. A choice goes through cboValueChange to TakeValue, while leaving the list or
 * pressing the save button goes through ValueEditorExit; both end in IsModified and the save
 * button rule.
 */
#include "devices/sensor/twelve/unit12SensorInputDialog.h"

#include "devices/sensor/twelve/unit12ChannelSensorHost.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "foundation/text/zanConvert.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

// The value column is the one after the column parts: with two parts it is column 2.
T12SensorInputDialog::T12SensorInputDialog(QWidget* owner, const char* formName,
                                           const T12SensorDialogOptions& options)
    : TZanDialogFrame(owner, QString::fromLatin1(formName),
                      {.GridName = options.GridName,
                       .EditorName = options.EditorName,
                       .ColumnParts = options.ColumnParts,
                       .EditorNarrower = 2,
                       .ValueCol = int(options.ColumnParts.size()),
                       .ModelLabels = true})
{
    // The header has no way-of-data line (these dialogs edit the device only) and the device's remark only
    // where asked: those labels leave the window, kept for the frame's header steps.
    QList<QLabel*> unused{lblWayOfGetData, lblWayOfGetDataValue};
    if (!options.ShowsDeviceRemark)
        unused << lblDeviceRemark << lblDeviceRemarkValue;
    // Without a parent the labels are no longer deleted with the window, so unusedLabels_ has to
    // hold them from here on.
    for (QLabel* label : unused) {
        label->hide();
        label->setParent(nullptr);
        unusedLabels_.emplace_back(label);
    }
    if (options.HasSyncBox)
        chkSyn = NewControl<QCheckBox>("chkSyn", this);
    LoadFormIconIfExists(this, QStringLiteral("Mutl-sensor.ico"));
}

void T12SensorInputDialog::ShowDevice(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID)
{
    FillDeviceHeader(way, TwelveChannelSensorDeviceArea, model, subNetID, deviceID);
}

void T12SensorInputDialog::done(int result)
{
    // Closing drops what was not saved: the frame does not ask to save it.
    ValueEditorExit();
    // Comes after the editor's exit, because that can still write a cell and set IsModified.
    ClearMarks();
    TZanDialogFrame::done(result);
}

bool T12SensorInputDialog::IsSyncTicked() const
{
    return chkSyn && chkSyn->isChecked();
}

int T12SensorInputDialog::ShownNumber(int row) const
{
    // Text that is no number gives 0, which the other methods take as a row without an input.
    return StrToIntDef(ValueGrid->Cells(NumberCol, row).trimmed(), 0);
}

bool T12SensorInputDialog::TakeValue(const QString& value, bool markRows)
{
    // With the sync box ticked the value goes to each numbered row, otherwise to the editor's row
    // alone; with no such row nothing changes and the result is false.
    QList<int> rows;
    if (IsSyncTicked()) {
        for (int row = 1; row <= LastDataRow(); ++row)
            if (ShownNumber(row) > 0)
                rows << row;
    } else if (EditorRow() >= 1) {
        rows << EditorRow();
    }
    bool changed = false;
    for (const int row : rows) {
        // Rows that already hold the value are neither rewritten nor marked. If rows hold A, B, A
        // and B is taken, only the first and third change.
        if (ValueOf(row).trimmed() == value)
            continue;
        ValueGrid->SetCells(ValueGrid->ColCount() - 1, row, value);
        if (markRows)
            MarkRow(row);
        changed = true;
    }
    // A change is recorded in one of two ways: per row by MarkRow, or for the whole dialog by
    // IsModified when the caller wants no marks.
    if (changed && !markRows)
        IsModified = true;
    if (changed)
        ApplySaveButtonRule();
    return changed;
}

I12SensorInputsLink* T12SensorInputDialog::InputsLink()
{
    return FindFormAs<I12SensorInputsLink>(TwelveChannelSensorFormName);
}

I12SensorAnalogLink* T12SensorInputDialog::AnalogLink()
{
    return FindFormAs<I12SensorAnalogLink>(TwelveChannelSensorFormName);
}

// ---- The list dialogs -------------------------------------------------------------------------------------------

T12SensorListDialog::T12SensorListDialog(QWidget* owner, const char* formName, const char* listName,
                                         std::vector<double> columnParts)
    : T12SensorInputDialog(owner, formName, {.ColumnParts = std::move(columnParts)}),
      cboValue(NewControl<QComboBox>(listName, ValueGrid->viewport()))
{
    cboValue->hide();
    connect(cboValue, &QComboBox::activated, this, [this] { cboValueChange(); });
    new TEditorExitFilter(cboValue, [this] { ValueEditorExit(); });
    // The list's value counts before the save step puts the list away.
    connect(bitbtnModifyDevice, &QPushButton::pressed, this, [this] { CommitList(); });
}

bool T12SensorListDialog::PlacesEditorOn(int row) const
{
    // A row listed without a value (its read failed) takes one from the list too.
    return row >= 1 && row <= LastDataRow() && ShownNumber(row) > 0;
}

int T12SensorListDialog::ItemOf(const QString& text) const
{
    const int index = GetComboIndexOfText(cboValue, text.trimmed());
    // An index at or past the end means the text is not in the list; -1 then leaves the combo box
    // without a choice, so no wrong item is shown.
    return index < cboValue->count() ? index : -1;
}

void T12SensorListDialog::OwnEditorChosen(int row)
{
    if (EditorRow() < 1 || EditorRow() != row) {
        cboValue->hide();
        return;
    }
    // Setting the list to the cell's value is not a choice by the user, so its signals are held
    // back meanwhile.
    const QSignalBlocker quiet(cboValue);
    PlaceOverCell(cboValue, ValueGrid, ValueGrid->ColCount() - 1, row);
    cboValue->setCurrentIndex(ItemOf(ValueOf(row)));
    cboValue->show();
}

void T12SensorListDialog::cboValueChange()
{
    const QString text = cboValue->currentText().trimmed();
    if (text.isEmpty())
        return;
    TakeValue(text, false);
    // Set even when TakeValue changed nothing, so choosing the value a cell already shows still
    // counts as a modification.
    IsModified = true;
    ApplySaveButtonRule();
}

void T12SensorListDialog::ValueEditorExit()
{
    const int row = EditorRow();
    // isVisibleTo asks whether the list itself was hidden, whatever the state of the window. A
    // hidden list may still hold the text of an earlier row, which must not be written.
    if (!cboValue->isVisibleTo(this) || row < 1 || row > LastDataRow())
        return;
    const QString text = cboValue->currentText().trimmed();
    // Leaving the list with the cell's own value changes nothing. Otherwise only this row is
    // written.
    if (text.isEmpty() || text == ValueOf(row).trimmed())
        return;
    ValueGrid->SetCells(ValueGrid->ColCount() - 1, row, text);
    IsModified = true;
    ApplySaveButtonRule();
}

void T12SensorListDialog::CommitList()
{
    // The value is taken before hiding, since ValueEditorExit ignores a hidden list.
    ValueEditorExit();
    cboValue->hide();
}
