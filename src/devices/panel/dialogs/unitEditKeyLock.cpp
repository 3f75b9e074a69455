/*
 * Shows and changes the key lock of a panel, one field of a block that also holds the LED levels
 * and the remote addresses. LoadBlock fills block_ from the block already known or from the panel,
 * and the check box shows its lock field. Saving writes the whole block back with only that field
 * changed, which is why it needs a loaded block first.
 */
#include "devices/panel/dialogs/unitEditKeyLock.h"

#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The read whose reply keeps the block in the panel's tmpDevice row.
constexpr quint16 KeyLockContext = 172;

} // namespace

TfrmEditKeyLock::TfrmEditKeyLock(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditKeyLockFormName),
                      {.ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true, .ModelLabels = true})
{
    lblIsEnable = NewControl<QLabel>("lblIsEnable", this);
    chkIsEnable = NewControl<QCheckBox>("chkIsEnable", this);
    pomnuRefresh = new QMenu(this);
    N1 = pomnuRefresh->addAction(QString());
    N1->setObjectName(QStringLiteral("N1"));
    PopUpOnRightClick(this, pomnuRefresh);
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    // Connected to clicked, which setChecked does not emit, so showing a loaded block never counts
    // as the installer's change.
    connect(chkIsEnable, &QCheckBox::clicked, this, [this] { chkIsEnableClick(); });
    CreateFrame();
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
}

void TfrmEditKeyLock::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditKeyLock", "04580"));
    lblIsEnable->setText(GetLanguageText("frmEditKeyLock", "04581"));
    N1->setText(GetLanguageText("frmEditKeyLock", "04582"));
}

bool TfrmEditKeyLock::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                             quint8 deviceID, quint16 deviceType, const QString&)
{
    IsLoading = true;
    Quietly([&] {
        FillDeviceHeader(wayOfData, GetDeviceAreaFrmDeviceType(deviceType), model, subNetID, deviceID);
        LoadBlock(true);
    });
    FinishEntry();
    // Enabled after FinishEntry, so the shown state can be written without changing the box first.
    bitbtnModifyDevice->setEnabled(true);
    return true;
}

// Uses a known block before asking the panel; after a successful read the block is fetched from
// the same place. If neither gives one, block_ is left empty and the box keeps its old state, so
// the box alone does not prove that a block was loaded.
bool TfrmEditKeyLock::LoadBlock(bool readFromPanel)
{
    block_ = KnownPanelLEDBlock(HeaderSubNetID(), HeaderDeviceID());
    if (!block_ && readFromPanel && ReadPanelLEDLevel(HeaderSubNetID(), HeaderDeviceID(), KeyLockContext))
        block_ = KnownPanelLEDBlock(HeaderSubNetID(), HeaderDeviceID());
    if (!block_)
        return false;
    const QSignalBlocker quiet(chkIsEnable);
    chkIsEnable->setChecked(block_->KeyLock == 1);
    return true;
}

void TfrmEditKeyLock::chkIsEnableClick()
{
    IsModified = true;
    bitbtnModifyDevice->setEnabled(true);
}

void TfrmEditKeyLock::N1Click()
{
    Quietly([this] {
        const TWaitCursor hourglass;
        // Forgetting comes first, because LoadBlock would otherwise be content with the known
        // block and not ask the panel. If the new read fails, block_ is empty and saving is
        // refused until a later refresh succeeds.
        if (ForgetPanelLEDBlock(HeaderSubNetID(), HeaderDeviceID()))
            LoadBlock(true);
    });
}

bool TfrmEditKeyLock::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // Without the panel's levels and addresses a write would overwrite them with guesses.
    if (!block_) {
        ShowMessageBox(GetLanguageText("frmEditKeyLock", "04583"), windowTitle());
        return false;
    }
    // Edited as a copy: block_ takes the new value only after the panel has confirmed the write,
    // so a failed write leaves the last known state in place.
    TPanelLEDBlock written = *block_;
    written.KeyLock = chkIsEnable->isChecked() ? 1 : 0;
    if (!ModifyPanelLEDLevel(HeaderSubNetID(), HeaderDeviceID(), written.RedLevel, written.GreenLevel,
                             written.KeyLock, written.RemoteAddrs))
        return false;
    block_ = written;
    return StorePanelLEDBlock(HeaderSubNetID(), HeaderDeviceID(), written);
}

void RegisterEditKeyLockDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditKeyLockFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditKeyLock(owner); });
}
