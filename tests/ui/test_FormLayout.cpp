#include "foundation/state/zanLanguageState.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestForms.h"
#include "ui/controls/zanControlKind.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace test_FormLayout {

namespace {

class FormLayout : public TLanguageTest {
protected:
    void SetUp() override
    {
        TLanguageTest::SetUp();
        programDir = std::make_unique<TTempProgramDir>();
    }
    void TearDown() override
    {
        SetLayoutScreenSize(QSize());
        programDir.reset();
        TLanguageTest::TearDown();
    }
    // Works as if on a screen of that size, as start-up records it.
    void UseScreen(int width, int height)
    {
        SetLayoutScreenSize(QSize(width, height));
        RecordScreenScale();
    }
    void WriteEnglishLayout(const QString& text)
    {
        WriteTextFile(programDir->Path() + "/Eng/frmLayoutSample.ini", text);
    }
    std::unique_ptr<TTempProgramDir> programDir;
};

TEST_F(FormLayout, ScalesAgainst1024x768RoundingHalvesToEven)
{
    EXPECT_EQ(ScaleLayoutValue(100, 1.25), 125);
    EXPECT_EQ(ScaleLayoutValue(50, 1.25), 62);  // 62.5
    EXPECT_EQ(ScaleLayoutValue(54, 1.25), 68);  // 67.5
    EXPECT_EQ(ScaleLayoutValue(100, 1024.0f / 768.0f), 133);
    UseScreen(1024, 768);
    EXPECT_EQ(ScreenScaleX, 1.0f);
    EXPECT_EQ(ScreenScaleY, 1.0f);
}

TEST_F(FormLayout, LoadFormLanguagePlacesControlsSkippingBadValues)
{
    UseScreen(1280, 1024);
    WriteEnglishLayout("[frmLayoutSample]\nWidth=400\nHeight=300\n"
                       "[lblName]\nLeft=100\nTop=100\nWidth=50\nHeight=22\n"
                       "[chkEnable]\nLeft=abc\nTop=10\nWidth=\nHeight=30\nCaption=On\n"
                       "[spnCount]\nLeft=0\nTop=0\nWidth=100.4\nHeight=1e99\n"
                       "[gaSend]\nLeft=1\nTop=1\nWidth=1\nHeight=1\n");
    TfrmLayoutSample probe; // the controls' places before any layout
    const QRect checkBefore = probe.chkEnable->geometry();

    TfrmLayoutSample form;
    EXPECT_EQ(form.size(), QSize(500, 400));
    EXPECT_EQ(form.lblName->geometry(), QRect(125, 133, 62, 29));
    EXPECT_EQ(form.lblName->text(), ""); // no caption in the file: emptied
    EXPECT_EQ(form.chkEnable->geometry(), QRect(checkBefore.x(), 13, checkBefore.width(), 40));
    EXPECT_EQ(form.chkEnable->text(), "On");
    EXPECT_EQ(form.spnCount->geometry(), QRect(0, 0, 126, probe.spnCount->height()));
    EXPECT_EQ(form.gaSend->geometry(), QRect(12, 264, 200, 20)); // progress bars are the window's own
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormLayout, ControlsWithoutASectionOrAWindowWithoutAFileAreLeftAlone)
{
    UseScreen(1024, 768);
    TfrmLayoutSample form;
    form.bitbtnSave->setText("Keep");
    form.setFixedSize(321, 123); // the sample has a fixed border
    const QRect save = form.bitbtnSave->geometry();
    LoadFormLanguage("frmLayoutSample"); // no layout file at all
    EXPECT_EQ(form.bitbtnSave->text(), "Keep");
    EXPECT_EQ(form.bitbtnSave->geometry(), save);
    EXPECT_EQ(form.size(), QSize(321, 123));

    WriteEnglishLayout("[frmLayoutSample]\nWidth=300\n[lblName]\nLeft=1\nTop=1\nWidth=40\nHeight=20\nCaption=N\n");
    LoadFormLanguage("frmLayoutSample");
    EXPECT_EQ(form.size(), QSize(300, 123));
    EXPECT_EQ(form.lblName->text(), "N");
    EXPECT_EQ(form.bitbtnSave->text(), "Keep");
}

TEST_F(FormLayout, OnlyWindowsOfExactlyThatNameAreLaidOut)
{
    UseScreen(1024, 768);
    TfrmLayoutSample first;
    TfrmLayoutSample second;
    TfrmLayoutSample other(nullptr, "FRMLAYOUTSAMPLE");
    WriteEnglishLayout("[lblName]\nLeft=3\nTop=4\nWidth=50\nHeight=20\nCaption=Name:\n");
    LoadFormLanguage("frmLayoutSample");
    EXPECT_EQ(first.lblName->geometry(), QRect(3, 4, 50, 20));
    EXPECT_EQ(second.lblName->geometry(), QRect(3, 4, 50, 20));
    EXPECT_NE(other.lblName->geometry(), QRect(3, 4, 50, 20));
    EXPECT_EQ(other.lblName->text(), "from captions");

    EXPECT_TRUE(IsFormOpen("frmlayoutSAMPLE"));
    EXPECT_FALSE(IsFormOpen("frmPanel"));
}

TEST_F(FormLayout, LoadFormLanguageByFormScalesThePresentGeometry)
{
    UseScreen(1024, 768);
    TfrmLayoutSample form;
    form.lblName->setGeometry(12, 26, 80, 22);
    form.chkEnable->setText("Enabled");
    SetLayoutScreenSize(QSize(1280, 1024));
    WriteEnglishLayout("[frmLayoutSample]\nWidth=400\nHeight=300\n[lblName]\nCaption=Hello\n[chkEnable]\nLeft=0\n");

    LoadFormLanguageByForm(&form, "frmLayoutSample");
    EXPECT_EQ(form.size(), QSize(500, 400));
    EXPECT_EQ(form.lblName->geometry(), QRect(15, 35, 100, 29));
    EXPECT_EQ(form.lblName->text(), "Hello");
    EXPECT_EQ(form.chkEnable->text(), "Enabled"); // a missing caption keeps the text

    WriteEnglishLayout("[frmLayoutSample]\nHeight=x\n");
    form.setFixedSize(250, 200);
    LoadFormLanguageByForm(&form, "frmLayoutSample");
    EXPECT_EQ(form.size(), QSize(250, 200)); // a missing size keeps the window's, never 0
}

TEST_F(FormLayout, CreationRunsInitFormThenCaptionsThenLayout)
{
    UseScreen(1024, 768);
    WriteLayoutSampleFiles(programDir->Path());
    UseLanguage(0);
    TfrmLayoutSample form;
    EXPECT_EQ(form.Steps, QStringList({"font Noto Serif CJK SC", "captions"}));
    EXPECT_EQ(form.lblName->text(), QString::fromUtf8("名称:")); // the layout file's caption came last
    EXPECT_EQ(form.lblName->font().family(), "Noto Serif CJK SC");
    EXPECT_EQ(form.objectName(), "frmLayoutSample");
}

TEST_F(FormLayout, InitFormSetsFontBorderAndCentresOnTheOwner)
{
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(200, 100);

    InitForm(&dialog, 1, true);
    EXPECT_EQ(dialog.font().family(), "DejaVu Sans");
    EXPECT_EQ(dialog.font().pointSize(), 8);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    dialog.show();
    EXPECT_LE((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);

    InitForm(&dialog, 0, false);
    EXPECT_EQ(dialog.font().family(), "Noto Serif CJK SC");
    EXPECT_EQ(dialog.font().pointSize(), 10);
    EXPECT_EQ(dialog.maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.isVisible());

    InitForm(&dialog, 7, false);
    EXPECT_EQ(dialog.font(), owner.font());
}

TEST_F(FormLayout, EscClosesAPlainWindowButNotTheMainWindow)
{
    TZanFormOf<QWidget> window(nullptr, QStringLiteral("frmEscape"));
    auto* edit = new QLineEdit(&window);
    window.show();
    QTest::keyClick(edit, Qt::Key_Escape);   // a control that leaves Esc alone hands it to its window
    EXPECT_FALSE(window.isVisible());

    TZanFormOf<QMainWindow> main(nullptr, QStringLiteral("frmEscapeMain"));
    main.show();
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(FormLayout, AWindowOpensBelowTheMainWindowsToolBar)
{
    QMainWindow main;
    main.addToolBar(QStringLiteral("tools"))->addAction(QStringLiteral("Search"));
    main.setGeometry(0, 0, 780, 580);   // inside the offscreen screen of 800x600
    main.show();
    QCoreApplication::processEvents();
    const QToolBar* bar = main.findChild<QToolBar*>();
    const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
    for (QWidget* owner : {static_cast<QWidget*>(&main), static_cast<QWidget*>(nullptr)}) {
        QWidget editor(owner, Qt::Window);
        editor.resize(600, 570 - barBottom);   // too tall to be centred below the bar
        InitForm(&editor, 1, true);
        editor.show();
        EXPECT_GE(editor.frameGeometry().top(), barBottom) << (owner ? "owned" : "without an owner");
    }
}

TEST_F(FormLayout, LoadFormIconIgnoresMissingAndForeignFiles)
{
    QDir().mkpath(programDir->Path() + "/Icon/32By32");
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    picture.save(programDir->Path() + "/Icon/32By32/Search1.png");
    picture.save(programDir->Path() + "/outside.png");

    QWidget window;
    LoadFormIcon(&window, "missing.ico");
    LoadFormIcon(&window, "../../outside.png");
    EXPECT_TRUE(window.windowIcon().isNull());
    LoadFormIcon(&window, "Search1.png");
    EXPECT_FALSE(window.windowIcon().pixmap(32).isNull());
}

TEST_F(FormLayout, ControlKindsFollowTheClassNotItsBase)
{
    QLabel picture;
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::blue);
    picture.setPixmap(pixmap);
    QLabel label("x");
    QTableView view;
    TZanStringGrid grid;
    QDateTimeEdit date;
    QDoubleSpinBox spin;
    QToolButton tool;
    QFrame frame;
    QSplitter splitter;
    QWidget plain;
    TGauge gauge;
    const std::pair<QWidget*, TControlKind> cases[] = {
        {&picture, TControlKind::Image},        {&label, TControlKind::Label},
        {&view, TControlKind::DatabaseGrid},    {&grid, TControlKind::StringGrid},
        {&date, TControlKind::DateTimePicker},  {&spin, TControlKind::SpinEdit},
        {&tool, TControlKind::SpeedButton},     {&frame, TControlKind::Panel},
        {&splitter, TControlKind::Splitter},    {&plain, TControlKind::None},
        {&gauge, TControlKind::ProgressBar},
    };
    for (const auto& [widget, kind] : cases)
        EXPECT_EQ(ControlKind(widget), kind) << widget->metaObject()->className();
}

TEST_F(FormLayout, FormControlsAreTheNamedControlsOutsideQtParts)
{
    TfrmLayoutSample form;
    QStringList names;
    for (QWidget* control : FormControls(&form))
        names << control->objectName();
    EXPECT_EQ(names, QStringList({"grpMain", "lblName", "editName", "chkEnable", "spnCount", "pageMain",
                                  "strgrdKey", "bitbtnSave", "gaSend"}));

    QMainWindow main;
    main.setObjectName("frmMain");
    auto* central = new QWidget;
    central->setObjectName("central");
    main.setCentralWidget(central);
    auto* button = new QPushButton(central);
    button->setObjectName("bitbtnSearch");
    auto* bar = main.addToolBar("tools");
    bar->setObjectName("ToolBar");
    main.statusBar()->setObjectName("stabarMain");
    auto* dialog = new QDialog(&main);
    auto* foreign = new QPushButton(dialog);
    foreign->setObjectName("btnOfAnotherWindow");
    EXPECT_EQ(FormControls(&main), QList<QWidget*>{button});
}

} // namespace

} // namespace test_FormLayout
