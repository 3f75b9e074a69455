/*
 * Reads a range of entries of one zone into the shared grid and writes the edited ones back, for
 * lighting or curtains by the page kind given at construction. Enter must come first, since it
 * takes the grid over; then it reads if the window's device can be selected. On the curtain page
 * the zone's mode goes before the entries in both directions, and a failed mode step stops the
 * rest. Reading and saving hold the window busy only around the device traffic.
 */
#include "devices/converter/pages/unitEIBNewEntryPage.h"

#include "comm/frames/zanTargetBytes.h"
#include "devices/converter/eib/zanEibNewRequests.h"
#include "devices/converter/eib/zanEibRequests.h"
#include "devices/converter/pages/unitEIBNewEntryGrid.h"
#include "devices/converter/pages/unitEIBNewFields.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The layout names of the two pages' controls.
struct TEntryPageNames {
    const char* Page;
    const char* Group;
    const char* Device;
    const char* Zone;
    const char* ZoneLabel;
    const char* From;
    const char* FromLabel;
    const char* To;
    const char* ToLabel;
    const char* Read;
    const char* Save;
    const char* Close;
};

// The values follow the field order of TEntryPageNames; as all are plain strings, a swapped pair
// would compile and give controls the wrong names.
constexpr TEntryPageNames LightingNames{"tabsheetLighting", "grpSelLighting", "cboLighting", "editLightZone",
                                        "lblLightZone", "editLightFrom", "lblLightFrom", "editLightTo",
                                        "lblLightTo", "btnLightRead", "btnLightSave", "btnCloseLighting"};
constexpr TEntryPageNames CurtainNames{"tabsheetCurtain", "grpSelCurtain", "cboCurtain", "editCurtainZone",
                                       "lblCurtainZone", "editCurtainFrom", "lblCurtainFrom", "editCurtainTo",
                                       "lblCurtainTo", "btnCurtainRead", "btnCurtain", "btnCloseCurtain"};

} // namespace

// The callback given to rows_ uses grid_ without a check, so rows_ must not be used before Enter
// has set the grid. It clears first and sizes afterwards, because ClearEntries sets the grid back
// to 2 rows.
TEIBNewEntryPage::TEIBNewEntryPage(IEIBEditorHost& host, QTabWidget* pages, quint8 pageKind)
    : QWidget(pages), host_(host), pageKind_(pageKind), rows_([this](int rowCount) {
          grid_->ClearEntries();
          grid_->SetRowCount(rowCount);
      })
{
    const TEntryPageNames& n = IsCurtainPage() ? CurtainNames : LightingNames;
    setObjectName(QLatin1String(n.Page));
    pages->addTab(this, QString());
    grpSelDevice = NewControl<QGroupBox>(n.Group, this);
    cboDevice = NewControl<QComboBox>(n.Device, grpSelDevice);
    lblZone = NewControl<QLabel>(n.ZoneLabel, grpSelDevice);
    editZone = NewControl<QLineEdit>(n.Zone, grpSelDevice);
    lblFrom = NewControl<QLabel>(n.FromLabel, grpSelDevice);
    editFrom = NewControl<QLineEdit>(n.From, grpSelDevice);
    lblTo = NewControl<QLabel>(n.ToLabel, grpSelDevice);
    editTo = NewControl<QLineEdit>(n.To, grpSelDevice);
    ReadsLeaveAlone({editZone, editFrom, editTo});   // the zone and the entries the page reads
    btnRead = NewControl<QPushButton>(n.Read, grpSelDevice);
    btnSave = NewControl<QPushButton>(n.Save, grpSelDevice);
    // The mode controls are made for the curtain page only; code shared by both pages must test
    // grpCurtainMode or the page kind first.
    if (IsCurtainPage()) {
        grpCurtainMode = NewControl<QGroupBox>("grpCurtainMode", this);
        rbtnCurtain = NewControl<QRadioButton>("rbtnCurtain", grpCurtainMode);
        rbtnScene = NewControl<QRadioButton>("rbtnScene", grpCurtainMode);
    }
    btnClose = NewCloseButton(host.Window(), this, n.Close);
    for (QLineEdit* edit : {editZone, editFrom, editTo}) {
        edit->setText(QStringLiteral("1"));
        edit->setMaxLength(2);
    }
    WatchEIBNewField(editZone, EIBNewZoneRange);
    WatchEIBNewField(editFrom, EIBNewEntryRange);
    WatchEIBNewField(editTo, EIBNewEntryRange);
    // Through the button and not ReadClick directly: click() does nothing on a disabled button, so
    // the return key cannot start a second read during one.
    connect(editTo, &QLineEdit::returnPressed, this, [this] { btnRead->click(); });
    connect(btnRead, &QPushButton::clicked, this, [this] { ReadClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(cboDevice, &QComboBox::activated, this, [this] {
        // The window learns the device before the read, so the other pages get this choice even if
        // the read fails.
        host_.TakeDevice(cboDevice->currentText().trimmed());
        ReadClick();
    });
}

bool TEIBNewEntryPage::IsCurtainPage() const
{
    return pageKind_ == EibNewCurtainKind;
}

void TEIBNewEntryPage::Enter(TEIBNewEntryGrid* grid, const QString& deviceText)
{
    grid_ = grid;
    grid->HideEditors();
    // The editors are children of the grid's viewport and move along. setParent hides the grid,
    // which is why show() is needed below.
    grid->setParent(this);
    // Below the page's own groups, down to the close button.
    const QWidget* above = grpCurtainMode ? grpCurtainMode : grpSelDevice;
    const int gap = above->x();
    const int top = above->geometry().bottom() + gap;
    // The height leaves the same gap above the close button. With x 8, a group bottom at 107 and
    // the button at 400, the top is 115 and the height 400 - 8 - 115 = 277.
    grid->setGeometry(above->x(), top, above->width(), btnClose->y() - gap - top);
    grid->SetTitles(IsCurtainPage());
    grid->show();
    // The grid showed the other page's entries.
    rows_.Forget(2);
    if (SelectEIBNewDevice(cboDevice, deviceText))
        ReadClick();
}

// Gives nothing without a listed device or with a field that has no valid value. A first entry
// above the last is not refused here; ReadClick tests for it.
std::optional<TEIBNewEntryPage::TPageRange> TEIBNewEntryPage::PageRange()
{
    const std::optional<TEIBNewDevice> device = EIBNewListedDevice(cboDevice);
    if (!device) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return std::nullopt;
    }
    const std::optional<int> zone = EIBNewFieldValue(editZone, EIBNewZoneRange);
    const std::optional<int> from = EIBNewFieldValue(editFrom, EIBNewEntryRange);
    const std::optional<int> to = EIBNewFieldValue(editTo, EIBNewEntryRange);
    if (!zone || !from || !to)
        return std::nullopt;
    return TPageRange{device->SubNetID, device->DeviceID, *zone, *from, *to};
}

void TEIBNewEntryPage::ReadClick()
{
    if (!grid_)
        return;
    const TWaitCursor hourglass;
    btnRead->setEnabled(false);
    try {
        // One row more than the entries, for the titles: entries 3 to 6 need 6 - 3 + 2 = 5 rows.
        const std::optional<TPageRange> range = PageRange();
        // A read that asks for nothing empties the grid; one that asks keeps the rows shown until an answer.
        if (!range || range->To < range->From)
            rows_.Forget(2);
        else
            rows_.BeginRead(QStringLiteral("%1/%2").arg(cboDevice->currentText().trimmed()).arg(range->Zone),
                            range->To - range->From + 2);
        // A reversed range such as 5 to 3 still gets here: the curtain page then reads the zone's
        // mode but no entries.
        if (range) {
            const TEIBBusy busy(host_);
            // Stays true on the lighting page, which has no mode to read.
            bool modeRead = true;
            if (IsCurtainPage()) {
                // The zone's mode first: without it nothing is read.
                modeRead = ReadCurtainMode(range->SubNetID, range->DeviceID, quint8(range->Zone));
                if (modeRead)
                    (EibNewCurtainMode() == EibNewSceneControl ? rbtnScene : rbtnCurtain)->setChecked(true);
            }
            if (modeRead && range->To >= range->From) {
                for (int entryNo = range->From; entryNo <= range->To; ++entryNo) {
                    if (!ReadEIBObject(range->SubNetID, range->DeviceID, pageKind_, quint8(range->Zone),
                                       quint8(entryNo)))
                        break;   // the rows read so far stay
                    // TakeRow goes before ShowEntry: the callback behind rows_ clears the grid and
                    // would wipe a row already shown. Entry 3 of a range from 3 lands in row 1,
                    // entry 6 in row 4. The reply is taken before the next request is sent.
                    rows_.TakeRow();
                    grid_->ShowEntry(entryNo - range->From + 1, EibNewEntryReply());
                }
            }
        }
    } catch (const std::exception&) {
        // A failed read ends the range; the button comes back.
    }
    btnRead->setEnabled(true);
}

void TEIBNewEntryPage::SaveClick()
{
    if (!CanModify())
        return;
    const TWaitCursor hourglass;
    btnSave->setEnabled(false);
    // The rows go only from the grid this page shows.
    TEIBNewEntryGrid* grid = grid_ && grid_->parentWidget() == this ? grid_ : nullptr;
    // Text still in an open editor is neither in the cells nor marked yet; without this step the
    // last edit would be missing from the save.
    if (grid)
        grid->StoreEditors();
    try {
        // Gives the device for all writes and the zone for the curtain mode. Entry rows carry the
        // zone from their own cells, and the first and last entry fields do not limit which marked
        // rows are sent.
        const std::optional<TPageRange> range = PageRange();
        bool modeWritten = true;
        if (range && IsCurtainPage()) {
            if (!rbtnScene->isChecked() && !rbtnCurtain->isChecked()) {
                ShowMessageBox(GetLanguageText("frmEIBNew", "00014"), host_.Caption());
                modeWritten = false;
            } else {
                const TEIBBusy busy(host_);
                // Written whether or not a row is marked. If it fails, no entry is sent.
                modeWritten = ModifyCurtainMode(range->SubNetID, range->DeviceID, quint8(range->Zone),
                                                rbtnScene->isChecked() ? EibNewSceneControl : EibNewCurtainControl);
            }
        }
        if (range && modeWritten && grid) {
            const TEIBBusy busy(host_);
            // Rows go out one by one in grid order and a failure does not take earlier ones back.
            // With rows 1 and 3 marked and a bad cell in row 3, row 1 is already written when the
            // message appears, and nothing after it is sent.
            for (int row = 1; row < grid->RowCount(); ++row) {
                if (!grid->IsMarked(row))
                    continue;
                const std::optional<TListTarget> entry = grid->RowEntry(row);
                if (!entry) {
                    // A cell outside its range: nothing of this row is sent, and the save stops here.
                    ShowMessageBox(GetLanguageText("frmEIBNew", "00015").replace(QLatin1Char('%'), grid->Cells(1, row)), host_.Caption());
                    break;
                }
                if (!ModifyEIBObject(range->SubNetID, range->DeviceID, pageKind_, *entry))
                    break;
            }
        }
    } catch (const std::exception&) {
        // A failed save ends here; the button comes back.
    }
    // Reached after a break, a refused range or a caught exception alike, so the button does not
    // stay disabled.
    btnSave->setEnabled(true);
}
