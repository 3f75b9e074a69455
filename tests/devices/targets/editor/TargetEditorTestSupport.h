/*
 * Lets a test stand in for the windows that open the target editor, with no real device pages. A
 * fake caller serves rows from a map keyed by grid and records what the editor hands back; the
 * logic variant adds group members and remarks. Open receives an entry and no window pointer, so a
 * caller is matched by its window name and must exist, with its grid filled, before Open runs. The
 * fixture owns editor and callers and resets language, user rights and registered writers around
 * each test.
 */
#pragma once
// Fake caller windows and a fixture that opens the target editor as a caller would.

#include "devices/targets/pages/unitEditGroupMember.h"
#include "devices/targets/pages/zanTargetCallers.h"
#include "devices/targets/protocol/zanTargetSave.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "tests/support/TestEnvironment.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QWidget>
#include <map>
#include <memory>

// A caller window under the real window name: its grids are rows of texts, what comes back is recorded.
class TFakeTargetCaller : public TZanFormOf<QWidget>, public ITargetCallerLink, public ITargetCallerTexts {
public:
    explicit TFakeTargetCaller(const QString& name) : TZanFormOf<QWidget>(nullptr, name) {}

    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override
    {
        // Looks up without inserting; a grid the test did not fill gives an empty list, without
        // even a header row.
        const auto it = Grids.find(grid);
        return it == Grids.end() ? TTargetGridRows{} : it->second;
    }
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override
    {
        TakenGrid = grid;
        TakenRows = rows;
        TakenColumns = columns;
        ++TakeCount;
    }
    void RefreshTargets(TTargetCallerGrid) override {}
    QString TargetCallerText(TTargetCallerText which) const override
    {
        return which == TTargetCallerText::TargetButton ? QStringLiteral("Logic targets")
                                                        : QStringLiteral("Caller text");
    }

    std::map<TTargetCallerGrid, TTargetGridRows> Grids;
    TTargetCallerGrid TakenGrid = TTargetCallerGrid::Objects;
    TTargetGridRows TakenRows;
    QList<int> TakenColumns;
    int TakeCount = 0;
};

// The logic controller's window: a controlled group's members and remarks as a test sets them, and the members
// the editor wrote back.
class TFakeLogicWindow : public TFakeTargetCaller, public ILogicGroupLink {
public:
    TFakeLogicWindow() : TFakeTargetCaller(LogicDeviceFormName) {}
    bool ReadControlledGroupMembers(quint16 groupNo) override
    {
        // Logged before the result is returned, so a read set to fail still counts as asked for.
        ReadGroups << groupNo;
        return ReadSucceeds;
    }
    TLogicGroupMembers ControlledGroupMembers() const override { return Members; }
    QString GetLogicGroupRemark(quint8, quint8, quint16 groupNo) override
    {
        return QStringLiteral("Group %1").arg(groupNo);
    }
    void SetControlledGroupMember(const TLogicGroupMemberRecord& member) override { Written << member; }
    QList<quint16> ReadGroups;
    bool ReadSucceeds = true;
    TLogicGroupMembers Members{};
    QList<TLogicGroupMemberRecord> Written;
};

// A header row and `count` target rows of a caller's grid (columns 0..8).
inline TTargetGridRows CallerRows(int count, const QString& kind = QStringLiteral("Scene"))
{
    // The header takes index 0, so target n sits at index n; a count of 0 still gives the header.
    // Row 3 has device 13.
    TTargetGridRows rows{{"", "No.", "Subnet", "Device", "Kind", "P1", "P2", "P3", "Valid"}};
    for (int i = 1; i <= count; ++i)
        rows << QStringList{QString::number(i), QString::number(i), "1", QString::number(10 + i), kind,
                            "1(Zone)", "2(Scene)", "N/A", "Valid"};
    return rows;
}

class TargetEditorTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
    }
    void TearDown() override
    {
        // Left to member destruction, the callers would go first, being declared last; the editor
        // has to go before the windows it was opened from.
        editor.reset();
        callers.clear();
        // A test's writer may capture its locals, so none may stay registered after it. The loop
        // relies on the ids being consecutive from KeyFun to LogicGroup.
        for (int id = int(TTargetWriterId::KeyFun); id <= int(TTargetWriterId::LogicGroup); ++id)
            UnregisterTargetWriter(TTargetWriterId(id));
        TZanTest::TearDown();
    }

    // A device type of the area, made up when the catalogue has none of that number.
    static void EnsureType(quint16 type, quint8 area, int maxValue = 8)
    {
        // An existing row wins, so maxValue counts only for a type the catalogue lacks; the area
        // check below catches a type already filed elsewhere.
        ASSERT_TRUE(ExecSQL("insert or ignore into defDeviceType (DeviceType, Model, ModelEng, DeviceArea, MaxValue) "
                            "values (?, ?, ?, ?, ?)",
                            {type, QString("Test%1").arg(type), QString("Test%1").arg(type), area, maxValue}));
        ASSERT_EQ(GetDeviceAreaFrmDeviceType(type), area) << "type " << type;
    }

    TFakeTargetCaller* AddCaller(const QString& name)
    {
        // Held by pointer, so a returned caller keeps its address when the vector grows; it dies
        // with callers.clear().
        callers.push_back(std::make_unique<TFakeTargetCaller>(name));
        return callers.back().get();
    }

    TfrmEditGroupMember& Open(const TTargetEditorEntry& entry)
    {
        // Replaces the previous editor, so references from an earlier Open end here.
        editor = std::make_unique<TfrmEditGroupMember>();
        editor->ReceiveValueFrmSrcForm(entry);
        return *editor;
    }

    QString Cell(int col, int row) const { return editor->strgrdMember->Cells(col, row); }

    std::unique_ptr<TfrmEditGroupMember> editor;
    std::vector<std::unique_ptr<TFakeTargetCaller>> callers;
};
