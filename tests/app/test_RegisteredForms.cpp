// Every window the program registers: it builds, carries its registered name, and when it is laid out from
// layout files, both files describe every control and the window passes the layout checks in both languages.

#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "tests/support/TestEnvironment.h"
#include "tests/app/KnownLayoutProblems.h"
#include "app/families/zanFamilies.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "foundation/text/zanLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QDir>
#include <QRegularExpression>
#include <QTabWidget>
#include <algorithm>
#include <QWidget>
#include <functional>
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
            EXPECT_FALSE(window->findChildren<QWidget*>().isEmpty()) << "the window builds without controls";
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

// A pop-up item whose caption key another text took over shows that text, placeholder and all ("The serial port %
// is not available." in place of Copy): a menu item's caption is a command, never a message with a blank to fill.
TEST_F(RegisteredForms, EveryMenuItemIsCaptionedWithoutABlankToFill)
{
    CurUserIsAdmin = true;
    for (const QString& name : RegisteredFormNames()) {
        for (quint8 language : {quint8(0), quint8(1)}) {
            SCOPED_TRACE(QString("%1, language %2").arg(name).arg(language).toStdString());
            UseLanguage(language);
            const std::unique_ptr<QWidget> window(CreateRegisteredForm(name));
            ASSERT_NE(window, nullptr);
            for (const QAction* item : window->findChildren<QAction*>())
                if (!item->isSeparator() && !item->objectName().isEmpty())
                    EXPECT_FALSE(item->text().contains(QLatin1Char('%')))
                        << item->objectName().toStdString() << ": " << item->text().toStdString();
        }
    }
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

TEST_F(RegisteredForms, EveryWindowAndEveryPageHasACloseButton)
{
    CurUserIsAdmin = true;
    UseLanguage(1);
    QStringList without;
    for (const QString& name : RegisteredFormNames()) {
        if (name == QLatin1String("frmMainZanVelmora"))
            continue;   // the program's own window ends the program through its menu
        const std::unique_ptr<QWidget> window(CreateRegisteredForm(name));
        if (!window) {
            without << name;   // the build test says why
            continue;
        }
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
                if (!HasCloseButton(pages->widget(page)))
                    without << pageName;
            }
        }
    }
    EXPECT_TRUE(without.isEmpty()) << "windows without a Close button: " << without.join(", ").toStdString();
}

// Counts the requests to close the window it watches and refuses them, so that the window stays open (and asks
// none of its close questions) while one page's Close after another is pressed.
class TCloseRequests final : public QObject {
public:
    explicit TCloseRequests(QWidget* window)
    {
        window->installEventFilter(this);
        if (auto* dialog = qobject_cast<QDialog*>(window))
            connect(dialog, &QDialog::rejected, this, [this] { ++Count; });
    }

    int Count = 0;
    int CloseEvents = 0;   // those that came as close events, on which the window's close step runs

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        ++Count;
        ++CloseEvents;
        event->ignore();
        return true;
    }
};

// Every registered window but the main one, shown, its close requests counted and refused.
void ForEachWindowClosingRefused(const std::function<void(const QString& name, QWidget& window,
                                                          const TCloseRequests& requests)>& visit)
{
    for (const QString& name : RegisteredFormNames()) {
        if (name == QLatin1String("frmMainZanVelmora"))
            continue;
        const std::unique_ptr<QWidget> window(CreateRegisteredForm(name));
        if (!window)
            continue;
        window->show();
        TCloseRequests requests(window.get());
        visit(name, *window, requests);
    }
}

TEST_F(RegisteredForms, EveryPageCloseButtonClosesItsWindow)
{
    CurUserIsAdmin = true;
    UseLanguage(1);
    QStringList notClosing;
    ForEachWindowClosingRefused([&](const QString& name, QWidget& window, const TCloseRequests& requests) {
        for (const QTabWidget* pages : window.findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly)) {
            if (HasCloseButtonOutside(&window, pages))
                continue;
            for (int page = 0; page < pages->count(); ++page) {
                QWidget* sheet = pages->widget(page);
                for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>()) {
                    if (!IsCloseButton(button, sheet))
                        continue;
                    const int before = requests.Count;
                    button->click();
                    if (requests.Count != before + 1)
                        notClosing << name + '.' + sheet->objectName() + '.' + button->objectName();
                }
            }
        }
    });
    EXPECT_TRUE(notClosing.isEmpty()) << "Close buttons that leave their window open: "
                                      << notClosing.join(", ").toStdString();
}

// Every way out of a window (a Close, Exit or Cancel that closes it) leaves it through its close step, as the
// frame's close button does: a dialog that only rejected skipped what that step asks or stops (the command test
// window went on resending, the copy of a panel's configuration went on writing), and a window that adds a close
// step later keeps it for every button.
TEST_F(RegisteredForms, EveryWayOutClosesThroughTheCloseStep)
{
    CurUserIsAdmin = true;
    UseLanguage(1);
    QStringList skipping;
    int pressed = 0;
    ForEachWindowClosingRefused([&](const QString& name, QWidget& window, const TCloseRequests& requests) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!IsCloseButton(button, button->parentWidget()) || !button->isEnabled())
                continue;
            window.show();   // a dialog that rejected is hidden
            const int before = requests.CloseEvents;
            button->click();
            ++pressed;
            // A Cancel that stops a run or an edit leaves the window open and is no way out.
            if (requests.CloseEvents == before && !window.isVisible())
                skipping << name + '.' + button->objectName();
        }
    });
    EXPECT_GT(pressed, 100);
    EXPECT_TRUE(skipping.isEmpty()) << "ways out that skip the close step: " << skipping.join(", ").toStdString();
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
