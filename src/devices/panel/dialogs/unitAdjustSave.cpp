/*
 * Shows and edits the save, enable and use settings of one page of a panel's keys. Opening the
 * dialog reads the panel's blocks through shared buffers, keeps a padded copy in blocks_ and fills
 * one grid row per key; lists laid over the cells take the user's choices. Saving turns the cell
 * texts back into list positions, builds new blocks from these and the kept copy, and writes them
 * to the panel. The device type decides which columns show and whether there is a second block,
 * the state block. A save is refused unless the read before it succeeded.
 */
#include "devices/panel/dialogs/unitAdjustSave.h"

#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int KeyCol = 1;
constexpr int SaveCol = 2;
constexpr int EnableCol = 3;
constexpr int UseCol = 4;

// Column and table names cannot be bound as statement values, so they are put into the text; the
// callers here pass fixed table names. The order by ID matters because PositionIn hands on list
// positions, not IDs.
void FillList(QComboBox* list, const char* table)
{
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select %1 from %2 order by ID").arg(LanguageNoteColumn(),
                                                                               QString::fromLatin1(table)),
                     {}))
        while (query.next())
            list->addItem(query.value(0).toString());
}

QString NoteOf(const char* table, int id)
{
    QString note;
    // An id outside a byte gives an empty text instead of being cut to another valid id: 256 would
    // become 0. An empty cell in turn makes the row not editable.
    if (id >= 0 && id <= 0xFF)
        GetNoteFrmIDInTable(QString::fromLatin1(table), quint8(id), note);
    return note.trimmed();
}

// The list position a cell names; nothing for a cell that names no item (the panel's value is kept).
std::optional<int> PositionIn(const QComboBox* list, const QString& text)
{
    // An empty cell is ruled out before the search, so it cannot match an empty list item.
    const int position = text.trimmed().isEmpty() ? -1 : list->findText(text.trimmed());
    return position < 0 ? std::nullopt : std::optional<int>(position);
}

QByteArray BufferBytes(const TByteDynArray& buffer)
{
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size()));
}

} // namespace

TfrmAdjSave::TfrmAdjSave(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(AdjSaveFormName),
                      {.GridName = "strgrd", .EditorName = nullptr, .ColumnParts = {0.13, 0.28, 0.28, 0.28},
                       .ValueCol = SaveCol, .PlainAddressLabels = true, .ModelLabels = true})
{
    strgrd = ValueGrid;
    grpModify = NewControl<QGroupBox>("grpModify", this);
    strgrd->setParent(grpModify);
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
    // The lists are children of the grid's viewport, so they can be placed in the coordinates of
    // its cells.
    cboSave = NewControl<QComboBox>("cboSave", strgrd->viewport());
    cboEnable = NewControl<QComboBox>("cboEnable", strgrd->viewport());
    cboUse = NewControl<QComboBox>("cboUse", strgrd->viewport());
    CreateFrame();
    save_ = new TCellCombo(cboSave, strgrd, SaveCol, [this] { SettingChanged(); });
    enable_ = new TCellCombo(cboEnable, strgrd, EnableCol, [this] { SettingChanged(); });
    // A choice in the use list enables the modify button but does not set IsModified, unlike the
    // save and enable lists.
    use_ = new TCellCombo(cboUse, strgrd, UseCol, [this] {
        if (!IsLoading)
            bitbtnModifyDevice->setEnabled(true);
    });
    // The first item added to a QComboBox becomes its current one and signals a change, so the
    // lists are filled under Quietly.
    Quietly([this] {
        FillList(cboSave, "tmpStateSaveInfo");
        FillList(cboEnable, "defValid");
        FillList(cboUse, "defValid1");
    });
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
}

void TfrmAdjSave::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetState", "00003"));
    strgrd->SetCells(KeyCol, 0, GetLanguageText("frmPanel", "00282"));
    strgrd->SetCells(SaveCol, 0, GetLanguageText("frmAdjSave", "00000"));
    strgrd->SetCells(EnableCol, 0, GetLanguageText("frmAdjSave", "00001"));
    strgrd->SetCells(UseCol, 0, GetLanguageText("frmSetState", "00005"));
    bitbtnModifyDevice->setText(GetLanguageText("public", "99822"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
}

bool TfrmAdjSave::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 remoteIndex, quint8 page,
                                         quint8 keysPerPage, quint16 deviceType, const QString& model,
                                         const QString& /*dIndex*/)
{
    deviceType_ = deviceType;
    // Pages count from 1, and a caller's page 0 is taken as the first.
    page_ = std::max<quint8>(page, 1);
    keysPerPage_ = keysPerPage;
    // The bytes of a later page of a short block would lie beyond it: nothing there to show or write.
    if (!IsPageInAdjustSaveBlocks(deviceType_, page_, keysPerPage_)) {
        ShowMessageBox(GetLanguageText("frmAdjSave", "00010"), windowTitle());
        return false;
    }
    // While this is set the list handlers return early, so filling the form does not count as a
    // user's change.
    IsLoading = true;
    Quietly([&] {
        FillDeviceHeader(DeviceWay, GetDeviceAreaFrmDeviceType(deviceType), model, subNetID, deviceID);
        lblCurPageValue->setText(QString::number(page_));
        // The columns are shaped before the read, so the layout fits the model even when the panel
        // does not answer.
        ShapeGridForModel();
        // A failed read does not close the dialog: it opens without the panel's values, and
        // isRead_ makes SaveToDevice refuse to write.
        const std::optional<TAdjustSaveBlocks> read = ReadBlocks(subNetID, deviceID, remoteIndex);
        isRead_ = read.has_value();
        if (isRead_)
            ShowBlocks(deviceType_, page_, keysPerPage_, *read);
    });
    FinishEntry();
    HideLists();
    // Reset after the grid is filled and the lists are hidden, so the dialog starts out unchanged
    // with nothing to save.
    IsModified = false;
    bitbtnModifyDevice->setEnabled(false);
    return true;
}

// Takes the type and page again and repeats the page check, so it does not rely on
// ReceiveValueFrmSrcForm having run. A page outside the blocks leaves the grid as it is.
void TfrmAdjSave::ShowBlocks(quint16 deviceType, quint8 page, int keysPerPage, const TAdjustSaveBlocks& blocks)
{
    deviceType_ = deviceType;
    page_ = std::max<quint8>(page, 1);
    keysPerPage_ = keysPerPage;
    if (!IsPageInAdjustSaveBlocks(deviceType_, page_, keysPerPage_))
        return;
    const TAdjustSaveLengths lengths = AdjustSaveBlockLengths(deviceType_, keysPerPage_);
    // Both blocks are brought to the exact length of the model, filled up with zeros or cut.
    // ShowKeys reads them by index, and a short reply of 3 bytes for a length of 8 would otherwise
    // be read past its end.
    blocks_ = {blocks.AdjustSave.leftJustified(lengths.AdjustSave, '\0', true),
               blocks.State.leftJustified(lengths.State, '\0', true)};
    ShapeGridForModel();
    ShowKeys();
}

// Each width list has one entry for each column left visible. A hidden column keeps its cells, and
// IsRowEditable and RowsOfGrid go on reading them.
void TfrmAdjSave::ShapeGridForModel()
{
    const bool enableShown = IsFullAdjustSaveModel(deviceType_);
    const bool useShown = ShowsAdjustSaveUse(deviceType_);
    strgrd->setColumnHidden(strgrd->TableCol(EnableCol), !enableShown);
    strgrd->setColumnHidden(strgrd->TableCol(UseCol), !useShown);
    if (!enableShown)
        LayOutGridColumns(strgrd, {0.2, 0.4});
    else if (!useShown)
        LayOutGridColumns(strgrd, {0.13, 0.28, 0.28});
    else
        LayOutGridColumns(strgrd, {0.13, 0.28, 0.28, 0.28});
}

// Gives the adjust-save block and, on models that have one, the state block; nothing if either
// request fails, so half a read is never shown. Models without a state block return an empty one.
std::optional<TAdjustSaveBlocks> TfrmAdjSave::ReadBlocks(quint8 subNetID, quint8 deviceID, quint8 remoteIndex)
{
    const TAdjustSaveLengths lengths = AdjustSaveBlockLengths(deviceType_, keysPerPage_);
    AdjustSaveBuf.assign(size_t(lengths.AdjustSave), 0);
    if (!HasAdjustSaveStateBlock(deviceType_)) {
        // The wireless panel names its remote address; the adjust-save-only model takes nothing.
        if (!ReadPanelAdjustSave(subNetID, deviceID, deviceType_, remoteIndex))
            return std::nullopt;
        return TAdjustSaveBlocks{BufferBytes(AdjustSaveBuf), QByteArray()};
    }
    StateSetBuf.assign(size_t(lengths.State), 0);
    // Models with a state block pass the page where the others pass the remote address.
    if (!ReadPanelAdjustSave(subNetID, deviceID, deviceType_, page_) || !ReadPanelStateSet(subNetID, deviceID))
        return std::nullopt;
    return TAdjustSaveBlocks{BufferBytes(AdjustSaveBuf), BufferBytes(StateSetBuf)};
}

void TfrmAdjSave::ShowKeys()
{
    const bool withState = HasAdjustSaveStateBlock(deviceType_);
    QList<QStringList> rows;
    for (int key = 1; key <= keysPerPage_; ++key) {
        // The model, page and key decide the byte, and the same index serves both blocks. The page
        // check and the padding in ShowBlocks keep it inside them.
        const int index = AdjustSaveByteIndex(deviceType_, page_, key);
        const quint8 state = withState ? quint8(blocks_.State.at(index)) : 0;
        // QByteArray holds char, which may be signed; the cast keeps a byte such as 200 from
        // turning into -56.
        const TAdjustSaveKey shown = ShownAdjustSaveKey(deviceType_, quint8(blocks_.AdjustSave.at(index)), state);
        QStringList row{QString::number(key), NoteOf("tmpStateSaveInfo", shown.Code), NoteOf("defValid", shown.Enable)};
        if (withState)
            row << NoteOf("defValid1", shown.Use);
        rows << row;
    }
    ShowRows(rows);
}

bool TfrmAdjSave::IsRowEditable(int row) const
{
    // Row 0 holds the captions, and rows past the page's keys have no byte behind them.
    if (row < 1 || row > LastDataRow() || row > keysPerPage_)
        return false;
    const auto filled = [this, row](int col) { return !strgrd->Cells(col, row).trimmed().isEmpty(); };
    // A setting whose code has no text leaves its cell empty and locks the row. The enable cell
    // counts even where its column is hidden.
    return filled(SaveCol) && filled(EnableCol) && (!ShowsAdjustSaveUse(deviceType_) || filled(UseCol));
}

void TfrmAdjSave::OwnEditorChosen(int row)
{
    // The lists are about to move to another row, so their current choices are first written to
    // the row they stand over.
    CommitCellEdits();
    if (!IsRowEditable(row)) {
        HideLists();
        return;
    }
    save_->PlaceOver(row);
    if (IsFullAdjustSaveModel(deviceType_))
        enable_->PlaceOver(row);
    else
        enable_->Hide();
    if (ShowsAdjustSaveUse(deviceType_))
        use_->PlaceOver(row);
    else
        use_->Hide();
}

void TfrmAdjSave::HideLists()
{
    save_->Hide();
    enable_->Hide();
    use_->Hide();
}

void TfrmAdjSave::SettingChanged()
{
    if (IsLoading)
        return;
    IsModified = true;
    bitbtnModifyDevice->setEnabled(true);
}

void TfrmAdjSave::CommitCellEdits()
{
    // On the way to a save or a close: what the lists hold counts as chosen.
    const bool saveChanged = save_->Commit(false);
    // Each list is committed in a statement of its own; joined in one condition, a change in the
    // first would skip the second.
    const bool enableChanged = enable_->Commit(false);
    use_->Commit(false);
    if ((saveChanged || enableChanged) && !IsLoading)
        IsModified = true;
}

// One entry for each key of the page, in key order, holding list positions. A cell whose text is
// not in its list gives no position.
QList<TAdjustSaveRow> TfrmAdjSave::RowsOfGrid() const
{
    QList<TAdjustSaveRow> rows;
    for (int row = 1; row <= std::min(LastDataRow(), keysPerPage_); ++row)
        rows << TAdjustSaveRow{PositionIn(cboSave, strgrd->Cells(SaveCol, row)),
                               PositionIn(cboEnable, strgrd->Cells(EnableCol, row)),
                               PositionIn(cboUse, strgrd->Cells(UseCol, row))};
    return rows;
}

bool TfrmAdjSave::SaveToDevice()
{
    HideLists();
    if (!MayModifyDevices(windowTitle()))
        return false;
    // Without a read the blocks hold none of the panel's settings: writing them would clear them all.
    if (!isRead_) {
        ShowMessageBox(GetLanguageText("frmAdjSave", "00011"), windowTitle());
        return false;
    }
    // The new blocks start from blocks_, the values last read or written, and not from the grid
    // alone, which shows a single page.
    const std::optional<TAdjustSaveBlocks> blocks = BuildAdjustSaveBlocks(deviceType_, page_, blocks_, RowsOfGrid());
    if (!blocks) {
        ShowMessageBox(GetLanguageText("frmAdjSave", "00010"), windowTitle());
        return false;
    }
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    if (!ModifyPanelAdjustSave(subNetID, deviceID, blocks->AdjustSave))
        return false;
    // Taken over as soon as the panel has accepted it, before the state block is sent. If that
    // second write fails, the next attempt starts from what the panel now holds.
    blocks_.AdjustSave = blocks->AdjustSave;
    AdjustSaveBuf.assign(blocks_.AdjustSave.begin(), blocks_.AdjustSave.end());
    // The state block follows; when the panel does not take it the save is not done, so that it can be retried.
    if (!HasAdjustSaveStateBlock(deviceType_))
        return true;
    if (!ModifyPanelStateSet(subNetID, deviceID, blocks->State))
        return false;
    // The copy and the shared buffer change only after the panel has confirmed the state block.
    blocks_.State = blocks->State;
    StateSetBuf.assign(blocks_.State.begin(), blocks_.State.end());
    return true;
}

QString TfrmAdjSave::CloseQuestion() const
{
    return GetLanguageText("public", "99910");
}

void RegisterAdjSaveDialog()
{
    RegisterFormFactory(QString::fromLatin1(AdjSaveFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmAdjSave(owner); });
}
