#pragma once
// The panel editor against simulated panels in this process: English texts, a user with every right, the panels
// on sub-net 1 in tmpDevice, requests answered through the fake clock.

#include "tests/support/SimLoopTransport.h"
#include "devices/panel/pages/unitPanel.h"
#include "devices/panel/pages/unitPanelAirPage.h"
#include "devices/panel/pages/unitPanelDevicePage.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "devices/panel/pages/unitPanelNetInfoBox.h"
#include "devices/panel/pages/unitPanelBasicPage.h"
#include "devices/panel/pages/unitPanelMusicPage.h"
#include "devices/panel/pages/unitPanelRadioPage.h"
#include "devices/panel/pages/unitPanelThermostatPage.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

// Simulated panels on sub-net 1 (device ID: type).
enum TEditorPanel : quint8 {
    LedPanel = 40,     // 8-key LED panel 172
    PagedPanel = 41,   // paged panel 249 (4 keys a page)
    Receiver = 43,     // wireless receiver 2201 (area 22)
    NetPanel = 47,     // 50-key panel 285 (network settings instead of LED levels)
};

// The first column of a select's rows.
inline QStringList Rows(const QString& sql, const TSqlParams& params = {})
{
    QSqlQuery query(PublicConnection);
    EXPECT_TRUE(RunStatement(query, sql, params));
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

class TPanelEditorTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterPanelFamily();
        RegisterSimPanelKinds();
        for (const auto& [panel, type] : std::initializer_list<std::pair<quint8, quint16>>{
                 {LedPanel, 172}, {PagedPanel, 249}, {Receiver, 2201}, {NetPanel, 285}})
            AddPanel(panel, type);
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        PanelReplyStores() = {};
        TCommTest::TearDown();
    }

    static QString ModelOf(quint8 deviceID)
    {
        return Rows("select Model from tmpDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0);
    }
    static QString DeviceText(quint8 deviceID)
    {
        return QStringLiteral("1-%1-%2").arg(deviceID).arg(ModelOf(deviceID));
    }

    // The editor as the on-line list opens it (or the stored list, or a menu item with address 0-0).
    TfrmPanel* Open(quint8 deviceID, bool fromDevice = true)
    {
        TDeviceToOpen device;
        device.SubNetID = 1;
        device.DeviceID = deviceID;
        device.DeviceType = bus.FindDevice(1, deviceID) ? bus.FindDevice(1, deviceID)->DeviceType : 0;
        device.DeviceArea = device.DeviceType ? GetDeviceAreaFrmDeviceType(device.DeviceType) : 2;
        device.Model = ModelOf(deviceID);
        device.FromDevice = fromDevice;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return Editor();
    }
    TfrmPanel* OpenFromMenu(quint8 deviceArea)
    {
        TDeviceToOpen device;
        device.DeviceArea = deviceArea;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return Editor();
    }
    static TfrmPanel* Editor() { return FindFormAs<TfrmPanel>(QStringLiteral("frmPanel")); }

    // A simulated panel on sub-net 1, found on line (in tmpDevice).
    TSimDevice& AddPanel(quint8 deviceID, quint16 type)
    {
        TSimDevice& device = bus.AddDevice(1, deviceID, type, QByteArrayLiteral("panel"));
        SaveSearchedDevice(1, deviceID, type, 0, 0, false, QString(), true);
        return device;
    }

    int Sent(quint16 op) const { return int(bus.PayloadsOf(op).size()); }
    // The operation codes of the requests the bus received from `from` on, in their order.
    std::vector<quint16> OpsSent(std::size_t from = 0) const
    {
        std::vector<quint16> ops;
        for (std::size_t i = from; i < bus.Requests.size(); ++i)
            ops.push_back(quint16(quint8(bus.Requests[i][5]) << 8 | quint8(bus.Requests[i][6])));
        return ops;
    }
    // The remark, LED-level and MAC reads the panels have received.
    std::array<int, 3> DevicePageReads() const { return {Sent(0x000E), Sent(0xE010), Sent(0xF003)}; }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};
