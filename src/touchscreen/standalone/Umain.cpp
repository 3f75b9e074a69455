#include "touchscreen/standalone/Umain.h"

#include "foundation/zanLanguageState.h"
#include "foundation/zanMessage.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/Unisp.h"
#include "touchscreen/standalone/Uscene.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneRoomPage.h"
#include "touchscreen/standalone/zanStandaloneModeScenePage.h"
#include "ui/zanCloseButton.h"
#include "ui/zanFormLayout.h"
#include "ui/zanFormRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// A link page whose transfer this window does not offer yet: its button says so.
QWidget* NewLinkPage(const char* name, const QString& caption, QPushButton** button, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    *button = new QPushButton(caption, page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(*button, 0, Qt::AlignLeft);
    layout->addStretch(1);
    QObject::connect(*button, &QPushButton::clicked, page, [caption] {
        ShowMessageBox(QStringLiteral("%1: not available yet").arg(caption));
    });
    return page;
}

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
    tabUpload = NewLinkPage("tabUpload", QStringLiteral("Upload to the screen"), &btnUpload, PageControl1);
    PageControl1->addTab(tabUpload, QStringLiteral("PC -->Glimra"));
    tabDownload = NewLinkPage("tabDownload", QStringLiteral("Download from the screen"), &btnDownload, PageControl1);
    PageControl1->addTab(tabDownload, QStringLiteral("Glimra -->PC"));
    stabar = new QStatusBar(this);
    stabar->setObjectName(QStringLiteral("stabar"));
    stabar->setSizeGripEnabled(false);
    stabar->addWidget(new QLabel(stabar));
    stabar->addWidget(new QLabel(stabar), 1); // link messages
    bitbtnClose = NewCloseButton(this);
    bitbtnClose->setText(QStringLiteral("Close"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(stabar, 1);
    bottom->addWidget(bitbtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);
    // Entering the special-scene page lists the special scenes afresh.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (opened_ && PageControl1->widget(page) == tabScene)
            tabScene->ShowScenes();
    });
    InitForm(this, LanguageType, false);
    resize(1180, 640);
}

TfrmTouchScreen::~TfrmTouchScreen()
{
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

void RegisterStandaloneDesignerWindows()
{
    RegisterFormOf<TfrmTouchScreen>(QStringLiteral("frmTouchScreen"));
    RegisterFormOf<TfrmScene>(QStringLiteral("frmScene"));
    RegisterFormOf<TfrmSp>(QStringLiteral("frmSp"));
}
