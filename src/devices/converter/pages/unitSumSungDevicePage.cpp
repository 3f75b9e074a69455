/*
 * Chooses a converter from the device list, reads its remark, MAC, mode and network settings, and
 * writes back the mode and the network settings. cboDeviceInDeviceClick fills the window's shared
 * TConverterChoice, which the other pages then use, and has the tabs set for the type before
 * ReadConverter asks the device anything. The replies come back through the window,
 * ShowReportedMode among them. Writes go through the base class's WriteToDevice, which supplies
 * the address. Reads and dialog preparation hold the window busy.
 */
#include "devices/converter/pages/unitSumSungDevicePage.h"

#include "devices/converter/cbus/zanConverterPageRules.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/dialogs/unitSetComEntry.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The remark and MAC replies of the window's reads, and its network reply (the reply display routes them here).
constexpr quint16 ConverterDeviceContext = 1806;
constexpr quint16 ConverterNetInfoContext = 29;

TDeviceInfoShape ConverterDeviceShape()
{
    TDeviceInfoShape shape =
        MenuRefreshDeviceShape(ConverterDeviceContext, "pomnuitemRefleshInDevice", ReadMarkRemark | ReadMarkMAC);
    shape.Page = "tabsheetPanel";
    shape.MACContext = ConverterDeviceContext;
    shape.RemarkMaxLength = 20;
    shape.CloseButton = "bitbtnCloseInDevice";
    // Kept as a function so the text is looked up when it is needed: ConverterShape is a global
    // built at program start, and a text fetched then could not follow the language in use.
    shape.RefreshNoDeviceText = [] { return GetLanguageText("frmQueControl", "00612"); };
    return shape;
}

const TDeviceInfoShape ConverterShape = ConverterDeviceShape();

// An unset value leaves the control as the converter before left it; only a set one shows or hides
// it.
void ShowOrKeep(QWidget* control, TShownOrKept shown)
{
    if (shown)
        control->setVisible(*shown);
}

} // namespace

TSumSungDevicePage::TSumSungDevicePage(IConverterEditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, ConverterShape, host), host_(host)
{
    // Has to come before the lines below, which use controls made in AddOwnControls. It is called
    // here and not in the base constructor, where a virtual call would not yet reach this class.
    BuildPage();
    AddRefreshShortcut();
    KeepMACShownOnly();
    // Gives the mode list entries before any converter is chosen; choosing one fills it again by
    // its own type.
    FillModes(1007);
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so showing
    // a reported mode does not enable saving.
    connect(cboMode, &QComboBox::activated, this, [this] { bitbtnSaveMode->setEnabled(MayWrite()); });
    connect(bitbtnSaveMode, &QPushButton::clicked, this, [this] { bitbtnSaveModeClick(); });
    connect(grpNetInfo->bitbtnModifyNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifyNetInfoClick(); });
    connect(btnModifyOption, &QPushButton::clicked, this, [this] { OpenSerialSettings(0); });
    connect(btn485option, &QPushButton::clicked, this, [this] { OpenSerialSettings(1); });
}

void TSumSungDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // The base reports each part it has built; these controls are added once, after the picture.
    if (after != TDeviceInfoPart::Picture)
        return;
    AddNetInfoBox();
    grpMode = NewControl<QGroupBox>("grpMode", this);
    lblMode = NewControl<QLabel>("lblMode", grpMode);
    cboMode = NewControl<QComboBox>("cboMode", grpMode);
    bitbtnSaveMode = NewControl<QPushButton>("bitbtnSaveMode", grpMode);
    gbRs232Option = NewControl<QGroupBox>("gbRs232Option", this);
    btnModifyOption = NewControl<QPushButton>("btnModifyOption", gbRs232Option);
    btn485option = NewControl<QPushButton>("btn485option", gbRs232Option);
    bitbtnSaveMode->setEnabled(false);
    // Shown for the 1013 only, once it is chosen; the letters of the IP MAC are fixed.
    grpNetInfo->hide();
    for (QLineEdit* letter : {grpNetInfo->editIPMAC1, grpNetInfo->editIPMAC2, grpNetInfo->editIPMAC3})
        letter->setReadOnly(true);
}

void TSumSungDevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
}

std::optional<QString> TSumSungDevicePage::LeftDeviceText() const
{
    return cboDeviceInDevice->currentText().trimmed();
}

// Fills the list in ID order with texts in the language's column. A position in the list is not a
// mode ID, so saving looks the ID up again from the text. For a type without a mode table the old
// entries stay; if the query fails the list is left empty.
void TSumSungDevicePage::FillModes(quint16 deviceType)
{
    const QString table = ConverterModeTable(deviceType);
    if (table.isEmpty())
        return;
    cboMode->clear();
    TCachedQuery query;
    // The table's name is one of the two mode tables, never a text the user typed.
    if (!RunStatement(query, QStringLiteral("select %1 from %2 order by ID").arg(LanguageNoteColumn(), table), {}))
        return;
    while (query.next())
        cboMode->addItem(query.value(0).toString().trimmed());
}

void TSumSungDevicePage::ShowControlsOfType(quint16 deviceType)
{
    const TConverterTypeControls controls = ConverterTypeControls(deviceType);
    grpMode->setVisible(controls.ModeGroup);
    ShowOrKeep(gbRs232Option, controls.OptionGroup);
    ShowOrKeep(btn485option, controls.Rs485Option);
    grpNetInfo->setVisible(controls.NetInfo);
}

// The shared converter is changed only after the list entry was recognised, so an unusable entry
// leaves the former choice in place.
void TSumSungDevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TConverterBusy busy(host_);
    try {
        // Cleared before reading, so that a read that fails cannot leave the former converter's
        // values beside the new address.
        ClearDeviceFields();
        grpNetInfo->Clear();
        const std::optional<TListedDevice> device = ShowListedDevice(text);
        if (!device)
            return;
        TConverterChoice& converter = host_.Converter();
        converter.DeviceText = text;
        converter.SubNetID = device->Address.SubNetID;
        converter.DeviceID = device->Address.DeviceID;
        converter.Model = device->Model;
        TCachedQuery query;
        // The string length, the mode list, the tabs and the title below all depend on this type,
        // so it is found first.
        converter.DeviceType = GetDeviceTypeFrmModelOnQuery(query, converter.SubNetID, converter.DeviceID,
                                                             converter.Model, true);
        converter.MaxValue = GetMaxValueFrmDeviceType(converter.DeviceType);
        FillModes(converter.DeviceType);
        // Has to precede ReadConverter: it shows or hides the mode group, and ShowReportedMode
        // ignores a reply while that group is hidden. It would also undo the tabs set by mode if
        // it ran afterwards.
        host_.ShowPagesOfType(converter.DeviceType);
        host_.SetCaption(GetDescribeFrmDeviceType2(converter.DeviceType));
        if (ReadConverter(converter))
            ShowModelPicture(converter.Model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(cboDeviceClick)"));
    }
    KeepMACShownOnly();
}

bool TSumSungDevicePage::ReadConverter(const TConverterChoice& converter)
{
    const TDeviceAddress address{converter.SubNetID, converter.DeviceID};
    // Each step only after the one before was answered; a failed read has said why.
    if (!ReadRemark(address) || !ReadMAC(address))
        return false;
    if (!ConverterModeTable(converter.DeviceType).isEmpty()) {
        // No mode is selected until the converter answers, so a failed read does not show the
        // previous one as current.
        cboMode->setCurrentIndex(-1);
        if (!zanReadRS232ToBUSMode(converter.SubNetID, converter.DeviceID))
            return false;
        host_.ShowPagesByMode(CurRS232ToBUSMode, converter.DeviceType);
    }
    // Read last and under its own context, for types with network settings only; its result then
    // decides whether the whole read succeeded.
    if (ConverterTypeControls(converter.DeviceType).NetInfo)
        return ReadNetInfo(address, ConverterNetInfoContext);
    return true;
}

void TSumSungDevicePage::ShowReportedMode(const QString& modeText)
{
    // Tests isHidden and not isVisible: a group on a page that is not in front is invisible
    // without being hidden, and its reply must still be shown.
    if (grpMode->isHidden())
        return;
    // Tries the whole text first, ignoring case, then the part of each entry before its first
    // hyphen. A report of "2" thus selects an entry "2 - text", as "2 " is trimmed to "2". The
    // loop ends at the first match; an empty or unknown report clears the selection.
    int index = cboMode->findText(modeText, Qt::MatchFixedString);
    for (int i = 0; index < 0 && i < cboMode->count(); ++i)
        if (cboMode->itemText(i).section(QLatin1Char('-'), 0, 0).trimmed() == modeText.trimmed())
            index = i;
    cboMode->setCurrentIndex(modeText.isEmpty() ? -1 : index);
}

void TSumSungDevicePage::bitbtnSaveModeClick()
{
    const QString text = cboMode->currentText().trimmed();
    if (text.isEmpty())
        return;
    const quint16 deviceType = host_.Converter().DeviceType;
    const QString table = ConverterModeTable(deviceType);
    TCachedQuery query;
    // Turns the shown text back into the table's ID, the value the converter is sent; a type
    // without a mode table gives 0.
    const quint8 mode = table.isEmpty() ? 0 : GetIDFrmNote(query, table, text);
    WriteToDevice(bitbtnSaveMode, "bitbtnSaveModeClick", [&](TDeviceAddress device) {
        if (!ModifyRS232ToBUSMode(device.SubNetID, device.DeviceID, mode))
            return false;
        // Reached only when the write succeeded, so after a failure both the recorded mode and the
        // tabs stay as they were. pagelChange reads this value later to decide whose converter is
        // carried on.
        CurRS232ToBUSMode = mode;
        host_.ShowPagesByMode(mode, deviceType);
        return true;
    });
}

void TSumSungDevicePage::bitbtnModifyNetInfoClick()
{
    WriteToDevice(grpNetInfo->bitbtnModifyNetInfo, "bitbtnModifyNetInfoClick", [this](TDeviceAddress device) {
        return grpNetInfo->Save(device.SubNetID, device.DeviceID, MessageCaption());
    });
}

void TSumSungDevicePage::OpenSerialSettings(quint8 port)
{
    // The dialog writes to the converter: one must be chosen, and the user may modify devices.
    if (!MayWrite() || !IsDeviceChosen())
        return;
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device)
        return;
    auto [dialog, entry] = OpenFamilyDialog<ISetComEntry>(SetComFormName, OwnerWindow());
    bool shown = false;
    {
        // The dialog reads the port before it shows: the window, which owns it, stays open meanwhile.
        const TConverterBusy busy(host_);
        // A null entry, meaning the dialog does not offer the expected interface, counts as not
        // shown. The busy hold ends with this block, before exec, so it covers the reading but not
        // the time the user spends in the dialog.
        shown = entry && ReceiveIntoDialog(*dialog, *entry, [&](ISetComEntry& settings) {
                    return settings.ReceiveValueFrmSrcForm(device->SubNetID, device->DeviceID, port);
                });
    }
    if (shown)
        dialog->exec();
}

// The base class keeps the window busy for as long as it holds the returned pointer; releasing the
// last copy runs the guard's destructor.
TDeviceInfoPage::TBusyHold TSumSungDevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TConverterBusy>(host_);
}

// Keeps the shared choice in step with the new address, or the other pages would go on asking the
// old one. DeviceText takes the renamed list entry, since that text is what a tab change hands on;
// type and string length stay, as it is the same device.
void TSumSungDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    TConverterChoice& converter = host_.Converter();
    converter.DeviceText = ShowMovedInList(to, model);
    converter.SubNetID = to.SubNetID;
    converter.DeviceID = to.DeviceID;
}
