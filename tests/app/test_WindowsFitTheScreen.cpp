// Every registered window, opened as the gallery opens it, fits a 1280x800 and a 1920x1080 screen in both
// languages, on every page of its page controls, with every control where a user can reach it.

#include "tests/support/TestEnvironment.h"
#include "app/families/zanFamilies.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/gallery/lib/zanGallery.h"
#include "tools/gallery/lib/zanLayoutCheck.h"

#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

namespace test_WindowsFitTheScreen {

namespace {

class WindowsFitTheScreen : public TLanguageTest {
protected:
    static void SetUpTestSuite() { RegisterAllFamilies(); }
};

QWidget* Control(const char* name, QWidget* parent, const QRect& place)
{
    auto* control = new QPushButton(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

TEST_F(WindowsFitTheScreen, TheCheckFindsAWindowTooLargeAndAControlOutOfReach)
{
    struct Case {
        QSize Window;
        QRect Button;
        bool ButtonShown;
        int Problems;
    };
    const Case cases[] = {
        {{1280, 760}, {1100, 700, 90, 30}, true, 0},    // as large as the screen allows, the button inside
        {{1500, 700}, {10, 10, 90, 30}, true, 1},       // wider than the screen
        {{1000, 780}, {10, 10, 90, 30}, true, 1},       // its title bar would leave the screen
        {{1000, 700}, {950, 10, 90, 30}, true, 1},      // the button sticks out of the window
        {{1000, 700}, {1300, 10, 90, 30}, false, 0},    // a hidden button is no control to reach
        {{1500, 780}, {1450, 10, 90, 30}, true, 2},     // too large, and the button sticks out of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Window.width() << "x" << c.Window.height() << ", button at "
                                        << c.Button.x());
        QWidget window;
        window.setObjectName("frmFitSample");
        window.resize(c.Window);
        Control("bitbtnClose", &window, c.Button)->setVisible(c.ButtonShown);
        window.show();
        EXPECT_EQ(CheckFitsScreen(&window, QSize(1280, 800)).size(), c.Problems)
            << CheckFitsScreen(&window, QSize(1280, 800)).join(" / ").toStdString();
    }

    // A control beyond the visible part of a scroll box is reached by scrolling: only the box has to fit.
    QWidget window;
    window.setObjectName("frmFitSample");
    window.resize(1000, 700);
    auto* box = new QScrollArea(&window);
    box->setObjectName("scrbox");
    box->setGeometry(10, 10, 600, 400);
    auto* drawing = new QWidget;
    drawing->resize(3000, 2000);
    Control("bitbtnFar", drawing, {2800, 1800, 90, 30});
    box->setWidget(drawing);
    window.show();
    EXPECT_EQ(CheckFitsScreen(&window, QSize(1280, 800)), QStringList());
    box->setGeometry(10, 10, 1200, 400);
    EXPECT_EQ(CheckFitsScreen(&window, QSize(1280, 800)).size(), 1) << "the scroll box itself sticks out";
}

TEST_F(WindowsFitTheScreen, EveryWindowOnEveryPageInBothLanguages)
{
    QStringList names = RegisteredFormNames();
    ASSERT_FALSE(names.isEmpty());
    names.removeAll(QStringLiteral("frmMainZanVelmora")); // it is laid out for the whole screen and maximised
    for (const QSize& screen : {QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        for (const QString& problem : CheckGalleryFitsScreen(names, screen))
            ADD_FAILURE() << problem.toStdString();
    }
}

} // namespace

} // namespace test_WindowsFitTheScreen
