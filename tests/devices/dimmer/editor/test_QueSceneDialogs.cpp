// The scene remark and power-on restore dialogs against the simulated modules: which scenes can be named, the
// marked remarks written in order (quotes dropped, cut to 20 bytes, two scene bytes for area 7), a module falling
// silent half-way, the database way saved only by Yes on closing; the restore kinds and scenes read on entry and
// written on saving (one or two scene bytes a zone), the synchronous kind, the change marks that stay set, kinds
// the module does not take and scenes it does not answer, and both dialogs reached from the editor's scene page in
// both languages.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "tests/support/WritesNotTaken.h"
#include "devices/dimmer/dialogs/unitEditQueRemark.h"
#include "devices/dimmer/dialogs/unitSetPowerOnResumeQue.h"
#include "comm/dispatch/zanCommWindows.h"
#include "foundation/text/zanConvert.h"
#include "devices/dimmer/protocol/zanPowerOnResumeStore.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QCheckBox>
#include <QTimer>
#include <memory>

namespace test_QueSceneDialogs {

namespace {

constexpr quint8 Show240 = 20;

QByteArray Remark(const QString& text)
{
    return TextToBusBytes(text).leftJustified(20, ' ');
}

class QueSceneDialogs : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(Show240, 20);
        TestMessages().Clear();
        TestMessages().DefaultAnswer = false;
    }
    TSimDevice& Module(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }

    static void Type(TZanDialogFrame& dialog, int row, const QString& text)
    {
        dialog.SelectCell(row);
        dialog.ValueEditor->setText(text);
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
    }
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList texts;
        for (int row = 1; row < grid->RowCount(); ++row)
            texts << grid->Cells(col, row).trimmed();
        return texts;
    }
    static QList<QStringList> SceneRows(int first, int last)
    {
        QList<QStringList> rows;
        for (int scene = first; scene <= last; ++scene)
            rows << QStringList{QString::number(scene), QStringLiteral("Scene %1").arg(scene)};
        return rows;
    }

    // The power-on dialog of the module as the scene page opens it.
    std::unique_ptr<TfrmSetPowerOnResumeQue> PowerOn(quint8 deviceID, int zones, quint8 area = 1)
    {
        auto dialog = std::make_unique<TfrmSetPowerOnResumeQue>(nullptr);
        const quint16 type = TypeOf(deviceID);
        dialog->ReceiveValueFrmSrcForm(ModelOf(deviceID), 1, deviceID, zones, area, type,
                                       GetMaxValueFrmDeviceType(type));
        return dialog;
    }
    static QStringList KindsAndScenes(const TfrmSetPowerOnResumeQue& dialog)
    {
        QStringList rows;
        for (int row = 1; row < dialog.QueRowCount(); ++row)
            rows << QString::number(GetPoweronResumeQueIDFrmNote(dialog.QueCell(2, row))) + "|" + dialog.QueCell(3, row);
        return rows;
    }
    static void ChooseKind(TfrmSetPowerOnResumeQue& dialog, int row, quint8 kind)
    {
        dialog.strgrdQueSelectCell(row);
        dialog.cboRestoreType->setCurrentText(GetPoweronResumeQueNoteFrmID(kind));
        dialog.cboRestoreTypeChange();
    }
    static void TypeScene(TfrmSetPowerOnResumeQue& dialog, const QString& scene)
    {
        dialog.editQue->setText(scene);
        dialog.editQueChange();
        dialog.editQueExit();
    }
};

// ---- Scene remarks ------------------------------------------------------------------------------------------

TEST_F(QueSceneDialogs, OnlyTheShowControllersOf240ChannelsLimitTheScenesThatCanBeNamed)
{
    struct TCase {
        quint8 Area;
        quint16 Channels;
        bool Scene125;
    };
    for (const TCase& c : {TCase{7, 240, false}, TCase{7, 512, true}, TCase{1, 240, true}}) {
        TFakeQueControl editor(c.Area);
        editor.Rows[int(TQueGrid::Scenes)] = SceneRows(124, 125);
        TfrmEditQueRemark dialog(nullptr);
        dialog.ReceiveValueFrmSrcForm(0, c.Area, 1, Show240, ModelOf(Show240), "1-", 124, 125, 4, c.Channels, QString());
        dialog.SelectCell(1);
        EXPECT_EQ(dialog.EditorRow(), 1);
        dialog.SelectCell(2);
        EXPECT_EQ(dialog.EditorRow(), c.Scene125 ? 2 : 0) << int(c.Area) << " " << c.Channels;
        EXPECT_EQ(dialog.editRemark->isVisibleTo(&dialog), c.Scene125);
    }
}

TEST_F(QueSceneDialogs, MarkedSceneRemarksAreWrittenInOrderWithoutQuotesAndKeptWhenTheModuleFallsSilent)
{
    PresetSimZones(Module(Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    const int dIndex = DIndexOf(Dimmer12);
    for (int scene = 1; scene <= 8; ++scene)
        ASSERT_TRUE(ExecSQL("insert into tmpQue(QueIndex,ZoneIndex,DIndex,Remark) values(?,2,?,'')", {scene, dIndex}));
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 8);

    auto* dialog = new TfrmEditQueRemark(nullptr);
    dialog->ReceiveValueFrmSrcForm(0, 1, 1, Dimmer12, ModelOf(Dimmer12), "2-Hall", 1, 8, 2, 12, QString());
    EXPECT_EQ(Column(dialog->strgrdRemark, 2).value(6), "Scene 7");
    Type(*dialog, 7, "Tom's \"late\" 23 bytes!!");
    Type(*dialog, 3, "Dinner");
    dialog->bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xF026).size(), 2u);
    EXPECT_EQ(bus.PayloadsOf(0xF026)[0], QByteArray("\x02\x03") + Remark("Dinner"));
    // The editor cut the text to 20 bytes; the quote characters never reach the module or the table.
    EXPECT_EQ(bus.PayloadsOf(0xF026)[1], QByteArray("\x02\x07") + Remark("Toms late 23 byte"));
    EXPECT_EQ(Rows("select Remark||'|'||IsQueCtrl||IsHadUpdatedQueName from tmpQue where DIndex=? and QueIndex in "
                   "(3,7) order by QueIndex", {dIndex}),
              (QStringList{"Dinner|11", "Toms late 23 byte|11"}));
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());

    // From its fourth scene remark on the module answers nothing: scene 1 is written, scene 2 is not.
    Module(Dimmer12).FailFrom(0xF026, 4);
    Type(*dialog, 1, "Morning");
    Type(*dialog, 2, "Noon");
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(Rows("select Remark from tmpQue where DIndex=? and QueIndex in (1,2) order by QueIndex", {dIndex}),
              (QStringList{"Morning", ""}));
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2}));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("frmMainZanVelmora", "00968")));

    // Closing (No to the question) hands what the dialog holds to the scene page's grid.
    dialog->show();
    dialog->bitbtnClose->click();
    QStringList shown;
    for (const QStringList& row : editor.Rows[int(TQueGrid::Scenes)])
        shown << row.value(1);
    EXPECT_EQ(shown.mid(0, 3), (QStringList{"Morning", "Noon", "Dinner"}));
    delete dialog;
}

TEST_F(QueSceneDialogs, SceneRemarksOfShowControllersCarryTwoSceneBytes)
{
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(300, 301);
    const int dIndex = DIndexOf(Show240);
    ASSERT_TRUE(ExecSQL("insert into tmpQue(QueIndex,ZoneIndex,DIndex,Remark) values(300,1,?,'')", {dIndex}));
    TfrmEditQueRemark dialog(nullptr);
    dialog.ReceiveValueFrmSrcForm(0, 7, 1, Show240, ModelOf(Show240), "1-", 300, 301, 1, 240, QString());
    Type(dialog, 1, "Show");
    dialog.bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xF026).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xF026)[0], QByteArray("\x01\x01\x2C", 3) + Remark("Show"));
    EXPECT_EQ(Rows("select Remark from tmpQue where DIndex=?", {dIndex}), QStringList{"Show"});
    EXPECT_FALSE(dialog.HasUnsavedChange());
}

// The device way writes the module first, then its working row when the working tables list the module; a module
// they do not list takes the remarks all the same and the save succeeds without a working row.
TEST_F(QueSceneDialogs, SceneRemarksReachTheModuleWhetherOrNotTheWorkingTablesListIt)
{
    const int dIndex = DIndexOf(Dimmer12);
    ASSERT_TRUE(ExecSQL("insert into tmpQue(QueIndex,ZoneIndex,DIndex,Remark) values(2,1,?,'Old')", {dIndex}));
    const QString model = ModelOf(Dimmer12);
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "not listed");
        if (!listed)
            ASSERT_TRUE(ExecSQL("update tmpDevice set Model='Other' where DeviceID=?", {Dimmer12}));
        TFakeQueControl editor(1);
        editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 3);
        TfrmEditQueRemark dialog(nullptr);
        dialog.ReceiveValueFrmSrcForm(0, 1, 1, Dimmer12, model, "1-Hall", 1, 3, 2, 12, QString());
        const QString remark = listed ? QStringLiteral("Listed") : QStringLiteral("Unlisted");
        Type(dialog, 2, remark);
        dialog.bitbtnModifyDeviceClick();
        ASSERT_FALSE(bus.PayloadsOf(0xF026).empty());
        EXPECT_EQ(bus.PayloadsOf(0xF026).back(), QByteArray("\x01\x02") + Remark(remark.toLatin1().constData()));
        EXPECT_FALSE(dialog.HasUnsavedChange()) << "the save succeeded";
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
        EXPECT_EQ(Rows("select Remark from tmpQue where DIndex=? and QueIndex=2", {dIndex}),
                  QStringList{"Listed"}) << "a module the tables do not list leaves its rows as they were";
    }
}

TEST_F(QueSceneDialogs, SceneRemarksOfTheDatabaseWayReachTheProjectOnlyByYesOnClosing)
{
    ASSERT_TRUE(ExecSQL("insert into tblDevice(SubNetID,DeviceID,DeviceType,Model,Remark) values(1,?,7,?,'')",
                        {Dimmer12, ModelOf(Dimmer12)}));
    const QString stored = Rows("select DIndex from tblDevice where DeviceID=?", {Dimmer12}).value(0);
    for (int scene = 0; scene <= 5; ++scene)
        ASSERT_TRUE(ExecSQL("insert into tblQue(QueIndex,ZoneIndex,DIndex,Remark) values(?,2,?,?)",
                            {scene, stored.toInt(), QStringLiteral("Q%1").arg(scene)}));
    TFakeQueControl editor(1);
    for (const bool yes : {false, true}) {
        auto* dialog = new TfrmEditQueRemark(nullptr);
        dialog->ReceiveValueFrmSrcForm(1, 1, 1, Dimmer12, ModelOf(Dimmer12), "2-Hall", 2, 4, 2, 12, stored);
        EXPECT_EQ(Column(dialog->strgrdRemark, 1), (QStringList{"2", "3", "4"}));
        Type(*dialog, 2, "Bar's");
        TestMessages().Answers = {yes};
        dialog->show();
        dialog->bitbtnClose->click();
        EXPECT_EQ(Rows("select Remark from tblQue where DIndex=? and QueIndex=3", {stored.toInt()}),
                  QStringList{yes ? "Bars" : "Q3"});
        EXPECT_EQ(editor.Refreshed.size(), yes ? 1 : 0);
        delete dialog;
    }
    EXPECT_EQ(Sent(0xF026), 0);
}

// ---- Power-on restore scenes --------------------------------------------------------------------------------

TEST_F(QueSceneDialogs, PowerOnEntryReadsTheKindsAndTheFixedScenesOnlyWhenAZoneHasOne)
{
    Module(Dimmer12).Memory["poweronflag"] = QByteArray("\x01\x00\x05", 3);
    Module(Dimmer12).Memory["poweronque"] = QByteArray("\x07\x00\x00", 3);
    auto dialog = PowerOn(Dimmer12, 3);
    EXPECT_EQ(KindsAndScenes(*dialog), (QStringList{"1|7", "0|" + GetPowerOffSceneText(), "0|" + GetPowerOffSceneText()}));
    EXPECT_EQ(Sent(0xF055), 1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();

    Module(Dimmer12).Memory["poweronflag"] = QByteArray(3, 0);
    dialog.reset();
    auto second = PowerOn(Dimmer12, 3);
    EXPECT_EQ(Sent(0xF055), 1);
    EXPECT_FALSE(second->editQue->isVisibleTo(second.get()));
}

TEST_F(QueSceneDialogs, PowerOnSaveSendsWhatChangedTwoSceneBytesForTheShowControllerAndReadsBack)
{
    auto dialog = PowerOn(Show240, 3, 7);
    ASSERT_EQ(dialog->QueRowCount(), 4);
    // A save right after opening sends nothing.
    dialog->bitbtnSaveClick();
    EXPECT_EQ(Sent(0xF053) + Sent(0xF057), 0);
    EXPECT_FALSE(dialog->bitbtnSave->isEnabled());

    ChooseKind(*dialog, 2, 1);
    TypeScene(*dialog, "300");
    dialog->bitbtnSaveClick();
    dialog->bitbtnSaveClick();
    ASSERT_EQ(bus.PayloadsOf(0xF053).size(), 2u);
    EXPECT_EQ(bus.PayloadsOf(0xF053)[1], QByteArray("\x00\x01\x00", 3));
    ASSERT_EQ(bus.PayloadsOf(0xF057).size(), 2u);
    EXPECT_EQ(bus.PayloadsOf(0xF057)[1], QByteArray("\x00\x00\x01\x2C\x00\x00", 6));
    EXPECT_FALSE(dialog->bitbtnSave->isEnabled());

    dialog.reset();
    auto reopened = PowerOn(Show240, 3, 7);
    EXPECT_EQ(KindsAndScenes(*reopened),
              (QStringList{"0|" + GetPowerOffSceneText(), "1|300", "0|" + GetPowerOffSceneText()}));
}

TEST_F(QueSceneDialogs, PowerOnSynchronousKindSetsEveryZoneAndMissingValuesStopTheSave)
{
    auto dialog = PowerOn(Dimmer12, 3);
    dialog->chkSynType->setChecked(true);
    ChooseKind(*dialog, 1, 1);
    EXPECT_EQ(KindsAndScenes(*dialog), (QStringList{"1|0", "1|0", "1|0"}));
    EXPECT_TRUE(dialog->IsQueChanged);
    ChooseKind(*dialog, 3, 0);
    EXPECT_EQ(KindsAndScenes(*dialog).value(1), "0|" + GetPowerOffSceneText());

    // A scene outside the module's range is refused in the editor; an empty scene cell stops the save.
    ChooseKind(*dialog, 2, 1);
    TypeScene(*dialog, "100");
    EXPECT_EQ(dialog->QueCell(3, 2), "0");
    dialog->strgrdQueSelectCell(0);
    dialog->SetQueCell(3, 3, "");
    TestMessages().Messages.clear();
    dialog->bitbtnSaveClick();
    EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("frmSetPowerOnResumeQue", "00008"));
    EXPECT_EQ(Sent(0xF053) + Sent(0xF057), 0);
    EXPECT_TRUE(dialog->bitbtnSave->isEnabled());
}

// Without the module's answer the zones are listed with no kind chosen: a save asks for the kinds and sends nothing;
// with every zone's kind chosen it sends exactly those.
TEST_F(QueSceneDialogs, PowerOnAfterAFailedReadListsTheZonesToSetAndSendsWhatWasChosen)
{
    Module(Dimmer12).Silent = true;
    auto dialog = PowerOn(Dimmer12, 3);
    Module(Dimmer12).Silent = false;
    EXPECT_EQ(KindsAndScenes(*dialog), (QStringList{"0|", "0|", "0|"})) << "kind cells empty";
    EXPECT_TRUE(dialog->QueCell(2, 1).isEmpty());
    TestMessages().Clear();
    dialog->bitbtnSaveClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetPowerOnResumeQue", "00007")});
    dialog->strgrdQueSelectCell(2);
    EXPECT_EQ(dialog->cboRestoreType->currentIndex(), -1) << "no kind shown as chosen";
    ChooseKind(*dialog, 1, 0);
    ChooseKind(*dialog, 2, 1);
    TypeScene(*dialog, "4");
    ChooseKind(*dialog, 3, 0);
    dialog->bitbtnSaveClick();
    EXPECT_EQ(bus.PayloadsOf(0xF053), std::vector<QByteArray>{QByteArray("\x00\x01\x00", 3)});
    EXPECT_EQ(bus.PayloadsOf(0xF057), std::vector<QByteArray>{QByteArray("\x00\x04\x00", 3)});
}

// The kinds go first: a module that does not take them gets none of the scenes, and the save stays to be done.
TEST_F(QueSceneDialogs, PowerOnKindsNotTakenEndTheSaveBeforeTheScenes)
{
    for (const TWriteNotTaken& c : WaysAWriteIsNotTaken("frmMainZanVelmora", "00940")) {
        SCOPED_TRACE(c.Name);
        auto dialog = PowerOn(Dimmer12, 3);
        ChooseKind(*dialog, 2, 1);
        TypeScene(*dialog, "6");
        FailWriteFromNow(Module(Dimmer12), 0xF053, c);
        bus.Requests.clear();
        TestMessages().Clear();
        dialog->bitbtnSaveClick();
        EXPECT_EQ(bus.PayloadsOf(0xF053), std::vector<QByteArray>(std::size_t(c.Tries), QByteArray("\x00\x01\x00", 3)));
        EXPECT_EQ(Sent(0xF057), 0) << "no scene after kinds the module did not take";
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Why});
        EXPECT_TRUE(dialog->bitbtnSave->isEnabled()) << "the save is still to be done";
    }
}

// The kinds answered, the fixed scenes not: the dialog says which read failed, keeps the kinds it read and, left
// untouched, sends nothing over the scenes it could not read. A zone restoring a chosen scene shows none (not the
// text of a zone that restores the scene before the power went off), passing through its row picks none, and the
// Save asks for it.
TEST_F(QueSceneDialogs, PowerOnScenesNotReadAreNamedAndAnUntouchedSaveSendsNothing)
{
    Module(Dimmer12).Memory["poweronflag"] = QByteArray("\x01\x00\x01", 3);
    Module(Dimmer12).Memory["poweronque"] = QByteArray("\x07\x00\x09", 3);
    Module(Dimmer12).FailFrom(0xF055, 1);
    auto dialog = PowerOn(Dimmer12, 3);
    EXPECT_EQ(Sent(0xF055), 4);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmMainZanVelmora", "00939")});
    ASSERT_EQ(dialog->QueRowCount(), 4);
    QStringList kinds;
    for (int row = 1; row <= 3; ++row)
        kinds << QString::number(GetPoweronResumeQueIDFrmNote(dialog->QueCell(2, row)));
    EXPECT_EQ(kinds, (QStringList{"1", "0", "1"}));
    EXPECT_EQ(KindsAndScenes(*dialog), (QStringList{"1|", "0|" + GetPowerOffSceneText(), "1|"}));
    TestMessages().Clear();
    dialog->bitbtnSaveClick();
    EXPECT_EQ(Sent(0xF053) + Sent(0xF057), 0);
    for (const int row : {1, 2, 3, 0})
        dialog->strgrdQueSelectCell(row);
    EXPECT_EQ(KindsAndScenes(*dialog), (QStringList{"1|", "0|" + GetPowerOffSceneText(), "1|"}))
        << "a scene nobody read or typed stays without one";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetPowerOnResumeQue", "00008")});
    TestMessages().Clear();
    dialog->bitbtnSaveClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetPowerOnResumeQue", "00008")});
    EXPECT_EQ(Sent(0xF053) + Sent(0xF057), 0);
}

TEST_F(QueSceneDialogs, PowerOnDialogOfADALIModuleEndsItsCaptionsWithTheDALISuffix)
{
    auto dialog = PowerOn(DALI, 1, 23);
    const QString suffix = GetLanguageText("DALI", "00068");
    EXPECT_TRUE(dialog->windowTitle().endsWith(suffix));
    EXPECT_TRUE(dialog->grpQue->title().endsWith(suffix));
}

// ---- From the editor, in both languages ---------------------------------------------------------------------

class QueSceneDialogsEndToEnd : public QueSceneDialogs, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        QueSceneDialogs::SetUp();
        OpenLanguageFile(GetParam());
        PresetSimZones(Module(Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        TestMessages().Messages.clear();
    }
    void TearDown() override
    {
        OpenLanguageFile(1);
        QueSceneDialogs::TearDown();
    }
    TfrmQueControl* ScenePage()
    {
        TfrmQueControl* editor = Open(Dimmer12);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
        editor->tabsheetQue->editFrmQue->setText("1");
        editor->tabsheetQue->editToQue->setText("3");
        editor->tabsheetQue->chkIsReadQueRemark->setChecked(true);
        editor->tabsheetQue->cboZoneInQue->setCurrentIndex(0);
        editor->tabsheetQue->cboZoneInQueClick();
        return editor;
    }
    template <typename TDialog, typename TWork>
    bool WhileShown(const char* formName, QPushButton* button, TWork&& work)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName));
            if (!dialog)
                return;
            shown = dialog->isVisible();
            work(*dialog);
            dialog->close();
        });
        button->click();
        return shown;
    }
};

TEST_P(QueSceneDialogsEndToEnd, RemarksAndPowerOnSettingsAreWrittenAndReadBackOnReopening)
{
    const QString text = GetParam() == 0 ? QStringLiteral("晚餐") : QStringLiteral("Dinner");
    TfrmQueControl* editor = ScenePage();
    ASSERT_TRUE(WhileShown<TfrmEditQueRemark>(EditQueRemarkFormName, editor->tabsheetQue->btnEditQueRemark,
                                              [&](TfrmEditQueRemark& dialog) {
                                                  Type(dialog, 2, text);
                                                  dialog.bitbtnModifyDevice->click();
                                              }))
        << TestMessages().Messages.join('\n').toStdString();
    EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(2, 2).trimmed(), text);
    editor->tabsheetQue->pomnuitemRefleshQueClick();
    EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(2, 2).trimmed(), text);

    ASSERT_TRUE(WhileShown<TfrmSetPowerOnResumeQue>(SetPowerOnResumeQueFormName,
                                                    editor->tabsheetQue->btnSetPowerOnResumeQue,
                                                    [&](TfrmSetPowerOnResumeQue& dialog) {
                                                        ChooseKind(dialog, 1, 1);
                                                        TypeScene(dialog, "5");
                                                        dialog.bitbtnSave->click();
                                                    }));
    QStringList reread;
    ASSERT_TRUE(WhileShown<TfrmSetPowerOnResumeQue>(SetPowerOnResumeQueFormName,
                                                    editor->tabsheetQue->btnSetPowerOnResumeQue,
                                                    [&](TfrmSetPowerOnResumeQue& dialog) { reread = KindsAndScenes(dialog); }));
    EXPECT_EQ(reread, (QStringList{"1|5", "0|" + GetPowerOffSceneText()}));
    // In Chinese the scene page lists no channels of the simulated module's zones (as the other remark dialogs'
    // end-to-end test notes), so its working zone rows and a silent run are checked in English.
    if (GetParam() == 0)
        return;
    EXPECT_EQ(Rows("select PowerOnResumeTypeFlag||PowerOnResumeQue from tmpZone where DIndex=? order by ZoneIndex",
                   {DIndexOf(Dimmer12)}),
              (QStringList{"15", "00"}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, QueSceneDialogsEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_QueSceneDialogs
