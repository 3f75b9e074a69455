#include "touchscreen/standalone/Umain.h"

#include "foundation/state/zanLanguageState.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/Unisp.h"
#include "touchscreen/standalone/Uscene.h"
#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"
#include "touchscreen/standalone/zanStandaloneDownloadPage.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneLinkBar.h"
#include "touchscreen/standalone/zanStandaloneModeScenePage.h"
#include "touchscreen/standalone/zanStandaloneRoomPage.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneUploadPage.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// The designer windows that use the database; the last one to go closes it, when the windows opened it.
int DesignerWindowsOpen = 0;
bool DesignerWindowsOpenedDatabase = false;

} // namespace

TfrmTouchScreen::TfrmTouchScreen(QWidget* owner) : TZanFormOf<QWidget>(owner, QStringLiteral("frmTouchScreen"))
{
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Glimra touch screen designer"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tabbasic = new TStandaloneRoomPage(PageControl1);
    PageControl1->addTab(tabbasic, QStringLiteral("Room List"));
    tabScene = new TStandaloneModeScenePage(PageControl1);
    PageControl1->addTab(tabScene, QStringLiteral("Special Condition"));
    link_ = new TStandaloneScreenLink(this);
    tabUpload = new TStandaloneUploadPage(link_, PageControl1);
    PageControl1->addTab(tabUpload, QStringLiteral("PC -->Glimra"));
    tabDownload = new TStandaloneDownloadPage(link_, PageControl1);
    PageControl1->addTab(tabDownload, QStringLiteral("Glimra -->PC"));
    stabar = new QStatusBar(this);
    stabar->setObjectName(QStringLiteral("stabar"));
    stabar->setSizeGripEnabled(false);
    stabar->addWidget(new QLabel(stabar));
    linkStatus_ = new QLabel(stabar);
    stabar->addWidget(linkStatus_, 1);
    bitbtnClose = NewCloseButton(this);
    bitbtnClose->setText(QStringLiteral("Close"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(stabar, 1);
    bottom->addWidget(bitbtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmTouchScreen::PageEntered);
    ConnectLinkPages();
    InitForm(this, LanguageType, false);
    resize(1180, 640);
}

TfrmTouchScreen::~TfrmTouchScreen()
{
    // A transfer still running ends while the pages can still give back the cursor; the link's later events
    // would reach pages that are gone.
    link_->Close();
    link_->disconnect();
    if (opened_ && --DesignerWindowsOpen == 0 && DesignerWindowsOpenedDatabase) {
        DModule().Close();
        DesignerWindowsOpenedDatabase = false;
    }
}

bool TfrmTouchScreen::OpenDesigner()
{
    if (opened_)
        return true;
    if (!DModule().IsOpen()) {
        if (!DModule().OpenOrReport())
            return false;
        DesignerWindowsOpenedDatabase = true;
    }
    opened_ = true;
    ++DesignerWindowsOpen;
    // The icons' pictures: a folder that cannot be filled leaves the icons drawn as named tiles.
    StandaloneIconFiles::Prepare();
    if (!tabbasic->LoadRooms())
        return false;
    PageControl1->setCurrentIndex(0);
    tabbasic->TvRmInfoClick();
    return true;
}

void TfrmTouchScreen::showEvent(QShowEvent* event)
{
    TZanFormOf<QWidget>::showEvent(event);
    if (!opened_)
        OpenDesigner();
}

void TfrmTouchScreen::PageEntered(int page)
{
    if (!opened_)
        return;
    QWidget* entered = PageControl1->widget(page);
    // The special scenes, the rooms and the addresses are listed afresh on entering their page.
    if (entered == tabScene) {
        tabScene->ShowScenes();
    } else if (entered == tabUpload) {
        QStringList scenes;
        for (const TSpecialScene& scene : StandaloneStore::StoredSpecialScenes().value_or(QList<TSpecialScene>{}))
            scenes << scene.SceRemark;
        tabUpload->ShowItems(tabbasic->RoomNames(), scenes);
    }
    if (entered == tabUpload || entered == tabDownload) {
        // Filling the lists keeps the chosen entry and does not close the link.
        tabUpload->linkBar->FillAddresses();
        tabDownload->linkBar->FillAddresses();
    }
}

QString TfrmTouchScreen::LinkStatus() const
{
    return linkStatus_->text();
}

void TfrmTouchScreen::ShowLinkStatus(const QString& text)
{
    linkStatus_->setText(text);
}

void TfrmTouchScreen::ConnectLinkPages()
{
    TStandaloneLinkBar* bars[] = {tabUpload->linkBar, tabDownload->linkBar};
    // The two pages show one connection: a box ticked or unticked, or an address chosen, on one page shows on
    // the other.
    for (TStandaloneLinkBar* bar : bars) {
        TStandaloneLinkBar* other = bar == bars[0] ? bars[1] : bars[0];
        connect(bar, &TStandaloneLinkBar::Ticked, other, &TStandaloneLinkBar::ShowTicked);
        connect(bar, &TStandaloneLinkBar::AddressChosen, other, [other](int index) {
            other->ShowAddress(index);
            other->ShowTicked(false);
        });
    }
    connect(tabUpload, &TStandaloneUploadPage::StatusText, this, &TfrmTouchScreen::ShowLinkStatus);
    connect(tabDownload, &TStandaloneDownloadPage::StatusText, this, &TfrmTouchScreen::ShowLinkStatus);
    // The link says what the connection and the transfers do; a connection that goes or fails unticks both boxes.
    connect(link_, &TStandaloneScreenLink::StatusText, this, &TfrmTouchScreen::ShowLinkStatus);
    const auto untickBoth = [bars] {
        for (TStandaloneLinkBar* bar : bars)
            bar->ShowTicked(false);
    };
    connect(link_, &TStandaloneScreenLink::Disconnected, this, untickBoth);
    connect(link_, &TStandaloneScreenLink::SocketError, this, untickBoth);
}

void RegisterStandaloneDesignerWindows()
{
    RegisterFormOf<TfrmTouchScreen>(QStringLiteral("frmTouchScreen"));
    RegisterFormOf<TfrmScene>(QStringLiteral("frmScene"));
    RegisterFormOf<TfrmSp>(QStringLiteral("frmSp"));
}
