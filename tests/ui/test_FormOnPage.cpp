// A window opened on a page from a modal window: made once, shown on the asked page, and owned by the modal window
// so that it takes input while that runs; without a registered window, "not available".

#include "tests/support/TestEnvironment.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormOnPage.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QTabWidget>
#include <QTest>

namespace test_FormOnPage {

namespace {

// A backup window as its layer builds it: a page control of four pages.
QWidget* MakePagedWindow(QWidget* owner, const char* name, const char* pages)
{
    auto* window = new TZanFormOf<QWidget>(owner, QLatin1String(name));
    auto* pageControl = new QTabWidget(window);
    pageControl->setObjectName(QLatin1String(pages));
    for (int page = 0; page < 4; ++page)
        pageControl->addTab(new QWidget(pageControl), QString::number(page));
    return window;
}

class FormOnPage : public TLanguageTest {
protected:
    void TearDown() override
    {
        UnregisterFormFactory("frmDataBackup");
        UnregisterFormFactory("frmDataRestore");
        TLanguageTest::TearDown();
    }
};

TEST_F(FormOnPage, TheWindowOpensOnItsPageOnceAndBelongsToItsModalOwner)
{
    RegisterFormFactory("frmDataBackup",
                        [](QWidget* owner) { return MakePagedWindow(owner, "frmDataBackup", "pageBackup"); });
    RegisterFormFactory("frmDataRestore",
                        [](QWidget* owner) { return MakePagedWindow(owner, "frmDataRestore", "pageResotre"); });
    QDialog modalOwner;
    modalOwner.setModal(true);
    modalOwner.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modalOwner);

    struct Case { TBackupWindow window; const char* name; const char* pages; };
    for (const Case& c : {Case{TBackupWindow::Backup, "frmDataBackup", "pageBackup"},
                          Case{TBackupWindow::Restore, "frmDataRestore", "pageResotre"}}) {
        ShowBackupWindowOnPage(c.window, 3, &modalOwner);
        QWidget* window = FindForm(QLatin1String(c.name));
        ASSERT_NE(window, nullptr) << c.name;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << c.name;
        auto* pages = window->findChild<QTabWidget*>(QLatin1String(c.pages));
        EXPECT_EQ(pages->currentIndex(), 3) << c.name;

        // A modal window blocks every window but its own: this one is the owner's, as a window of its own.
        EXPECT_TRUE(window->isWindow()) << c.name;
        EXPECT_EQ(window->parentWidget(), &modalOwner) << c.name << " takes input while its modal owner runs";

        pages->setCurrentIndex(0);
        ShowBackupWindowOnPage(c.window, 3, &modalOwner);
        EXPECT_EQ(FindForm(QLatin1String(c.name)), window) << "an open window is brought up, not made twice";
        EXPECT_EQ(pages->currentIndex(), 3);
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    }
}

TEST_F(FormOnPage, AWindowThatIsNotRegisteredIsNotAvailableYet)
{
    TestMessages().Clear();
    ShowBackupWindowOnPage(TBackupWindow::Restore, 3, nullptr);
    EXPECT_EQ(FindForm("frmDataRestore"), nullptr);
    EXPECT_EQ(TestMessages().Messages, QStringList({FormNotAvailableText("frmDataRestore")}));
}

} // namespace

} // namespace test_FormOnPage
