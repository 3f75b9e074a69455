/*
 * Shows the fire levels of one module's channels and opens the dialog that edits them. Choosing a
 * module takes it from the window into module_, and the key list, the refresh and the edit button
 * then work on that copy. An ordinary module is read at once, while a hotel module waits until a
 * key is chosen. Either read goes out under a busy hold, and the levels come back through
 * ShowResult, which fills the grid. So a module has to be chosen before a key, a refresh or an
 * edit has anything to work on.
 */
#include "devices/dimmer/pages/unitQueFirePage.h"

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFamilyDialog.h"
#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "foundation/state/zanWayOfData.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "mainwindow/accounts/zanUserRights.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

namespace {

constexpr int HotelFireKeys = 4;
constexpr quint16 FireReadContext = 0;

// The key chosen in the key list (1..4), or nothing.
std::optional<int> ChosenKey(const QComboBox* keys)
{
    // With no key chosen the text is empty, which gives nothing, as does a number outside 1 to
    // HotelFireKeys. Callers can therefore use the result as a key without checking its range.
    const std::optional<int> key = TextToInt(keys->currentText().trimmed());
    if (!key || *key < 1 || *key > HotelFireKeys)
        return std::nullopt;
    return key;
}

} // namespace

TQueFirePage::TQueFirePage(IQueEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "tabFire");
    lblDeviceInFire = NewControl<QLabel>("lblDeviceInFire", this);
    cboDeviceInFire = NewControl<QComboBox>("cboDeviceInFire", this);
    grpKey = NewControl<QGroupBox>("grpKey", this);
    lblKey = NewControl<QLabel>("lblKey", grpKey);
    cboKey = NewControl<QComboBox>("cboKey", grpKey);
    MarkChoosesNoSetting(cboKey);   // the key whose fire levels the page reads
    for (int key = 1; key <= HotelFireKeys; ++key)
        cboKey->addItem(QString::number(key));
    cboKey->setCurrentIndex(-1);
    // The key list stays hidden until cboDeviceInFireClick meets a hotel module.
    grpKey->hide();
    grpFire = NewControl<QGroupBox>("grpFire", this);
    strgrdFire = NewQueStringGrid("strgrdFire", grpFire);
    strgrdFire->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bitbtnEditFireLevel = NewControl<QPushButton>("bitbtnEditFireLevel", this);
    bitbtnCloseInFire = NewCloseButton(host_.Window(), this, "bitbtnCloseInFire");
    pomnuFire = NewGridMenu(this, strgrdFire, "pomnuFire");
    mnuRefreshInFire = NewMenuItem(pomnuFire, "mnuRefreshInFire");

    connect(cboDeviceInFire, &QComboBox::activated, this, [this] { cboDeviceInFireClick(); });
    connect(cboKey, &QComboBox::activated, this, [this] { cboKeyClick(); });
    connect(bitbtnEditFireLevel, &QPushButton::clicked, this, [this] { bitbtnEditFireLevelClick(); });
    // A double click bypasses the edit button's enabled state, so the handler checks the right to
    // modify itself.
    connect(strgrdFire, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditFireLevelClick(); });
    connect(mnuRefreshInFire, &QAction::triggered, this, [this] { mnuRefreshInFireClick(); });
}

void TQueFirePage::SetCaptions()
{
    mnuRefreshInFire->setText(GetLanguageText("public", "99830"));
}

void TQueFirePage::Init()
{
    LayOutQueStringGrid(strgrdFire, grpFire,
                        {GetLanguageText("frmQueControl", "00637"), GetLanguageText("frmQueControl", "00647")},
                        {0.45, 0.5});
    strgrdFire->SetRowCount(1);
    bitbtnEditFireLevel->setEnabled(CanModify());
}

void TQueFirePage::Enter(const QString& deviceText)
{
    // The list is filled while it is empty, so an entry that found no modules is followed by
    // another try at the next one.
    if (cboDeviceInFire->count() == 0)
        host_.FillModuleCombo(cboDeviceInFire, QStringLiteral(" and defDeviceType.IsHasFireInterface=1"));
    // The choice reads nothing on a hotel module (its tables are read key by key) but shows its key list.
    ChooseModuleOnPage(cboDeviceInFire, deviceText);
}

QString TQueFirePage::DeviceText() const
{
    return cboDeviceInFire->currentText().trimmed();
}

void TQueFirePage::ShowResult(const TFireInterfaceResult& levels)
{
    // Row 0 holds the headings, so the grid gets one row more than there are levels: 6 levels need
    // 7 rows, and the first one lands in row 1.
    strgrdFire->SetRowCount(int(levels.Rows.size()) + 1);
    int row = 0;
    for (const TFireInterfaceResult::TRow& level : levels.Rows) {
        strgrdFire->SetCells(1, ++row, level.Channel);
        // A level without a value leaves its cell untouched, so the channel is listed without one.
        if (level.Value)
            strgrdFire->SetCells(2, row, *level.Value);
    }
}

bool TQueFirePage::IsModuleChosen()
{
    if (!cboDeviceInFire->currentText().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
    return false;
}

void TQueFirePage::cboDeviceInFireClick()
{
    const TWaitCursor hourglass;
    try {
        ClearGridCells(strgrdFire);
        const QString text = DeviceText();
        if (text.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
            return;
        }
        module_ = host_.TakeModule(text);
        // A key chosen for another module names no table of this one.
        cboKey->setCurrentIndex(-1);
        if (DeviceTypeIsHotel(module_.DeviceType)) {
            // The hotel module's tables are read key by key.
            grpKey->show();
            strgrdFire->SetCells(2, 0, GetLanguageText("Hotel", "00015"));
            host_.SetPageCaption(this, GetLanguageText("Hotel", "00016"));
            return;
        }
        strgrdFire->SetCells(2, 0, GetLanguageText("frmQueControl", "00647"));
        host_.SetPageCaption(this, GetLanguageText("frmQueControl", "00700"));
        grpKey->hide();
        // The hold lasts to the end of the try block and is released on an exception too, before
        // the catch.
        const TQueHostBusy busy(host_);
        ReadFireInterface(module_.SubNetID, module_.DeviceID, FireReadContext);
    } catch (...) {
        // The request has shown why it failed; the grid stays empty.
    }
}

void TQueFirePage::cboKeyClick()
{
    const std::optional<int> key = ChosenKey(cboKey);
    // Returning here, before the key list is disabled, leaves the list usable when no key or
    // module is chosen.
    if (!key || !IsModuleChosen())
        return;
    const TWaitCursor hourglass;
    cboKey->setEnabled(false);
    try {
        ClearGridCells(strgrdFire);
        const TQueHostBusy busy(host_);
        // The read counts keys from 0 and the list from 1, so key 1 is read as 0 and key 4 as 3.
        ReadHotelFireInterface(module_.SubNetID, module_.DeviceID, quint8(*key - 1), FireReadContext);
    } catch (...) {
        // As above.
    }
    // Placed after the catch so that a failed read also gives the key list back.
    cboKey->setEnabled(true);
}

void TQueFirePage::bitbtnEditFireLevelClick()
{
    if (!CanModify() || !IsModuleChosen())
        return;
    try {
        // The dialog gets the key as the list shows it, 1 to 4, unlike the read, which takes key -
        // 1. A module that is not a hotel one passes 0.
        quint8 key = 0;
        if (DeviceTypeIsHotel(module_.DeviceType)) {
            const std::optional<int> chosen = ChosenKey(cboKey);
            if (!chosen) {
                ShowMessageBox(GetLanguageText("Hotel", "00003"), host_.Caption());
                return;
            }
            key = quint8(*chosen);
        }
        RunFamilyDialog<IEditFireInterfaceEntry>(
            EditFireInterfaceFormName, host_.Window(), [&](IEditFireInterfaceEntry& levels) {
                return levels.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), module_.Model, host_.DeviceArea(),
                                                     module_.SubNetID, module_.DeviceID, module_.DeviceType, key);
            });
    } catch (...) {
        // The dialog reports its own failures.
    }
}

void TQueFirePage::mnuRefreshInFireClick()
{
    // A hotel module is refreshed through its key, because choosing the module again would drop
    // the chosen key and read nothing. With no key chosen the refresh does nothing.
    if (DeviceTypeIsHotel(module_.DeviceType))
        cboKeyClick();
    else
        cboDeviceInFireClick();
}
