/*
 * Shows a name for the state byte of each key on one panel page and writes changed names back to
 * the panel. ReceiveValueFrmSrcForm checks the page and reads the block into StateSetBuf;
 * ShowStates copies it to block_ and looks up the names. The combo over the state column marks a
 * row as modified, and SaveToDevice builds a new block from block_, the marked rows and the
 * combo's list. block_ moves on after a successful write, so it stays the base for the next save.
 */
#include "devices/panel/dialogs/unitSetState.h"

#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelStateBlock.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellCombo.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int StateGridKeyCol = 1;
constexpr int StateCol = 2;
// For this device type the page labels are hidden; page_ is still used to find the bytes.
constexpr quint16 UnpagedLabelType = 251;

} // namespace

TfrmSetState::TfrmSetState(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(SetStateFormName),
                      {.GridName = "strgrd", .EditorName = nullptr, .ColumnParts = {0.3, 0.69},
                       .ValueCol = StateCol, .PlainAddressLabels = true, .ModelLabels = true})
{
    // strgrd is the frame's own ValueGrid under a second name, moved into the group box, not a
    // second grid.
    strgrd = ValueGrid;
    grpModify = NewControl<QGroupBox>("grpModify", this);
    strgrd->setParent(grpModify);
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
    // As a child of the viewport the combo shares the coordinates of the cells it is placed over.
    cboUse = NewControl<QComboBox>("cboUse", strgrd->viewport());
    CreateFrame();
    use_ = new TCellCombo(cboUse, strgrd, StateCol, [this] {
        if (IsLoading)
            return;
        // Told on a choice (the cell still differs) and when the choice reached the cell: only the latter is
        // a changed row.
        const int row = use_->Row();
        if (cboUse->currentText() == strgrd->Cells(StateCol, row).trimmed())
            MarkRow(row);
        ApplySaveButtonRule();
    });
    Quietly([this] {
        TCachedQuery query;
        // The order by ID fixes the position of each name; SaveToDevice hands BuildStateBlock the
        // names in this same order.
        if (RunStatement(query, QStringLiteral("select %1 from defValid1 order by ID").arg(LanguageNoteColumn()), {}))
            while (query.next())
                cboUse->addItem(query.value(0).toString());
    });
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
}

void TfrmSetState::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetState", "00001"));
    strgrd->SetCells(StateGridKeyCol, 0, GetLanguageText("frmSetState", "00004"));
    strgrd->SetCells(StateCol, 0, GetLanguageText("frmSetState", "00005"));
    bitbtnModifyDevice->setText(GetLanguageText("public", "99822"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
}

bool TfrmSetState::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 /*reserved*/, quint8 page,
                                          quint8 keysPerPage, quint16 deviceType, const QString& model,
                                          const QString& /*dIndex*/)
{
    // Pages count from 1, so a page of 0 is taken as page 1.
    page_ = std::max<quint8>(page, 1);
    keysPerPage_ = keysPerPage;
    const int length = StateBlockLength(deviceType, keysPerPage_);
    // The bytes of a later page of a short block would lie beyond it: nothing there to show or write.
    if (!IsPageInStateBlock(page_, keysPerPage_, length)) {
        ShowMessageBox(GetLanguageText("frmSetState", "00008"), windowTitle());
        return false;
    }
    // While this is set, the combo's callback returns at once, so filling the window marks no row
    // as changed.
    IsLoading = true;
    Quietly([&] {
        FillDeviceHeader(DeviceWay, GetDeviceAreaFrmDeviceType(deviceType), model, subNetID, deviceID);
        lblCurPage->setVisible(deviceType != UnpagedLabelType);
        lblCurPageValue->setVisible(deviceType != UnpagedLabelType);
        lblCurPageValue->setText(QString::number(page_));
        StateSetBuf.assign(size_t(length), 0);
        // A failed read still opens the window, but without rows from the panel; isRead_ then
        // makes SaveToDevice refuse.
        isRead_ = ReadPanelStateSet(subNetID, deviceID);
        if (isRead_)
            ShowStates();
    });
    FinishEntry();
    use_->Hide();
    bitbtnModifyDevice->setEnabled(false);
    return true;
}

void TfrmSetState::ShowStates()
{
    // This constructor copies the bytes, so block_ does not change when StateSetBuf is written
    // later.
    block_ = QByteArray(reinterpret_cast<const char*>(StateSetBuf.data()), qsizetype(StateSetBuf.size()));
    QList<QStringList> rows;
    for (int row = 1; row <= keysPerPage_; ++row) {
        QString name;
        GetNoteFrmIDInTable(QStringLiteral("defValid1"), quint8(block_.at(StateByteIndex(page_, row))), name);
        rows << QStringList{QString::number(row), name.trimmed()};
    }
    ShowRows(rows);
}

void TfrmSetState::OwnEditorChosen(int row)
{
    // The choice for the previous row is committed first, before the combo moves to another row or
    // is hidden. A row without a state name gets no combo.
    use_->Commit();
    if (row < 1 || row > LastDataRow() || strgrd->Cells(StateCol, row).trimmed().isEmpty()) {
        use_->Hide();
        return;
    }
    use_->PlaceOver(row);
}

void TfrmSetState::CommitCellEdits()
{
    // Taken before the commit, so that the mark goes to the row the choice was made for.
    const int row = use_->Row();
    if (use_->Commit(false))
        MarkRow(row);
}

QStringList TfrmSetState::StateNames() const
{
    QStringList names;
    // The list has one entry per row, so position gives the key: with three rows and only row 2
    // edited it is null, name, null.
    for (int row = 1; row <= LastDataRow(); ++row)
        names << (IsRowModified(row) ? strgrd->Cells(StateCol, row) : QString());
    return names;
}

bool TfrmSetState::SaveToDevice()
{
    use_->Hide();
    if (!MayModifyDevices(windowTitle()))
        return false;
    // Without a read the block holds no page of the panel: writing it would clear them all.
    if (!isRead_) {
        ShowMessageBox(GetLanguageText("frmSetState", "00009"), windowTitle());
        return false;
    }
    QStringList choices;
    for (int i = 0; i < cboUse->count(); ++i)
        choices << cboUse->itemText(i);
    const std::optional<QByteArray> block = BuildStateBlock(block_, page_, StateNames(), choices);
    if (!block) {
        ShowMessageBox(GetLanguageText("frmSetState", "00008"), windowTitle());
        return false;
    }
    // If the write fails, block_ and the row marks are left as they are here, and a new attempt
    // starts from the same bytes.
    if (!ModifyPanelStateSet(HeaderSubNetID(), HeaderDeviceID(), *block))
        return false;
    block_ = *block;
    StateSetBuf.assign(block_.begin(), block_.end());
    return true;
}

QString TfrmSetState::CloseQuestion() const
{
    return GetLanguageText("frmSetState", "00006");
}

QString TfrmSetState::CloseQuestionCaption() const
{
    return GetLanguageText("frmSetState", "00007");
}

void RegisterSetStateDialog()
{
    RegisterFormFactory(QString::fromLatin1(SetStateFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetState(owner); });
}
