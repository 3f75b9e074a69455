// What a failed read left unset, as a Save meets it: a setting the installer can see and has not set stops the Save
// and is named, its page shown; one he cannot see (hidden, or on a page whose tab is hidden) never stops it.

#include "tests/support/TestEnvironment.h"
#include "ui/controls/zanUnreadSettings.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QTabWidget>

namespace test_UnreadSettings {

namespace {

class UnreadSettings : public TLanguageTest {};

TEST_F(UnreadSettings, OnlyWhatTheInstallerCanSeeStopsASave)
{
    UseLanguage(1);
    enum class TWhere { OnThePageShown, OnAnotherPage, Hidden, InAHiddenGroup, OnAPageWithoutTab };
    const struct {
        TWhere Where;
        bool Asks;
    } cases[] = {{TWhere::OnThePageShown, true}, {TWhere::OnAnotherPage, true}, {TWhere::Hidden, false},
                 {TWhere::InAHiddenGroup, false}, {TWhere::OnAPageWithoutTab, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Where));
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Options"));
        auto* pages = new QTabWidget(&dialog);
        auto* first = new QWidget;
        auto* second = new QWidget;
        pages->addTab(first, QStringLiteral("First"));
        pages->addTab(second, QStringLiteral("Second"));
        auto* group = new QGroupBox(QStringLiteral("Show the temperature"),
                                    c.Where == TWhere::OnThePageShown ? first : second);
        auto* box = new QCheckBox(group);
        if (c.Where == TWhere::Hidden)
            box->hide();
        if (c.Where == TWhere::InAHiddenGroup)
            group->hide();
        if (c.Where == TWhere::OnAPageWithoutTab)
            pages->setTabVisible(1, false);
        dialog.show();
        TUnreadSettings unread(&dialog);
        unread.NotRead(group, {box});
        TestMessages().Clear();

        EXPECT_EQ(unread.AskFor({box}), c.Asks);
        if (c.Asks) {
            EXPECT_EQ(TestMessages().Messages,
                      QStringList{QStringLiteral("\"Show the temperature\" could not be read from the device: set it "
                                                 "first. Nothing was sent.")});
            EXPECT_EQ(pages->currentWidget(), group->parentWidget()) << "its page is shown";
        } else {
            EXPECT_TRUE(TestMessages().Messages.isEmpty());
        }
    }
}

} // namespace

} // namespace test_UnreadSettings
