/*
 * Edits one level per channel in the frame's line editor and writes the column to the module or
 * the project. ShowLevelRows must run first: it sets Is512, ShowStyle and MaxLevelValue, on which
 * the range check, the percent conversion and the column title depend. While the user types,
 * ValueEditorChange checks the text and, with the synchronise box on, spreads it to the rows;
 * otherwise the row takes it in ValueEditorExit. Both saves check every row again before they
 * write.
 */
#include "devices/dimmer/dialogs/unitChnsLevelDialog.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/text/zanCheck.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// Three characters are enough for the largest level, 255, and for "N/A"; a text such as "999"
// still fits and is left to the range check.
constexpr int EditorDigits = 3;

} // namespace

TChnsLevelDialog::TChnsLevelDialog(QWidget* owner, const TChnsLevelKind& kind)
    : TChnsZoneSettingDialog(owner, QString::fromLatin1(kind.FormName),
                             {.GridName = kind.GridName, .EditorName = "editValue", .ColumnParts = kind.ColumnParts,
                              .EditorNarrower = kind.EditorNarrower},
                             {"lblQtyChns", "lblQtyChnsValue", kind.SyncBox})
{
}

bool TChnsLevelDialog::IsValidValue(const QString& text, bool show) const
{
    return IsNumericOrNA(text.trimmed(), true, 0, MaxLevelValue, show);
}

int TChnsLevelDialog::StoredLevel(int shown) const
{
    if (Is512 && ShowStyle == 0)
        return int(std::nearbyint(shown * 255.0 / 100.0));
    return shown;
}

bool TChnsLevelDialog::ShowLevelRows(quint8 way, quint8 deviceArea, const QString& model, const QString& zoneText,
                                     quint8 subNetID, quint8 deviceID, int channels, const QString& dIndex,
                                     quint8 showStyle, const QString& projectSelect, int editorColumn)
{
    IsLoading = true;
    IsArea7 = deviceArea == DeviceArea::ShowController;
    CurDeviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
    if (CurDeviceType == 0)
        CurDeviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, false);
    // The order matters: this flag comes from the type found above, the maximum needs type and
    // style, and all of them must be set before rows are shown and can be edited.
    Is512 = DeviceTypeIs512(CurDeviceType);
    ShowStyle = showStyle;
    MaxLevelValue = GetMaxLevel(deviceArea, CurDeviceType, showStyle);
    ValueEditor->setMaxLength(EditorDigits);
    return ShowZoneRows(way, deviceArea, model, subNetID, deviceID, zoneText, channels, dIndex, projectSelect,
                        editorColumn, [](const QVariant& value) { return value.toString(); });
}

// Call it after ShowLevelRows, as it reads Is512 and ShowStyle. A title such as "Limit (%)" then
// becomes "Limit"; one without a bracket stays whole.
void TChnsLevelDialog::SetValueTitle(const QString& title)
{
    const qsizetype bracket = title.indexOf(QLatin1Char('('));
    ValueGrid->SetCells(ValueCol, 0, Is512 && ShowStyle == 1 && bracket >= 0 ? title.left(bracket).trimmed() : title);
}

bool TChnsLevelDialog::PlacesEditorOn(int row) const
{
    const QString value = ValueOf(row).trimmed();
    return row >= 1 && row <= LastDataRow() && !value.isEmpty() && value != NotApplicableText();
}

void TChnsLevelDialog::ValueEditorChange()
{
    try {
        const QString text = ValueEditor->text().trimmed();
        // An empty field is a normal state while a number is being retyped, so it is neither
        // refused nor copied to a row.
        if (text.isEmpty())
            return;
        if (!IsValidValue(text, true)) {
            // Refused at the cell: the editor takes the channel's stored value back, nothing changes or is sent.
            ValueEditor->setText(EditorRow() >= 1 ? ValueOf(EditorRow()).trimmed() : QString());
            ValueEditor->setFocus();
            ValueEditor->selectAll();
            if (!IsModified) {
                // What was typed before the refused key never reached a row: there is nothing to save.
                bitbtnModifyDevice->setEnabled(false);
                bitbtnModifyDB->setEnabled(false);
            }
            return;
        }
        if (chkSyn->isChecked()) {
            // A channel without the value keeps its "N/A".
            GiveEveryRow(text, [](const QString& value) { return value == NotApplicableText(); });
            ApplySaveButtonRule();
        } else if (text != ValueOf(EditorRow()).trimmed()) {
            // The row itself is not written yet; ValueEditorExit does that. Only the save buttons
            // react to the difference already.
            ApplySaveButtonRule();
        }
    } catch (...) {
    }
}

void TChnsLevelDialog::ValueEditorExit()
{
    try {
        if (EditorRow() == 0)
            return;   // the editor is on no row
        // Checked without a message, since leaving the editor should not interrupt the user; the
        // old value simply returns.
        if (!IsValidValue(ValueEditor->text(), false))
            ValueEditor->setText(ValueOf(EditorRow()).trimmed());   // what the channel holds stays
        // With the box on, ValueEditorChange has already given the text to the rows.
        if (chkSyn->isChecked())
            return;
        GiveEditorRow(ValueEditor->text().trimmed());
        if (IsModified)
            ApplySaveButtonRule();
    } catch (...) {
    }
}

bool TChnsLevelDialog::AreAllRowsValid() const
{
    // The check shows its message and stops at the first bad row, so one save attempt reports one
    // cell.
    for (int row = 1; row <= LastDataRow(); ++row)
        if (!IsValidValue(ValueOf(row), true))
            return false;
    return true;
}

bool TChnsLevelDialog::SaveLevelsToDevice(const TLevelWrite& write)
{
    if (!AreAllRowsValid() || !MayModifyDevices(windowTitle()))
        return false;
    const QString model = HeaderModel().trimmed();
    const quint16 deviceType = GetDeviceTypeFrmModel(model, HeaderSubNetID(), HeaderDeviceID(), true);
    // The editor is told the type before the working row is looked up, so it learns it even when
    // the save stops there.
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetChosenDeviceType(deviceType);
    const std::optional<QString> dIndex = WorkingDIndexOrSay();
    if (!dIndex)
        return false;
    const int channelCount = ModelChannelCount();
    TWholeDeviceChannelWrite table{.Setting = write.Setting, .Lead = write.Lead};
    for (int row = 1; row <= LastDataRow(); ++row) {
        const QString value = ValueOf(row).trimmed();
        const bool missing = value == NotApplicableText();
        // The 0 for a missing value is only a filler: both lines below take the "N/A" numbers of
        // `write` instead. For other rows the same converted level is sent and kept, so 50 percent
        // on a 512 model goes into both lists as 128.
        const int level = missing ? 0 : StoredLevel(value.toInt());
        table.SentValues << quint8(missing ? write.NotApplicableSent : level);
        table.StoredValues << (missing ? write.NotApplicableStored : level);
    }
    // The lambda refers to locals and to `write`, so it may be used only during this call.
    table.Send = [&](const QByteArray& bytes) { return write.Send(bytes, channelCount); };
    if (!WriteWholeDeviceChannels(table, *dIndex, channelCount, Zone()))
        return false;
    ShowInEditor(write.EditorColumn);
    return true;
}

// Unlike the device save, this one does not go through StoredLevel: the number is kept as shown,
// so 50 percent stays 50 in tblChns.
bool TChnsLevelDialog::SaveLevelsToProject(const QString& column)
{
    if (!AreAllRowsValid() || !MayModifyDevices(windowTitle()))
        return false;
    return SaveRowsToProject(column, [this](int row) {
        bool isNumber = false;
        const int value = ValueOf(row).trimmed().toInt(&isNumber);
        // "N/A" is no number: the save stops and nothing is kept.
        return isNumber ? QVariant(value) : QVariant();
    });
}
