// Every window the program registers: it builds, carries its registered name, and when it is laid out from
// layout files, both files describe every control and the window passes the layout checks in both languages.

#include "foundation/zanLanguageState.h"
#include "foundation/zanUserState.h"
#include "tests/support/TestEnvironment.h"
#include "tests/app/KnownLayoutProblems.h"
#include "app/families/zanFamilies.h"
#include "ui/zanFormRegistry.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "foundation/zanLanguage.h"

#include <QAbstractButton>
#include <QDir>
#include <QRegularExpression>
#include <QTabWidget>
#include <algorithm>
#include <QWidget>
#include <memory>

namespace test_RegisteredForms {

namespace {

class RegisteredForms : public TLanguageTest {
protected:
    static void SetUpTestSuite() { RegisterAllFamilies(); }
};

TEST_F(RegisteredForms, EveryWindowBuildsAndPassesTheLayoutChecks)
{
    const QStringList names = RegisteredFormNames();
    ASSERT_FALSE(names.isEmpty());
    CurUserIsAdmin = true;   // some windows open for administrators only
    for (const QString& name : names) {
        for (quint8 language : {quint8(0), quint8(1)}) {
            SCOPED_TRACE(QString("%1, language %2").arg(name).arg(language).toStdString());
            UseLanguage(language);
            ScreenScaleX = ScreenScaleY = 1.0f;
            const std::unique_ptr<QWidget> window(CreateRegisteredForm(name));
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->objectName(), name);
            if (!HasLayoutFiles(name))
                continue;
            window->show();
            for (const QString& problem :
                 WithoutKnownLayoutProblems(CheckLayoutFiles(window.get()) + CheckFormLayout(window.get())))
                ADD_FAILURE() << problem.toStdString();
        }
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty())
        << "building a window showed a message: "
        << (TestMessages().Messages + TestMessages().Errors).join(" / ").toStdString();
}

// A button a user takes for the way out of a window, shown where it lies (`within`): its caption says Close, or its
// name is a way-out name, alone or with the page it lies on ("bitbtnCloseInConfig"). A button that only names a
// thing closed or cancelled ("bitbtnCloseDelay", "bitbtnCancelSearch") or that is hidden until a transfer runs is no
// way out.
bool IsCloseButton(const QAbstractButton* button, const QWidget* within)
{
    static const QRegularExpression names(
        QStringLiteral("^(bitbtn|bibtn|btn|tobtn)([Cc]lose|[Ee]xit|[Cc]ancel|[Qq]uit)(In[A-Z]\\w*)?$"));
    return button->isVisibleTo(within) && !button->isCheckable() // a radio button captioned Close is a choice
           && (names.match(button->objectName()).hasMatch() || button->text() == GetLanguageText("public", "99808"));
}

bool HasCloseButton(const QWidget* widget)
{
    const auto buttons = widget->findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const QAbstractButton* button) { return IsCloseButton(button, widget); });
}

bool HasCloseButtonOutside(const QWidget* window, const QWidget* pages)
{
    const auto buttons = window->findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* button) {
        return IsCloseButton(button, window) && !pages->isAncestorOf(button);
    });
}

// Pages whose window's own work still has to give them a Close button (their window closes on Esc meanwhile).
// The second line's pages passed only while a radio button captioned Close or a button named after a delay counted.
const QStringList PagesWithoutCloseYet = {
    "frm12ChannelSensor.tabTestModule", "frmSensorsH.tabdetail", "frmSensorsH.tabLogic", "frmSensorsH.tabsecu",
    "frmSensorsH.tabtest", "frmUltrasonic.tabIRsend", "frmUltrasonic.tabReceive", "frmUltrasonic.tabLogic",
    "frmUltrasonic.tabsecu", "frmUltrasonic.tabRelays", "frmUltrasonic.tabtest", "frmPanel.tabAirFun",
    "frmQueControl.tabFire", "frmQueControl.tabGroup", "frmQueControl.tabNetBus", "frmQueControl.tabNewDALI",
    "frmQueControl.TabSheet2", "frmSensorTouchPoint.tabSecu", "frmPanel.TabMusic", "frmPanel.tabBasicSetting"};

TEST_F(RegisteredForms, EveryWindowAndEveryPageHasACloseButton)
{
    CurUserIsAdmin = true;
    UseLanguage(1);
    QStringList without;
    for (const QString& name : RegisteredFormNames()) {
        if (name == QLatin1String("frmMainZanVelmora"))
            continue;   // the program's own window ends the program through its menu
        const std::unique_ptr<QWidget> window(CreateRegisteredForm(name));
        if (!window || window->findChildren<QWidget*>().isEmpty())
            continue;   // a stand-in of a window not built yet
        if (name == QLatin1String("frmAbout"))
            continue;   // its one button, OK, closes it
        window->show(); // a tool bar shows its buttons only then
        if (!HasCloseButton(window.get())) {
            without << name;
            continue;
        }
        // A window of pages without a Close button beside them offers one on every page.
        const auto pageControls = window->findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly);
        for (const QTabWidget* pages : pageControls) {
            if (HasCloseButtonOutside(window.get(), pages))
                continue;
            for (int page = 0; page < pages->count(); ++page) {
                const QString pageName = name + '.' + pages->widget(page)->objectName();
                if (!HasCloseButton(pages->widget(page)) && !PagesWithoutCloseYet.contains(pageName))
                    without << pageName;
            }
        }
    }
    EXPECT_TRUE(without.isEmpty()) << "windows without a Close button: " << without.join(", ").toStdString();
}

TEST_F(RegisteredForms, EveryLayoutFileBelongsToARegisteredWindow)
{
    RegisterAllFamilies();
    const QStringList names = RegisteredFormNames();
    for (const char* folder : {"Chn", "Eng"}) {
        const QDir dir(QStringLiteral(TAVIX_SOURCE_DIR) + "/data/" + folder);
        for (const QString& file : dir.entryList({"*.ini"}, QDir::Files))
            EXPECT_TRUE(names.contains(QFileInfo(file).completeBaseName()))
                << folder << "/" << file.toStdString() << " lays out no registered window";
    }
}

} // namespace

} // namespace test_RegisteredForms
