#pragma once
// The 12-channel sensor editor's inputs page against simulated 12-channel sensors in this process: English texts,
// a user with every right, every family registered as the program does, the sensors 92, 93, 113, 114 and 116 of
// sub-net 2 in tmpDevice with inputs of both switch types (PresetSimSensorInputs), requests answered on the fake
// clock.

#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "tests/support/SimLoopTransport.h"
#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/sensor/twelve/unit12ChannelSensor.h"
#include "devices/sensor/twelve/unit12ChannelSensorInputsPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensor12Channel.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <functional>

// Presses the page's target edit button; while the control-target editor is shown modally, runs `edit` on it and
// closes it. Whether it was shown.
inline bool ThroughTargetEditor(T12ChannelSensorInputsPage* page,
                                const std::function<void(TfrmEditGroupMember&)>& edit)
{
    return ThroughModalDialog<TfrmEditGroupMember>(page->bitbtnEditObject, edit);
}

class TTwelveSensorInputsTest : public TCommTest {
protected:
    static constexpr quint8 Sub = 2;
    enum : quint8 { Dry4 = 20, Keys4 = 21, Dimming = 22, Security = 23, Analog = 24 };

    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        RegisterAllFamilies();
        RegisterSimSensorKinds();
        for (const auto& [id, type] : {std::pair{Dry4, 92}, {Keys4, 93}, {Dimming, 113}, {Security, 114},
                                       {Analog, 116}}) {
            TSimDevice& sensor = bus.AddDevice(Sub, id, quint16(type));
            PresetSimSensorInputs(sensor, "In");
            SaveSearchedDevice(Sub, id, quint16(type), 0, 0, false, QString(), true);
        }
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        TCommTest::TearDown();
    }

    static quint16 TypeOf(quint8 id)
    {
        switch (id) {
        case Dry4: return 92;
        case Keys4: return 93;
        case Dimming: return 113;
        case Security: return 114;
        default: return 116;
        }
    }
    static QString ModelOf(quint8 deviceID)
    {
        QString model;
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), model, {Sub, deviceID});
        return model;
    }
    static QString DIndexOf(quint8 deviceID)
    {
        QString dIndex;
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("DIndex"), QString(), dIndex, {Sub, deviceID});
        return dIndex;
    }

    // The editor as the on-line list opens it, with its inputs page shown (which lists the inputs).
    T12ChannelSensorInputsPage* OpenInputs(quint8 deviceID)
    {
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = TypeOf(deviceID);
        device.DeviceArea = 16;
        device.Model = ModelOf(deviceID);
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        auto* editor = FindFormAs<Tfrm12ChannelSensor>(QStringLiteral("frm12ChannelSensor"));
        if (!editor)
            return nullptr;
        editor->pageSensor->setCurrentWidget(editor->tabsheetConfig);
        return editor->tabsheetConfig;
    }

    // The cells of a grid row, columns 1..last.
    static QStringList Row(const TZanStringGrid* grid, int row, int last)
    {
        QStringList cells;
        for (int col = 1; col <= last; ++col)
            cells << grid->Cells(col, row);
        return cells;
    }
    // The row of the input grid with this shown number and status text ("N/A" for push buttons).
    static int InputRow(const T12ChannelSensorInputsPage* page, int shown, const QString& status)
    {
        for (int row = 1; row < page->strgrdOnOffInfo->RowCount(); ++row)
            if (page->strgrdOnOffInfo->Cells(1, row) == QString::number(shown)
                && page->strgrdOnOffInfo->Cells(4, row) == status)
                return row;
        return -1;
    }
    // The user moves to another row.
    static void Choose(T12ChannelSensorInputsPage* page, int row)
    {
        ASSERT_NE(page->strgrdOnOffInfo->Row(), row);
        page->strgrdOnOffInfo->SetRow(row);
    }

    TSimDevice& Sensor(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    std::vector<QByteArray> Sent(quint16 op) const { return bus.PayloadsOf(op); }
    static int Rows(const QString& sql, const TSqlParams& params = {})
    {
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, sql, params));
        return query.next() ? query.value(0).toInt() : -1;
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};
