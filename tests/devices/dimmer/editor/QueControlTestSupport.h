#pragma once
// The dimmer and relay editor against the simulated modules of the dimmer tests, in this process: English texts,
// a user with every right, the modules on sub-net 1 in tmpDevice, requests answered through the fake clock.

#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "devices/dimmer/pages/unitQueControl.h"
#include "devices/dimmer/pages/unitQueDALIAddressPage.h"
#include "devices/dimmer/pages/unitQueDALIFlashBox.h"
#include "devices/dimmer/pages/unitQueDALIStatusPage.h"
#include "devices/dimmer/pages/unitQueDALIWiringCopy.h"
#include "devices/dimmer/pages/unitQueFirePage.h"
#include "devices/dimmer/pages/unitQueGroupPage.h"
#include "devices/dimmer/pages/unitQueNetBusPage.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

class TQueControlTest : public TCommTest {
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
        AddSimModules(bus);
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        SetQueReplyDecoders(nullptr);
        TCommTest::TearDown();
    }

    // The editor as the on-line list opens it for a simulated module (its model as tmpDevice holds it).
    TfrmQueControl* Open(quint8 deviceID, bool fromDevice = true)
    {
        TDeviceToOpen device;
        device.SubNetID = 1;
        device.DeviceID = deviceID;
        device.DeviceType = bus.FindDevice(1, deviceID) ? bus.FindDevice(1, deviceID)->DeviceType : 0;
        device.DeviceArea = GetDeviceAreaFrmDeviceType(device.DeviceType);
        device.Model = ModelOf(deviceID);
        device.FromDevice = fromDevice;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return Editor();
    }
    static TfrmQueControl* Editor() { return FindFormAs<TfrmQueControl>(QStringLiteral("frmQueControl")); }

    static quint16 TypeOf(quint8 deviceID)
    {
        for (const TSimModuleType& module : SimModules)
            if (module.DeviceID == deviceID)
                return module.DeviceType;
        // A module a test added.
        return quint16(Rows("select DeviceType from tmpDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0).toUInt());
    }
    static QString ModelOf(quint8 deviceID)
    {
        return Rows("select Model from tmpDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0);
    }
    static QString DeviceText(quint8 deviceID) { return QStringLiteral("1-%1-%2").arg(deviceID).arg(ModelOf(deviceID)); }
    static int DIndexOf(quint8 deviceID)
    {
        return Rows("select DIndex from tmpDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0).toInt();
    }

    // One more module on the bus and in tmpDevice, for the tests that need a kind the shared modules lack.
    void AddModule(quint8 deviceID, quint16 deviceType)
    {
        bus.AddDevice(1, deviceID, deviceType);
        SaveSearchedDevice(1, deviceID, deviceType, 0, 0, false, QString(), true);
    }

    // How many requests of that code the modules have received.
    int Sent(quint16 op) const { return int(bus.PayloadsOf(op).size()); }

    // The captions of the visible pages, in their order.
    static QStringList VisiblePages(const TfrmQueControl* editor)
    {
        QStringList pages;
        for (int i = 0; i < editor->pageQueControl->count(); ++i)
            if (editor->pageQueControl->isTabVisible(i))
                pages << editor->pageQueControl->widget(i)->objectName();
        return pages;
    }

    // Columns 1..columns of a string grid's rows, trimmed and joined by "|".
    static QStringList GridRows(const TZanStringGrid* grid, int columns)
    {
        QStringList rows;
        for (int r = 1; r < grid->RowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= columns; ++c)
                cells << grid->Cells(c, r).trimmed();
            rows << cells.join('|');
        }
        return rows;
    }

    static QStringList ComboItemsOf(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    static void Choose(QComboBox* combo, const QString& item)
    {
        combo->setCurrentIndex(combo->findText(item));
        emit combo->activated(combo->currentIndex());
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};
