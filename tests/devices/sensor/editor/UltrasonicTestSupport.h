#pragma once
// The ultrasonic sensor's editor against simulated area-30 sensors in this process: English texts, a user with
// every right, the sensors on sub-net 1 in tmpDevice, requests answered through the fake clock. Two ultrasonic
// sensors (1/31 and 1/32) and a multi-function sensor (1/30), which no list of the window names.

#include "tests/support/SimLoopTransport.h"
#include "devices/sensor/area30/pages/unitSensorsHDevicePage.h"
#include "devices/sensor/ultrasonic/unitsonic.h"
#include "devices/sensor/ultrasonic/unitsonicSettingsPage.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorH.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <set>

constexpr quint8 MultiID = 30;
constexpr quint8 UltraID = 31;
constexpr quint8 OtherUltraID = 32;
constexpr int SettingsPage = 3;

// The simulated bus, except that the devices' answers to the codes in Silenced never arrive.
class TSilencingTransport final : public IBusTransport {
public:
    explicit TSilencingTransport(TSimLoopTransport& loop) : loop_(loop) {}
    void SendFrame(const QByteArray& frame) override
    {
        if (Silenced.count(TFrameView(frame.mid(2)).OperationCode()))
            return;
        loop_.SendFrame(frame);
    }
    std::set<quint16> Silenced;

private:
    TSimLoopTransport& loop_;
};

class TUltrasonicTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterSensorFamily();
        RegisterSimSensorKinds();
        bus.AddDevice(1, MultiID, SimMultiFunctionSensorType, "Multi");
        ultra = &bus.AddDevice(1, UltraID, SimUltrasonicSensorType, "Hall ceiling", QByteArray::fromHex("5A56000000011F01"));
        bus.AddDevice(1, OtherUltraID, SimUltrasonicSensorType, "Office ceiling", QByteArray::fromHex("5A56000000012001"));
        for (const quint8 id : {MultiID, UltraID, OtherUltraID})
            SaveSearchedDevice(1, id, bus.FindDevice(1, id)->DeviceType, 0, 0, false, QString(), true);
        SetBusTransport(&silencing);
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        TCommTest::TearDown();
    }

    static QString ModelOf(quint8 deviceID)
    {
        QSqlQuery query(PublicConnection);
        query.prepare(QStringLiteral("select Model from tmpDevice where SubNetID=1 and DeviceID=?"));
        query.addBindValue(deviceID);
        return query.exec() && query.next() ? query.value(0).toString() : QString();
    }
    static QString DeviceText(quint8 deviceID) { return QStringLiteral("1-%1-%2").arg(deviceID).arg(ModelOf(deviceID)); }

    // The window as the on-line list opens it for a device of sub-net 1.
    TfrmUltrasonic* Open(quint8 deviceID, quint16 deviceType = SimUltrasonicSensorType)
    {
        TDeviceToOpen device;
        device.SubNetID = 1;
        device.DeviceID = deviceID;
        device.DeviceType = deviceType;
        device.DeviceArea = GetDeviceAreaFrmDeviceType(deviceType);
        device.Model = GetModelFrmDeviceType(deviceType);
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return Window();
    }
    static TfrmUltrasonic* Window() { return FindFormAs<TfrmUltrasonic>(UltrasonicFormName); }

    // The settings page shown (its read runs when its list does not show the device already).
    TUltrasonicSettingsPage* ShowSettings(TfrmUltrasonic* window)
    {
        window->pageCurtain->setCurrentIndex(SettingsPage);
        return window->tabdetail;
    }

    static void Choose(QComboBox* list, const QString& entry)
    {
        list->setCurrentIndex(list->findText(entry));
        emit list->activated(list->currentIndex());
    }
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // The operation codes of the requests the sensors received, in order.
    std::vector<quint16> SentOps() const
    {
        std::vector<quint16> ops;
        for (const QByteArray& request : bus.Requests)
            ops.push_back(TFrameView(request).OperationCode());
        return ops;
    }
    int Sent(quint16 op) const { return int(bus.PayloadsOf(op).size()); }

    // The fake-clock times at which requests of that code were sent.
    std::vector<qint64> SentAt(quint16 op) const
    {
        std::vector<qint64> times;
        for (std::size_t i = 0; i < loop.Frames.size(); ++i)
            if (TFrameView(loop.Frames[i].mid(2)).OperationCode() == op)
                times.push_back(loop.SentAt[i]);
        return times;
    }

    TSimBus bus;
    TSimDevice* ultra = nullptr;
    TSimLoopTransport loop{bus, clock};
    TSilencingTransport silencing{loop};
};
