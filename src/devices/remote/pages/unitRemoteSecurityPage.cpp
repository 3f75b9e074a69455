/*
 * Builds the page that shows and edits three security items of one device. Entering the page puts
 * the device's text into its list and reads the three remarks into the grid, then a grid row is
 * chosen and its record is read into SecurityItemBuf, decoded into a TSecurityItemView and spread
 * over the controls. Saving goes the other way: the controls become a view, and the view with the
 * buffer becomes the record that is sent. Requests are addressed by the shared CurIRSubNetID,
 * CurIRDeviceID and CurIRDeviceType, so these must be set before the page is entered. Grid rows
 * and itemNo_ count from 1, the item numbers in the requests from 0.
 */
#include "devices/remote/pages/unitRemoteSecurityPage.h"

#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanDigitKeys.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr int ItemNumberCol = 1;
constexpr int NameCol = 2;
constexpr int ItemRemarkCol = 3;
constexpr int Areas = 8;
// The order matches the `levels` arrays in ShowItem and ViewOfControls, which pair box i with bit
// i: a mask of 5 (1 + 4) is vacation and night. A change of order here has to be made in both
// arrays too.
constexpr int LevelBits[] = {1, 2, 4, 8, 16};   // vacation, away, night, night with guest, day

// The buttons are children of the box, which makes them one exclusive group, and they are named
// after it: "rbcondition" with count 2 gives rbconditionItem0 and rbconditionItem1.
TRemoteRadioGroup NewRadioGroup(const char* boxName, int count, QWidget* parent)
{
    TRemoteRadioGroup group;
    group.Box = NewControl<QGroupBox>(boxName, parent);
    for (int i = 0; i < count; ++i) {
        // A named variable keeps the bytes alive while NewControl uses the pointer from
        // constData().
        const QByteArray name = QByteArray(boxName) + "Item" + QByteArray::number(i);
        group.Items.push_back(NewControl<QRadioButton>(name.constData(), group.Box));
    }
    return group;
}

} // namespace

// The position of the checked button, counted from 0, or -1 when none is checked. Callers test for
// a negative result to set a default or to leave an optional value empty.
int TRemoteRadioGroup::Index() const
{
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i]->isChecked())
            return int(i);
    return -1;
}

// Checks the button at `index` and unchecks the others. An index that matches no button, such as
// -1, leaves the whole group unchecked, which is how ShowItem shows a value the record does not
// give.
void TRemoteRadioGroup::SetIndex(int index)
{
    // Exclusive buttons cannot all be unchecked one by one: switch that off while clearing.
    for (QRadioButton* item : Items)
        item->setAutoExclusive(false);
    for (std::size_t i = 0; i < Items.size(); ++i)
        Items[i]->setChecked(int(i) == index);
    // Exclusive again, so that a click by the user leaves one button checked.
    for (QRadioButton* item : Items)
        item->setAutoExclusive(true);
}

// The controls are created first, then limited and filled, and the signals are connected last, so
// nothing done here to the grid or the boxes runs a handler. The captions come later from
// SetCaptions.
TRemoteSecurityPage::TRemoteSecurityPage(IRemoteEditorHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("TabSecuritySet"));
    grpSelectDev = NewControl<QGroupBox>("grpSelectDev", this);
    lbSelectDev = NewControl<QLabel>("lbSelectDev", grpSelectDev);
    cboSelectDev = NewControl<QComboBox>("cboSelectDev", grpSelectDev);
    strgrdSecurityModule = NewControl<TZanStringGrid>("strgrdSecurityModule", this);
    grpDetailset = NewControl<QGroupBox>("grpDetailset", this);
    Label18 = NewControl<QLabel>("Label18", grpDetailset);
    lbRemarkSM = NewControl<QLabel>("lbRemarkSM", grpDetailset);
    editRemarkOfSecurityModule = NewControl<QLineEdit>("editRemarkOfSecurityModule", grpDetailset);
    chbSecurityModule = NewControl<QCheckBox>("chbSecurityModule", grpDetailset);
    rbcondition = NewRadioGroup("rbcondition", 2, grpDetailset);
    grpSetForSM = NewControl<QGroupBox>("grpSetForSM", grpDetailset);
    lblSubNetIDSM = NewControl<QLabel>("lblSubNetIDSM", grpSetForSM);
    editSubIDSM = NewControl<QLineEdit>("editSubIDSM", grpSetForSM);
    lblDevIDSM = NewControl<QLabel>("lblDevIDSM", grpSetForSM);
    editDevIDSM = NewControl<QLineEdit>("editDevIDSM", grpSetForSM);
    lbAreaSm = NewControl<QLabel>("lbAreaSm", grpSetForSM);
    CboAreaNo = NewControl<QComboBox>("CboAreaNo", grpSetForSM);
    lbModeSelect = NewControl<QLabel>("lbModeSelect", grpSetForSM);
    cboMode = NewControl<QComboBox>("cboMode", grpSetForSM);
    rgp24securityMode = NewRadioGroup("rgp24securityMode", 5, grpDetailset);
    grpOtherSet = NewControl<QGroupBox>("grpOtherSet", grpDetailset);
    vacation = NewControl<QCheckBox>("vacation", grpOtherSet);
    away = NewControl<QCheckBox>("away", grpOtherSet);
    Night = NewControl<QCheckBox>("Night", grpOtherSet);
    NightwithGuest = NewControl<QCheckBox>("NightwithGuest", grpOtherSet);
    day = NewControl<QCheckBox>("day", grpOtherSet);
    Delay = NewControl<QCheckBox>("Delay", grpOtherSet);
    rgbDelay = NewRadioGroup("rgbDelay", 3, grpOtherSet);
    Button4 = NewControl<QPushButton>("Button4", grpDetailset);
    bitbtnCloseInSecurity = NewCloseButton(host.Window(), this);
    bitbtnCloseInSecurity->setObjectName(QStringLiteral("bitbtnCloseInSecurity"));

    editRemarkOfSecurityModule->setMaxLength(RemarkBusBytes);
    for (QLineEdit* edit : {editSubIDSM, editDevIDSM})
        AcceptDigitKeysOnly(edit);
    // Area n stands at index n - 1, so the list index can be exchanged directly with the AreaIndex
    // of the view.
    for (int area = 1; area <= Areas; ++area)
        CboAreaNo->addItem(QString::number(area));
    strgrdSecurityModule->SetEditing(false);
    strgrdSecurityModule->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdSecurityModule->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdSecurityModule->SetColCount(4);
    // One row more than there are items, because row 0 holds the headings.
    strgrdSecurityModule->SetRowCount(SecurityItems + 1);
    // Until an item is read it shows its 24-hour zone choice, without the levels and the delay steps.
    grpOtherSet->setVisible(false);
    rgbDelay.Box->setVisible(false);
    // The column widths follow the grid's size through eventFilter.
    strgrdSecurityModule->installEventFilter(this);
    Refresh1 = new QAction(this);
    strgrdSecurityModule->addAction(Refresh1);
    strgrdSecurityModule->setContextMenuPolicy(Qt::ActionsContextMenu);
    pages->addTab(this, QString());

    // The table's own row number is turned into the grid's numbering by GridRow, since the handler
    // expects 1 for the first item.
    connect(strgrdSecurityModule, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdSecurityModuleSelectCell(strgrdSecurityModule->GridRow(row)); });
    connect(Refresh1, &QAction::triggered, this, [this] { Refresh1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // `clicked`, and `activated` for the list below, come from the user only. Code that sets these
    // controls must call the handlers itself, as ShowItem does.
    connect(chbSecurityModule, &QCheckBox::clicked, this, [this] { chbSecurityModuleClick(); });
    connect(cboMode, &QComboBox::activated, this, [this] { cboModeChange(); });
    connect(Delay, &QCheckBox::clicked, this, [this] { DelayClick(); });
}

// Fills the headings, item names and mode names in the current language. It can run again at any
// time, as it overwrites cells and keeps the chosen mode.
void TRemoteSecurityPage::SetCaptions()
{
    strgrdSecurityModule->SetCells(1, 0, GetLanguageText("frmRemoteSender", "00117"));
    strgrdSecurityModule->SetCells(2, 0, GetLanguageText("frmRemoteSender", "00082"));
    strgrdSecurityModule->SetCells(3, 0, GetLanguageText("frmRemoteSender", "00088"));
    const QString names[SecurityItems] = {GetLanguageText("frmDevice305", "00024"),
                                          GetLanguageText("frmDevice305", "00025"),
                                          GetLanguageText("frmDevice305", "00028")};
    for (int row = 1; row <= SecurityItems; ++row) {
        strgrdSecurityModule->SetCells(ItemNumberCol, row, QString::number(row));
        strgrdSecurityModule->SetCells(NameCol, row, names[row - 1]);
    }
    // Clearing the list loses the choice, and filling an empty list selects its first entry. The
    // index is therefore kept and put back, including -1 for no mode chosen.
    const int mode = cboMode->currentIndex();
    cboMode->clear();
    cboMode->addItems({GetLanguageText("frmRemoteSender", "00118"), GetLanguageText("frmRemoteSender", "00119")});
    cboMode->setCurrentIndex(mode);
    Refresh1->setText(GetLanguageText("public", "99830"));
}

bool TRemoteSecurityPage::eventFilter(QObject* watched, QEvent* event)
{
    // The three shares add up to 0.98 of the width. The event is still passed on afterwards, so
    // the grid handles its own resize as well.
    if (watched == strgrdSecurityModule && event->type() == QEvent::Resize)
        LayOutGridColumns(strgrdSecurityModule, {0.2, 0.3, 0.48});
    return QWidget::eventFilter(watched, event);
}

// The list holds the one device handed over, or nothing. An empty list is what the other handlers
// take as "no device", and they then send no request.
void TRemoteSecurityPage::Enter(const QString& deviceText)
{
    cboSelectDev->clear();
    if (!deviceText.isEmpty())
        cboSelectDev->addItem(deviceText);
    LoadSecurityPage();
}

// Reads the remarks of all three items and then shows one item in full. Without a device the grid
// keeps what it has.
void TRemoteSecurityPage::LoadSecurityPage()
{
    if (cboSelectDev->currentText().isEmpty())
        return;
    Quietly([&] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        // Item 0 on the bus fills row 1 and item 2 fills row 3. The first failed read ends the
        // whole load, so the remaining rows keep their text and no record is read.
        for (int item = 0; item < SecurityItems; ++item) {
            if (!ReadRemoteRemark(CurIRSubNetID, CurIRDeviceID, quint8(item), CurIRDeviceType))
                return;
            // The remark is the 20 bytes at the start of the reply's payload.
            strgrdSecurityModule->SetCells(ItemRemarkCol, item + 1, GetRemark(RecBuf, 0, RemarkBusBytes));
        }
        // With no current row, or with the heading row, the first item is taken. The call opens a
        // second wait inside this one, which is allowed because the window counts its busy
        // sections.
        strgrdSecurityModuleSelectCell(std::max(strgrdSecurityModule->Row(), 1));
    });
}

// Runs when the grid's current cell moves and at the end of LoadSecurityPage. The heading row and
// rows outside 1..3 are ignored.
void TRemoteSecurityPage::strgrdSecurityModuleSelectCell(int row)
{
    if (row < 1 || row > SecurityItems || cboSelectDev->currentText().isEmpty())
        return;
    grpDetailset->setVisible(true);
    Quietly([&] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        ShowItem(row);
    });
}

// Takes name and remark from the grid and reads only the record from the device. The dependent
// controls are adjusted at the end, after the values they depend on have been set.
bool TRemoteSecurityPage::ShowItem(int row)
{
    itemNo_ = row;
    // Zeroed before the read, so that no bytes of the item shown before stay in the buffer.
    SecurityItemBuf.fill(0);
    Label18->setText(strgrdSecurityModule->Cells(NameCol, row));
    editRemarkOfSecurityModule->setText(strgrdSecurityModule->Cells(ItemRemarkCol, row).trimmed());
    // The last item has no input condition to choose, so its group is hidden.
    rbcondition.Box->setVisible(row != SecurityItems);
    if (!Remote305InTotalDB06(CurIRSubNetID, CurIRDeviceID, quint8(row - 1)))
        return false;
    const TSecurityItemView view = DecodeSecurityItem(SecurityItemBuf);
    // For the last item a nonzero byte 1 of the record also counts as enabled. For items 1 and 2
    // the decoded flag alone decides.
    chbSecurityModule->setChecked(view.Enabled || (row == SecurityItems && SecurityItemBuf[1] != 0));
    rbcondition.SetIndex(view.Condition.value_or(-1));
    editSubIDSM->setText(QString::number(view.SubNetID));
    editDevIDSM->setText(QString::number(view.DeviceID));
    // Only 0..7 can be shown. An index of 8, for example, leaves the list without a choice, and an
    // enabled item then cannot be saved until an area is picked.
    CboAreaNo->setCurrentIndex(view.AreaIndex >= 0 && view.AreaIndex < Areas ? view.AreaIndex : -1);
    cboMode->setCurrentIndex(view.Mode.value_or(-1));
    // Setting the index by code does not raise `activated`, so the matching group is brought up by
    // hand.
    cboModeChange();
    // An empty Mode compares unequal to 1 and falls through to the zone type. For levels, a mask
    // of 18 (2 + 16) checks away and day and clears the other three.
    if (view.Mode == 1) {
        QCheckBox* levels[] = {vacation, away, Night, NightwithGuest, day};
        for (int i = 0; i < 5; ++i)
            levels[i]->setChecked((view.Levels & LevelBits[i]) != 0);
        Delay->setChecked(view.Delay);
        rgbDelay.SetIndex(view.DelayIndex.value_or(-1));
        DelayClick();
    } else if (view.ZoneType) {
        rgp24securityMode.SetIndex(*view.ZoneType);
    }
    // Comes last, because it greys or frees the controls according to the check box set above.
    chbSecurityModuleClick();
    return true;
}

// Reads the record of the chosen item again. The fields are emptied first, and the remark comes
// back from the grid because ShowItem does not read it from the device.
void TRemoteSecurityPage::Refresh1Click()
{
    if (itemNo_ < 1 || cboSelectDev->currentText().isEmpty())
        return;
    grpDetailset->setVisible(true);
    chbSecurityModule->setChecked(false);
    editRemarkOfSecurityModule->clear();
    editSubIDSM->clear();
    editDevIDSM->clear();
    CboAreaNo->setCurrentIndex(-1);
    Quietly([&] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        ShowItem(itemNo_);
    });
}

// ---- The controls that depend on others ---------------------------------------------------------------------------

void TRemoteSecurityPage::chbSecurityModuleClick()
{
    // An item switched on needs a condition, so the first is taken when none is chosen; an
    // existing choice is kept.
    const bool on = chbSecurityModule->isChecked();
    if (on && rbcondition.Index() < 0)
        rbcondition.SetIndex(0);
    // The remark and the save button are not in this list, so the remark of a switched-off item
    // can still be changed. The casts give the entries one common type, which the braced list
    // needs.
    for (QWidget* control : {static_cast<QWidget*>(rbcondition.Box), static_cast<QWidget*>(editSubIDSM),
                             static_cast<QWidget*>(editDevIDSM), static_cast<QWidget*>(CboAreaNo),
                             static_cast<QWidget*>(cboMode), static_cast<QWidget*>(grpOtherSet),
                             static_cast<QWidget*>(rgp24securityMode.Box)})
        control->setEnabled(on);
}

// Index 1 shows the levels. Index 0 and "no choice" both show the zone types, but only index 0
// picks the first type when none is checked.
void TRemoteSecurityPage::cboModeChange()
{
    const bool levels = cboMode->currentIndex() == 1;
    if (cboMode->currentIndex() == 0 && rgp24securityMode.Index() < 0)
        rgp24securityMode.SetIndex(0);
    rgp24securityMode.Box->setVisible(!levels);
    grpOtherSet->setVisible(levels);
}

// The delay steps show only while the delay is checked, and the first step is the default.
// Unchecking hides the group but keeps its choice.
void TRemoteSecurityPage::DelayClick()
{
    rgbDelay.Box->setVisible(Delay->isChecked());
    if (Delay->isChecked() && rgbDelay.Index() < 0)
        rgbDelay.SetIndex(0);
}

// ---- The save ---------------------------------------------------------------------------------------------------

TSecurityItemView TRemoteSecurityPage::ViewOfControls() const
{
    // Collects the controls as they stand, hidden ones included, so zone type and levels may both
    // be filled whatever the mode. Optional members stay empty where nothing is chosen. The
    // address texts are converted without a check here, which is why Button4Click calls
    // IsValidRecordInput first.
    TSecurityItemView view;
    view.Enabled = chbSecurityModule->isChecked();
    if (rbcondition.Index() >= 0)
        view.Condition = rbcondition.Index();
    view.SubNetID = editSubIDSM->text().toInt();
    view.DeviceID = editDevIDSM->text().toInt();
    view.AreaIndex = CboAreaNo->currentIndex();
    if (cboMode->currentIndex() >= 0)
        view.Mode = cboMode->currentIndex();
    if (rgp24securityMode.Index() >= 0)
        view.ZoneType = rgp24securityMode.Index();
    const QCheckBox* levels[] = {vacation, away, Night, NightwithGuest, day};
    // Away and night give 2 | 4 = 6. The cast is needed because `|` on small integers yields an
    // int.
    for (int i = 0; i < 5; ++i)
        if (levels[i]->isChecked())
            view.Levels = quint8(view.Levels | LevelBits[i]);
    view.Delay = Delay->isChecked();
    if (rgbDelay.Index() >= 0)
        view.DelayIndex = rgbDelay.Index();
    return view;
}

// Both address parts must lie in 0..255, also for an item that is switched off, since they go into
// the record either way.
bool TRemoteSecurityPage::IsValidRecordInput() const
{
    for (const QLineEdit* edit : {editSubIDSM, editDevIDSM})
        if (!IsNumericInRange(edit->text().trimmed(), true, 0, 255, true))
            return false;
    // An area is asked for only when the item reports to a module: an item that does not (its area list greyed,
    // often empty) still saves its remark.
    if (chbSecurityModule->isChecked() && CboAreaNo->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00116"), host_.Caption());
        return false;
    }
    return true;
}

void TRemoteSecurityPage::Button4Click()
{
    if (itemNo_ < 1 || itemNo_ > SecurityItems || cboSelectDev->currentText().isEmpty())
        return;
    // Everything is checked first: a record that cannot be composed must not follow a remark already written.
    if (!IsValidRecordInput())
        return;
    // The button stays disabled until the function ends, so a second click during the wait cannot
    // start another save.
    const TDisabledWhile<QPushButton> off(Button4);
    Quietly([&] {
        const TWaitCursor hourglass;
        const QString remark = editRemarkOfSecurityModule->text();
        // If the remark cannot be written, the record is not sent and the grid keeps the old
        // remark.
        if (!ModifyRemoteRemark(CurIRSubNetID, CurIRDeviceID, quint8(itemNo_ - 1), remark, CurIRDeviceType))
            return;
        strgrdSecurityModule->SetCells(ItemRemarkCol, itemNo_, remark);
        // The current buffer goes in together with the view, and the result replaces it, so a
        // later save starts from the record composed here.
        SecurityItemBuf = ComposeSecurityItem(itemNo_, ViewOfControls(), SecurityItemBuf);
        Remote305InTotalDB04(CurIRSubNetID, CurIRDeviceID,
                             QByteArray(reinterpret_cast<const char*>(SecurityItemBuf.data()),
                                        int(SecurityItemBuf.size())));
    });
}
