/*
 * Builds four pages of the panel editor and fits their controls to the language and the device
 * type. The constructors leave menu items and sheets without text; SetCaptions fills it in, so it
 * has to run after construction and can run again for another language. ApplyDeviceType then
 * enables, hides or lists what suits a type such as 87 or 274. The thermostat and radio pages take
 * the area and the panel's text from the host's state.
 */
#include "devices/panel/unitPanelOtherPages.h"

#include "foundation/zanLanguage.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanForm.h"
#include "ui/zanGauge.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Gives back two pointers: the menu through the reference to the caller's field, the item as the
// result. The page is the menu's parent and the menu owns the item, so Qt deletes both with the
// page.
QAction* NewRefreshItem(QWidget* page, QMenu*& menu, const char* menuName, const char* itemName)
{
    menu = new QMenu(page);
    menu->setObjectName(QLatin1String(menuName));
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(itemName));
    return item;
}

// The sheet is made without a parent because addTab hands it to the tab widget, which owns it from
// then on.
QWidget* NewSheet(QTabWidget* pages, const char* name)
{
    auto* sheet = new QWidget;
    sheet->setObjectName(QLatin1String(name));
    pages->addTab(sheet, QString());
    return sheet;
}

} // namespace

// ---- Thermostat -------------------------------------------------------------------------------------------------

TPanelThermostatPage::TPanelThermostatPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabTh")
{
    lblDevInth = NewControl<QLabel>("lblDevInth", this);
    cboDevInth = NewControl<QComboBox>("cboDevInth", this);
    pomnuitemRefreshTh = NewRefreshItem(this, pomnuTh, "pomnuTh", "pomnuitemRefreshTh");
}

void TPanelThermostatPage::SetCaptions()
{
    pomnuitemRefreshTh->setText(GetLanguageText("frmNewAirSet", "00058"));
}

void TPanelThermostatPage::FillDeviceList()
{
    // Blocked until the function returns, so clearing, filling and deselecting raise no
    // currentIndexChanged. A caller that wants a reaction to the new list has to start it itself.
    const QSignalBlocker quiet(cboDevInth);
    cboDevInth->clear();
    FillDeviceComboByArea(cboDevInth, host_.State().DeviceArea, true, QStringLiteral(" and tmpDevice.DeviceType=?"),
                          {149});
    // Qt selects the first entry added to an empty combo box; this takes the choice back, so the
    // list opens with nothing chosen.
    cboDevInth->setCurrentIndex(-1);
}

// ---- Music ------------------------------------------------------------------------------------------------------

TPanelMusicPage::TPanelMusicPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "TabMusic")
{
    grpMusicState = NewControl<QGroupBox>("grpMusicState", this);
    // Both buttons get the group box as parent, and Qt lets one radio button per parent be on at a
    // time.
    RbtnOpen = NewControl<QRadioButton>("RbtnOpen", grpMusicState);
    RbtnClose = NewControl<QRadioButton>("RbtnClose", grpMusicState);
    pomnuitemRefreshMusic = NewRefreshItem(this, pomnuMusic, "pomnuMusic", "pomnuitemRefreshMusic");
}

void TPanelMusicPage::SetCaptions()
{
    pomnuitemRefreshMusic->setText(GetLanguageText("frmNewAirSet", "00058"));
}

void TPanelMusicPage::ApplyDeviceType(quint16 deviceType)
{
    // Set in both directions: 87 disables the buttons, and a later call with another type, say
    // 604, enables them again.
    RbtnOpen->setEnabled(deviceType != 87);
    RbtnClose->setEnabled(deviceType != 87);
}

// ---- Basic settings -----------------------------------------------------------------------------------------------

TPanelBasicPage::TPanelBasicPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabBasicSetting")
{
    pageOption = NewControl<QTabWidget>("pageOption", this);
    tabShowPage = NewSheet(pageOption, "tabShowPage");
    gbpanelpage = NewControl<QGroupBox>("gbpanelpage", tabShowPage);
    chbPage1 = NewControl<QCheckBox>("chbPage1", gbpanelpage);
    chbPage2 = NewControl<QCheckBox>("chbPage2", gbpanelpage);
    chbPage3 = NewControl<QCheckBox>("chbPage3", gbpanelpage);
    chbPage4 = NewControl<QCheckBox>("chbPage4", gbpanelpage);
    chbPage5 = NewControl<QCheckBox>("chbPage5", gbpanelpage);
    chbPage6 = NewControl<QCheckBox>("chbPage6", gbpanelpage);
    tabTime = NewSheet(pageOption, "tabTime");
    tabTest = NewSheet(pageOption, "tabTest");
    tabDoorbell = NewSheet(pageOption, "tabDoorbell");
    tabPanelPic = NewSheet(pageOption, "tabPanelPic");
    tabhotelCard = NewSheet(pageOption, "tabhotelCard");
    gaProSendPic = NewControl<TGauge>("gaProSendPic", tabPanelPic);
    gaProSendPic->setGeometry(8, 8, 240, 18);
    gaProSendPic->hide();
    // Hidden until ApplyDeviceType meets a type that has it. The tab stays in pageOption, so
    // indexOf still finds it.
    SetSheetVisible(tabPanelPic, false);
}

void TPanelBasicPage::SetCaptions()
{
    // Captions are paired with the sheet pointers and placed through indexOf, so changing the
    // order of the NewSheet calls can't put a caption on the wrong tab.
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
}

void TPanelBasicPage::ApplyDeviceType(quint16 deviceType)
{
    // For example 605 shows the sheet and 274 hides it, also when an earlier type had shown it.
    SetSheetVisible(tabPanelPic, deviceType == 87 || deviceType == 604 || deviceType == 605);
}

// The sheet must be one of pageOption's pages, as indexOf gives -1 for other widgets. Hiding keeps
// the page, its controls and its index.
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
    // count() includes hidden tabs, so the picture sheet gets its size too and is ready when a
    // type shows it. With contents of 300 by 200 and a tab bar 24 high, each sheet becomes 300 by
    // 176.
    for (int i = 0; i < pageOption->count(); ++i)
        pageOption->widget(i)->resize(room.size());
}

// Tells whether the tab is offered, not whether it is in front: a visible tab behind the current
// one also gives true.
bool TPanelBasicPage::IsSheetShown(const QWidget* sheet) const
{
    return pageOption->isTabVisible(pageOption->indexOf(sheet));
}

// ---- Radio ------------------------------------------------------------------------------------------------------

TPanelRadioPage::TPanelRadioPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabRadio")
{
    lblDeviceInRadio = NewControl<QLabel>("lblDeviceInRadio", this);
    cboDeviceInRadio = NewControl<QComboBox>("cboDeviceInRadio", this);
    pomnuitemRefreshRadio = NewRefreshItem(this, pomnuRadio, "pomnuRadio", "pomnuitemRefreshRadio");
}

void TPanelRadioPage::SetCaptions()
{
    pomnuitemRefreshRadio->setText(GetLanguageText("frmNewAirSet", "00058"));
}

void TPanelRadioPage::ApplyDeviceType(quint16 deviceType)
{
    // The entry is added once: a second call with the same text finds it and returns. Other types
    // leave the list as it is, so an entry added earlier stays.
    const QString text = host_.State().PanelDeviceText;
    if (deviceType != 274 || text.isEmpty() || cboDeviceInRadio->findText(text) >= 0)
        return;
    const QSignalBlocker quiet(cboDeviceInRadio);
    // Adding to an empty combo box would select the new entry. With an empty list the index is -1,
    // addItem makes it 0, and the last line puts -1 back.
    const int shown = cboDeviceInRadio->currentIndex();
    cboDeviceInRadio->addItem(text);
    cboDeviceInRadio->setCurrentIndex(shown);
}
