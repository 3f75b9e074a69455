/*
 * Runs the check-box list that the sequence place dialogs are built on, leaving rows, checks,
 * texts and the requests themselves to virtual methods. ReceiveValueFrmSrcForm fills the header
 * first and then the list, since a dialog's ItemsOf may read the header. ActionClick then goes
 * through CheckBeforeRun, Walk and RemoveDoneItems in that order. Walk reports through ItemDone,
 * which runs parallel to the list by index and must be resized whenever the number of items
 * changes. The running_ flag keeps a second run from starting and the dialog from closing while
 * Walk is at work.
 */
#include "devices/dimmer/dialogs/unitSeriesPlacesList.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanWaitCursor.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int NumberColumn = 0;
constexpr int StatusColumn = 2;
// The status code is kept as item data beside the number in the first column, so it doesn't depend
// on the language of the visible text.
constexpr int StatusRole = Qt::UserRole + 1;

} // namespace

TSeriesPlacesListDialog::TSeriesPlacesListDialog(QWidget* owner, const char* formName, const char* actionButtonName)
    : TZanDialogFrame(owner, QString::fromLatin1(formName),
                      {.ColumnParts = {},
                       .HasZoneLabel = true,
                       .HasValueGrid = false,
                       .ModelLabels = true,
                       .DeviceButtonName = actionButtonName,
                       .FrameSavesOnButtons = false})
{
    lsvSeries = NewControl<QTreeWidget>("lsvSeries", this);
    lsvSeries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lblCount = NewControl<QLabel>("lblCount", this);
    lblCountValue = NewControl<QLabel>("lblCountValue", this);
    bitbtnSelAll = NewDialogButton("bitbtnSelAll", this);
    bitbtnNotSel = NewDialogButton("bitbtnNotSel", this);
    connect(bitbtnSelAll, &QPushButton::clicked, this, [this] { bitbtnSelAllClick(); });
    connect(bitbtnNotSel, &QPushButton::clicked, this, [this] { bitbtnNotSelClick(); });
    connect(lsvSeries, &QTreeWidget::itemSelectionChanged, this, [this] { lsvSeriesSelectItem(); });
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { ActionClick(); });
    // The frame's database button is never shown: it lies under the action button.
    DeclareOverlap(bitbtnModifyDB, bitbtnModifyDevice);
}

void TSeriesPlacesListDialog::SetFormCaptions()
{
    SetUpListView(lsvSeries, ColumnTitles());
}

bool TSeriesPlacesListDialog::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                                     quint8 subNetID, quint8 deviceID, const QString& zoneText,
                                                     const QString& dIndex)
{
    // ItemsOf may throw, for instance from a failed select. The method still returns true then,
    // and the steps after the throw are skipped.
    try {
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        DIndexText = dIndex.trimmed();
        lsvSeries->clear();
        for (const QStringList& texts : ItemsOf(DIndexText))
            AddItem(texts);
        FitListColumns(lsvSeries, {0.2, 0.4, 0.38});
        ShowItemCount();
        ClearItemDone();
        FinishEntry();
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

// ---- The list ---------------------------------------------------------------------------------------------------

void TSeriesPlacesListDialog::AddItem(const QStringList& texts)
{
    // A row {"5", "Hall", "free", "0"} shows its first three texts and keeps 0 as the status code.
    // The item is appended to the tree, which owns it from then on. With a blank or missing fourth
    // text no data is set, so StatusOf can tell an unknown status from a real 0.
    auto* item = new QTreeWidgetItem(lsvSeries, texts.mid(0, 3));
    if (texts.size() > 3 && !texts.at(3).trimmed().isEmpty())
        item->setData(NumberColumn, StatusRole, texts.at(3).trimmed().toInt());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(NumberColumn, Qt::Unchecked);
}

int TSeriesPlacesListDialog::ItemCount() const
{
    return lsvSeries->topLevelItemCount();
}

QTreeWidgetItem* TSeriesPlacesListDialog::Item(int index) const
{
    return lsvSeries->topLevelItem(index);
}

bool TSeriesPlacesListDialog::IsItemChecked(int index) const
{
    // An index outside the list gives a null item, which counts as unchecked.
    const QTreeWidgetItem* item = Item(index);
    return item && item->checkState(NumberColumn) == Qt::Checked;
}

void TSeriesPlacesListDialog::SetItemChecked(int index, bool checked)
{
    if (QTreeWidgetItem* item = Item(index))
        item->setCheckState(NumberColumn, checked ? Qt::Checked : Qt::Unchecked);
}

int TSeriesPlacesListDialog::SequenceOf(int index) const
{
    // The result is 0 for a missing item and also for a number cell that holds no number.
    const QTreeWidgetItem* item = Item(index);
    return item ? item->text(NumberColumn).trimmed().toInt() : 0;
}

QString TSeriesPlacesListDialog::StatusTextOf(int index) const
{
    const QTreeWidgetItem* item = Item(index);
    return item ? item->text(StatusColumn) : QString();
}

void TSeriesPlacesListDialog::SetStatusText(int index, const QString& text)
{
    if (QTreeWidgetItem* item = Item(index))
        item->setText(StatusColumn, text);
}

int TSeriesPlacesListDialog::StatusOf(int index) const
{
    const QTreeWidgetItem* item = Item(index);
    if (!item)
        return 0;
    // A status text written in the other language would not be found by its text.
    const QVariant status = item->data(NumberColumn, StatusRole);
    // The lookup by text is the fallback for rows that came without a status code.
    return status.isValid() ? status.toInt() : GetSeriesStatusFrmFrmNote(item->text(StatusColumn));
}

int TSeriesPlacesListDialog::CheckedCount() const
{
    int count = 0;
    for (int i = 0; i < ItemCount(); ++i)
        count += IsItemChecked(i) ? 1 : 0;
    return count;
}

void TSeriesPlacesListDialog::ShowItemCount()
{
    lblCountValue->setText(QString::number(ItemCount()));
}

void TSeriesPlacesListDialog::ClearItemDone()
{
    // Sets the size and all marks at once, so old marks can't attach themselves to items that
    // moved to another index.
    ItemDone.assign(std::size_t(ItemCount()), 0);
}

void TSeriesPlacesListDialog::RemoveDoneItems()
{
    // Each item keeps its own mark while the items before it leave the list.
    for (int i = ItemCount() - 1; i >= 0; --i) {
        // The loop runs from the end because a removal shifts only the items behind it. With items
        // 1 and 3 done, item 3 goes first and item 1 still matches ItemDone[1].
        if (!IsItemChecked(i))
            continue;
        // takeTopLevelItem hands the item over to the caller, so it has to be deleted here. The
        // size check covers a list longer than ItemDone, whose extra items count as not done.
        if (std::size_t(i) < ItemDone.size() && ItemDone[std::size_t(i)] == 1)
            delete lsvSeries->takeTopLevelItem(i);
        else
            SetItemChecked(i, false);
    }
    // Both calls read ItemCount, so they must come after the removals.
    ShowItemCount();
    ClearItemDone();
}

// ---- Handlers ---------------------------------------------------------------------------------------------------

void TSeriesPlacesListDialog::bitbtnSelAllClick()
{
    if (ItemCount() == 0) {
        ShowMessageBox(EmptyListText(), windowTitle());
        return;
    }
    for (int i = 0; i < ItemCount(); ++i)
        SetItemChecked(i, true);
}

void TSeriesPlacesListDialog::bitbtnNotSelClick()
{
    if (ItemCount() == 0) {
        ShowMessageBox(EmptyListText(), windowTitle());
        return;
    }
    for (int i = 0; i < ItemCount(); ++i)
        SetItemChecked(i, false);
}

void TSeriesPlacesListDialog::lsvSeriesSelectItem()
{
    // Selecting a row also checks it, but deselecting it doesn't uncheck it. Checks therefore add
    // up over several selections until they are cleared by hand or with bitbtnNotSel.
    for (QTreeWidgetItem* item : lsvSeries->selectedItems())
        item->setCheckState(NumberColumn, Qt::Checked);
}

void TSeriesPlacesListDialog::ActionClick()
{
    if (running_ || !bitbtnModifyDevice->isEnabled())
        return;
    try {
        // The modify right is tested first, so without it the dialog's own checks don't run. An
        // exception in either test ends the click before anything is sent.
        if (!MayModifyDevices(windowTitle()) || !CheckBeforeRun())
            return;
    } catch (...) {
        return;
    }
    // Set before Walk, which can open questions and wait for answers, and cleared only after the
    // list has been tidied up. Until then done() refuses to close the dialog.
    running_ = true;
    bool failed = false;
    {
        const TWaitCursor hourglass;
        bitbtnModifyDevice->setEnabled(false);
        try {
            Walk(failed);
        } catch (...) {
            // An exception counts as a failure, so the done message is not shown. The items marked
            // before it are still removed below.
            failed = true;
        }
        // What the module took stays done, even after a stop half way.
        RemoveDoneItems();
    }
    running_ = false;
    // The wait cursor's block has already ended, so the message appears with the normal cursor.
    if (!failed)
        ShowMessageBox(DoneText(), windowTitle());
    ApplySaveButtonRule();
}

void TSeriesPlacesListDialog::keyPressEvent(QKeyEvent* event)
{
    // The action button is the dialog's cancel button: Esc presses it (when it can be pressed) and never closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The event is accepted below even if the button can't be pressed, because QDialog would
        // otherwise treat Esc as a rejection and close.
        if (bitbtnModifyDevice->isEnabled() && bitbtnModifyDevice->isVisible())
            bitbtnModifyDevice->click();
        event->accept();
        return;
    }
    TZanDialogFrame::keyPressEvent(event);
}

void TSeriesPlacesListDialog::done(int result)
{
    // QDialog sends accept, reject and the closing of a visible window through done(), so this one
    // test covers all of them.
    if (running_)
        return;
    TZanDialogFrame::done(result);
}

void TSeriesPlacesListDialog::RefreshEditor()
{
    // Without an open editor there is nothing to mark, and the null result is simply passed over.
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetSeriesChanged(IsSaved);
}
