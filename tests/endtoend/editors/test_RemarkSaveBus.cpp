// A device remark's Save as an installer meets it in the editors that share the device page: a remark the editor
// shows, read from the device or kept from an earlier read, is nothing to save, so its Save stays off when the
// editor opens and when it is opened again, and comes on once a remark is typed.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/support/TypeAsUser.h"

#include <QLineEdit>
#include <QPushButton>

namespace test_RemarkSaveBus {

namespace {

using RemarkSaveBus = TDemoEditorsTest;

TEST_F(RemarkSaveBus, ComesOnOnlyForARemarkTyped)
{
    const struct {
        const char* What;
        TListedDevice Device;
        const char* FormName;
        quint8 Language;
    } editors[] = {
        {"relay module", {1, 10, 423}, "frmQueControl", 1},
        {"DALI module", {1, 30, 40}, "frmQueControl", 0},
        {"show controller", {1, 60, 21}, "frmQueControl", 1},
        {"linear sensor", {2, 16, 91}, "frmSensorLinearity", 0},
    };
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.What);
        ShowMainWindow(editor.Language, {editor.Device});
        ASSERT_FALSE(HasFatalFailure());
        for (const bool again : {false, true}) {
            SCOPED_TRACE(again ? "opened again" : "opened");
            auto* window = DoubleClick<QWidget>(editor.Device.SubNetID, editor.Device.DeviceID,
                                                QString::fromLatin1(editor.FormName));
            ASSERT_NE(window, nullptr);
            auto* remark = window->findChild<QLineEdit*>(QStringLiteral("editDeviceRemark"));
            auto* save = window->findChild<QPushButton*>(QStringLiteral("bitbtnModifyDeviceRemark"));
            ASSERT_TRUE(remark && save);
            EXPECT_FALSE(remark->text().isEmpty()) << "the device's remark is shown";
            EXPECT_FALSE(save->isEnabled()) << "nothing was typed";
            if (again) {
                Retype(remark, QStringLiteral("Typed"));
                EXPECT_TRUE(save->isEnabled()) << "a typed remark can be saved";
            }
            CloseEditor(window);
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
    }
}

} // namespace

} // namespace test_RemarkSaveBus
