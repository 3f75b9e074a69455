#pragma once
// The sequence mode and step dialogs against the simulated modules of the editor tests: the modules of the
// sequence kinds the dialogs tell apart (the 12-channel dimmer, the one-zone dimmer 25, the relay 429 and the
// 240-channel show controller 20), project rows of a stored module, and the user's moves in a dialog's grid.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEditSeriesModeAndTotalsteps.h"
#include "devices/dimmer/dialogs/unitEditStep.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "ui/forms/zanDialogFrame.h"

#include <QComboBox>
#include <QSpinBox>
#include <initializer_list>
#include <memory>

inline constexpr quint8 OneZoneDimmer = 61;   // type 25: sequences in one zone, at most 12 steps
inline constexpr quint8 Relay429 = 62;        // four channels: at most 4 steps a sequence
inline constexpr quint8 SeriesShow240 = 63;       // type 20, device area 7: two-byte scenes, 255 steps

class TSeriesDialogTest : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(OneZoneDimmer, 25);
        AddModule(Relay429, 429);
        AddModule(SeriesShow240, 20);
        TestMessages().Clear();
    }
    void TearDown() override
    {
        editor.reset();   // before the fixture frees every window still open
        TQueControlTest::TearDown();
    }

    // An editor (of that device area) whose page grid shows the rows, which the device way's dialogs copy.
    TFakeQueControl& EditorShowing(quint8 area, TQueGrid grid, const QList<QStringList>& rows)
    {
        editor.reset();
        editor = std::make_unique<TFakeQueControl>(area);
        editor->Rows[int(grid)] = rows;
        return *editor;
    }

    TSimDevice& Module(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }

    static QByteArray Key(const char* slot, std::initializer_list<int> key)
    {
        QByteArray bytes(slot);
        for (const int k : key)
            bytes += char(k);
        return bytes;
    }

    // The module as the project stores it; its tblDevice key.
    static int StoreProjectDevice(quint8 deviceID)
    {
        EXPECT_TRUE(ExecSQL("insert into tblDevice(SubNetID,DeviceID,DeviceType,Model,Remark) values(1,?,?,?,'')",
                            {deviceID, TypeOf(deviceID), ModelOf(deviceID)}));
        return Rows("select DIndex from tblDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0).toInt();
    }

    // Column `col` of the grid's data rows, trimmed.
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList texts;
        for (int row = 1; row < grid->RowCount(); ++row)
            texts << grid->Cells(col, row).trimmed();
        return texts;
    }

    // The user's close: the dialog as the modal show leaves it, then its close button.
    static void CloseByButton(TZanDialogFrame& dialog)
    {
        dialog.show();
        dialog.bitbtnClose->click();
    }

    std::unique_ptr<TFakeQueControl> editor;
};

// ---- The user's moves ------------------------------------------------------------------------------------------

// The grid's cell choice: the frame's, then the dialog's own.
inline void ChooseRow(TfrmEditSeriesModeAndTotalsteps& dialog, int row)
{
    dialog.SelectCell(row);
    dialog.strgrdSeriesSelectCell(row);
}
inline void ChooseRow(TfrmEditStep& dialog, int row)
{
    dialog.SelectCell(row);
    dialog.strgrdStepSelectCell(row);
}

// A step count typed into the chosen row's box, which is then left.
inline void TypeStepCount(TfrmEditSeriesModeAndTotalsteps& dialog, const QString& count)
{
    dialog.editTotalStep->setText(count);
    dialog.ValueEditorChange();
    dialog.editTotalStepExit();
    dialog.ValueEditorExit();
}

// An item of the run-times list chosen, and the combo left.
inline void ChooseRunTimes(TfrmEditSeriesModeAndTotalsteps& dialog, int item)
{
    dialog.cboRunTimes->setCurrentIndex(item);
    dialog.cboRunTimesClick();
    dialog.cboRunTimesExit();
}

// A scene typed into the chosen row's box (not left).
inline void TypeScene(TfrmEditStep& dialog, const QString& scene)
{
    dialog.editObjQue->setText(scene);
    dialog.ValueEditorChange();
}

// The three time boxes turned one after the other (each change runs the change rule), then left.
inline void SetStepTime(TfrmEditStep& dialog, int minutes, int seconds, int tenths)
{
    dialog.spineditMinute->setValue(minutes);
    dialog.spineditSecond->setValue(seconds);
    dialog.spinTenthSecond->setValue(tenths);
    dialog.spineditMinuteExit();
}
