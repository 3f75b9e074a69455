/*
 * Checks how windows are registered, opened, found and closed by name. A registered factory builds
 * a window the first time its name is asked for, and later requests return that window while it
 * exists. The lookups share one list of open windows, so each test has to leave it empty for the
 * next.
 */
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestForms.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCoreApplication>
#include <QEvent>

namespace test_FormRegistry {

namespace {

class FormRegistry : public TLanguageTest {
protected:
    // The factory in the first test captures a local counter by reference, so it must leave the
    // registry even when an assertion ends that test early. Windows on a test's stack are already
    // destroyed here; heap ones without an owner are deleted through the list.
    void TearDown() override
    {
        UnregisterFormFactory("frmLayoutSample");
        qDeleteAll(OpenForms());
        TLanguageTest::TearDown();
    }
};

TEST_F(FormRegistry, FactoriesOpenWindowsByNameOrSayTheyAreNotAvailable)
{
    int created = 0;
    RegisterFormFactory("frmLayoutSample", [&created](QWidget* owner) -> QWidget* {
        ++created;
        return new TfrmLayoutSample(owner);
    });
    EXPECT_TRUE(IsFormAvailable("FRMLAYOUTSAMPLE"));
    EXPECT_TRUE(RegisteredFormNames().contains("frmLayoutSample"));

    QWidget* form = OpenOrCreateForm("frmlayoutsample");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), "frmLayoutSample");
    EXPECT_EQ(OpenOrCreateForm("frmLayoutSample"), form); // reused while open
    EXPECT_EQ(created, 1);
    EXPECT_EQ(FindFormAs<TfrmLayoutSample>("frmLayoutSample"), form);

    EXPECT_EQ(CreateRegisteredForm("frmUnregistered"), nullptr);
    // The user is never told a window's internal name.
    ShowFormNotAvailable("frmUnregistered");
    EXPECT_EQ(TestMessages().Messages, QStringList({"This window is not available."}));

    delete form;
    EXPECT_FALSE(IsFormOpen("frmLayoutSample"));
    UnregisterFormFactory("frmLayoutSample");
    EXPECT_EQ(OpenOrCreateForm("frmLayoutSample"), nullptr);
}

// Hint and tag must both match, and the hint's case counts, unlike a window's name.
TEST_F(FormRegistry, FindByHintAndTag)
{
    auto* dimmer = new TfrmLayoutSample;
    auto* dali = new TfrmLayoutSample;
    dimmer->SetHint("frmQueControl");
    dimmer->SetTag(1);
    dali->SetHint("frmQueControl");
    dali->SetTag(23);
    EXPECT_EQ(FindFormByHintTag("frmQueControl", 23), dali);
    EXPECT_EQ(FindFormByHintTag("frmQueControl", 1), dimmer);
    EXPECT_EQ(FindFormByHintTag("frmQueControl", 22), nullptr);
    EXPECT_EQ(FindFormByHintTag("frmquecontrol", 23), nullptr);
    EXPECT_EQ(dali->Tag(), 23);
    EXPECT_EQ(dali->Hint(), "frmQueControl");
}

TEST_F(FormRegistry, CloseOtherFormsClosesEveryOtherName)
{
    TfrmLayoutSample main(nullptr, "frmMainZanVelmora");
    auto* editor = new TfrmLayoutSample;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    TfrmLayoutSample tool(nullptr, "frmTool");
    for (QWidget* w : {static_cast<QWidget*>(&main), static_cast<QWidget*>(editor), static_cast<QWidget*>(&tool)})
        w->show();
    QPointer<QWidget> editorGuard(editor);

    CloseOtherForms("FRMMAINZANVELMORA");
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(tool.isVisible());
    // Closing a WA_DeleteOnClose window only posts its deletion, and no event loop runs here to
    // carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editorGuard.isNull());
    // The tool window is hidden but still exists, so it counts beside the main one.
    EXPECT_EQ(OpenForms().size(), 2);
}

} // namespace

} // namespace test_FormRegistry
