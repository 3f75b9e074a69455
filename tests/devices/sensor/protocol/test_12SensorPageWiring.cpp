// The wiring the 12-channel sensor editor's inputs and analog pages share: which user actions reach the page.
#include "tests/support/TestEnvironment.h"
#include "devices/sensor/twelve/unit12ChannelSensorHost.h"
#include "devices/sensor/twelve/zan12SensorPageKit.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace test_12SensorPageWiring {

namespace {

// Drives a page of bare widgets and checks which actions come out of the shared wiring as calls.
// SetUp passes the widgets and seven callbacks to Connect12SensorPageControls, and each callback
// appends a word to one string list. The test then moves rows, types, clicks and triggers, and
// compares that list in order. The host is a stub whose busy counter decides IsBusy, so a test can
// make the page look busy by setting the counter.
class TIdleHost final : public I12ChannelSensorHost {
public:
    QWidget* Window() override { return nullptr; }
    QString DevText() const override { return {}; }
    quint8 DevSubNetID() const override { return 0; }
    quint8 DevDeviceID() const override { return 0; }
    quint16 DevType() const override { return 0; }
    bool TakeDevice(const QString&) override { return false; }
    void DeviceMoved(const QString&) override {}
    void EnterBusy() override { ++busy; }
    void LeaveBusy() override { --busy; }
    bool IsBusy() const override { return busy > 0; }
    void ApplyDeviceType(quint16) override {}
    int busy = 0;
};

// The page owns its child widgets through Qt parenting, so it has to be declared before the
// pointers whose initialisers take its address.
class TwelveSensorPageWiringTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // Sized before the wiring, so a selection change caused by sizing cannot end up in the
        // list. Four rows give the test rows 2 and 3 to move to.
        list->SetColCount(3);
        list->SetRowCount(4);
        targets->SetColCount(3);
        targets->SetRowCount(3);
        refresh = popup->addAction(QStringLiteral("refresh"));
        Connect12SensorPageControls(&page, host,
                                    {device, list, first, last, enter, targets, edit, popup, refresh},
                                    {.DeviceChosen = [this] { calls << "device"; },
                                     .RowChosen = [this](int row) { calls << QStringLiteral("row %1").arg(row); },
                                     .ReadTargets = [this] { calls << "read"; },
                                     .FirstEdited = [this] { calls << "first"; },
                                     .LastEdited = [this] { calls << "last"; },
                                     .EditTargets = [this] { calls << "edit"; },
                                     .Refresh = [this] { calls << "refresh"; }});
    }

    TIdleHost host;
    QWidget page;
    QComboBox* device = new QComboBox(&page);
    TZanStringGrid* list = new TZanStringGrid(&page);
    QLineEdit* first = new QLineEdit(&page);
    QLineEdit* last = new QLineEdit(&page);
    QPushButton* enter = new QPushButton(&page);
    TZanStringGrid* targets = new TZanStringGrid(&page);
    QPushButton* edit = new QPushButton(&page);
    QMenu* popup = new QMenu(&page);
    QAction* refresh = nullptr;
    QStringList calls;
};

TEST_F(TwelveSensorPageWiringTest, TheUsersActionsReachThePageAndRowsMovedWhileBusyAreNoChoice)
{
    // Return pressed in an edit also clicks an auto-default button of the same dialog, which would
    // start a second action beside the one wired to the key.
    EXPECT_FALSE(enter->autoDefault());
    EXPECT_FALSE(edit->autoDefault());

    list->SetRow(2);
    host.busy = 1;
    list->SetRow(3);   // the page reading its list moves the row itself
    host.busy = 0;
    QTest::keyClick(first, Qt::Key_Return);   // moves on to the last number only
    QTest::keyClicks(last, "5");
    // Typing and Return in this edit together give "last" and "read"; the click on the button
    // below gives the second "read".
    QTest::keyClick(last, Qt::Key_Return);
    enter->click();
    // A double click counts only while the edit button is enabled: two are emitted, yet "edit" is
    // expected once.
    edit->setEnabled(false);
    emit targets->cellDoubleClicked(0, 0);
    edit->setEnabled(true);
    emit targets->cellDoubleClicked(0, 0);
    refresh->trigger();
    EXPECT_EQ(calls, QStringList({"row 2", "last", "read", "read", "edit", "refresh"}));
}

} // namespace

} // namespace test_12SensorPageWiring
