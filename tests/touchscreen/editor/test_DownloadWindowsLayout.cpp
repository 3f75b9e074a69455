// The download window and the room dialogs, as registered, laid out cleanly in both languages (controls inside
// their parents, no clipped caption, no overlap) and fitting a 1280x800 screen.

#include "tests/support/TestEnvironment.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/zanTouchScreenForms.h"
#include "ui/forms/zanFormRegistry.h"

#include <QTest>
#include <memory>

namespace test_DownloadWindowsLayout {

namespace {

// Creates four windows by their registered names and runs three layout checks on each, with the
// whole test repeated per language. SetUp loads the language given as the test parameter, sets the
// scale factors to 1 and registers the forms, which has to happen before the test asks for them by
// name.
class DownloadWindowsLayout : public TZanTest, public ::testing::WithParamInterface<quint8> {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(GetParam());
        LanguageType = GetParam();
        ScreenScaleX = ScreenScaleY = 1.0f;
        ASSERT_TRUE(PrepareDesignerFolders());
        RegisterTouchScreenForms();
    }
    TTempUserDir user_;
};

TEST_P(DownloadWindowsLayout, EachWindowIsLaidOutCleanlyAndFitsTheScreen)
{
    for (const char* form : {"frmTSDownloadPC", "frmEditRoomName", "frmModifyIconOfCurObject", "frmEditRoomListNO"}) {
        SCOPED_TRACE(form);
        std::unique_ptr<QWidget> window(CreateRegisteredForm(QLatin1String(form)));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(HasLayoutFiles(QLatin1String(form)));
        window->show();
        // Qt settles a window's layout when it is shown, so the checks that follow wait until the
        // window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // An empty list is a pass; on a failure the comparison prints the entries that the check
        // returned.
        EXPECT_EQ(CheckLayoutFiles(window.get()), QStringList());
        EXPECT_EQ(CheckFormLayout(window.get()), QStringList());
        EXPECT_EQ(CheckFitsScreen(window.get(), QSize(1280, 800)), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DownloadWindowsLayout, ::testing::Values(quint8(0), quint8(1)));

} // namespace

} // namespace test_DownloadWindowsLayout
