/*
 * Sets up simulated sensors and gives tests a short way to an open editor and its results. Each
 * sensor is entered twice, on the simulated bus that answers requests and in the working table
 * from which the editor is opened, and the two must agree on address and type. A test opens the
 * editor for one of them, moves to the configuration page if it needs it, then compares grid
 * columns and the number of requests sent. Windows are destroyed before the base fixture is taken
 * down.
 */
#pragma once
// The linear sensor editor over UDP on loopback: the simulated sensors 81, 91 and 97 on sub-net 3, each with the
// level starts 0, 100, ... 700 of sensor type 1, found on line; opening the editor as the on-line list does.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/sensor/linear/unitSensorLinearity.h"
#include "devices/sensor/linear/unitSensorLinearityConfigPage.h"
#include "devices/sensor/linear/zanSensorLinearityDialogs.h"
#include "devices/sensor/linear/zanSensorLinearityRows.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "ui/grids/zanStringGrid.h"

#include <QStringList>
#include <utility>

constexpr quint8 Sub = 3;
constexpr quint8 ID81 = 1;
constexpr quint8 ID91 = 2;
constexpr quint8 ID97 = 3;

class SensorLinearityBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        for (auto [id, type] : {std::pair{ID81, 81}, std::pair{ID91, 91}, std::pair{ID97, 97}}) {
            // The MAC is seven fixed bytes plus the device number, which makes eight bytes that
            // differ for each sensor.
            TSimDevice& device = bus.AddDevice(Sub, id, quint16(type), "Level", QByteArray::fromHex("5A560000000300") + char(id));
            // Block 3, for example, starts at level 300, so a block shown in the wrong row is easy
            // to tell.
            for (quint8 block = 0; block < LinearBlockCount; ++block)
                PresetSimSensorBlock(device, 1, block, quint16(block * 100));
        }
        for (auto [id, type] : {std::pair{ID81, 81}, std::pair{ID91, 91}, std::pair{ID97, 97}})
            SaveSearchedDevice(Sub, id, quint16(type), 0, 0, true, QStringLiteral("found"), true);
    }
    void TearDown() override
    {
        // The forms go first, while the bus and database of the base fixture still exist for their
        // destructors.
        for (QWidget* window : OpenForms())
            delete window;
        UnregisterFormFactory(QLatin1String(EditSensorLinearityLevelFormName));
        TEditorBusTest::TearDown();
    }

    static QString ModelOf(quint8 deviceID)
    {
        QString model;
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), model, {Sub, deviceID});
        return model;
    }

    // The type is not looked up, so the caller must pass the one that belongs to the number, such
    // as ID81 with 81. The model comes from tmpDevice. The form is found by its name after
    // opening, so check the result before handing it to Config, which uses it unchecked.
    TfrmSensorLinearity* Open(quint8 deviceID, quint16 type, bool fromDevice = true)
    {
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = type;
        device.DeviceArea = LinearSensorDeviceArea;
        device.Model = ModelOf(deviceID);
        device.FromDevice = fromDevice;
        OpenDeviceEditor(device);
        return FindFormAs<TfrmSensorLinearity>(QStringLiteral("frmSensorLinearity"));
    }

    // The configuration page shown: it follows the device chosen on the first page and reads it.
    TSensorLinearityConfigPage* Config(TfrmSensorLinearity* editor)
    {
        editor->pageSensor->setCurrentWidget(editor->tabsheetConfig);
        return editor->tabsheetConfig;
    }

    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        // Row 0 holds the headings, so the first cell returned belongs to grid row 1.
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row);
        return cells;
    }

    std::size_t SentOf(quint16 op) const { return bus.PayloadsOf(op).size(); }
};

