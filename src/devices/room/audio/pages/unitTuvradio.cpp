/*
 * Hosts the pages for one audio player and passes the chosen player between them.
 * ReceiveValueFrmSrcForm selects the device in the basic page's list and runs that page's handler,
 * which reports back through TakeDevice; a later tab change hands the stored AudioDeviceText to
 * the page entered. Pages reach the status bar, the layout and the busy state through the host's
 * methods. EnterBusy and LeaveBusy count nested waits, and while the count is above zero a new
 * device and a refresh are refused and the tab bar is disabled.
 */
#include "devices/room/audio/pages/unitTuvradio.h"

#include "devices/room/audio/pages/unitFileAttri.h"
#include "devices/room/audio/pages/unitTuvradioBasicPage.h"
#include "devices/room/audio/pages/unitTuvradioFTPPage.h"
#include "devices/room/audio/pages/unitTuvradioLayout.h"
#include "devices/room/audio/pages/unitTuvradioMusicPage.h"
#include "devices/room/audio/pages/unitTuvradioRadioPage.h"
#include "devices/room/audio/pages/unitTuvradioSpeechPage.h"
#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/controls/zanOwnerDrawPanel.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The status bar's panels: the action, the gauge, the cancel button of a list update, a file name.
constexpr int PanelWidths[] = {200, 200, 80, 400};
constexpr int StatusBarHeight = 24;

} // namespace

TfrmTuvradio::TfrmTuvradio(QWidget* owner) : TZanFormOf<QWidget>(owner, TuvradioFormName)
{
    // Closing frees the window together with its pages, which is why closeEvent has to hold it
    // back while a handler is still waiting.
    setAttribute(Qt::WA_DeleteOnClose);
    pageTuvvideo = NewControl<QTabWidget>("pageTuvvideo", this);
    tabBasicInfo = new TTuvradioBasicPage(*this, pageTuvvideo);
    tabMusic = new TTuvradioMusicPage(*this, pageTuvvideo);
    tabRadio = new TTuvradioRadioPage(*this, pageTuvvideo);
    tabSentence = new TTuvradioSpeechPage(*this, pageTuvvideo);
    tabFTP = new TTuvradioFTPPage(*this, pageTuvvideo);
    // Radio and speech are a 902's: the layout by type shows them.
    pageTuvvideo->setTabVisible(pageTuvvideo->indexOf(tabRadio), false);
    pageTuvvideo->setTabVisible(pageTuvvideo->indexOf(tabSentence), false);
    BuildStatusBar();

    pomnuPages = NewControl<QMenu>("pomnuPages", this);
    N4 = pomnuPages->addAction(QString());
    N4->setObjectName(QStringLiteral("N4"));
    N4->setShortcut(QKeySequence(Qt::Key_F5));
    N4->setShortcutContext(Qt::WindowShortcut);
    // A shortcut fires only for an action that belongs to a widget; being in the popup menu alone
    // would not make F5 work across the window.
    addAction(N4);
    for (QWidget* control : {static_cast<QWidget*>(pageTuvvideo->tabBar()), static_cast<QWidget*>(tabBasicInfo)})
        PopUpOnRightClick(control, pomnuPages);
    // This reaches only the buttons that exist by now, so it has to stay below the building of the
    // pages and the status bar.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    CreateForm();
    tabRadio->LayOutGrid();
    SetFormIcon(this, AudioDeviceArea);
    FillDeviceLists();
    pageTuvvideo->setCurrentIndex(0);
    tabBasicInfo->SetControlsEnabled(true);
    // Connected after the first page is selected, so that building the window does not enter a
    // page before a player is chosen.
    connect(pageTuvvideo, &QTabWidget::currentChanged, this, [this](int index) { pageTuvvideoChange(index); });
    connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    // The click stops nothing by itself. It raises a flag that a running update has to ask for
    // through IsUpdateCancelled.
    connect(bibtncancel, &QPushButton::clicked, this, [this] { IsCancelUpdate = true; });
}

TfrmTuvradio::~TfrmTuvradio() = default;

void TfrmTuvradio::BuildStatusBar()
{
    stabar = NewControl<QStatusBar>("stabar", this);
    stabar->setSizeGripEnabled(false);
    stabarPanel0 = new QLabel(stabar);
    stabarPanel0->setFixedWidth(PanelWidths[0]);
    stabar->addWidget(stabarPanel0);
    // Panels 1 and 2 are drawn by the window: the gauge and the cancel button take their rectangles.
    stabarPanel1 = new TOwnerDrawPanel(stabar, [this](const QRect& rect) { gaugeprocess->setGeometry(rect); });
    stabarPanel1->setFixedWidth(PanelWidths[1]);
    stabar->addWidget(stabarPanel1);
    stabarPanel2 = new TOwnerDrawPanel(stabar, [this](const QRect& rect) { bibtncancel->setGeometry(rect); });
    stabarPanel2->setFixedWidth(PanelWidths[2]);
    stabar->addWidget(stabarPanel2);
    stabarPanel3 = new QLabel(stabar);
    stabarPanel3->setMinimumWidth(0);
    // Stretch 1 gives this panel the width the fixed ones leave: they take 200 + 200 + 80 = 480
    // pixels.
    stabar->addWidget(stabarPanel3, 1);
    // The gauge and the cancel button need their panels as parents and so are made after them. The
    // panels' callbacks dereference these two members, so neither callback may run before both are
    // set.
    gaugeprocess = NewControl<TGauge>("gaugeprocess", stabarPanel1);
    bibtncancel = NewControl<QPushButton>("bibtncancel", stabarPanel2);
    bibtncancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    gaugeprocess->hide();
    // Shown while a list update runs (the playlists' work).
    bibtncancel->hide();
}

void TfrmTuvradio::SetFormCaptions()
{
    // Type 0 means that no player has been chosen yet and gives the general title. Once a type is
    // known, setting the captions again keeps the player's description.
    setWindowTitle(deviceType_ ? GetDescribeFrmDeviceType(deviceType_) : GetLanguageText("frmTuvradio", "00000"));
    pageTuvvideo->setTabText(pageTuvvideo->indexOf(tabBasicInfo), GetLanguageText("public", "99938"));
    pageTuvvideo->setTabText(pageTuvvideo->indexOf(tabMusic), GetLanguageText("public", "99939"));
    N4->setText(GetLanguageText("public", "99830"));
    bibtncancel->setText(GetLanguageText("frmTuvradio", "00001"));
    pageTuvvideo->setTabText(pageTuvvideo->indexOf(tabRadio), GetLanguageText("frmTuvradio", "00002"));
    pageTuvvideo->setTabText(pageTuvvideo->indexOf(tabSentence), GetLanguageText("frmTuvradio", "00003"));
    pageTuvvideo->setTabText(pageTuvvideo->indexOf(tabFTP), GetLanguageText("frmTuvradio", "00004"));
    tabMusic->SetCaptions();
    tabRadio->SetCaptions();
}

QString TfrmTuvradio::PageCaption(QWidget* page) const
{
    // A widget that is not one of the pages has index -1, for which tabText returns an empty
    // string.
    return pageTuvvideo->tabText(pageTuvvideo->indexOf(page));
}

void TfrmTuvradio::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is placed by hand along the lower edge: in a window 600 high it starts at 576.
    stabar->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

void TfrmTuvradio::FillDeviceLists()
{
    // Without an open database the lists keep what they hold.
    if (!PublicConnection.isOpen())
        return;
    try {
        // The speech page has no device list here. The try encloses the whole loop, so a query
        // that fails also leaves the lists after it untouched.
        for (QComboBox* list : {tabBasicInfo->cboDeviceInDevice, tabMusic->cboMusic, tabRadio->cboDeviceInRadio,
                                 tabFTP->cboDevInftp}) {
            TCachedQuery query;
            FillDeviceComboByAreaOnQuery(query, list, AudioDeviceArea, QString());
            // Filling must not choose a player; the selection is made by ReceiveValueFrmSrcForm or
            // by the user.
            list->setCurrentIndex(-1);
        }
    } catch (const std::exception&) {
        // A list that cannot be read stays as it is.
    }
}

// ---- Entry ------------------------------------------------------------------------------------------------------

void TfrmTuvradio::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model)
{
    // A waiting handler still works with the player chosen before. Going on would change the
    // shared address and type in the middle of its exchange.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    try {
        // Refilled before the lookup below, so that a device added since the window was opened can
        // be found.
        FillDeviceLists();
        {
            // With the signals blocked pageTuvvideoChange does not run; it would enter the basic
            // page with the previous player's text. The block ends with this scope.
            const QSignalBlocker quiet(pageTuvvideo);
            pageTuvvideo->setCurrentIndex(pageTuvvideo->indexOf(tabBasicInfo));
        }
        deviceType_ = deviceType;
        ShowAudioLayoutByType(deviceType);
        // Subnet 1, device 12 and model "M" give "1-12-M", the text looked up in the list below.
        // The model is put in last, so a percent sign in it is not taken for a placeholder.
        const QString text = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        AudioDeviceText = text;
        AudioSubNetID = subNetID;
        AudioDeviceID = deviceID;
        QComboBox* devices = tabBasicInfo->cboDeviceInDevice;
        devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, text, true, 0));
        // The handler takes the device from the list's current text and returns at once if that is
        // empty.
        tabBasicInfo->cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.ReceiveValueFrmSrcForm)"));
    }
}

// ---- Pages ------------------------------------------------------------------------------------------------------

void TfrmTuvradio::TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    // These four values describe one player and have to change together. AudioDeviceText is what
    // the next page entered receives, so a page that switches or moves the player must report it
    // here.
    AudioDeviceText = deviceText;
    AudioSubNetID = subNetID;
    AudioDeviceID = deviceID;
    deviceType_ = deviceType;
}

bool TfrmTuvradio::ShowAudioLayoutByType(quint16 deviceType)
{
    // A type without a layout returns false and leaves the pages and the list menu as they were.
    const std::optional<TAudioLayout> layout = AudioLayoutOf(deviceType);
    if (!layout)
        return false;
    tabMusic->ShowListItems(layout->ListEditing, layout->ListRebuilding);
    return ShowModelPages(*pageTuvvideo, {{tabRadio, layout->RadioPage}, {tabSentence, layout->SpeechPage}});
}

void TfrmTuvradio::ShowChosenPlayer(quint16 deviceType)
{
    // The title follows the type even when it has no layout; the current page is entered only if
    // the layout call returns true.
    setWindowTitle(GetDescribeFrmDeviceType(deviceType));
    if (ShowAudioLayoutByType(deviceType))
        EnterShownPage(*pageTuvvideo);
}

void TfrmTuvradio::pageTuvvideoChange(int index)
{
    // Pages are told apart by their widget, so hidden tabs or another order do not matter. An
    // index of -1 gives a null widget and matches no branch.
    QWidget* entered = pageTuvvideo->widget(index);
    try {
        if (entered == tabBasicInfo)
            tabBasicInfo->Enter(AudioDeviceText);
        else if (entered == tabMusic)
            tabMusic->Enter(AudioDeviceText);
        else if (entered == tabRadio)
            tabRadio->Enter(AudioDeviceText);
        else if (entered == tabSentence)
            tabSentence->Enter();
        else if (entered == tabFTP)
            tabFTP->Enter(AudioDeviceText);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.pageTuvvideoChange)"));
    }
}

void TfrmTuvradio::N4Click()
{
    // EnterBusy disables only the tab bar, so F5 can still arrive while a handler waits. Without
    // this test a second read would start inside the first.
    if (IsBusy())
        return;
    QWidget* page = pageTuvvideo->currentWidget();
    if (page == tabBasicInfo)
        tabBasicInfo->pomnuitemRefleshDeviceClick();
    else if (page == tabMusic)
        tabMusic->Refresh();
    else if (page == tabRadio)
        tabRadio->Refresh();
    else if (page == tabSentence)
        tabSentence->Refresh();
    else if (page == tabFTP)
        tabFTP->Refresh();
}

void TfrmTuvradio::SetStatusText(int panel, const QString& text)
{
    // Panels 1 and 2 hold the gauge and the cancel button and have no text, so any other number is
    // ignored.
    if (panel == 0)
        stabarPanel0->setText(text);
    else if (panel == 3)
        stabarPanel3->setText(text);
}

void TfrmTuvradio::ShowTransferProgress(int done, int total)
{
    // A total of 0 hides the gauge and also keeps the division below from running.
    gaugeprocess->setVisible(total > 0);
    // Multiplying first keeps the integer division useful: 3 of 8 gives 300 / 8 = 37. The clamp
    // holds the gauge at 100 if done passes total.
    if (total > 0)
        gaugeprocess->SetProgress(std::clamp(100 * done / total, 0, 100));
}

void TfrmTuvradio::ShowUpdateCancel(bool shown)
{
    // The flag is lowered on hiding as well as on showing, so a caller must ask IsUpdateCancelled
    // before it hides the button.
    IsCancelUpdate = false;
    bibtncancel->setVisible(shown);
}

void TfrmTuvradio::EnterBusy()
{
    // Only the outermost wait changes the shared flag and the tab bar. After two entries and one
    // leave the depth is 1 and the window is still busy.
    if (busyDepth_++ == 0) {
        IsAudioBusy = 1;
        pageTuvvideo->tabBar()->setEnabled(false);
    }
}

void TfrmTuvradio::LeaveBusy()
{
    // An extra call at depth 0 does nothing, so the count cannot turn negative and spoil the next
    // wait.
    if (busyDepth_ > 0 && --busyDepth_ == 0) {
        IsAudioBusy = 0;
        pageTuvvideo->tabBar()->setEnabled(true);
    }
}

void TfrmTuvradio::closeEvent(QCloseEvent* event)
{
    // Every page's wait runs inside one of its handlers: the window must not be freed under it.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
    // A window kept busy while the program ends keeps its rows as well.
    if (!event->isAccepted() || IsBusy())
        return;
    // The root entries' texts go with the window; the rows it listed too.
    AllFilesInfo.clear();
    // The count is reset together with the list it belongs to. The properties dialog searches the
    // same list for root items and finds none after this.
    RootEntryCount = 0;
    // The listed rows are kept in the database, so they can be cleared only while the connection
    // is open.
    if (PublicConnection.isOpen())
        ClearAudioRows();
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void TfrmTuvradio::ShowDeviceRemark(const QString& remark)
{
    // The remark, the MAC and the network data are passed to the basic page whichever page is in
    // front.
    tabBasicInfo->ShowDeviceRemark(remark);
}

void TfrmTuvradio::ShowDeviceMAC(const QString& mac)
{
    tabBasicInfo->ShowDeviceMAC(mac);
}

void TfrmTuvradio::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    tabBasicInfo->ShowDeviceNetInfo(info);
}

// ---- Registration -----------------------------------------------------------------------------------------------

void RegisterTuvradioEditor()
{
    // Both factories are registered here, so the properties dialog becomes available together with
    // the window that uses it.
    RegisterFormFactory(TuvradioFormName, [](QWidget* owner) -> QWidget* { return new TfrmTuvradio(owner); });
    RegisterFileAttriDialog();
    RegisterDeviceEditor({AudioDeviceArea},
                         {.FormName = TuvradioFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // A window of another class gives a null pointer and is left
                                  // alone.
                                  if (auto* editor = dynamic_cast<TfrmTuvradio*>(window))
                                      editor->ReceiveValueFrmSrcForm(device.SubNetID, device.DeviceID,
                                                                     device.DeviceType, device.Model);
                              },
                          // The window reads its players on line only: the stored list opens none.
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}
