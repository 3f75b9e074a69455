/*
 * Sets up the target editor window, handles its keys and joins it to the batch dialog. The
 * constructor builds the controls first, then the lists and the grid, then makes its connections.
 * For a batch, the context menu opens the dialog with this window as its host; the dialog calls
 * MarkBatchRow for each row it writes and BatchRowsWritten at the end. The marks gather in state_.
 */
#include "devices/targets/pages/unitEditGroupMember.h"

#include "devices/targets/pages/zanTargetGridLayout.h"
#include "foundation/text/zanLanguage.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

TfrmEditGroupMember::TfrmEditGroupMember(QWidget* owner) : TZanFormOf<QDialog>(owner, TargetEditorFormName)
{
    CreateControls();
    CreateForm();
    state_.IsKeyTargetCaller = false;
    state_.IsWirelessCaller = false;
    ClearRowFlags();
    FillParamLists();
    Initstrgrd();
    // Nothing is edited yet: Save waits for the first change.
    bitbtnModifyDevice->setEnabled(false);
    HideParamWidgets();

    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { bitbtnCloseClick(); });
    connect(bitbtnLoadGroup, &QPushButton::clicked, this, [this] { bitbtnLoadGroupClick(); });
    connect(bitbtnModifyRemark, &QPushButton::clicked, this, [this] { bitbtnModifyRemarkClick(); });
    connect(editGroupRemark, &QLineEdit::textChanged, this, [this] { editGroupRemarkChange(); });
    // Enter in the group number loads the group (and presses no default button of the window).
    editGroupNO->installEventFilter(this);
    connect(PopMenuCurModifilyInfo, &QAction::triggered, this, [this] { PopMenuCurModifilyInfoClick(); });
    // The caller kind is asked in the callback and not here, since this constructor does not set
    // it; kinds other than 2 get no menu.
    PopUpOnRightClick(strgrdMember, [this] { return state_.CallerKind == 2 ? popMenuCur : nullptr; });
}

bool TfrmEditGroupMember::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editGroupNO && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bitbtnLoadGroupClick();
            return true;
        }
    }
    return TZanFormOf<QDialog>::eventFilter(watched, event);
}

void TfrmEditGroupMember::keyPressEvent(QKeyEvent* event)
{
    // A QDialog closes on Escape, so the key is kept from the base class while a cell editor has
    // the focus.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && IsCellEditorFocused()) {
        EndCellEdit();
        return;
    }
    TZanFormOf<QDialog>::keyPressEvent(event);
}

void TfrmEditGroupMember::SetFormCaptions()
{
    lblWayOfGetData->setText(GetLanguageText("public", "99801"));
    grpDeviceInfo->setTitle(GetLanguageText("public", "99800"));
    PopMenuCurModifilyInfo->setText(GetLanguageText("frmCurModifilyMode", "00018"));
}

void TfrmEditGroupMember::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SizeTargetColumns(strgrdMember, state_.SourceDeviceType);
}

void TfrmEditGroupMember::SetDivisionTargetContext(const TDivisionTargetContext& context)
{
    state_.Division = context;
}

// Null when the caller kind and entry give no window name, so the result needs a test before use.
ITargetCallerLink* TfrmEditGroupMember::CallerLink() const
{
    const QString name = CallerWindowName(state_.CallerKind, state_.Entry);
    return name.isEmpty() ? nullptr : FindFormAs<ITargetCallerLink>(name);
}

void TfrmEditGroupMember::PopMenuCurModifilyInfoClick()
{
    // What the editors hold goes into its row first: the dialog's rows are then shown as it wrote them.
    CommitCellEditors();
    RunFamilyDialog<ITargetBatchEntry>("frmCurModifilyMode", this, [this](ITargetBatchEntry& dialog) {
        dialog.ReceiveValueFrmSrcForm(state_.CallerKind, this);
        return true;
    });
}

void TfrmEditGroupMember::MarkBatchRow(int row)
{
    if (row < 1)
        return;
    // The marks are zero-based and grow on demand: marking row 5 in an empty list makes five
    // entries, four of them 0, and sets index 4.
    if (state_.BatchMarks.size() < size_t(row))
        state_.BatchMarks.resize(size_t(row), 0);
    state_.BatchMarks[size_t(row - 1)] = 1;
    state_.IsBatchMarked = true;
}

void TfrmEditGroupMember::BatchRowsWritten()
{
    // curRow_ is 0 until a row is chosen; the sub-net editor stands for the cell editors in the
    // question whether they are shown.
    if (curRow_ >= 1 && editSubNetID->isVisibleTo(this))
        LoadRowEditors(curRow_);
    UpdateSaveButton();
}
