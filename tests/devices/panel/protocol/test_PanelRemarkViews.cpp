// The panel family's views of a remark reply (contexts 177 and 187) as the reply display hands them over once
// the family registered: the open window shows the target device, and the device is stored only while it is
// open.
#include "tests/support/CommTestSupport.h"
#include "familylinks/zanPanelDialogLinks.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "devices/panel/protocol/zanPanelRemarkViews.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/forms/zanForm.h"

#include <algorithm>
#include <map>
#include <vector>

namespace test_PanelRemarkViews {

namespace {

// The device type put into the reply frames; the model name below is the text expected for it in
// both windows.
constexpr quint16 RelayType = 423;
const QString RelayModel = QStringLiteral("4路继电器电流检测型");

// Stands in for the panel editor. It carries the editor's form name, under which the view finds it
// while it exists, and records which row received which text.
class TPanelWindow final : public TZanFormOf<QWidget>, public IPanelKeyFunTargetLink {
public:
    TPanelWindow() : TZanFormOf<QWidget>(nullptr, PanelKeyPageFormName) {}
    void ShowKeyFunTargetDevice(int row, const QString& text) override { Cells[row] = text; }
    std::map<int, QString> Cells;
};

// Stands in for the key function dialog. Its text starts as the address 1-20 between spaces, the
// same device the reply comes from, and the view replaces it with the full description.
class TKeyFunConfigWindow final : public TZanFormOf<QWidget>, public IKeyFunConfigDeviceLink {
public:
    TKeyFunConfigWindow() : TZanFormOf<QWidget>(nullptr, KeyFunConfigDialogName) {}
    QString ObjDeviceText() const override { return Text; }
    void SetObjDeviceText(const QString& text) override { Text = text; }
    QString Text = QStringLiteral(" 1-20 ");
};

// Builds a 0x000F frame from device 1-20. The remark is padded to 20 characters, and two further
// bytes follow it.
std::vector<quint8> RemarkReply(const QByteArray& remark)
{
    const QByteArray frame = DeviceFrame(1, 20, RelayType, 0x000F, remark.leftJustified(20, ' ') + "\x02\x05");
    return {frame.begin(), frame.end()};
}

// Counts listed devices by remark. Each reply uses a remark of its own, so 0 means that this reply
// was not stored.
int StoredWithRemark(const QString& remark)
{
    const std::vector<TListedDevice> devices = ListedDevices();
    return int(
        std::count_if(devices.begin(), devices.end(), [&](const TListedDevice& d) { return d.Remark == remark; }));
}

class PanelRemarkViewsTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterPanelRemarkViews();
    }
    void TearDown() override
    {
        // The registered views outlive a test, so they are removed before the base tears down.
        ClearRemarkContextViews();
        TCommTest::TearDown();
    }
};

TEST_F(PanelRemarkViewsTest, KeyFunctionTargetGoesIntoThePanelsGridInTheRowLastRead)
{
    {
        TPanelWindow panel;
        // The reply does not say which row it belongs to; the view takes the row from the function
        // last read, here 4.
        CurKeyFunIndex = 4;
        ShowDeviceRemark(RemarkReply("Lamp"), 177);
        EXPECT_EQ(panel.Cells, (std::map<int, QString>{{4, QStringLiteral("1-20-%1(Lamp)").arg(RelayModel)}}));
        EXPECT_EQ(StoredWithRemark(QStringLiteral("Lamp")), 1);
    }
    // The block above has destroyed the window, so the same context finds no target and must not
    // store the device.
    ShowDeviceRemark(RemarkReply("Gone"), 177);
    EXPECT_EQ(StoredWithRemark(QStringLiteral("Gone")), 0) << "the panel editor is closed";
}

TEST_F(PanelRemarkViewsTest, KeyFunctionDialogNamesTheTargetsModelAndRemark)
{
    {
        TKeyFunConfigWindow dialog;
        // The dialog's text has a form of its own, with "Remark:" after the model where the grid
        // uses brackets.
        ShowDeviceRemark(RemarkReply("Lamp"), 187);
        EXPECT_EQ(dialog.Text, QStringLiteral("1-20-%1  Remark:Lamp").arg(RelayModel));
        EXPECT_EQ(StoredWithRemark(QStringLiteral("Lamp")), 1);
    }
    ShowDeviceRemark(RemarkReply("Gone"), 187);
    EXPECT_EQ(StoredWithRemark(QStringLiteral("Gone")), 0) << "the dialog is closed";
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

} // namespace

} // namespace test_PanelRemarkViews
