// The fire-interface page: the value each channel of the chosen module takes when its fire input acts, read from
// the module into strgrdFire (the reply decoder fills the rows). Hotel modules keep one such table per key: for
// them the page shows the key list and reads the table of the key chosen. The levels are edited in the
// fire-interface dialog, which copies this page's grid.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDialogLinks.h"
#include "ui/zanFamilyDialog.h"
#include "devices/dimmer/unitQueGridMenu.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueFire.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDeviceCaps.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanGridHelpers.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "ui/zanStringGrid.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int HotelFireKeys = 4;
constexpr quint16 FireReadContext = 0;

// The key chosen in the key list (1..4), or nothing.
std::optional<int> ChosenKey(const QComboBox* keys)
{
    const std::optional<int> key = TextToInt(keys->currentText().trimmed());
    if (!key || *key < 1 || *key > HotelFireKeys)
        return std::nullopt;
    return key;
}

} // namespace

void TfrmQueControl::CreateFirePage()
{
    grpKey = NewControl<QGroupBox>("grpKey", tabFire);
    lblKey = NewControl<QLabel>("lblKey", grpKey);
    cboKey = NewControl<QComboBox>("cboKey", grpKey);
    for (int key = 1; key <= HotelFireKeys; ++key)
        cboKey->addItem(QString::number(key));
    cboKey->setCurrentIndex(-1);
    grpKey->hide();
    grpFire = NewControl<QGroupBox>("grpFire", tabFire);
    strgrdFire = NewStringGrid("strgrdFire", grpFire);
    strgrdFire->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bitbtnEditFireLevel = NewControl<QPushButton>("bitbtnEditFireLevel", tabFire);
    pomnuFire = NewGridMenu(this, strgrdFire, "pomnuFire");
    mnuRefreshInFire = NewMenuItem(pomnuFire, "mnuRefreshInFire");

    connect(cboDeviceInFire, &QComboBox::activated, this, [this] { cboDeviceInFireClick(); });
    connect(cboKey, &QComboBox::activated, this, [this] { cboKeyClick(); });
    connect(bitbtnEditFireLevel, &QPushButton::clicked, this, [this] { bitbtnEditFireLevelClick(); });
    connect(strgrdFire, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditFireLevelClick(); });
    connect(mnuRefreshInFire, &QAction::triggered, this, [this] { mnuRefreshInFireClick(); });
}

void TfrmQueControl::SetFirePageCaptions()
{
    mnuRefreshInFire->setText(GetLanguageText("public", "99830"));
}

void TfrmQueControl::InitFirePage()
{
    LayOutStringGrid(strgrdFire, grpFire,
                     {GetLanguageText("frmQueControl", "00637"), GetLanguageText("frmQueControl", "00647")},
                     {0.45, 0.5});
    strgrdFire->SetRowCount(1);
    bitbtnEditFireLevel->setEnabled(CanModify());
}

void TfrmQueControl::TakeSharedPageDevice(const QString& comboText)
{
    const TChosenDevice module = ChosenDevice(comboText);
    PageSubNetID = module.SubNetID;
    PageDeviceID = module.DeviceID;
    PageModel = module.Model;
    SelDeviceType = GetDeviceTypeFrmModel(module.Model, module.SubNetID, module.DeviceID, true);
    setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));
}

void TfrmQueControl::cboDeviceInFireClick()
{
    const TWaitCursor hourglass;
    try {
        ClearGridCells(strgrdFire);
        const QString text = cboDeviceInFire->currentText().trimmed();
        if (text.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
            return;
        }
        TakeSharedPageDevice(text);
        // A key chosen for another module names no table of this one.
        cboKey->setCurrentIndex(-1);
        if (DeviceTypeIsHotel(SelDeviceType)) {
            // The hotel module's tables are read key by key.
            grpKey->show();
            strgrdFire->SetCells(2, 0, GetLanguageText("Hotel", "00015"));
            pageQueControl->setTabText(pageQueControl->indexOf(tabFire), GetLanguageText("Hotel", "00016"));
            return;
        }
        strgrdFire->SetCells(2, 0, GetLanguageText("frmQueControl", "00647"));
        pageQueControl->setTabText(pageQueControl->indexOf(tabFire), GetLanguageText("frmQueControl", "00700"));
        grpKey->hide();
        const TPageBusy busy(*this, NoDataPage);
        ReadFireInterface(PageSubNetID, PageDeviceID, FireReadContext);
    } catch (...) {
        // The request has shown why it failed; the grid stays empty.
    }
}

void TfrmQueControl::cboKeyClick()
{
    const std::optional<int> key = ChosenKey(cboKey);
    if (!key || !IsDeviceChosen(cboDeviceInFire))
        return;
    const TWaitCursor hourglass;
    cboKey->setEnabled(false);
    try {
        ClearGridCells(strgrdFire);
        const TPageBusy busy(*this, NoDataPage);
        ReadHotelFireInterface(PageSubNetID, PageDeviceID, quint8(*key - 1));
    } catch (...) {
        // As above.
    }
    cboKey->setEnabled(true);
}

void TfrmQueControl::bitbtnEditFireLevelClick()
{
    if (!CanModify() || !IsDeviceChosen(cboDeviceInFire))
        return;
    try {
        quint8 key = 0;
        if (DeviceTypeIsHotel(SelDeviceType)) {
            const std::optional<int> chosen = ChosenKey(cboKey);
            if (!chosen) {
                ShowMessageBox(GetLanguageText("Hotel", "00003"), windowTitle());
                return;
            }
            key = quint8(*chosen);
        }
        RunFamilyDialog<IEditFireInterfaceEntry>(EditFireInterfaceFormName, this, [&](IEditFireInterfaceEntry& levels) {
            return levels.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), PageModel, CurDeviceAreaValue, PageSubNetID,
                                          PageDeviceID, SelDeviceType, key);
        });
    } catch (...) {
        // The dialog reports its own failures.
    }
}

void TfrmQueControl::mnuRefreshInFireClick()
{
    if (DeviceTypeIsHotel(SelDeviceType))
        cboKeyClick();
    else
        cboDeviceInFireClick();
}
