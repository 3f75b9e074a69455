#pragma once
// Opening the target editor on a few rows of a fake key caller (key-function kinds) or sensor caller
// (group-member kinds), and driving its row editors as a user does.

#include "tests/devices/targets/editor/TargetEditorTestSupport.h"

#include <QComboBox>
#include <QLineEdit>

class TargetRowEditingTest : public TargetEditorTest {
protected:
    // A wall panel's key with these targets (cells of columns 2..7 a row; column 1 is the row's number).
    TfrmEditGroupMember& OpenKey(quint16 type, const QList<QStringList>& rows, quint8 keyMode = 1)
    {
        EnsureType(type, 2);
        TFakeTargetCaller* panel = AddCaller("frmPanel");
        panel->Grids[TTargetCallerGrid::KeyTargets] = GridOf(rows);
        return Open({.ModelText = "Panel", .SubNetID = 1, .DeviceID = 20, .DeviceType = type, .KeyNo = 1,
                     .KeyMode = keyMode});
    }

    // A dry-contact sensor's block with these targets (columns 2..8: type 122 lists a valid flag).
    TfrmEditGroupMember& OpenSensor(quint16 type, const QList<QStringList>& rows)
    {
        EnsureType(type, 8);
        TFakeTargetCaller* sensor = AddCaller("frmSensorTouchPoint");
        sensor->Grids[TTargetCallerGrid::Objects] = GridOf(rows);
        return Open({.ModelText = "Sensor", .SubNetID = 1, .DeviceID = 30, .DeviceType = type, .BlockNo = 1});
    }

    static TTargetGridRows GridOf(const QList<QStringList>& rows)
    {
        TTargetGridRows grid{{"", "No.", "Subnet", "Device", "Kind", "P1", "P2", "P3", "Valid"}};
        for (int i = 0; i < rows.size(); ++i)
            grid << (QStringList{QString::number(i + 1), QString::number(i + 1)} + rows[i]);
        return grid;
    }

    // The user chooses a row of the grid.
    void Choose(int row) { editor->strgrdMember->SetRow(row); }

    // The user picks an item of a list.
    static void Pick(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString() << " in " << combo->objectName().toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    bool Shown(const QWidget* widget) const { return widget->isVisibleTo(editor.get()); }
    std::vector<quint8> Marks() const { return editor->State().RowModified; }
    static std::vector<quint8> MarksOf(std::initializer_list<quint8> marks) { return marks; }
    QStringList Messages() const { return TestMessages().Messages; }
};
