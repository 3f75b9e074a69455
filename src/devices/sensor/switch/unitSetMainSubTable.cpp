/*
 * Runs the dialog that reads a sensor's mode and table rows, lets the user change them and writes
 * the changes back. Its state is kept in the grid cells, the RowChanged marks, IsModeChanged and
 * CurModeText. ReceiveValueFrmSrcForm must come first, because it stores the bus address that
 * saving and the target editor use. Grid texts are the working copy: a save turns them back into
 * numbers and IDs. Closing goes through done, which commits open editors, offers a save and then
 * puts the mode into the opener's title.
 */
#include "devices/sensor/switch/unitSetMainSubTable.h"

#include "devices/sensor/switch/unitSensorTouchPointHost.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "familylinks/zanLogicDialogLinks.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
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
#include <algorithm>

namespace {

constexpr int RowHeight = 21;
// Modes are compared as numbers: an ID above this one shows the table. The -1 of an empty choice
// falls below it and hides the table too.
constexpr int ModeWithoutTable = 0;
constexpr int ModeWithOwnTargets = 1;
constexpr quint8 FirstActionBlock = 2;
constexpr quint8 SecondActionBlock = 3;
// Gauge value once the mode is read. It has to stay below the first row's value, which is 2 * 100
// / 17 = 11.
constexpr int FirstReadPercent = 5;

} // namespace

// CreateControls has to run first: the control pointers have no initial value, and SetFormCaptions
// writes to the grid and btnEditGroup.
TfrmSetMainSubTable::TfrmSetMainSubTable(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(SetMainSubTableFormName))
{
    CreateControls();
    CreateForm();
    // A throw skips the rest of this block, but the lines after it still run, so the editors are
    // hidden and the save button follows the user's rights in either case.
    try {
        SetFormIcon(this, DeviceArea::Sensor);
        FillLists();
        LayOutGrid();
        LoadButtonGlyph(bitbtnSave, QStringLiteral("SAVE.bmp"));
        LoadButtonGlyph(bitbtnClose, QStringLiteral("Close.bmp"));
    } catch (const std::exception&) {
        // A missing glyph or list leaves the dialog usable.
    }
    // Stays hidden until cboModeClick finds the mode that has targets of its own.
    grpSelActionType->hide();
    HideEditors();
    bitbtnSave->setEnabled(CanModify());
}

void TfrmSetMainSubTable::CreateControls()
{
    DeviceLabels = NewSensorAddressLabels(this);
    lblMode = NewControl<QLabel>("lblMode", this);
    cboMode = NewControl<QComboBox>("cboMode", this);
    gbMainSubTable = NewControl<QGroupBox>("gbMainSubTable", this);
    strgrd = NewControl<TZanStringGrid>("strgrd", gbMainSubTable);
    strgrd->SetEditing(false);
    strgrd->setSelectionMode(QAbstractItemView::SingleSelection);
    // Columns and rows are numbered from 0 and row 0 holds the titles, so the counts are one above
    // the last index: 5 columns for DeviceCol = 4, and 17 rows for 16 entries.
    strgrd->SetColCount(DeviceCol + 1);
    strgrd->SetRowCount(MainSubTableRows + 1);
    // As children of the viewport, the editors share the coordinates of the cell rectangles and
    // are clipped to the cell area.
    QWidget* cells = strgrd->viewport();
    cboStatus = NewControl<QComboBox>("cboStatus", cells);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", cells);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", cells);
    for (QLineEdit* address : {editSubNetID, editDeviceID})
        address->setMaxLength(3);
    chkSynModifyStatus = NewControl<QCheckBox>("chkSynModifyStatus", gbMainSubTable);
    chkSynModifySubNetID = NewControl<QCheckBox>("chkSynModifySubNetID", gbMainSubTable);
    chkSynModifyDeviceID = NewControl<QCheckBox>("chkSynModifyDeviceID", gbMainSubTable);
    grpSelActionType = NewControl<QGroupBox>("grpSelActionType", this);
    cboActionType = NewControl<QComboBox>("cboActionType", grpSelActionType);
    btnEditGroup = NewDialogButton("btnEditGroup", grpSelActionType);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);

    connect(strgrd, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdSelectCell(strgrd->GridRow(row)); });
    // currentCellChanged says nothing when the current cell is clicked again, so this signal
    // covers that case. A click on another cell raises both, so strgrdSelectCell must bear being
    // run twice for one row.
    connect(strgrd, &QTableWidget::cellClicked, this, [this](int row) { strgrdSelectCell(strgrd->GridRow(row)); });
    // activated comes from the user's choice and not from setCurrentIndex, so showing the mode
    // just read does not mark it as changed. The textEdited connections below rely on the same
    // distinction.
    connect(cboMode, &QComboBox::activated, this, [this] {
        cboModeChange();
        cboModeClick();
    });
    connect(cboStatus, &QComboBox::activated, this, [this] { cboStatusChange(); });
    connect(editSubNetID, &QLineEdit::textEdited, this, [this] { editSubNetIDChange(); });
    connect(editDeviceID, &QLineEdit::textEdited, this, [this] { editDeviceIDChange(); });
    new TEditorExitFilter(cboStatus, [this] { cboStatusExit(); });
    new TEditorExitFilter(editSubNetID, [this] { editSubNetIDExit(); });
    new TEditorExitFilter(editDeviceID, [this] { editDeviceIDExit(); });
    connect(btnEditGroup, &QPushButton::clicked, this, [this] { btnEditGroupClick(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmSetMainSubTable::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetMainSubTable", "00001"));
    // SaveRows reads these row 0 titles back to tell the user which column is still empty.
    strgrd->SetCells(NumberCol, 0, QStringLiteral("ID"));
    strgrd->SetCells(StatusCol, 0, GetLanguageText("frmSetMainSubTable", "00012"));
    strgrd->SetCells(SubNetCol, 0, GetLanguageText("frmSetMainSubTable", "00013"));
    strgrd->SetCells(DeviceCol, 0, GetLanguageText("frmSetMainSubTable", "00014"));
    btnEditGroup->setText(GetLanguageText("frmSetMainSubTable", "00022"));
}

void TfrmSetMainSubTable::FillLists()
{
    // Without a connection the lists stay empty; findData then gives -1 and no mode is shown.
    if (!PublicConnection.isOpen())
        return;
    FillNoteList(cboStatus, "defValid", "order by ID");
    FillNoteList(cboActionType, "defSwitchSensorActionType", "order by ActionType");
    // Filling an empty combo box selects its first item. Clearing that makes the user pick an
    // action before btnEditGroupClick does anything.
    cboActionType->setCurrentIndex(-1);
    TCachedQuery query;
    // Each mode keeps its ID with its note: the save never looks a typed text up again.
    if (query.exec(QStringLiteral("select ID, %1 as Remark from defSensorMainSubTable order by ID")
                       .arg(LanguageNoteColumn()))) {
        while (query.next())
            cboMode->addItem(query.value(1).toString().trimmed(), query.value(0).toInt());
    }
    // No choice means "not read yet"; Save recognises a failed read by it.
    cboMode->setCurrentIndex(-1);
}

void TfrmSetMainSubTable::LayOutGrid()
{
    strgrd->verticalHeader()->setDefaultSectionSize(RowHeight);
    LayOutGridColumns(strgrd, {0.2, 0.3, 0.2, 0.2});
    // Grid row n stands for device entry n - 1, here and in the reading and saving loops.
    for (int row = 1; row <= MainSubTableRows; ++row)
        strgrd->SetCells(NumberCol, row, QString::number(row));
}

bool TfrmSetMainSubTable::HasMarkedRow() const
{
    return std::find(RowChanged.begin(), RowChanged.end(), true) != RowChanged.end();
}

int TfrmSetMainSubTable::ChosenModeID() const
{
    // The test for no choice is needed because an invalid currentData converts to 0, which would
    // pass for the mode without a table.
    return cboMode->currentIndex() < 0 ? -1 : cboMode->currentData().toInt();
}

// ---- Mode -------------------------------------------------------------------------------------------------------

void TfrmSetMainSubTable::cboModeChange()
{
    // Choosing the same mode again also raises activated, so the mark means "chosen by the user",
    // not "different from the device".
    IsModeChanged = true;
}

// Adapts the dialog to the mode without marking a change, which is why the read can call it too.
// Mode 0 or none hides the table, mode 1 shows the table and the action group, and mode 2 shows
// the table alone under the other title.
void TfrmSetMainSubTable::cboModeClick()
{
    const int mode = ChosenModeID();
    const bool table = mode > ModeWithoutTable;
    gbMainSubTable->setVisible(table);
    for (QCheckBox* box : {chkSynModifyStatus, chkSynModifySubNetID, chkSynModifyDeviceID})
        box->setVisible(table);
    grpSelActionType->setVisible(mode == ModeWithOwnTargets);
    if (table)
        gbMainSubTable->setTitle(mode == ModeWithOwnTargets ? GetLanguageText("frmSetMainSubTable", "00017")
                                                            : GetLanguageText("frmSetMainSubTable", "00018"));
}

// ---- Entry ------------------------------------------------------------------------------------------------------

void TfrmSetMainSubTable::ReportProgress(int percent)
{
    if (opener_)
        opener_->SetProgress(percent, 100);
}

void TfrmSetMainSubTable::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                                 quint16 deviceType, quint8 sensorType)
{
    const TWaitCursor hourglass;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    CurDeviceType = deviceType;
    CurSensorType = sensorType;
    DeviceLabels.Show(subNetID, deviceID, model);
    // Marks from an earlier entry must not cause rows to be written to the address just stored.
    RowChanged.fill(false);
    try {
        if (!ReadMotionSensorMode(subNetID, deviceID))
            return EndFailedRead();
        ReportProgress(FirstReadPercent);
        // An ID the list does not hold gives index -1: the table is hidden and CurModeText becomes
        // empty, which leaves the opener's title alone on closing.
        cboMode->setCurrentIndex(cboMode->findData(int(MotionSensorMode)));
        CurModeText = cboMode->currentText();
        cboModeClick();
        for (int entry = 0; entry < MainSubTableRows; ++entry) {
            // MainSubTableRow holds one entry at a time, so its values go into the cells before
            // the next pass reads again.
            if (!ReadMotionSensorMainSubTable(subNetID, deviceID, quint8(entry)))
                return EndFailedRead();
            QString status;
            GetNoteFrmIDInTable(QStringLiteral("defValid"), MainSubTableRow.Valid, status);
            strgrd->SetCells(StatusCol, entry + 1, status.trimmed());
            strgrd->SetCells(SubNetCol, entry + 1, QString::number(MainSubTableRow.SubNetID));
            strgrd->SetCells(DeviceCol, entry + 1, QString::number(MainSubTableRow.DeviceID));
            // The mode counts as the first of 17 steps: entry 0 gives 200 / 17 = 11, and entry 15
            // gives 1700 / 17 = 100.
            ReportProgress((entry + 2) * 100 / (MainSubTableRows + 1));
        }
        if (opener_) {
            opener_->SetStatusText(GetLanguageText("frmSetMainSubTable", "00016"));
            opener_->ShowProgress(false);
        }
        HideEditors();
        IsModeChanged = false;
    } catch (const std::exception&) {
        // The request that failed has said why.
        EndFailedRead();
    }
}

// Serves both ways a read can fail, a request returning false and an exception. Cells filled
// before the failure keep their texts.
void TfrmSetMainSubTable::EndFailedRead()
{
    // The opener no longer reads: its status line and gauge say nothing of a read under way.
    if (opener_) {
        opener_->SetStatusText(QString());
        opener_->ShowProgress(false);
    }
}

// ---- Saving -----------------------------------------------------------------------------------------------------

bool TfrmSetMainSubTable::SaveRows()
{
    // Stops at the first row that cannot be sent and returns false; with no row marked it returns
    // true without sending anything.
    TCachedQuery query;
    for (int entry = 0; entry < MainSubTableRows; ++entry) {
        if (!RowChanged[std::size_t(entry)])
            continue;
        const int row = entry + 1;
        const QString subNet = strgrd->Cells(SubNetCol, row).trimmed();
        const QString device = strgrd->Cells(DeviceCol, row).trimmed();
        // A row the read did not bring sends nothing nobody chose: an empty cell is asked for by its column.
        for (const int col : {StatusCol, SubNetCol, DeviceCol})
            if (strgrd->Cells(col, row).trimmed().isEmpty()) {
                AskToSetFirst(strgrd->Cells(col, 0), this);
                strgrdSelectCell(row);
                return false;
            }
        // A row that is not an address is not sent: the check says which value is wrong.
        if (!IsNumeric(subNet, true, 0, 255, true) || !IsNumeric(device, true, 0, 255, true))
            return false;
        // Both addresses are within 0..255 by now, so the casts to quint8 keep their values. The
        // status cell holds a note, which is turned back into its defValid ID.
        const quint8 valid = GetIDFrmNote(query, QStringLiteral("defValid"), strgrd->Cells(StatusCol, row).trimmed());
        if (!ModifyMotionSensorMainSubTable(subNetID_, deviceID_, quint8(entry), valid, quint8(subNet.toInt()),
                                            quint8(device.toInt())))
            return false;
        // Cleared row by row, so a retry does not resend what was written. With rows 3, 7 and 9
        // marked and 7 failing, the next save starts at 7.
        RowChanged[std::size_t(entry)] = false;
    }
    return true;
}

bool TfrmSetMainSubTable::Save()
{
    // Taken before the marks are cleared below, because the closing message still has to tell a
    // real save from one with nothing to write.
    const bool anything = HasMarkedRow() || IsModeChanged;
    // After a failed read nothing shows the mode: that is what there is to set, not "nothing was changed".
    if (!anything && cboMode->currentIndex() < 0) {
        AskToSetFirst(lblMode->text(), this);
        cboMode->setFocus();
        return false;
    }
    // The mode goes out before the rows, and its mark is dropped as soon as it is written: if a
    // row then fails, the next save sends just the rows.
    if (IsModeChanged) {
        const int mode = ChosenModeID();
        if (mode < 0 || !ModifyMotionSensorWorkMode(subNetID_, deviceID_, quint8(mode)))
            return false;
        IsModeChanged = false;
    }
    // Set before the rows are saved, so the opener's title shows the mode the device has accepted
    // even when a row fails afterwards.
    CurModeText = cboMode->currentText();
    if (!SaveRows())
        return false;
    ShowMessageBox(anything ? GetLanguageText("frmSetMainSubTable", "00015")
                            : GetLanguageText("frmSetMainSubTable", "00019"));
    return true;
}

void TfrmSetMainSubTable::bitbtnSaveClick()
{
    // FormCloseQuery calls this handler directly, so the disabled button alone does not keep out a
    // user without the right to modify.
    if (!CanModify())
        return;
    HideEditors();
    const TWaitCursor hourglass;
    bitbtnSave->setEnabled(false);
    try {
        Save();
    } catch (const std::exception&) {
        // The request that failed has said why.
    }
    // Reached after a failure as well, since the exception ends in the catch above. The early
    // return ensures that the button is enabled again just for users who may modify.
    bitbtnSave->setEnabled(true);
}

// ---- The sensor's own targets -----------------------------------------------------------------------------------

void TfrmSetMainSubTable::btnEditGroupClick()
{
    const int action = cboActionType->currentIndex();
    if (action < 0)
        return;
    const TWaitCursor hourglass;
    btnEditGroup->setEnabled(false);
    btnEditGroup->setText(GetLanguageText("frmSetMainSubTable", "00023"));
    // Action index 0 gives block 2, and a later index gives block 3.
    const quint8 block = action == 0 ? FirstActionBlock : SecondActionBlock;
    // The lambda captures locals by reference, so it has to be called before RunFamilyDialog
    // returns. The button gets its normal text back after that.
    RunFamilyDialog<IEditMainObjEntry>(EditMainObjFormName, this, [&](IEditMainObjEntry& editor) {
        editor.ReceiveValueFrmSrcForm(subNetID_, deviceID_, block, DeviceLabels.ModelValue->text(), CurDeviceType,
                                      CurSensorType, 0);
        return true;
    });
    btnEditGroup->setEnabled(true);
    btnEditGroup->setText(GetLanguageText("frmSetMainSubTable", "00022"));
}

// ---- Closing ----------------------------------------------------------------------------------------------------

void TfrmSetMainSubTable::FormCloseQuery()
{
    // An editor still open may hold a value that is not in the grid yet. Running its exit handler
    // first lets the question below take that change into account.
    if (cboStatus->isVisible())
        cboStatusExit();
    if (editSubNetID->isVisible())
        editSubNetIDExit();
    if (editDeviceID->isVisible())
        editDeviceIDExit();
    if ((HasMarkedRow() || IsModeChanged) && AskYesNo(this, GetLanguageText("public", "99910"), windowTitle()))
        bitbtnSaveClick();
    // A mode neither read nor chosen leaves the opener's caption as it was.
    if (opener_ && opener_->Window() && !CurModeText.isEmpty()) {
        // Done after the question, so a mode saved by answering yes is the one shown; after a no,
        // CurModeText is still the mode last read or written.
        QWidget* window = opener_->Window();
        // Only the mode the title ends with changes: a model's description may hold brackets of its own.
        QString caption = window->windowTitle();
        // Searching from the end keeps brackets in the description: "Hall (north) (A)" is cut to
        // "Hall (north)" before the new mode is added. Without a match the whole title is kept.
        const int mode = caption.lastIndexOf(QStringLiteral(" ("));
        if (mode >= 0)
            caption.truncate(mode);
        window->setWindowTitle(QStringLiteral("%1 (%2)").arg(caption, CurModeText));
    }
}

void TfrmSetMainSubTable::done(int result)
{
    // close() arrives here through QDialog's reject. The flag is set before the question, so a
    // second call to done while it is open does not ask again; it is not reset, so each dialog
    // object asks at most once.
    if (!closing_) {
        closing_ = true;
        FormCloseQuery();
    }
    QDialog::done(result);
}

void RegisterSetMainSubTableDialog()
{
    // Registers a factory under the same name the constructor gives the form; no dialog is built
    // until the factory is called.
    RegisterFormFactory(QString::fromLatin1(SetMainSubTableFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetMainSubTable(owner); });
}
