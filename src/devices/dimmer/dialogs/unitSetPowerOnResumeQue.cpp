/*
 * Edits how the zones of one module come back after a power cut, in a grid with one row per zone,
 * and sends the result to that module. ReceiveValueFrmSrcForm resets the state and starts the
 * reads, whose replies arrive in the grid through SetQueRowCount and SetQueCell. A combo box and a
 * text box lie over the current row; curRow_ ties them to it, and their exit handlers copy the
 * text into the grid before the row changes or a save runs. The grid is the working copy:
 * KindBytes and SceneBytes are built from its cells, and IsTypeChanged and IsQueChanged decide
 * which of them is sent.
 */
#include "devices/dimmer/dialogs/unitSetPowerOnResumeQue.h"

#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanPowerOnResumeRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "devices/dimmer/protocol/zanPowerOnResumeStore.h"
#include "ui/forms/zanCloseButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Only rows of this kind carry a scene of their own; SceneBytes writes 0 for the others.
constexpr quint8 FixedSceneKind = 1;
// A scene cell the synchronous change to the fixed kind keeps as it is.
constexpr int KeptSceneMax = 99;

// Sets the width of a scene number in SceneBytes: six zones give 12 bytes at 512 channels, but 6
// bytes at 12 channels.
bool IsTwoByteScene(quint16 channels)
{
    return channels == 240 || channels == 512;
}

} // namespace

TfrmSetPowerOnResumeQue::TfrmSetPowerOnResumeQue(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(SetPowerOnResumeQueFormName))
{
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblDeviceType = NewControl<QLabel>("lblDeviceType", grpDeviceInfo);
    lblDeviceTypeValue = NewControl<QLabel>("lblDeviceTypeValue", grpDeviceInfo);
    lblCurSubNetID = NewControl<QLabel>("lblCurSubNetID", grpDeviceInfo);
    lblCurSubNetIDValue = NewControl<QLabel>("lblCurSubNetIDValue", grpDeviceInfo);
    lblCurDeviceID = NewControl<QLabel>("lblCurDeviceID", grpDeviceInfo);
    lblCurDeviceIDValue = NewControl<QLabel>("lblCurDeviceIDValue", grpDeviceInfo);
    lblDescribe = NewControl<QLabel>("lblDescribe", grpDeviceInfo);
    lblDescribeValue = NewControl<QLabel>("lblDescribeValue", grpDeviceInfo);
    lblMaxZone = NewControl<QLabel>("lblMaxZone", grpDeviceInfo);
    lblMaxZoneValue = NewControl<QLabel>("lblMaxZoneValue", grpDeviceInfo);
    grpQue = NewControl<QGroupBox>("grpQue", this);
    strgrdQue = NewControl<TZanStringGrid>("strgrdQue", grpQue);
    // Input goes into the two boxes laid over the cells, so the grid's own cell editing stays off.
    strgrdQue->SetEditing(false);
    strgrdQue->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdQue->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdQue->SetColCount(4);
    strgrdQue->SetRowCount(2);
    // Both editors are children of the viewport, so they share the cells' coordinates and are
    // clipped to the scrolling area.
    cboRestoreType = NewControl<QComboBox>("cboRestoreType", strgrdQue->viewport());
    editQue = NewControl<QLineEdit>("editQue", strgrdQue->viewport());
    chkSynType = NewControl<QCheckBox>("chkSynType", grpQue);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this);

    CreateForm();
    Quietly([this] {
        for (const QVariantList& row : ReadQueRows(QStringLiteral("select %1 as Remark from defPoweronResumeCue")
                                                       .arg(LanguageNoteColumn()),
                                                   {}))
            cboRestoreType->addItem(row.value(0).toString());
    });
    Quietly([this] {
        LayOutGridColumns(strgrdQue, {0.20, 0.45, 0.30});
        LoadButtonGlyph(bitbtnSave, QStringLiteral("SAVE.bmp"));
    });
    chkSynType->setFont(font());
    HideEditors();

    // The handlers count the heading as row 0, so the table's row number goes through GridRow
    // first.
    connect(strgrdQue, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdQueSelectCell(strgrdQue->GridRow(row)); });
    // Clicking the cell that is already current raises no currentCellChanged; this connection
    // brings the editors back in that case, for example after HideEditors.
    connect(strgrdQue, &QTableWidget::cellClicked, this, [this](int row) { strgrdQueSelectCell(strgrdQue->GridRow(row)); });
    // activated and textEdited fire for user input only, so strgrdQueSelectCell can load both
    // editors without marking a change or enabling the save button.
    connect(cboRestoreType, &QComboBox::activated, this, [this] { cboRestoreTypeChange(); });
    connect(editQue, &QLineEdit::textEdited, this, [this] { editQueChange(); });
    new TEditorExitFilter(cboRestoreType, [this] { cboRestoreTypeExit(); });
    new TEditorExitFilter(editQue, [this] { editQueExit(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
}

void TfrmSetPowerOnResumeQue::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetPowerOnResumeQue", "00000"));
    strgrdQue->SetCells(ZoneCol, 0, GetLanguageText("frmSetPowerOnResumeQue", "00004"));
    strgrdQue->SetCells(KindCol, 0, GetLanguageText("frmSetPowerOnResumeQue", "00005"));
    strgrdQue->SetCells(SceneCol, 0, GetLanguageText("frmSetPowerOnResumeQue", "00006"));
}

bool TfrmSetPowerOnResumeQue::ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID, int zones,
                                                     quint8 deviceArea, quint16 deviceType, quint16 maxValue)
{
    Quietly([&] {
        subNetID_ = subNetID;
        deviceID_ = deviceID;
        ChnsCount = maxValue;
        IsTypeChanged = false;
        IsQueChanged = false;
        lblDescribeValue->setText(GetDeviceRemark(false, subNetID, deviceID));
        SetFormIcon(this, deviceArea);
        // Needs the ChnsCount stored above; the result is the upper limit for typed scenes.
        MaxQueNo = GetMaxQueNum(deviceArea, deviceType, ChnsCount);
        if (deviceArea == 23) {
            const QString suffix = GetLanguageText("DALI", "00068");
            setWindowTitle(windowTitle() + suffix);
            grpQue->setTitle(grpQue->title() + suffix);
        }
        lblDeviceTypeValue->setText(model);
        lblCurSubNetIDValue->setText(QString::number(subNetID));
        lblCurDeviceIDValue->setText(QString::number(deviceID));
        lblMaxZoneValue->setText(QString::number(zones));
        // Sets curRow_ to 0 before new rows arrive, so the exit handlers cannot write an editor's
        // old text into them.
        HideEditors();
        // The replies fill the grid (zanPowerOnResumeStore).
        if (!ReadPowerOnResumeQueFlag(subNetID, deviceID, PowerOnFlagDialogContext, true)) {
            // The return leaves only the lambda: after a failed read the method still answers
            // true, and the zones can be filled in by hand.
            ShowZonesToSet(zones);
            return;
        }
        // Relies on the kinds being in the grid once the read above has returned true. Without a
        // fixed row no scene is needed, and the second read is skipped.
        bool anyFixed = false;
        for (int row = 1; row <= LastDataRow(); ++row)
            anyFixed = anyFixed || IsFixedKindRow(row);
        if (anyFixed)
            ReadPowerOnResumeQue(subNetID, deviceID, PowerOnSceneDialogContext, true);
    });
    return true;
}

void TfrmSetPowerOnResumeQue::ShowZonesToSet(int zones)
{
    // One row more than there are zones, for the heading: 6 zones make 7 rows. With 0 zones
    // SetQueRowCount still leaves one data row, which the loop does not fill.
    SetQueRowCount(std::clamp(zones, 0, MaxPowerOnResumeZones) + 1);
    for (int zone = 1; zone <= std::clamp(zones, 0, MaxPowerOnResumeZones); ++zone) {
        strgrdQue->SetCells(ZoneCol, zone, QString::number(zone));
        strgrdQue->SetCells(KindCol, zone, QString());
        strgrdQue->SetCells(SceneCol, zone, QString());
    }
}

// ---- The reply stores' link ---------------------------------------------------------------------------------

QString TfrmSetPowerOnResumeQue::MaxZoneText() const
{
    return lblMaxZoneValue->text();
}

int TfrmSetPowerOnResumeQue::QueRowCount() const
{
    return strgrdQue->RowCount();
}

void TfrmSetPowerOnResumeQue::SetQueRowCount(int count)
{
    // The count includes the heading. At least one data row remains, so a row count of 2 does not
    // prove that there is a zone; LastDataRow tells the two cases apart.
    strgrdQue->SetRowCount(std::clamp(count, 2, MaxPowerOnResumeZones + 1));
}

QString TfrmSetPowerOnResumeQue::QueCell(int col, int row) const
{
    return strgrdQue->Cells(col, row);
}

void TfrmSetPowerOnResumeQue::SetQueCell(int col, int row, const QString& text)
{
    strgrdQue->SetCells(col, row, text);
}

// ---- Editing ------------------------------------------------------------------------------------------------

int TfrmSetPowerOnResumeQue::LastDataRow() const
{
    // A blank zone cell in row 1 means no data, and the 0 makes the loops from row 1 run not at
    // all. Otherwise 7 rows give 6. Only row 1 is looked at, so zones have to be filled in from
    // the top.
    return strgrdQue->Cells(ZoneCol, 1).trimmed().isEmpty() ? 0 : strgrdQue->RowCount() - 1;
}

bool TfrmSetPowerOnResumeQue::IsFixedKindRow(int row) const
{
    const QString kind = strgrdQue->Cells(KindCol, row).trimmed();
    // A blank kind is ruled out first, so the answer for a zone not read does not depend on what
    // the lookup makes of empty text.
    return !kind.isEmpty() && GetPoweronResumeQueIDFrmNote(kind) == FixedSceneKind;
}

void TfrmSetPowerOnResumeQue::HideEditors()
{
    cboRestoreType->hide();
    editQue->hide();
    // With 0 here both exit handlers and cboRestoreTypeChange return without touching the grid.
    curRow_ = 0;
}

void TfrmSetPowerOnResumeQue::strgrdQueSelectCell(int row)
{
    const TWaitCursor hourglass;
    Quietly([&] {
        // What the editors hold belongs to the row they leave.
        if (curRow_ != 0 && curRow_ != row) {
            // Both calls have to come before curRow_ is changed, because they write to the row it
            // names.
            editQueExit();
            cboRestoreTypeExit();
        }
        // The heading, or any row of a grid without data, gets no editors.
        if (row < 1 || row > LastDataRow()) {
            HideEditors();
            return;
        }
        curRow_ = row;
        PlaceOverCell(cboRestoreType, strgrdQue, KindCol, row);
        // A zone whose kind was not read shows none chosen.
        const QString kind = strgrdQue->Cells(KindCol, row).trimmed();
        cboRestoreType->setCurrentIndex(kind.isEmpty() ? -1 : GetItemIndexIncboCtrl(cboRestoreType, kind, true, 0));
        cboRestoreType->show();
        if (IsFixedKindRow(row)) {
            PlaceOverCell(editQue, strgrdQue, SceneCol, row);
            editQue->setText(strgrdQue->Cells(SceneCol, row));
            editQue->show();
        } else {
            editQue->hide();
        }
    });
}

void TfrmSetPowerOnResumeQue::cboRestoreTypeChange()
{
    Quietly([&] {
        const QString text = cboRestoreType->currentText();
        if (text.trimmed().isEmpty() || curRow_ == 0)
            return;
        IsTypeChanged = true;
        // The kind decides what the scene cell may hold: a number for the fixed kind, the
        // power-off text for any other. Each branch below changes both cells together to keep this
        // true.
        const bool fixed = GetPoweronResumeQueIDFrmNote(text) == FixedSceneKind;
        if (chkSynType->isChecked()) {
            for (int row = 1; row <= LastDataRow(); ++row) {
                if (fixed) {
                    // A row that already has this kind is passed over, so its scene stays whatever
                    // it is.
                    if (strgrdQue->Cells(KindCol, row) == text)
                        continue;
                    IsQueChanged = true;
                    const QString scene = strgrdQue->Cells(SceneCol, row).trimmed();
                    // A scene of 12 is kept, while 150 lies above KeptSceneMax and becomes 0.
                    if (!IsNumericOrNA(scene, true, 0, KeptSceneMax, false))
                        strgrdQue->SetCells(SceneCol, row, QStringLiteral("0"));
                } else {
                    strgrdQue->SetCells(SceneCol, row, GetPowerOffSceneText());
                }
                strgrdQue->SetCells(KindCol, row, text);
            }
            if (fixed) {
                PlaceOverCell(editQue, strgrdQue, SceneCol, curRow_);
                editQue->setText(strgrdQue->Cells(SceneCol, curRow_));
                editQue->show();
            } else {
                editQue->hide();
            }
        } else {
            strgrdQue->SetCells(KindCol, curRow_, text);
            if (fixed) {
                IsQueChanged = true;
                PlaceOverCell(editQue, strgrdQue, SceneCol, curRow_);
                // Only the box gets the 0 here. The cell takes it in editQueExit, when the box or
                // the row is left or the save starts.
                editQue->setText(QStringLiteral("0"));
                editQue->show();
            } else {
                editQue->hide();
                strgrdQue->SetCells(SceneCol, curRow_, GetPowerOffSceneText());
            }
        }
        bitbtnSave->setEnabled(true);
    });
}

void TfrmSetPowerOnResumeQue::cboRestoreTypeExit()
{
    if (curRow_ == 0 || cboRestoreType->isHidden())
        return;
    // After a choice by the user the texts already match, because cboRestoreTypeChange stored the
    // kind. With none chosen the box's text is empty and equals an unread cell, so passing through
    // marks no change.
    if (cboRestoreType->currentText() != strgrdQue->Cells(KindCol, curRow_)) {
        strgrdQue->SetCells(KindCol, curRow_, cboRestoreType->currentText());
        IsTypeChanged = true;
    }
}

void TfrmSetPowerOnResumeQue::editQueChange()
{
    bitbtnSave->setEnabled(true);
    const QString text = editQue->text();
    // Empty text is let through so that the box can be cleared while typing. A rejected text
    // becomes a selected 0, which the next digit replaces.
    if (!text.isEmpty() && !IsNumeric(text, true, 0, MaxQueNo, true)) {
        editQue->setText(QStringLiteral("0"));
        editQue->setFocus();
        editQue->selectAll();
    }
}

void TfrmSetPowerOnResumeQue::editQueExit()
{
    if (curRow_ == 0 || editQue->isHidden())
        return;
    // A scene not read and not typed stays without one: passing through its row picks none (the Save asks for it).
    if (editQue->text().trimmed().isEmpty() && strgrdQue->Cells(SceneCol, curRow_).trimmed().isEmpty())
        return;
    if (!IsNumericOrNA(editQue->text(), true, 0, MaxQueNo, true))
        editQue->setText(QStringLiteral("0"));
    // Comparing first keeps IsQueChanged unset when the row is only passed through.
    if (editQue->text() != strgrdQue->Cells(SceneCol, curRow_)) {
        strgrdQue->SetCells(SceneCol, curRow_, editQue->text());
        IsQueChanged = true;
    }
}

// ---- Saving -------------------------------------------------------------------------------------------------

bool TfrmSetPowerOnResumeQue::CheckRows()
{
    // Stops at the first incomplete row, so one save attempt reports one problem.
    for (int row = 1; row <= LastDataRow(); ++row) {
        if (strgrdQue->Cells(KindCol, row).trimmed().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmSetPowerOnResumeQue", "00007"), windowTitle());
            return false;
        }
        const QString scene = strgrdQue->Cells(SceneCol, row).trimmed();
        if (scene.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmSetPowerOnResumeQue", "00008"), windowTitle());
            return false;
        }
        // Stricter than editQueExit, which uses IsNumericOrNA: SceneBytes converts this text with
        // toInt, and text that is no number would be sent as 0.
        if (IsFixedKindRow(row) && !IsNumeric(scene, true, 0, MaxQueNo, true))
            return false;
    }
    return true;
}

QByteArray TfrmSetPowerOnResumeQue::KindBytes() const
{
    // One byte a zone in row order, so the zone in row 3 is byte 2. Save runs CheckRows first, so
    // no blank kind reaches the lookup.
    QByteArray kinds;
    for (int row = 1; row <= LastDataRow(); ++row)
        kinds.append(char(GetPoweronResumeQueIDFrmNote(strgrdQue->Cells(KindCol, row))));
    return kinds;
}

QByteArray TfrmSetPowerOnResumeQue::SceneBytes() const
{
    QByteArray scenes;
    for (int row = 1; row <= LastDataRow(); ++row) {
        const int scene = IsFixedKindRow(row) ? strgrdQue->Cells(SceneCol, row).trimmed().toInt() : 0;
        // High byte first: scene 300 goes out as 0x01, 0x2C.
        if (IsTwoByteScene(ChnsCount))
            scenes.append(char(scene >> 8));
        scenes.append(char(scene & 0xFF));
    }
    return scenes;
}

bool TfrmSetPowerOnResumeQue::Save()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // Brings in what is still in the editors; otherwise a scene typed just before the save could
    // be missing from the checks and the bytes.
    editQueExit();
    cboRestoreTypeExit();
    if (!CheckRows())
        return false;
    editQueExit();
    cboRestoreTypeExit();
    // The kinds go first, and a failure ends the save before any scene is sent.
    if (IsTypeChanged && !ModifyPowerOnResumeQueFlag(subNetID_, deviceID_, KindBytes()))
        return false;
    // With neither mark set nothing is sent and the save counts as done.
    if (IsQueChanged)
        return ModifyPowerOnResumeQue(subNetID_, deviceID_, SceneBytes());
    return true;
}

void TfrmSetPowerOnResumeQue::bitbtnSaveClick()
{
    const TWaitCursor hourglass;
    // Disabled while sending, so that a second click cannot start another save.
    bitbtnSave->setEnabled(false);
    bool saved = false;
    try {
        saved = Save();
    } catch (...) {
        saved = false;
    }
    // After a success the button stays disabled until an edit enables it; after a failure or an
    // exception it is enabled for another try.
    bitbtnSave->setEnabled(!saved);
}

void RegisterSetPowerOnResumeQueDialog()
{
    RegisterFormFactory(QString::fromLatin1(SetPowerOnResumeQueFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetPowerOnResumeQue(owner); });
}
