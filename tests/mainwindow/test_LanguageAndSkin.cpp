// The language items switch the running program: Default.ini, the main window's texts, the windows that stay
// open, the menus by language and the rights. The skin items store the choice and put the skin's style sheet on.

#include "tests/mainwindow/MenuTestSupport.h"
#include "tests/support/TestForms.h"
#include "comm/transport/zanCommState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/settings/zanSkin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>

namespace test_LanguageAndSkin {

namespace {

// Drives the skin and language items of the main window and checks what they store, what they show
// and what survives the switch. A skin is a style sheet for the whole application, so the skin
// tests take it off again when they are done. The language tests run in a temporary program
// directory holding copies of the shipped folders, because the switch writes Default.ini; set-up
// fixes English as the start, and the tests switch from there by triggering menu items. FileText
// gives an empty text for a file that cannot be opened, so an empty result can mean a missing
// file.
QString FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// ---- Skins ------------------------------------------------------------------------------------------------------

using Skins = TMainWindowTest;

TEST_F(Skins, ASkinItemStoresItsNumberAndPutsItsStyleSheetOn)
{
    // Each step is a change of skin, and the order is not ascending, so neither a stored number
    // nor a check mark can be right by being left over.
    for (int skin : {3, 0, 4, 1, 2}) {
        main->MenuItem(SkinItemNames[std::size_t(skin)])->trigger();
        QString stored;
        GetSearchResultFrmDB("select SkinName from tblCurSkin", "SkinName", QString(), stored);
        EXPECT_EQ(stored, QString::number(skin));
        for (int other = 0; other < 5; ++other)
            EXPECT_EQ(main->MenuItem(SkinItemNames[std::size_t(other)])->isChecked(), other == skin)
                << "skin " << skin << ", item " << other;
        const QString sheet = FileText(ShippedFilePath(QString("Skin/%1.skn").arg(skin)));
        // Two missing files would give equal empty sheets below, so the file has to be there
        // first.
        ASSERT_FALSE(sheet.isEmpty()) << "Skin/" << skin << ".skn ships with the program";
        EXPECT_EQ(qApp->styleSheet(), ResolveSkinPictures(sheet, ShippedFilePath("Skin"))) << "skin " << skin;
    }
    main->FormCloseQuery();
    EXPECT_TRUE(qApp->styleSheet().isEmpty()) << "the skin is off at shut-down";
}

TEST_F(Skins, AMissingSkinFileKeepsTheSkinButTheChoiceIsStored)
{
    main->MenuItem("mnuitemSkin1")->trigger();
    const QString skin1 = qApp->styleSheet();
    // While this object lives the program directory is an empty one, so the file of skin 2 cannot
    // be found.
    const TTempProgramDir emptyProgramDir;
    main->MenuItem("mnuitemSkin2")->trigger();
    QString stored;
    GetSearchResultFrmDB("select SkinName from tblCurSkin", "SkinName", QString(), stored);
    EXPECT_EQ(stored, "2");
    EXPECT_TRUE(main->MenuItem("mnuitemSkin2")->isChecked());
    EXPECT_FALSE(main->MenuItem("mnuitemSkin1")->isChecked());
    EXPECT_EQ(qApp->styleSheet(), skin1);
    // The window is destroyed inside the test to see that its end takes the style sheet off.
    main.reset();
    EXPECT_TRUE(qApp->styleSheet().isEmpty()) << "the skin goes with the window";
}

TEST_F(Skins, EverySkinFileIsAStyleSheetQtAccepts)
{
    // A message handler is a plain function pointer, so the lambda can capture nothing and needs a
    // static list. Being static, it keeps its content between runs and is cleared first.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        warnings << text;
    });
    QWidget window;
    // One control of each kind, all owned by the window, so that the rules of the sheets meet real
    // controls while the handler listens.
    for (QWidget* control : std::initializer_list<QWidget*>{
             new QPushButton("b", &window), new QLineEdit(&window), new QComboBox(&window),
             new QCheckBox("c", &window), new QRadioButton("r", &window), new QProgressBar(&window),
             new QScrollBar(&window), new QSlider(&window), new QGroupBox("g", &window), new QTabWidget(&window),
             new QLabel("l", &window)})
        control->move(0, 0);
    window.show();
    for (int skin = 0; skin < 5; ++skin) {
        // Cleared per skin, so that a warning is blamed on the sheet that raised it.
        warnings.clear();
        qApp->setStyleSheet(ResolveSkinPictures(FileText(SkinFilePath(skin)), ShippedFilePath("Skin")));
        // Events are handled and the window painted before the check, since some complaints come
        // up only when a control is styled or drawn.
        QCoreApplication::processEvents();
        window.repaint();
        EXPECT_TRUE(warnings.isEmpty()) << "Skin/" << skin << ".skn: " << warnings.join('\n').toStdString();
    }
    qApp->setStyleSheet(QString());
    // The earlier handler is put back, or later tests would write into this list.
    qInstallMessageHandler(previous);
}

// The largest difference of one colour channel between any pixel of the picture and its corner (the surface).
int LargestContrastToSurface(const QImage& picture)
{
    // The callers place their controls at (2, 2), which leaves the corner pixel free to show the
    // surface.
    const QColor surface = picture.pixelColor(0, 0);
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The largest single channel counts, not the sum: 240,240,240 against 240,200,230
            // gives 40.
            largest = std::max({largest, std::abs(c.red() - surface.red()), std::abs(c.green() - surface.green()),
                                std::abs(c.blue() - surface.blue())});
        }
    return largest;
}

// The pixels at which two pictures of one size differ by more than `threshold` in a colour channel.
int DifferingPixels(const QImage& a, const QImage& b, int threshold)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The comparison adds 1 or 0. A difference of exactly the threshold is not counted.
            differing += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                   std::abs(p.blue() - q.blue())}) > threshold;
        }
    return differing;
}

// A check box that shows neither state (a setting not read) looks unlike both a ticked and a clear one in every
// skin: a clear box would say "off" for what is not known.
TEST_F(Skins, APartlyCheckedBoxLooksUnlikeATickedAndAClearOneInEverySkin)
{
    TSkinData skinData;
    QWidget surface;
    surface.resize(24, 24);
    auto* checkBox = new QCheckBox(&surface);
    checkBox->setTristate(true);
    checkBox->setGeometry(2, 2, 20, 20);
    surface.show();
    for (int skin = 0; skin < 5; ++skin) {
        SCOPED_TRACE(QString("Skin/%1.skn").arg(skin).toStdString());
        ASSERT_TRUE(skinData.LoadFromFile(SkinFilePath(skin)));
        skinData.SetActive(true);
        QList<QImage> shown;
        // The order fixes the indexes used below: 0 clear, 1 ticked, 2 partly checked.
        for (const Qt::CheckState state : {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked}) {
            checkBox->setCheckState(state);
            QCoreApplication::processEvents();
            shown << surface.grab().toImage();
        }
        // Ten pixels that differ by more than 64 in a channel are asked for, so a slight shift in
        // colour or one stray pixel is not enough.
        EXPECT_GE(DifferingPixels(shown[2], shown[0], 64), 10) << "unlike a clear box";
        EXPECT_GE(DifferingPixels(shown[2], shown[1], 64), 10) << "unlike a ticked box";
        skinData.SetActive(false);
    }
}

TEST_F(Skins, EveryStateOfACheckBoxAndARadioButtonShowsInEverySkin)
{
    TSkinData skinData;
    QWidget surface;
    surface.resize(24, 24);
    auto* checkBox = new QCheckBox(&surface);
    auto* radioButton = new QRadioButton(&surface);
    // Auto-exclusive buttons can refuse to be unchecked, and this one has to go back to unticked
    // in every round.
    radioButton->setAutoExclusive(false);
    surface.show();
    for (int skin = 0; skin < 5; ++skin) {
        ASSERT_TRUE(skinData.LoadFromFile(SkinFilePath(skin)));
        skinData.SetActive(true);
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(checkBox), static_cast<QAbstractButton*>(radioButton)}) {
            SCOPED_TRACE(QString("Skin/%1.skn, %2").arg(skin).arg(button->metaObject()->className()).toStdString());
            // Both are hidden first so that the picture holds just the button under test.
            checkBox->hide();
            radioButton->hide();
            button->show();
            button->setGeometry(2, 2, 20, 20);
            button->setChecked(false);
            QCoreApplication::processEvents();
            const QImage unticked = surface.grab().toImage();
            button->setChecked(true);
            QCoreApplication::processEvents();
            const QImage ticked = surface.grab().toImage();
            // An indicator in the surface's own colour would give 0 here.
            EXPECT_GE(LargestContrastToSurface(unticked), 64) << "an unticked indicator stands out from the surface";
            EXPECT_NE(unticked, ticked);
            EXPECT_GE(LargestContrastToSurface(ticked), 64);
        }
        skinData.SetActive(false);
    }
}

// A scroll bar's handle is where a press takes it, at either end of the bar too: a skin that lets the handle run
// over the arrow buttons makes a press on it an arrow's step (a level at 100 could not be dragged back).
class TScrollBarOption final : public QScrollBar {
public:
    // initStyleOption is protected, so the option can be had only from within a class derived from
    // QScrollBar.
    static QStyleOptionSlider Of(const QScrollBar* bar)
    {
        QStyleOptionSlider option;
        static_cast<const TScrollBarOption*>(bar)->initStyleOption(&option);
        return option;
    }
};

TEST_F(Skins, InEverySkinAPressOnAScrollBarsHandleTakesTheHandleAtBothEnds)
{
    TSkinData skinData;
    QWidget surface;
    surface.resize(200, 200);
    auto* across = new QScrollBar(Qt::Horizontal, &surface);
    across->setGeometry(0, 0, 90, 16);
    auto* down = new QScrollBar(Qt::Vertical, &surface);
    down->setGeometry(0, 20, 16, 120);
    surface.show();
    for (int skin = 0; skin < 5; ++skin) {
        ASSERT_TRUE(skinData.LoadFromFile(SkinFilePath(skin)));
        skinData.SetActive(true);
        QCoreApplication::processEvents();
        // Both directions are tried at the two ends and in the middle: the ends are where handle
        // and arrow buttons meet.
        for (QScrollBar* bar : {across, down})
            for (int value : {0, 50, 100}) {
                SCOPED_TRACE(QString("Skin/%1.skn, %2 at %3").arg(skin).arg(bar == across ? "across" : "down").arg(value).toStdString());
                // The range comes before the value: a new scroll bar ends at 99, and 100 would be
                // cut down to that.
                bar->setRange(0, 100);
                bar->setValue(value);
                // Taken after setValue, since the option carries the slider's position from which
                // the handle's rectangle is worked out.
                const QStyleOptionSlider option = TScrollBarOption::Of(bar);
                const QRect handle =
                    bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
                // The style is asked what lies under the centre of the handle it reported itself;
                // an arrow button there would mean that the two overlap.
                EXPECT_EQ(bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, handle.center(), bar),
                          QStyle::SC_ScrollBarSlider);
            }
        skinData.SetActive(false);
    }
}

// ---- Language switch --------------------------------------------------------------------------------------------

// A window busy with a transfer: it refuses to close. Its title comes from the language file, its label from its
// layout files.
class TfrmBusyStandIn : public TZanFormOf<QDialog> {
public:
    TfrmBusyStandIn() : TZanFormOf<QDialog>(nullptr, "frmBusyStandIn")
    {
        // The label is created before CreateForm, so that it exists when the layout is applied.
        lblState = NewControl<QLabel>("lblState", this);
        CreateForm();
    }
    QLabel* lblState;

protected:
    // Uses the title of frmAbout, whose text the tests know in both languages: "关于" and "About".
    void SetFormCaptions() override { setWindowTitle(GetLanguageText("frmAbout", "00000")); }
    // Ignoring the event makes close() fail, so the window stays through the switch and has to be
    // given its new texts in place.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

class LanguageSwitch : public TMainWindowTest {
protected:
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        const QString built = ShippedDir();
        programDir = std::make_unique<TTempProgramDir>();
        // Copied, so that the switch rewrites a Default.ini of the test and not the shipped one.
        // Only files directly in a folder are copied; the iterator does not go into subfolders.
        for (const char* folder : {"language", "Chn", "Eng", "Skin"}) {
            QDirIterator files(built + "/" + folder, QDir::Files);
            QDir().mkpath(programDir->Path() + "/" + folder);
            while (files.hasNext()) {
                const QString file = files.next();
                QFile::copy(file, programDir->Path() + "/" + folder + "/" + QFileInfo(file).fileName());
            }
        }
        for (const auto& [folder, caption] : {std::pair{"Chn", "忙碌"}, std::pair{"Eng", "Busy"}})
            WriteTextFile(programDir->Path() + "/" + folder + "/frmBusyStandIn.ini",
                          QString("[frmBusyStandIn]\nWidth=200\nHeight=100\n\n[lblState]\nLeft=8\nTop=8\nWidth=120\n"
                                  "Height=20\nCaption=%1\n")
                              .arg(QString::fromUtf8(caption)));
        // Written after the copying, to replace the copied file with a known start: language 1,
        // English.
        WriteTextFile(DefaultIni(), "[Language]\nLanguage=1\n");
        main->SetLanguage();
        LogInAs(false, true);
        // The rights come last: the language's step may show items that this user's rights have to
        // hide again.
        main->ApplyMenuVisibilityByLanguage();
        main->ApplyUserRights();
    }
    void TearDown() override
    {
        // Other windows close first, then the main window goes, then the directory it read from,
        // and the base fixture last.
        CloseOtherWindows(main.get());
        main.reset();
        programDir.reset();
        TMainWindowTest::TearDown();
    }
    QString DefaultIni() const { return programDir->Path() + "/language/Default.ini"; }
    QString LanguageInFile() const
    {
        // Opens the file anew at each call, so the value is what stands on disk.
        return TProfileIni(DefaultIni()).ReadString("Language", "Language");
    }
    bool Visible(const char* item) const { return main->MenuItem(item)->isVisible(); }

    std::unique_ptr<TTempProgramDir> programDir;
};

TEST_F(LanguageSwitch, ToChineseRewritesDefaultIniAndEveryTextThatStaysOpen)
{
    AddDevice(1, 20, 423, "Stair");
    // A working row from before the switch; the switch has to empty tmpKey.
    ASSERT_TRUE(ExecSQL("insert into tmpKey (DIndex, KeyIndex) values (1, 1)"));
    main->MenuItem("N15")->trigger();   // a window that closes
    ASSERT_NE(FindForm("frmModifyToolbarIcon"), nullptr);
    auto* busy = new TfrmBusyStandIn;
    busy->show();
    EXPECT_EQ(busy->lblState->text(), "Busy");
    EXPECT_FALSE(Visible("mnuitemTestCommand")) << "not an administrator";

    main->MenuItem("mnuitemChinese")->trigger();
    // A window deleted with deleteLater is gone only once its deferred delete event is handled;
    // without this FindForm could still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(LanguageInFile(), "0");
    EXPECT_EQ(LanguageType, 0);
    EXPECT_TRUE(main->MenuItem("mnuitemChinese")->isChecked());
    EXPECT_FALSE(main->MenuItem("mnuitemEnglish")->isChecked());
    EXPECT_EQ(main->MenuItem("mnuitemSet")->text(), QString::fromUtf8("设置"));
    EXPECT_EQ(main->MenuItem("tobtnSearchDevice")->text(), GetLanguageText("ToolBar", "00215"));
    EXPECT_EQ(main->lsvDeviceOnLine->headerItem()->text(1), GetLanguageText("frmMainZanVelmora", "00909"));
    EXPECT_EQ(main->StatusPanel(0), GetLanguageText("other", "00074") + GetLanguageText("other", "00076"));
    EXPECT_EQ(FindForm("frmModifyToolbarIcon"), nullptr) << "the other windows close";
    // The same pointer shows that the window was kept and given new texts, not built again.
    ASSERT_EQ(FindForm("frmBusyStandIn"), busy) << "a window that refuses stays open";
    EXPECT_EQ(busy->windowTitle(), QString::fromUtf8("关于"));
    EXPECT_EQ(busy->lblState->text(), QString::fromUtf8("忙碌"));
    EXPECT_EQ(busy->font().pointSize(), 10);
    EXPECT_TRUE(Visible("mnuLanguageSetup") && Visible("mnuitemSamSung") && Visible("mnuitemDALI"));
    EXPECT_FALSE(Visible("mnuitemTestCommand")) << "the rights are applied after the language's menus";
    EXPECT_FALSE(HasRows("select DIndex from tmpKey"));
    EXPECT_EQ(main->lsvDeviceOnLine->topLevelItemCount(), 1) << "the on-line list is refilled";
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);

    // The way back, with busy still open, so its title has to change a second time.
    main->MenuItem("mnuitemEnglish")->trigger();
    EXPECT_EQ(LanguageInFile(), "1");
    EXPECT_EQ(main->MenuItem("mnuitemSet")->text(), "Settings");
    EXPECT_TRUE(Visible("mnuLanguageSetup")) << "the way back to Chinese stays";
    EXPECT_EQ(main->MenuItem("mnuitemChinese")->text(), GetLanguageText("Menu", "00174"));
    EXPECT_FALSE(Visible("mnuitemSamSung"));
    EXPECT_EQ(busy->windowTitle(), "About");
}

// A maximised window keeps the size its window system gave it through the switch, both ways: asked for another size
// while minimised, a window manager may keep its own while the window takes the size asked for, and the status bar
// would lie below the screen. The bar shows the way, the PC's address, the count and the hint in the new language.
TEST_F(LanguageSwitch, TheMaximisedWindowKeepsItsSizeAndItsStatusBarTheNewTextsBothWays)
{
    // Notes the size of each resize event the window gets and returns false, so the event goes on
    // to the window unchanged.
    class TSizesTaken final : public QObject {
    public:
        QList<QSize> Sizes;
    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                Sizes << static_cast<QResizeEvent*>(event)->size();
            return false;
        }
    };
    IsWayOpen = true;
    // The address that status panel 2 must show after its label in either language.
    PCIPAddr = QStringLiteral("127.0.0.1");
    AddDevice(1, 20, 423, "Stair");
    main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // Read after the window is exposed, when the window system has given it its size.
    const QSize given = main->size();
    TSizesTaken taken;
    // Installed after the first sizing, so that only sizes taken during the switches are recorded.
    main->installEventFilter(&taken);
    for (const char* item : {"mnuitemChinese", "mnuitemEnglish"}) {
        SCOPED_TRACE(item);
        taken.Sizes.clear();
        main->MenuItem(item)->trigger();
        QCoreApplication::processEvents();
        // A passing change counts as well: a window that shrinks and grows back would have the
        // right size at the end and still fail here.
        for (const QSize& size : std::as_const(taken.Sizes))
            EXPECT_EQ(size, given) << "the window took another size during the switch";
        EXPECT_EQ(main->size(), given);
        const QStatusBar* bar = main->statusBar();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(main->rect().contains(bar->geometry())) << "the status bar lies outside the window";
        EXPECT_EQ(main->StatusPanel(0), GetLanguageText("other", "00074") + GetLanguageText("other", "00076"));
        EXPECT_EQ(main->StatusPanel(2), GetLanguageText("other", "00079") + "127.0.0.1");
        EXPECT_EQ(main->StatusPanel(3), GetLanguageText("frmSearchDevice", "00803") + "1");
        EXPECT_EQ(main->StatusPanel(4), GetLanguageText("frmMainZanVelmora", "01006"));
    }
    main->removeEventFilter(&taken);
}

TEST_F(LanguageSwitch, TheWindowsFontFollowsTheLanguageThereAndBack)
{
    main->MenuItem("mnuitemChinese")->trigger();
    const QFont chinese = main->lsvDeviceOnLine->font();
    EXPECT_EQ(chinese.family(), "Noto Serif CJK SC");
    EXPECT_EQ(chinese.pointSize(), 10);
    // A control holding a copy of the window's font, as a skin's style sheet leaves one.
    main->lsvDeviceOnLine->setFont(main->font());
    // A font set on a control itself wins over the one inherited from its window, so changing the
    // window's font alone would leave the list as it was.
    main->MenuItem("mnuitemEnglish")->trigger();
    EXPECT_EQ(main->lsvDeviceOnLine->font().family(), "DejaVu Sans");
    EXPECT_EQ(main->lsvDeviceOnLine->font().pointSize(), 8);
    main->MenuItem("mnuitemChinese")->trigger();
    EXPECT_EQ(main->lsvDeviceOnLine->font().family(), chinese.family());
    EXPECT_EQ(main->lsvDeviceOnLine->font().pointSize(), chinese.pointSize());
    EXPECT_EQ(main->font().family(), chinese.family());
}

// Under a skin's style sheet too, every control of the window shows the language's font after a round trip: the
// sheet, turned off and on again by the switch, does not give them back the font of the language before.
TEST_F(LanguageSwitch, UnderASkinEveryControlTakesTheLanguagesFontThereAndBack)
{
    main->show();
    main->mnuitemDefaultClick(1);
    QCoreApplication::processEvents();
    // Returns names with their fonts instead of a yes or no, so a failure tells which controls
    // kept the old one.
    const auto familiesOtherThan = [&](const QString& family) {
        QStringList others;
        if (main->font().family() != family)
            others << "the window: " + main->font().family();
        // Qt's own helpers (the menu bar's overflow button) show no text of the language.
        for (const QWidget* control : main->findChildren<QWidget*>())
            if (!control->objectName().startsWith(QLatin1String("qt_")) && control->font().family() != family)
                others << control->objectName() + ": " + control->font().family();
        return others;
    };
    // Chinese comes twice: the second time it follows a full round trip.
    for (const char* item : {"mnuitemChinese", "mnuitemEnglish", "mnuitemChinese"}) {
        SCOPED_TRACE(item);
        main->MenuItem(item)->trigger();
        QCoreApplication::processEvents();
        const QString family = LanguageType == 0 ? QStringLiteral("Noto Serif CJK SC") : QStringLiteral("DejaVu Sans");
        EXPECT_EQ(familiesOtherThan(family), QStringList()) << familiesOtherThan(family).join(", ").toStdString();
    }
}

TEST_F(LanguageSwitch, DevicesListedBeforeTheSwitchStillOpenTheirEditorBothWays)
{
    std::vector<TDeviceToOpen> received;
    RegisterFormFactory("frmTestDimmer", [](QWidget* owner) -> QWidget* {
        return new TZanFormOf<QWidget>(owner, QStringLiteral("frmTestDimmer"));
    });
    // Entry keeps each device it is given, so the test sees what a double click passes on. The
    // module of type 603 belongs to area 1.
    RegisterDeviceEditor({1}, {.FormName = "frmTestDimmer",
                               .Entry = [&received](QWidget*, const TDeviceToOpen& device) { received.push_back(device); },
                               .NeedsDIndex = true});
    AddDevice(1, 10, 603, "Hall");
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    const QString english = GetModelFrmDeviceType(603);

    for (const char* language : {"mnuitemChinese", "mnuitemEnglish"}) {
        main->MenuItem(language)->trigger();
        ASSERT_EQ(List()->topLevelItemCount(), 1) << language;
        EXPECT_EQ(SubItem(List()->topLevelItem(0), 2), GetModelFrmDeviceType(603)) << language;
        EXPECT_EQ(main->StatusPanel(3), GetLanguageText("frmSearchDevice", "00803") + "1") << language;
        Select({0});
        main->lsvDeviceOnLineDblClick();
        ASSERT_EQ(received.size(), std::size_t(language == QString("mnuitemChinese") ? 1 : 2)) << language;
        EXPECT_EQ(received.back().DeviceType, 603);
        EXPECT_EQ(received.back().Model, GetModelFrmDeviceType(603));
        EXPECT_FALSE(received.back().DIndex.isEmpty()) << "the device is chosen, not only its window opened";
    }
    // If both names were the same, the comparisons above could not tell a stale model from a new
    // one.
    EXPECT_NE(received[0].Model, english) << "the Chinese model name was shown and used";
    EXPECT_EQ(received[1].Model, english);
    if (QWidget* editor = FindForm("frmTestDimmer"))
        delete editor;
    UnregisterFormFactory("frmTestDimmer");
}

TEST_F(LanguageSwitch, TheCheckedLanguageChangesNothingButShowsTheWindowAgain)
{
    // The additional key helps to show up a rewriting of the file, for the text must stay the same
    // to the letter.
    WriteTextFile(DefaultIni(), "[Language]\nLanguage=1\nKept=yes\n");
    // A real switch would close this window; here it has to stay open.
    main->MenuItem("N15")->trigger();
    main->showMinimized();
    main->MenuItem("mnuitemEnglish")->trigger();
    EXPECT_EQ(FileText(DefaultIni()), "[Language]\nLanguage=1\nKept=yes\n");
    EXPECT_NE(FindForm("frmModifyToolbarIcon"), nullptr);
    // A click on a checkable item can flip its mark, so the item already in force must not end up
    // unchecked.
    EXPECT_TRUE(main->MenuItem("mnuitemEnglish")->isChecked()) << "still checked after the click";
    EXPECT_FALSE(main->MenuItem("mnuitemChinese")->isChecked());
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(LanguageType, 1);
}

} // namespace

} // namespace test_LanguageAndSkin
