// The basic-settings page: its sheets, entering it, the shown pages and the test values. The lamp sheet is in
// unitPanelBasicLamp.cpp.

#include "devices/panel/pages/unitPanelBasicPage.h"
#include "devices/panel/pages/unitPanelPictureSheet.h"

#include "devices/panel/pages/unitPanelDoorbellSheet.h"
#include "devices/panel/pages/unitPanelHotelSheet.h"
#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int SeventhBoxBelowSixth = 31;
constexpr int SeventhBoxWidth = 120;
// Besides sizing the saved flag array, this is the highest page number PageBox accepts and the
// page count that makes ShowPageBoxesOf create the seventh box.
constexpr int PageFlagCount = 7;

QWidget* NewSheet(QTabWidget* pages, const char* name)
{
    // The sheet has no parent until addTab hands it to the page control. The tab label stays empty
    // here because SetCaptions fills it in the current language.
    auto* sheet = new QWidget;
    sheet->setObjectName(QLatin1String(name));
    pages->addTab(sheet, QString());
    return sheet;
}

// The screen pages of a panel type.
int ScreenPagesOfType(quint16 type)
{
    // Seven equals PageFlagCount, so this type is the one that makes ShowPageBoxesOf build the
    // extra box.
    if (type == 149)
        return 7;
    return IsPanelTypeOf(type, {79, 84, 86, 87, 88, 604}) ? 6 : 5;
}

// The types without the shown-pages sheet.
bool HasNoPageFlags(quint16 type)
{
    // Type 604 is in this list although ScreenPagesOfType gives it six pages, so Enter keeps its
    // shown-pages sheet hidden and does not read its flags.
    return IsPanelTypeOf(type, {78, 83, 604, 605, 3054, 3056, 3059, 3060, 3061, 3064, 3065}) || IsVoicePanelFamily(type);
}

// The panels whose lamp settings are read with ReadLampDelayOfCondition.
bool IsLampPanel(quint16 type)
{
    // Enter tests this group before the voice panels. A type that is in none of the groups tested
    // there, such as 78 unless it counts as a voice panel, gets no lamp read.
    return IsPanelTypeOf(type, {77, 79, 82, 84, 86, 87, 88, 149, 604, 605});
}

} // namespace

// Each sheet is added to pageOption before anything is put on it or its visibility is set, because
// SetSheetVisible finds a tab by its widget. The picture and test sheets start hidden;
// ApplyDeviceType and ReadVoicePanel bring them up for the types that have them.
TPanelBasicPage::TPanelBasicPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabBasicSetting")
{
    pageOption = NewControl<QTabWidget>("pageOption", this);
    bitbtnCloseInBasic = NewCloseButton(host_.Window(), this, "bitbtnCloseInBasic");
    tabShowPage = NewSheet(pageOption, "tabShowPage");
    gbpanelpage = NewControl<QGroupBox>("gbpanelpage", tabShowPage);
    chbPage1 = NewControl<QCheckBox>("chbPage1", gbpanelpage);
    chbPage2 = NewControl<QCheckBox>("chbPage2", gbpanelpage);
    chbPage3 = NewControl<QCheckBox>("chbPage3", gbpanelpage);
    chbPage4 = NewControl<QCheckBox>("chbPage4", gbpanelpage);
    chbPage5 = NewControl<QCheckBox>("chbPage5", gbpanelpage);
    chbPage6 = NewControl<QCheckBox>("chbPage6", gbpanelpage);
    btnModifilyShowPage = NewControl<QPushButton>("btnModifilyShowPage", tabShowPage);
    tabTime = NewSheet(pageOption, "tabTime");
    CreateTimeSheet();
    tabTest = NewSheet(pageOption, "tabTest");
    CreateTestSheet();
    tabDoorbell = NewSheet(pageOption, "tabDoorbell");
    tabPanelPic = NewSheet(pageOption, "tabPanelPic");
    tabhotelCard = NewSheet(pageOption, "tabhotelCard");
    doorbell = new TPanelDoorbellSheet(host_, tabDoorbell);
    hotel = new TPanelHotelSheet(host_, tabhotelCard);
    gaProSendPic = NewControl<TGauge>("gaProSendPic", tabPanelPic);
    gaProSendPic->setGeometry(8, 8, 240, 18);
    gaProSendPic->hide();
    picSheet = new TPanelPictureSheet(host, tabPanelPic);
    SetSheetVisible(tabPanelPic, false);
    SetSheetVisible(tabTest, false);

    connect(btnModifilyShowPage, &QPushButton::clicked, this, [this] { btnModifilyShowPageClick(); });
}

void TPanelBasicPage::CreateTestSheet()
{
    lblX = NewControl<QLabel>("lblX", tabTest);
    editX = NewControl<QLineEdit>("editX", tabTest);
    lblY = NewControl<QLabel>("lblY", tabTest);
    EditY = NewControl<QLineEdit>("EditY", tabTest);
    // The two boxes only display what the panel reports, so they cannot be typed in and take the
    // colour of a button face to show it.
    for (QLineEdit* value : {editX, EditY}) {
        value->setReadOnly(true);
        value->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    }
    N3 = NewPopupMenuItem(tabTest, popuTest, "popuTest", "N3");
    connect(N3, &QAction::triggered, this, [this] { N3Click(); });
}

void TPanelBasicPage::SetCaptions()
{
    // Sheets are paired with captions by widget and looked up with indexOf, so the order of this
    // table need not follow the order in which the tabs were added.
    const std::pair<QWidget*, QString> sheets[] = {
        {tabShowPage, GetLanguageText("frmAirOptionFor75", "00025")},
        {tabTime, GetLanguageText("frmNewAirSet", "00084")},
        {tabTest, GetLanguageText("frmPanel", "03403")},
        {tabDoorbell, GetLanguageText("frmPanel", "03373")},
        {tabPanelPic, GetLanguageText("frmAirOptionFor75", "00036")},
        {tabhotelCard, GetLanguageText("frmAirOptionFor75", "00037")},
    };
    for (const auto& [sheet, caption] : sheets)
        pageOption->setTabText(pageOption->indexOf(sheet), caption);
    gbpanelpage->setTitle(GetLanguageText("frmAirOptionFor75", "00031"));
    chbPage1->setText(GetLanguageText("frmAirOptionFor75", "00026"));
    chbPage2->setText(GetLanguageText("frmAirOptionFor75", "00027"));
    chbPage3->setText(GetLanguageText("frmAirOptionFor75", "00028"));
    chbPage4->setText(GetLanguageText("frmAirOptionFor75", "00029"));
    chbPage5->setText(GetLanguageText("frmAirOptionFor75", "00030"));
    chbPage6->setText(GetLanguageText("frmAirOptionFor75", "00032"));
    // The seventh box may not exist yet. ShowPageBoxesOf gives it the same caption when it makes
    // it, so both orders of events end with a labelled box.
    if (PageCheckBox7)
        PageCheckBox7->setText(GetLanguageText("frmAirOptionFor75", "00041"));
    N3->setText(GetLanguageText("public", "99830"));
    doorbell->SetCaptions();
    hotel->SetCaptions();
}

// Just the picture sheet is switched here; the time, test, doorbell, hotel and shown-pages tabs
// are decided in Enter, each time the page is entered.
void TPanelBasicPage::ApplyDeviceType(quint16 deviceType)
{
    SetSheetVisible(tabPanelPic, IsPanelTypeOf(deviceType, {87, 604, 605}));
    doorbell->ApplyDeviceType(deviceType);
    hotel->ApplyDeviceType(deviceType);
    picSheet->FillMenuPageLists();
}

void TPanelBasicPage::SetSheetVisible(QWidget* sheet, bool visible)
{
    pageOption->setTabVisible(pageOption->indexOf(sheet), visible);
}

void TPanelBasicPage::FitSheets()
{
    // A page control that was never shown keeps its stack of sheets at the default size until its first resize
    // event; the stack and its sheets take their room now.
    const QRect room = pageOption->contentsRect().adjusted(0, pageOption->tabBar()->sizeHint().height(), 0, 0);
    if (auto* stack = pageOption->findChild<QStackedWidget*>())
        stack->setGeometry(room);
    // Hidden tabs are sized too, so a sheet that a later panel type brings up already has its
    // room.
    for (int i = 0; i < pageOption->count(); ++i)
        pageOption->widget(i)->resize(room.size());
}

bool TPanelBasicPage::IsSheetShown(const QWidget* sheet) const
{
    // This asks whether the tab is offered, not whether the sheet is in front; a sheet behind
    // another one counts as shown.
    return pageOption->isTabVisible(pageOption->indexOf(sheet));
}

void TPanelBasicPage::FocusAndSelect(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
}

// ---- Entering the page -----------------------------------------------------------------------------------------

void TPanelBasicPage::Enter()
{
    TPanelWindowState& state = host_.State();
    // The index is worked out afresh on each entry. Without a panel the page returns before any
    // sheet is switched or any request is sent.
    state.PanelDIndex = WorkingDIndexOfPanel(state);
    if (state.PanelDIndex.isEmpty())
        return;
    const quint16 type = Type();
    pageOption->show();
    // The upper bound in the hint is a list of its own and does not follow ScreenPagesOfType: type
    // 87 has six page boxes but a hint of 1 to 7, and type 82 has five boxes but a hint of 1 to 6.
    if (IsPanelTypeOf(type, {87, 149, 604}))
        lblTip3->setText(QStringLiteral("(1-7)"));
    else if (IsPanelTypeOf(type, {79, 82, 84, 86, 88, 605}))
        lblTip3->setText(QStringLiteral("(1-6)"));
    else
        lblTip3->setText(QStringLiteral("(1-5)"));
    // The sheets of the hotel panels come with their own rules; the others have the time sheet.
    SetSheetVisible(tabTime, true);
    // One page object serves panel after panel, so the sheets are put back first; otherwise the
    // test sheet of an 83 would still be there for the next type.
    SetSheetVisible(tabTest, false);
    SetSheetVisible(tabDoorbell, false);
    SetSheetVisible(tabhotelCard, false);
    SetSheetVisible(tabShowPage, !HasNoPageFlags(type));

    // The lamp controls are arranged for the type before any read, so a failed read still leaves
    // the right set of controls.
    ShowLampSheetOf(type);

    const TWaitCursor hourglass;
    // The hold lasts to the end of the method and covers each early return below, so the handlers
    // that check IsBusy refuse to start while the reads are waiting.
    const TPanelHostBusy busy(host_);
    if (!HasNoPageFlags(type)) {
        pageOption->setCurrentWidget(tabShowPage);
        ShowPageShowInfo(type);
    }
    // The door and hotel types are finished here, whether or not their reads succeeded, and must
    // not fall through to the lamp reads below.
    if (EnterHotelPanel(type))
        return;
    if (IsLampPanel(type)) {
        ReadLampPanel();
    } else if (type == 83) {
        // Type 83 is the one that reads test values as well; the other voice panels pass false and
        // open on the time sheet. Type 3059 was already read in EnterHotelPanel.
        ReadVoicePanel(true);
    } else if (IsVoicePanelFamily(type) && type != 3059) {
        pageOption->setCurrentWidget(tabTime);
        ReadVoicePanel(false);
    }
    if (IsPanelTypeOf(type, {87, 604, 605}))
        picSheet->ReadMenuPages();
}

bool TPanelBasicPage::EnterHotelPanel(quint16 type)
{
    // The two lists together decide the sheets. For example, 3061 gets doorbell and hotel card,
    // 3060 the hotel card alone, 3054 the doorbell alone, and 3059 the doorbell and the time
    // sheet.
    const bool doorbellType = IsPanelTypeOf(type, {3054, 3056, 3059, 3061});
    if (!doorbellType && !IsPanelTypeOf(type, {3060, 3064, 3065}))
        return false;
    SetSheetVisible(tabTime, type == 3059);
    SetSheetVisible(tabDoorbell, doorbellType);
    SetSheetVisible(tabhotelCard, type != 3054 && type != 3056 && type != 3059);
    pageOption->setCurrentWidget(doorbellType ? tabDoorbell : tabhotelCard);
    // True here means that the type was handled, not that the read worked: a failed doorbell read
    // skips the remaining reads and Enter still stops.
    if (doorbellType && !doorbell->Enter(type))
        return true;
    if (type == 3059) {
        ReadVoicePanel(false);
        return true;
    }
    // This is reached by 3054 and 3056 too, although their hotel-card tab is hidden.
    hotel->Enter(type);
    return true;
}

bool TPanelBasicPage::ReadLampPanel()
{
    if (!ReadLampDelayOfCondition(host_.State().PanelSubNetID, host_.State().PanelDeviceID, 0))
        return false;
    // The lamp values are shown only after a successful read, so a failed one does not present the
    // previous panel's bytes as this panel's.
    ShowLampDelayInfo();
    return true;
}

bool TPanelBasicPage::ReadVoicePanel(bool withTestValues)
{
    const quint8 subNetID = host_.State().PanelSubNetID;
    const quint8 deviceID = host_.State().PanelDeviceID;
    if (withTestValues) {
        // The tab appears before the read, so it stays available when the read fails and the
        // values can be asked for again from its menu.
        SetSheetVisible(tabTest, true);
        if (!ReadPanelTestValues(subNetID, deviceID))
            return false;
        // The values must be taken out of RecBuf before the lamp request below, whose reply
        // arrives in the same buffer.
        ShowTestValues();
    }
    if (!ReadVoicePanelLamp(subNetID, deviceID))
        return false;
    ShowLampDelayInfo();
    return true;
}

// ---- Shown pages ---------------------------------------------------------------------------------------------------

QCheckBox* TPanelBasicPage::PageBox(int k) const
{
    QCheckBox* const boxes[] = {chbPage1, chbPage2, chbPage3, chbPage4, chbPage5, chbPage6, PageCheckBox7};
    // The range is checked before indexing, so 0 or 8 gives nullptr rather than a read outside the
    // array. Page 7 gives nullptr as well until its box is made, which is why callers test the
    // result.
    return k >= 1 && k <= PageFlagCount ? boxes[k - 1] : nullptr;
}

void TPanelBasicPage::ShowPageBoxesOf(quint16 deviceType)
{
    const int pages = ScreenPagesOfType(deviceType);
    if (pages == PageFlagCount && !PageCheckBox7) {
        // The form has six boxes; the seventh page's is made once, below the sixth.
        PageCheckBox7 = new QCheckBox(gbpanelpage);
        // The place is taken from the sixth box as it lies now: with that box at y 150, the
        // seventh goes to y 181 with the same left edge and height.
        PageCheckBox7->setGeometry(chbPage6->x(), chbPage6->y() + SeventhBoxBelowSixth, SeventhBoxWidth,
                                   chbPage6->height());
        PageCheckBox7->setFont(chbPage6->font());
        PageCheckBox7->setAutoFillBackground(true);
        PageCheckBox7->setBackgroundRole(QPalette::Light);
        PageCheckBox7->setProperty("Tag", PageFlagCount);
        PageCheckBox7->setText(GetLanguageText("frmAirOptionFor75", "00041"));
    }
    // A box of a page the panel lacks is not shown, also after a panel that had it.
    for (int k = 1; k <= PageFlagCount; ++k)
        if (QCheckBox* box = PageBox(k))
            box->setVisible(k <= pages);
}

void TPanelBasicPage::ShowPageShowInfo(quint16 deviceType)
{
    try {
        // The boxes the panel's type has, before the read: a read that fails leaves each without a value.
        ShowPageBoxesOf(deviceType);
        if (!ReadPageShowInfo(host_.State().PanelSubNetID, host_.State().PanelDeviceID))
            return;
        // PanelPageFlags is indexed by page number, so element 0 is not used here, and any value
        // other than zero ticks the box.
        for (int k = 1; k <= ScreenPagesOfType(deviceType); ++k)
            if (QCheckBox* box = PageBox(k))
                box->setChecked(PanelPageFlags[std::size_t(k)] != 0);
    } catch (const std::exception&) {
        // The design shows nothing for a failed show; the request has said what went wrong.
    }
}

void TPanelBasicPage::btnModifilyShowPageClick()
{
    // The busy test comes first, so a click during a running request does not even reach the
    // question of rights.
    if (host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    btnModifilyShowPage->setEnabled(false);
    {
        const TPanelHostBusy busy(host_);
        // Every box counts, shown or not: the panel keeps all seven flags.
        QByteArray flags(PageFlagCount, '\0');
        // Page k goes to byte k - 1: with pages 1, 2 and 7 ticked, the bytes are 1 1 0 0 0 0 1. If
        // the seventh box was not made, its byte stays 0.
        for (int k = 1; k <= PageFlagCount; ++k)
            if (QCheckBox* box = PageBox(k); box && box->isChecked())
                flags[k - 1] = 1;
        // The message appears only when the save succeeded, and it is shown while the busy hold is
        // still in force.
        if (savePageShowInfo(host_.State().PanelSubNetID, host_.State().PanelDeviceID, flags, Type()))
            ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), host_.Caption());
    }
    btnModifilyShowPage->setEnabled(true);
}

// ---- Test values ----------------------------------------------------------------------------------------------------

void TPanelBasicPage::ShowTestValues()
{
    // Each value is two bytes, high byte first: 1 and 44 show as 300, and the range is 0 to 65535.
    // RecBuf must still hold the test reply, so this has to follow the read directly.
    editX->setText(QString::number(RecBuf[0] * 256 + RecBuf[1]));
    EditY->setText(QString::number(RecBuf[2] * 256 + RecBuf[3]));
}

void TPanelBasicPage::N3Click()
{
    if (host_.IsBusy())
        return;
    // The old values go before the request, so a failed read leaves empty boxes instead of stale
    // numbers.
    editX->clear();
    EditY->clear();
    const TWaitCursor hourglass;
    bool read = false;
    {
        // The inner block releases the busy hold before the result is shown or the other pages are
        // enabled.
        const TPanelHostBusy busy(host_);
        read = ReadPanelTestValues(host_.State().PanelSubNetID, host_.State().PanelDeviceID);
    }
    if (read) {
        ShowTestValues();
    } else {
        // After a failed read the device and key pages are enabled explicitly, so the user can go
        // on from there.
        host_.SetCtrlsEnable(PanelDevicePage, true);
        host_.SetCtrlsEnable(PanelKeyPage, true);
    }
}
