/*
 * Copies channel texts and values from the editor's fire grid, lets a value be changed through an
 * editor laid over its cell, and sends the whole list with one byte per row. KindOfRow decides
 * both which editor a row gets and how its text becomes a byte, so the two stay in step. levelRow_
 * ties the shown editor to its row: the Show methods set it, the exit methods write through it and
 * HideEditors clears it. A save therefore has to commit the open editor before hiding it.
 */
#include "devices/dimmer/dialogs/unitEditFireInterface.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "devices/dimmer/protocol/zanHotelChannels.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

namespace {

constexpr int ChannelCol = 1;
constexpr int ValueCol = 2;

} // namespace

// Builds the controls, lets CreateFrame lay them out, then fills the lists and connects the
// signals. The signals come last so that filling and hiding don't run the handlers.
TfrmEditFireInterface::TfrmEditFireInterface(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditFireInterfaceFormName),
                      {.GridName = "strgrd", .EditorName = nullptr, .ColumnParts = {0.4, 0.59}})
{
    strgrd = ValueGrid;
    grpModify = NewControl<QGroupBox>("grpModify", this);
    strgrd->setParent(grpModify);
    lblCurKey = NewControl<QLabel>("lblCurKey", grpDeviceInfo);
    lblCurKeyValue = NewControl<QLabel>("lblCurKeyValue", grpDeviceInfo);
    chkSynBright = NewControl<QCheckBox>("chkSynBright", grpModify);
    // The editors are children of the grid's viewport, so they share the coordinates of the cells
    // they cover and are clipped with them.
    panQueBright = NewControl<QWidget>("panQueBright", strgrd->viewport());
    panBright = NewControl<QLabel>("panBright", panQueBright);
    panBright->setAlignment(Qt::AlignCenter);
    panBright->setFrameShape(QFrame::StyledPanel);
    scrbarBright = NewControl<QScrollBar>("scrbarBright", panQueBright);
    scrbarBright->setOrientation(Qt::Horizontal);
    scrbarBright->setRange(0, MaxPercent);
    // A QScrollBar takes no focus by default, and without focus there would be no leaving it,
    // which is what writes its value to the row.
    scrbarBright->setFocusPolicy(Qt::StrongFocus);
    cboRelayStatus = NewControl<QComboBox>("cboRelayStatus", strgrd->viewport());
    cboCurtainStatus = NewControl<QComboBox>("cboCurtainStatus", strgrd->viewport());
    CreateFrame();
    // Read after CreateFrame, so that a group title set there is the one taken.
    setWindowTitle(grpModify->title());
    strgrd->SetCells(ChannelCol, 0, GetLanguageText("frmQueControl", "00637"));
    strgrd->SetCells(ValueCol, 0, GetLanguageText("frmQueControl", "00647"));
    chkSynBright->setFont(font());
    panBright->setFont(font());
    Quietly([this] {
        // The lists hold notes in the active language; SaveToDevice turns the chosen note back
        // into its ID in the same table.
        cboRelayStatus->addItems(LanguageNotesOf(QStringLiteral("select %1 from defOnOff order by ID")));
        cboCurtainStatus->addItems(LanguageNotesOf(QStringLiteral("select %1 from defCurtainStatus order by ID")));
    });
    HideEditors();

    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    new TEditorExitFilter(scrbarBright, [this] { scrbarBrightExit(); });
    for (QComboBox* combo : {cboRelayStatus, cboCurtainStatus}) {
        // activated comes only from the user's choice, so setting the index in code doesn't enable
        // the save button.
        connect(combo, &QComboBox::activated, this, [this] { cboStatusChange(); });
        new TEditorExitFilter(combo, [this, combo] { cboStatusExit(combo); });
    }
}

bool TfrmEditFireInterface::ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 deviceArea,
                                                   quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key)
{
    try {
        // The module's kind is set before the rows are shown, because KindOfRow depends on it.
        CurDeviceType = deviceType;
        Key = key;
        IsHotelModel = DeviceTypeIsHotel(deviceType);
        lblCurKeyValue->setText(QString::number(key));
        lblCurKey->setVisible(IsHotelModel);
        lblCurKeyValue->setVisible(IsHotelModel);
        chkSynBright->setVisible(!IsHotelModel);
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID);
        bitbtnModifyDevice->setEnabled(true);
        QList<QStringList> rows;
        // Rows come only on the device way and with an editor open; otherwise the list stays
        // empty. Of each editor row the first two columns are kept, channel text and value.
        if (way == DeviceWay)
            if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
                for (const QStringList& row : editor->GridRows(TQueGrid::FireLevels))
                    rows << QStringList{row.value(0), row.value(1)};
        ShowRows(rows);
        // With no data one blank row stays under the captions; OwnEditorChosen gives it no editor
        // because its value is empty.
        if (rows.isEmpty())
            strgrd->SetRowCount(2);
        FinishEntry();
        HideEditors();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditFireInterface.ReceiveValueFrmSrcForm)"));
    } catch (...) {
    }
    return false;
}

TfrmEditFireInterface::TValueKind TfrmEditFireInterface::KindOfRow(int row) const
{
    // On other modules each row is a level, whatever its channel text says.
    if (!IsHotelModel)
        return TValueKind::Level;
    // The hotel module's channel text is "n-kind": the first field counts.
    switch (HotelChannelKind(GetSubString(strgrd->Cells(ChannelCol, row), 1, QStringLiteral("-")).trimmed().toInt())) {
    case THotelChannelKind::Level:
        return TValueKind::Level;
    case THotelChannelKind::Switch:
        return TValueKind::Switch;
    case THotelChannelKind::Curtain:
        return TValueKind::Curtain;
    case THotelChannelKind::Other:
        break;
    }
    return TValueKind::None;
}

void TfrmEditFireInterface::HideEditors()
{
    // Values not yet written to a cell are lost here: the exit methods ignore hidden editors and a
    // levelRow_ of 0.
    panQueBright->hide();
    cboRelayStatus->hide();
    cboCurtainStatus->hide();
    levelRow_ = 0;
}

void TfrmEditFireInterface::OwnEditorChosen(int row)
{
    if (row < 1 || row > LastDataRow() || ValueOf(row).trimmed().isEmpty())
        return;
    switch (KindOfRow(row)) {
    case TValueKind::Level:
        ShowLevelEditor(row);
        break;
    case TValueKind::Switch:
        ShowStatusEditor(cboRelayStatus, row);
        break;
    case TValueKind::Curtain:
        ShowStatusEditor(cboCurtainStatus, row);
        break;
    case TValueKind::None:
        break;   // an editor shown before stays where it was
    }
}

void TfrmEditFireInterface::ShowLevelEditor(int row)
{
    cboRelayStatus->hide();
    cboCurtainStatus->hide();
    // The row is remembered because the grid's current row may already be another one when the
    // editor is left.
    levelRow_ = row;
    // setValue below emits valueChanged. Without this flag, moving an already visible bar to a row
    // of level 40 with chkSynBright ticked would write 40 to every row.
    placing_ = true;
    PlaceOverCell(panQueBright, strgrd, ValueCol, row);
    const int width = panQueBright->width();
    // The number takes 15 percent and the bar the rest: 200 pixels split into 30 and 170.
    const int label = int(std::lround(width * 0.15));
    panBright->setGeometry(0, 0, label, panQueBright->height());
    scrbarBright->setGeometry(label, 0, std::max(0, width - label), panQueBright->height());
    const int level = ValueOf(row).trimmed().toInt();
    scrbarBright->setValue(level);
    panBright->setText(QString::number(level));
    panQueBright->show();
    placing_ = false;
}

void TfrmEditFireInterface::ShowStatusEditor(QComboBox* combo, int row)
{
    // One editor is shown at a time, so the level panel and the other list go first;
    // CommitCellEdits relies on this, as all editors share levelRow_.
    panQueBright->hide();
    (combo == cboRelayStatus ? cboCurtainStatus : cboRelayStatus)->hide();
    levelRow_ = row;
    const QSignalBlocker quiet(combo);
    PlaceOverCell(combo, strgrd, ValueCol, row);
    combo->setCurrentIndex(GetItemIndexIncbo(combo, ValueOf(row).trimmed(), true, 1));
    combo->show();
}

void TfrmEditFireInterface::scrbarBrightChange()
{
    // Only a movement made by the user while the panel is shown counts.
    if (placing_ || !panQueBright->isVisibleTo(this))
        return;
    Quietly([this] {
        const QString level = QString::number(scrbarBright->value());
        panBright->setText(level);
        // Without chkSynBright the cell is left alone until scrbarBrightExit; only the number
        // beside the bar follows at once.
        if (!chkSynBright->isChecked()) {
            bitbtnModifyDevice->setEnabled(true);
            return;
        }
        bool changed = false;
        // With chkSynBright every row takes the level immediately. Cells that already hold it are
        // skipped, so the button is enabled only by a real difference.
        for (int row = 1; row <= LastDataRow(); ++row)
            if (strgrd->Cells(ValueCol, row).trimmed() != level) {
                strgrd->SetCells(ValueCol, row, level);
                changed = true;
            }
        if (changed)
            bitbtnModifyDevice->setEnabled(true);
    });
}

void TfrmEditFireInterface::scrbarBrightExit()
{
    Quietly([this] {
        // With chkSynBright ticked the change handler has already written the rows, so there is
        // nothing left for the single row.
        if (chkSynBright->isChecked() || levelRow_ < 1 || levelRow_ > LastDataRow() || !panQueBright->isVisibleTo(this))
            return;
        if (strgrd->Cells(ValueCol, levelRow_).trimmed() != panBright->text())
            strgrd->SetCells(ValueCol, levelRow_, panBright->text());
    });
}

void TfrmEditFireInterface::cboStatusChange()
{
    bitbtnModifyDevice->setEnabled(true);
}

void TfrmEditFireInterface::cboStatusExit(QComboBox* combo)
{
    Quietly([this, combo] {
        // Both lists share levelRow_, so the visibility test keeps the hidden one from writing its
        // old text into the row.
        if (!combo->isVisibleTo(this) || levelRow_ < 1 || levelRow_ > LastDataRow())
            return;
        const QString text = combo->currentText().trimmed();
        if (strgrd->Cells(ValueCol, levelRow_).trimmed() != text)
            strgrd->SetCells(ValueCol, levelRow_, text);
    });
}

void TfrmEditFireInterface::CommitCellEdits()
{
    // All three can be called blindly: each returns unless its own editor is shown, so at most one
    // writes.
    scrbarBrightExit();
    cboStatusExit(cboRelayStatus);
    cboStatusExit(cboCurtainStatus);
}

bool TfrmEditFireInterface::SaveToDevice()
{
    // A value still on its editor counts as chosen.
    CommitCellEdits();
    HideEditors();
    if (!MayModifyDevices(windowTitle()))
        return false;
    QByteArray levels;
    // Every row adds exactly one byte, even one without an editor. A channel's place in the
    // request is its row: row 1 is byte 0, row 5 is byte 4.
    for (int row = 1; row <= LastDataRow(); ++row) {
        const QString value = ValueOf(row).trimmed();
        switch (KindOfRow(row)) {
        case TValueKind::Level:
            // Text that isn't a number becomes 0. The clamp keeps the value inside one byte, so
            // 300 goes out as 255 instead of wrapping to 44.
            levels.append(char(std::clamp(value.toInt(), 0, 255)));
            break;
        case TValueKind::Switch:
            levels.append(char(GetIDFrmNote(PublicQuery1, QStringLiteral("defOnOff"), value)));
            break;
        case TValueKind::Curtain:
            levels.append(char(GetIDFrmNote(PublicQuery1, QStringLiteral("defCurtainStatus"), value)));
            break;
        case TValueKind::None:
            levels.append('\0');
            break;
        }
    }
    // The hotel request also names the key, counted from 0: key 3 is sent as 2.
    const bool written = IsHotelModel
                             ? ModifyHotelFireInterface(HeaderSubNetID(), HeaderDeviceID(), quint8(Key - 1), levels)
                             : ModifyFireInterface(HeaderSubNetID(), HeaderDeviceID(), levels);
    if (!written)
        return false;
    // The editor's grid changes only after a successful write, so a failed one leaves the old
    // values there. SetGridColumn counts columns from 1: column 2 is the one read as value(1) on
    // opening.
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetGridColumn(TQueGrid::FireLevels, ValueCol, ValueColumn());
    return true;
}

void RegisterFireInterfaceDialog()
{
    // The lambda captures nothing; each call creates a new dialog for the given owner.
    RegisterFormFactory(QString::fromLatin1(EditFireInterfaceFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditFireInterface(owner); });
}
