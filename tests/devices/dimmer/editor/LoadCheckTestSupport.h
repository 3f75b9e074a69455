#pragma once
// The load monitors against simulated load-monitoring relays in this process, on the fake clock: English texts,
// a user with every right, the modules on sub-net 1 in tmpDevice.

#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "devices/dimmer/load/unitLoadCheck.h"
#include "devices/dimmer/load/zanLoadAutoCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimDimmerLoad.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

// The load-monitoring relays of the tests, and modules the monitors must leave out or list.
enum TLoadModule : quint8 {
    Relay6 = 80,     // type 424
    Relay12 = 81,    // type 426
    Relay24 = 82,    // type 428
    Dimmer12Ch = 83, // type 7: area 1, 12 channels (listed by the 12-channel monitor)
    Relay4Ch = 84,   // type 429: 4 channels, in no monitor
};

class TLoadCheckTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterDimmerFamily();
        RegisterSimDimmerKinds();
        for (const auto& [deviceID, deviceType] :
             {std::pair{Relay6, 424}, {Relay12, 426}, {Relay24, 428}, {Dimmer12Ch, 7}, {Relay4Ch, 429}}) {
            bus.AddDevice(1, deviceID, quint16(deviceType));
            SaveSearchedDevice(1, deviceID, quint16(deviceType), 0, 0, false, QString(), true);
        }
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        SetQueReplyDecoders(nullptr);
        TCommTest::TearDown();
    }

    // The monitor of that many channels, built by its registered name and shown.
    static TfrmLoadCheck* OpenMonitor(int channels)
    {
        auto* window = dynamic_cast<TfrmLoadCheck*>(
            CreateRegisteredForm(QStringLiteral("frm%1ChnsLoadCheck").arg(channels)));
        if (window)
            window->show();
        return window;
    }
    static QString DeviceText(quint8 deviceID)
    {
        return QStringLiteral("1-%1-%2")
            .arg(deviceID)
            .arg(Rows("select Model from tmpDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0));
    }
    // The user picks the module in the list.
    static void Choose(TfrmLoadCheck* window, quint8 deviceID)
    {
        window->cboDevice->setCurrentIndex(window->cboDevice->findText(DeviceText(deviceID)));
        emit window->cboDevice->activated(window->cboDevice->currentIndex());
    }
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // The texts of one kind of value of channels 1..N, joined by "|".
    static QString Column(const TfrmLoadCheck* window, TLoadValue value)
    {
        QStringList texts;
        for (int c = 1; c <= window->Channels(); ++c)
            texts << window->ChannelValue(value, c);
        return texts.join('|');
    }
    int Sent(quint16 op) const { return int(bus.PayloadsOf(op).size()); }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};
