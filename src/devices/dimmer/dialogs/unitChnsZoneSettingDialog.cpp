/*
 * Carries the rows of a zone's channels from their source into the grid and back. ShowZoneRows
 * reads them from the project or from the editor's channel grid; GiveEveryRow and GiveEditorRow
 * change them and set IsModified. A device save looks up the module's working key, writes the
 * whole module's table and then copies the column to the editor. A project save updates the rows
 * in one transaction with the key that ShowZoneRows left in DIndexText, so the rows must have been
 * shown in the database way first.
 */
#include "devices/dimmer/dialogs/unitChnsZoneSettingDialog.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/zanWholeDeviceChannels.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

// The lambda completes the options before the base is built from them. It reads the parameter
// `valueCol`, because the member ValueCol is initialised only after the base. The labels below go
// into grpDeviceInfo, which comes from the base.
TChnsZoneSettingDialog::TChnsZoneSettingDialog(QWidget* owner, const QString& formName, TDialogFrameOptions options,
                                               TChnsZoneSettingNames names, int valueCol)
    : TZanDialogFrame(owner, formName, [&] {
          options.HasZoneLabel = true;
          options.ValueCol = valueCol;
          return options;
      }()),
      ValueCol(valueCol)
{
    lblCount = NewControl<QLabel>(names.CountLabel, grpDeviceInfo);
    lblCountValue = NewControl<QLabel>(names.CountValue, grpDeviceInfo);
    chkSyn = NewControl<QCheckBox>(names.SyncBox, this);
}

void TChnsZoneSettingDialog::FillNameList(QComboBox* list, const QString& namesSelect)
{
    // Cleared before the read, so a failed read leaves no names from an earlier fill.
    list->clear();
    try {
        for (const QVariantList& row : ReadQueRows(namesSelect, {}))
            list->addItem(row.value(0).toString());
    } catch (...) {
        // An empty list: nothing can be chosen.
    }
}

bool TChnsZoneSettingDialog::HasValue(int row) const
{
    return row >= 1 && row <= LastDataRow() && !ValueOf(row).trimmed().isEmpty();
}

void TChnsZoneSettingDialog::ShowNameListOn(QComboBox* list, int row)
{
    // The list appears only where the frame has put its editor row, because GiveChosenName later
    // writes to EditorRow().
    if (EditorRow() != row || !HasValue(row))
        return;
    PlaceOverCell(list, ValueGrid, ValueCol, row);
    list->setCurrentIndex(GetItemIndexIncboCtrl(list, ValueOf(row).trimmed(), true, 1));
    list->show();
}

void TChnsZoneSettingDialog::GiveChosenName(const QComboBox* list)
{
    try {
        const QString name = list->currentText().trimmed();
        // With no item chosen the text is empty, and it must not blank the cells.
        if (name.isEmpty())
            return;
        if (chkSyn->isChecked())
            GiveEveryRow(name);
        else
            GiveEditorRow(name);
        // Comes after the rows are written, so that IsModified is up to date by then.
        ApplySaveButtonRule();
    } catch (...) {
    }
}

// The labels get new object names and a new parent. In Qt the box then owns them and their
// positions count from its corner, so they have to be placed after this call.
QGroupBox* TChnsZoneSettingDialog::PutZoneInBox()
{
    auto* box = NewControl<QGroupBox>("grpZoneInfo", this);
    lblCurZone->setObjectName(QStringLiteral("lblCurZoneInfo"));
    lblCurZoneValue->setObjectName(QStringLiteral("lblCurZoneInfoValue"));
    for (QLabel* label : {lblCurZone, lblCurZoneValue, lblCount, lblCountValue})
        label->setParent(box);
    return box;
}

void TChnsZoneSettingDialog::HideSyncBoxForHotel()
{
    constexpr quint16 HotelType = 603;
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    // Without an editor there is no type to compare, and the box stays usable.
    if (!editor || editor->ChosenDeviceType() != HotelType)
        return;
    chkSyn->setEnabled(false);
    chkSyn->hide();
}

bool TChnsZoneSettingDialog::ShowZoneRows(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                          quint8 deviceID, const QString& zoneText, int channels,
                                          const QString& dIndex, const QString& projectSelect, int editorValueColumn,
                                          const std::function<QString(const QVariant&)>& valueText)
{
    // The header is filled first because Zone(), bound in the select below, reads the zone from
    // it.
    FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
    SetFormIcon(this, deviceArea);
    lblCountValue->setText(QString::number(channels));
    // One row more than the channels, for the title row: 6 channels give 7 rows, with data in rows
    // 1 to 6.
    ValueGrid->SetRowCount(channels + 1);
    QList<QStringList> rows;
    if (IsDatabaseWay()) {
        DIndexText = dIndex.trimmed();
        // The select must have its two placeholders in this order, key and then zone.
        for (const QVariantList& fields : ReadQueRows(projectSelect, {DIndexParam(DIndexText), Zone()}))
            rows << QStringList{fields.value(0).toString(), fields.value(1).toString(), fields.value(2).toString(),
                                valueText(fields.value(3))};
        // Leaves before the rows are shown and IsModified is cleared, so the caller has to finish
        // the entry itself.
        if (rows.isEmpty())
            return false;
    } else if (IQueEditorDialogHost* editor = FindQueEditorDialogHost()) {
        // Grid columns count from 1 here and list entries from 0, so column 5 is entry 4.
        // `valueText` is not applied, as the editor's grid already holds display texts. Without an
        // editor the rows stay empty and the result is still true.
        for (const QStringList& row : editor->GridRows(TQueGrid::Channels))
            rows << QStringList{row.value(0), row.value(1), row.value(2), row.value(editorValueColumn - 1)};
    }
    ShowRows(rows);
    FinishEntry();
    // Cleared last, so that filling the grid does not count as a change by the user.
    IsModified = false;
    return true;
}

// With the text "50", a skip for "N/A" and rows "50", "N/A" and "30", only the third is written.
// IsModified is only ever set here, so an earlier change is not forgotten when no row differs.
void TChnsZoneSettingDialog::GiveEveryRow(const QString& text, const std::function<bool(const QString&)>& skip)
{
    for (int row = 1; row <= LastDataRow(); ++row) {
        const QString value = ValueOf(row).trimmed();
        if (value == text || (skip && skip(value)))
            continue;
        ValueGrid->SetCells(ValueCol, row, text);
        IsModified = true;
    }
}

void TChnsZoneSettingDialog::GiveEditorRow(const QString& text)
{
    const int row = EditorRow();
    // Row 0 holds the titles and must not take a value; an equal text leaves IsModified alone.
    if (row < 1 || row > LastDataRow() || ValueOf(row).trimmed() == text)
        return;
    ValueGrid->SetCells(ValueCol, row, text);
    IsModified = true;
}

bool TChnsZoneSettingDialog::SaveZoneRowsToDevice(
    const TChannelSetting& setting, int editorColumn,
    const std::function<std::pair<quint8, QVariant>(const QString& value)>& rowValue,
    const std::function<bool(const QByteArray& table, int channelCount)>& send)
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const std::optional<QString> dIndex = WorkingDIndexOrSay();
    if (!dIndex)
        return false;
    const int channelCount = ModelChannelCount();
    TWholeDeviceChannelWrite write{.Setting = setting};
    for (int row = 1; row <= LastDataRow(); ++row) {
        // One call yields both forms of the value, which keeps the two lists in step row by row.
        const auto [sent, stored] = rowValue(ValueOf(row).trimmed());
        write.SentValues << sent;
        write.StoredValues << stored;
    }
    write.Send = [&](const QByteArray& table) { return send(table, channelCount); };
    if (!WriteWholeDeviceChannels(write, *dIndex, channelCount, Zone()))
        return false;
    // Reached only after a successful write, so the editor does not show values the module did not
    // take.
    ShowInEditor(editorColumn);
    return true;
}

// An empty result means the user has already seen the message, so callers just return false.
std::optional<QString> TChnsZoneSettingDialog::WorkingDIndexOrSay() const
{
    const QString dIndex = HeaderWorkingDIndex().trimmed();
    if (!dIndex.isEmpty())
        return dIndex;
    ShowMessageBox(GetLanguageText("frmEditChnsLoadType", "01510"), windowTitle());
    return std::nullopt;
}

int TChnsZoneSettingDialog::Zone() const
{
    // A header text that is not a number gives zone 0.
    return HeaderZone().toInt();
}

int TChnsZoneSettingDialog::ModelChannelCount() const
{
    return GetMaxValueFrmDeviceType(
        GetDeviceTypeFrmModel(HeaderModel().trimmed(), HeaderSubNetID(), HeaderDeviceID(), true));
}

void TChnsZoneSettingDialog::ShowInEditor(int editorColumn) const
{
    QStringList values;
    for (const QString& value : ValueColumn())
        values << value.trimmed();
    // Without an editor nothing is copied, and the save that came before still counts.
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetGridColumn(TQueGrid::Channels, editorColumn, values);
}

bool TChnsZoneSettingDialog::SaveRowsToProject(const QString& column,
                                               const std::function<QVariant(int row)>& value) const
{
    // The column name is put into the text because it cannot be bound; the values are bound in the
    // order of the question marks.
    const QString sql =
        QStringLiteral("update tblChns set %1=? where DIndex=? and ChnsNO=? and ZoneIndex=?").arg(column);
    const int zone = Zone();
    return RunInTransaction([&] {
        for (int row = 1; row <= LastDataRow(); ++row) {
            // The row number serves as ChnsNO, so grid row 3 updates the channel in place 3 and
            // the rows must stay in the order of the zone.
            const QVariant v = value(row);
            // If row 3 yields null, the updates of rows 1 and 2 are undone as well, so the zone is
            // saved whole or not at all.
            if (v.isNull() || !ExecSQL(sql, {v, DIndexParam(DIndexText), row, zone}))
                return false;
        }
        return true;
    });
}

void TChnsZoneSettingDialog::RefreshEditor()
{
    if (!IsDatabaseWay())
        return;
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->RefreshZoneChnsGrid();
}
