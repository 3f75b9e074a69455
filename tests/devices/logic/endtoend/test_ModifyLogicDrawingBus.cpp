// The graphical logic-table editor against the simulated 1102 (1/90), 1104 (1/91) and 1106 (1/92) over UDP on
// loopback: blocks placed with the tools, linked and deleted, saved as the model files them, read back from the
// device; the questions about unsaved changes, the checks before anything is sent, the logic number's remark and
// the dialogs of the block menu reached by their names.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/ModalDialogShows.h"
#include "devices/logic/dialogs/unitLogicTableModifilyRemark.h"
#include "devices/logic/dialogs/unitSaveState.h"
#include "devices/logic/dialogs/unitSetLogicPart.h"
#include "devices/logic/drawing/unitModifyLogicDrawing.h"
#include "devices/logic/pages/unitLogicDrawingDialogEntries.h"
#include "devices/logic/pages/zanLogicCanvas.h"
#include "devices/logic/pages/zanLogicCanvasEdits.h"
#include "devices/logic/protocol/zanLogicBlockCache.h"
#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanQuestion.h"
#include "tools/busim/sim/zanSimDemoLogic.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace test_ModifyLogicDrawingBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint16 LogicNo = 5;

struct TModel {
    quint8 Device;
    quint16 Type;
};
constexpr TModel Logic1102{90, 1102}, Logic1104{91, 1104}, Logic1106{92, 1106};

// The link-line dialog as the canvas finds it by name: it links the start block's output to the end block's
// first unused input, of the model's link kind, and closes.
class TLinkToFirstFreeInput final : public QDialog, public ILogicLinkLineEntry {
public:
    void ReceiveValueFrmSrcForm(int startBlock, int endBlock, quint16 deviceType) override
    {
        const TLogicImageFor1102& to = LogicImages[std::size_t(endBlock + 1)];
        int input = 1;
        while (input < 4 && to.Inputs[std::size_t(input)].InputType != 0)
            ++input;
        CreateLogicLinkLine(LinesMade++, startBlock, input, endBlock, deviceType, LogicImages, LogicLinkLines);
        // The dialog gives the input the model's link kind (the 1102's the line itself records).
        LogicImages[std::size_t(endBlock + 1)].Inputs[std::size_t(input)].InputType = LogicLinkKind(deviceType);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
    static inline int LinesMade = 0;
};

// The block editor as the graphical editor finds it by name: it releases the block's first input.
class TReleaseFirstInput final : public QDialog, public ISetLogicPartEntry {
public:
    void ReceiveValueFrmSrcForm(quint16, quint8 blockIndex, quint8, quint8, const QString&, quint16) override
    {
        LogicImages[std::size_t(blockIndex + 1)].Inputs[1] = LogicInput{};
        IsLinkRemoved = 1;
        IsLogicTableModified = 1;
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// What a block looks like as the device keeps it, for comparing a drawing before and after a round trip.
struct TBlockShape {
    int Record;
    quint8 Relation;
    quint16 X, Y;
    std::array<std::pair<quint8, quint8>, 4> Inputs;   // kind, source
    bool operator==(const TBlockShape&) const = default;
};

std::vector<TBlockShape> ShownBlocks()
{
    std::vector<TBlockShape> shapes;
    for (int r = 1; r <= LogicBlockCount; ++r) {
        const TLogicImageFor1102& b = LogicImages[std::size_t(r)];
        if (b.IsShown != 1)
            continue;
        TBlockShape shape{r, b.Relation, b.X, b.Y, {}};
        for (int k = 1; k <= 4; ++k)
            shape.Inputs[std::size_t(k - 1)] = {b.Inputs[std::size_t(k)].InputType, b.Inputs[std::size_t(k)].Para2};
        shapes.push_back(shape);
    }
    return shapes;
}

class ModifyLogicDrawingBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
        ASSERT_TRUE(EmptyLogicBlockCache());
        RegisterFormFactory(QLatin1String(LinkLineLogicFormName), [](QWidget*) {
            auto* dialog = new TLinkToFirstFreeInput;
            dialog->setObjectName(QLatin1String(LinkLineLogicFormName));
            return dialog;
        });
        TLinkToFirstFreeInput::LinesMade = 0;
        SetYesNoCancelAsker([this](QWidget*, const QString& text, const QString&) {
            questions << text;
            return answer;
        });
    }
    void TearDown() override
    {
        SetYesNoCancelAsker({});
        IsLogicTableModified = 0;   // nothing left to ask about when the window goes
        editor.reset();
        UnregisterFormFactory(QLatin1String(LinkLineLogicFormName));
        UnregisterFormFactory(QLatin1String(SetLogicPartFormName));
        TEditorBusTest::TearDown();
    }
    // The editor as the logic-table page opens it: entry, then Load.
    TfrmModifyLogicDrawing& Open(quint8 language, TModel model, quint16 logicNo = LogicNo, bool load = true)
    {
        LanguageType = language;
        OpenLanguageFile(language);
        // The logic-table page empties the block cache whenever it takes a device.
        if (model.Device != cachedDevice) {
            EXPECT_TRUE(EmptyLogicBlockCache());
            cachedDevice = model.Device;
        }
        editor = std::make_unique<TfrmModifyLogicDrawing>();
        editor->ReceiveValueFrmSrcForm(logicNo, Sub, model.Device, QStringLiteral("ZT-LOGIC"), model.Type, 0,
                                       QString());
        if (load)
            editor->Load();
        editor->show();
        return *editor;
    }
    // A block placed with tool `tool` (1-5) at `at`; its index.
    int Add(int tool, QPoint at)
    {
        const std::vector<TBlockShape> before = ShownBlocks();
        editor->ChooseTool(tool);
        editor->scrbox->ClickCanvas(at);
        editor->scrbox->ReleaseMouse();
        for (const TBlockShape& shape : ShownBlocks())
            if (std::none_of(before.begin(), before.end(),
                             [&](const TBlockShape& b) { return b.Record == shape.Record; }))
                return shape.Record - 1;
        ADD_FAILURE() << "no block placed";
        return -1;
    }
    void Link(int from, int to)
    {
        editor->scrbox->ChooseLinkStart(from);
        editor->scrbox->ChooseLinkEnd(to);
    }
    void Delete(int block)
    {
        TestMessages().Answers.push_back(true);
        editor->scrbox->DeleteBlock(block);
    }
    // Three blocks: AND and OR both feeding a NOR.
    void DrawThreeLinked()
    {
        const int a = Add(2, {20, 40});
        const int b = Add(3, {300, 40});
        const int c = Add(5, {600, 260});
        Link(a, c);
        Link(b, c);
    }
    static quint8 PartNo(const QByteArray& part) { return quint8(part[2]); }
    static quint8 OutputNo(const QByteArray& part) { return quint8(part[4]); }
    static quint8 InputByte(const QByteArray& part, int inputBytes, int input, int byte)
    {
        return quint8(part[21 + (input - 1) * inputBytes + byte]);
    }

    std::unique_ptr<TfrmModifyLogicDrawing> editor;
    QStringList questions;
    quint8 cachedDevice = 0;
    TAnswer answer = TAnswer::Cancel;
};

TEST_F(ModifyLogicDrawingBusTest, ADrawingBuiltSavedAndReadBackFromTheDeviceIsTheSame)
{
    quint8 language = 0;
    for (TModel model : {Logic1102, Logic1104, Logic1106}) {
        SCOPED_TRACE(model.Type);
        Open(language, model);
        language = quint8(1 - language);
        ASSERT_TRUE(ShownBlocks().empty());
        DrawThreeLinked();
        const std::vector<TBlockShape> drawn = ShownBlocks();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_TRUE(editor->tobtnSave->isEnabled());

        bus.Requests.clear();
        IsHadSaved = false;
        ASSERT_TRUE(editor->tobtnSaveClick());
        EXPECT_TRUE(IsHadSaved);
        EXPECT_EQ(IsLogicTableModified, 0);
        EXPECT_FALSE(editor->tobtnSave->isEnabled());
        EXPECT_EQ(TestMessages().Messages.last(), GetLanguageText("frmModifyLogicDrawing", "00032"));
        ASSERT_EQ(bus.PayloadsOf(0xDA16).size(), 1u);
        const auto parts = bus.PayloadsOf(0xDA1A);
        ASSERT_EQ(parts.size(), 3u);
        // The NOR feeds no block but is fed through links: the device's mark for an output to no block.
        EXPECT_EQ(OutputNo(parts[2]), 210);

        // Read back from the device, the cache emptied.
        editor.reset();
        ASSERT_TRUE(EmptyLogicBlockCache());
        ClearLogicImages();
        bus.Requests.clear();
        Open(language, model);
        EXPECT_EQ(bus.PayloadsOf(0xDA18).size(), 3u);
        EXPECT_EQ(ShownBlocks(), drawn);
        const int nor = drawn[2].Record - 1;
        EXPECT_TRUE(editor->scrbox->Drawing()->IsLogicLinkDrawn(drawn[0].Record - 1, nor, 1));
        EXPECT_TRUE(editor->scrbox->Drawing()->IsLogicLinkDrawn(drawn[1].Record - 1, nor, 2));
        editor.reset();
    }
}

TEST_F(ModifyLogicDrawingBusTest, The1106SendsItsListedBlocksUnderTheirOwnNumbers)
{
    Open(1, Logic1106);
    const int first = Add(2, {20, 40});
    Add(3, {300, 40});
    Add(4, {600, 40});
    Delete(first);
    ASSERT_EQ(CurPartIndexList[0], 2);
    bus.Requests.clear();
    ASSERT_TRUE(editor->tobtnSaveClick());
    const auto parts = bus.PayloadsOf(0xDA1A);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(PartNo(parts[0]), CurPartIndexList[1]);
    EXPECT_EQ(PartNo(parts[1]), CurPartIndexList[2]);
    EXPECT_EQ(PartNo(parts[0]), 2);
    EXPECT_EQ(PartNo(parts[1]), 3);
    // The size write carries the block list itself.
    EXPECT_EQ(bus.PayloadsOf(0xDA16)[0].mid(2, 3), QByteArray::fromHex("020203"));
}

TEST_F(ModifyLogicDrawingBusTest, AloneBlocksOutputIsMarkedAsFeedingNoBlock)
{
    for (TModel model : {Logic1102, Logic1104, Logic1106}) {
        SCOPED_TRACE(model.Type);
        Open(1, model);
        Add(2, {40, 40});
        bus.Requests.clear();
        ASSERT_TRUE(editor->tobtnSaveClick());
        ASSERT_EQ(bus.PayloadsOf(0xDA1A).size(), 1u);
        EXPECT_EQ(OutputNo(bus.PayloadsOf(0xDA1A)[0]), 210);
        editor.reset();
    }
}

TEST_F(ModifyLogicDrawingBusTest, The1102ClosesUpADeletedBlocksGapAndRenumbersItsLinks)
{
    Open(1, Logic1102);
    const int a = Add(2, {20, 40});
    const int b = Add(3, {300, 40});
    const int c = Add(4, {600, 260});
    Link(c, a);   // block 3 feeds block 1
    Delete(b);
    bus.Requests.clear();
    ASSERT_TRUE(editor->tobtnSaveClick());
    EXPECT_EQ(bus.PayloadsOf(0xDA16)[0], QByteArray::fromHex("000502"));
    const auto parts = bus.PayloadsOf(0xDA1A);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(PartNo(parts[0]), 1);
    EXPECT_EQ(PartNo(parts[1]), 2);
    // Block 1's first input was fed by block 3, now block 2; block 2's output goes to block 1.
    EXPECT_EQ(InputByte(parts[0], 6, 1, 0), 5);
    EXPECT_EQ(InputByte(parts[0], 6, 1, 1), 2);
    EXPECT_EQ(OutputNo(parts[1]), 1);
    // The drawing follows the records' new places.
    EXPECT_TRUE(editor->scrbox->Drawing()->DrawnBlock(1).BlockImage);
    EXPECT_FALSE(editor->scrbox->Drawing()->DrawnBlock(2).BlockImage);
    EXPECT_TRUE(editor->scrbox->Drawing()->IsLogicLinkDrawn(1, 0, 1));
}

TEST_F(ModifyLogicDrawingBusTest, The1102KeepsAnInputsActionTimeThroughSaveAndReload)
{
    Open(1, Logic1102);
    const int a = Add(2, {20, 40});
    LogicInput& in = LogicImages[std::size_t(a + 1)].Inputs[2];
    in.InputType = 1;
    in.Para2 = 8;
    in.bytActionTime = 30;
    ASSERT_TRUE(editor->tobtnSaveClick());
    EXPECT_EQ(InputByte(bus.PayloadsOf(0xDA1A).back(), 6, 2, 5), 30);
    editor.reset();
    ASSERT_TRUE(EmptyLogicBlockCache());
    ClearLogicImages();
    Open(1, Logic1102);
    EXPECT_EQ(LogicImages[std::size_t(a + 1)].Inputs[2].bytActionTime, 30);
}

// The device may hold more than its read shows (a group above 500, a run rule above 4, an action time above 250
// all read as 0): a save writes such a field back as the device holds it unless the installer edited it.
TEST_F(ModifyLogicDrawingBusTest, ASaveKeepsWhatTheDeviceHoldsWhereNobodyEditedIt)
{
    for (TModel model : {Logic1102, Logic1104}) {
        SCOPED_TRACE(model.Type);
        const TLogicModel& rules = *FindLogicModel(model.Type);
        std::array<TLogicImageFor1102, 2> onDevice{};
        for (quint8 k = 1; k <= 2; ++k) {
            TLogicImageFor1102& block = onDevice[k - 1];
            block.LogicNO = LogicNo;
            block.LogicTableNo = k;
            block.Relation = k;
            // The output as the save sends it for a block feeding no other: its read does not keep it on 1104.
            block.OutputNo = rules.OutputOnRead == TBlockOutputOnRead::Cleared ? 0 : LogicNoBlock;
            block.X = quint16(40 + 300 * (k - 1));
            block.Y = 40;
            block.Group1 = 7;
            block.Inputs[1].InputType = 1;
            block.Inputs[1].Para2 = 3;
        }
        onDevice[0].Group2 = 501;
        onDevice[0].GroupLoopNumber = 7;
        onDevice[0].Inputs[3].InputType = 2;
        onDevice[0].Inputs[3].bytActionTime = 251;
        onDevice[1].Group3 = 600;
        CurLogicDeviceType = model.Type;
        ASSERT_TRUE(ModifyLogicTableSize(Sub, model.Device, LogicNo, 2));
        for (const TLogicImageFor1102& block : onDevice)
            ASSERT_TRUE(ModifyLogicTablePart(Sub, model.Device, block, model.Type));

        Open(1, model);
        ASSERT_EQ(ShownBlocks().size(), 2u);
        // The editor shows what the read keeps.
        EXPECT_EQ(std::tuple(LogicImages[1].Group2, LogicImages[1].GroupLoopNumber,
                             LogicImages[1].Inputs[3].bytActionTime),
                  std::tuple(0, 0, 0));

        // Block 2 moved and given a group where it showed 0: block 1 goes out exactly as the device holds it.
        LogicImages[2].X = 400;
        LogicImages[2].Group3 = 12;
        IsLogicTableModified = 1;
        bus.Requests.clear();
        ASSERT_TRUE(editor->tobtnSaveClick());
        auto parts = bus.PayloadsOf(0xDA1A);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0], LogicBlockBytes(onDevice[0], rules));
        TLogicImageFor1102 edited = onDevice[1];
        edited.X = 400;
        edited.Group3 = 12;
        EXPECT_EQ(parts[1], LogicBlockBytes(edited, rules));

        // Now block 1's group 2 is edited: that field goes out as edited, the rest of the block as the device
        // holds it.
        LogicImages[1].Group2 = 9;
        IsLogicTableModified = 1;
        bus.Requests.clear();
        ASSERT_TRUE(editor->tobtnSaveClick());
        parts = bus.PayloadsOf(0xDA1A);
        ASSERT_EQ(parts.size(), 2u);
        TLogicImageFor1102 groupEdited = onDevice[0];
        groupEdited.Group2 = 9;
        EXPECT_EQ(parts[0], LogicBlockBytes(groupEdited, rules));

        // Set back to 0 in the same sitting: the device holds 9 now, so the 0 is an edit and goes out.
        LogicImages[1].Group2 = 0;
        IsLogicTableModified = 1;
        bus.Requests.clear();
        ASSERT_TRUE(editor->tobtnSaveClick());
        parts = bus.PayloadsOf(0xDA1A);
        ASSERT_EQ(parts.size(), 2u);
        groupEdited.Group2 = 0;
        EXPECT_EQ(parts[0], LogicBlockBytes(groupEdited, rules));

        // Shown again from the block cache, block 1 shows what a read would and still goes out as the device
        // holds it when only block 2 is moved.
        editor.reset();
        bus.Requests.clear();
        Open(1, model);
        EXPECT_TRUE(bus.PayloadsOf(0xDA18).empty()) << "from the cache";
        EXPECT_EQ(std::tuple(LogicImages[1].GroupLoopNumber, LogicImages[1].Inputs[3].bytActionTime),
                  std::tuple(0, 0));
        LogicImages[2].Y = 90;
        IsLogicTableModified = 1;
        bus.Requests.clear();
        ASSERT_TRUE(editor->tobtnSaveClick());
        parts = bus.PayloadsOf(0xDA1A);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0], LogicBlockBytes(groupEdited, rules));
        edited.Y = 90;
        EXPECT_EQ(parts[1], LogicBlockBytes(edited, rules));
        editor.reset();
    }
}

TEST_F(ModifyLogicDrawingBusTest, ACachedLogicNumberLoadsWithoutBlockRequestsAndCancelKeepsTheDrawing)
{
    Open(1, Logic1104);
    DrawThreeLinked();
    ASSERT_TRUE(editor->tobtnSaveClick());
    editor.reset();

    bus.Requests.clear();
    Open(1, Logic1104);
    EXPECT_TRUE(bus.PayloadsOf(0xDA14).empty());
    EXPECT_TRUE(bus.PayloadsOf(0xDA18).empty());
    EXPECT_EQ(ShownBlocks().size(), 3u);
    EXPECT_TRUE(editor->menuEditState->isVisible());

    // An edit, then Load of another number: Cancel keeps the drawing and Load usable.
    Add(2, {300, 300});
    editor->editLogicNO->setText("6");
    answer = TAnswer::Cancel;
    bus.Requests.clear();
    editor->bitbtnLoadClick();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("5"));
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(ShownBlocks().size(), 4u);
    EXPECT_EQ(IsLogicTableModified, 1);
    EXPECT_TRUE(editor->bitbtnLoad->isEnabled());

    // No drops the edits and loads the other number.
    answer = TAnswer::No;
    editor->bitbtnLoadClick();
    EXPECT_TRUE(ShownBlocks().empty());
    EXPECT_EQ(IsLogicTableModified, 0);
}

TEST_F(ModifyLogicDrawingBusTest, NothingIsSentForNothingChangedABadNumberOrARefusedSize)
{
    Open(1, Logic1102);
    bus.Requests.clear();
    TestMessages().Clear();
    EXPECT_FALSE(editor->tobtnSaveClick());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyLogicDrawing", "00031")});

    const struct {
        const char* Typed;
        QPushButton* TfrmModifyLogicDrawing::*Button;
    } refused[] = {{"0", &TfrmModifyLogicDrawing::bitbtnLoad},
                   {"301", &TfrmModifyLogicDrawing::bitbtnLoad},
                   {"N/A", &TfrmModifyLogicDrawing::bitbtnLoad},
                   {"1001", &TfrmModifyLogicDrawing::bitbtnReadLogicRemark},
                   {"1001", &TfrmModifyLogicDrawing::bitbtnModifyLogicRemark}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Typed);
        TestMessages().Clear();
        editor->editLogicNO->setText(c.Typed);
        (editor.get()->*c.Button)->click();
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    EXPECT_TRUE(bus.Requests.empty());

    editor->editLogicNO->setText("5");
    Add(2, {20, 40});
    bus.FindDevice(Sub, Logic1102.Device)->RefuseWrites = true;
    bus.Requests.clear();
    EXPECT_FALSE(editor->tobtnSaveClick());
    EXPECT_FALSE(bus.PayloadsOf(0xDA16).empty());
    EXPECT_TRUE(bus.PayloadsOf(0xDA1A).empty());
    EXPECT_TRUE(editor->tobtnSave->isEnabled());
    EXPECT_EQ(IsLogicTableModified, 1);
    EXPECT_EQ(ShownBlocks().size(), 1u);
}

TEST_F(ModifyLogicDrawingBusTest, TheLogicNumbersRemarkIsWrittenReadAndKeptByNumber)
{
    Open(1, Logic1104);
    editor->editLogicRemark->setText(QStringLiteral("Evening lights"));
    LogicGroupRemarks.clear();
    ASSERT_TRUE(editor->bitbtnModifyLogicRemarkClick());
    EXPECT_EQ(LogicNORemarks[LogicNo], "Evening lights");
    EXPECT_TRUE(LogicGroupRemarks.empty());
    EXPECT_EQ(TestMessages().Messages.last(), GetLanguageText("frmModifyLogicDrawing", "00036"));

    editor->editLogicRemark->clear();
    editor->bitbtnReadLogicRemarkClick();
    EXPECT_EQ(editor->editLogicRemark->text(), "Evening lights");

    // Without the right to modify nothing is written.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    bus.Requests.clear();
    EXPECT_FALSE(editor->bitbtnModifyLogicRemarkClick());
    EXPECT_TRUE(bus.PayloadsOf(0xDA2E).empty());
}

TEST_F(ModifyLogicDrawingBusTest, TheBlockMenusDialogsAreReachedByTheirNames)
{
    Open(1, Logic1104);
    DrawThreeLinked();
    // The remark dialog and the block editor open on the chosen block, each shown modally by its name.
    TestMessages().Clear();
    QString remarkBlock;
    EXPECT_TRUE(ThroughModalDialog<TfrmModifilyLogicTableRemark>(
        [this] { editor->popModifilyRemarkClick(1); },
        [&remarkBlock](TfrmModifilyLogicTableRemark& dialog) { remarkBlock = dialog.lblTablevalue->text(); },
        [](TfrmModifilyLogicTableRemark& dialog) { dialog.btnExit->click(); }));
    EXPECT_EQ(remarkBlock, QStringLiteral("2"));
    EXPECT_TRUE(ThroughModalDialog<TfrmSetLogicPart>([this] { editor->N1Click(0); }, [](TfrmSetLogicPart&) {}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();

    // The simulated 1104 has three objects: all read, then the state dialog shows them.
    bus.Requests.clear();
    QString objectCount;
    EXPECT_TRUE(ThroughModalDialog<TFrmSaveState>(
        [this] { editor->menuEditStateClick(); },
        [&objectCount](TFrmSaveState& dialog) { objectCount = dialog.lblObjCountValue->text(); },
        [](TFrmSaveState& dialog) { dialog.btnExit->click(); }));
    EXPECT_EQ(bus.PayloadsOf(0xDA3C),
              (std::vector<QByteArray>{QByteArray::fromHex("0000"), QByteArray::fromHex("0001"),
                                       QByteArray::fromHex("0002"), QByteArray::fromHex("0003")}));
    EXPECT_EQ(objectCount, QStringLiteral("3"));

    // A block editor that released a link: the lines are made again without it and the flag cleared.
    RegisterFormFactory(QLatin1String(SetLogicPartFormName), [](QWidget*) {
        auto* dialog = new TReleaseFirstInput;
        dialog->setObjectName(QLatin1String(SetLogicPartFormName));
        return dialog;
    });
    const int nor = ShownBlocks()[2].Record - 1;
    ASSERT_TRUE(editor->scrbox->Drawing()->IsLogicLinkDrawn(0, nor, 1));
    editor->N1Click(nor);
    EXPECT_EQ(IsLinkRemoved, 0);
    EXPECT_FALSE(editor->scrbox->Drawing()->IsLogicLinkDrawn(0, nor, 1));
    EXPECT_TRUE(editor->scrbox->Drawing()->IsLogicLinkDrawn(1, nor, 2));
}

// A block remark the device took is named in the block's title and, on the 1105-1107, the output group's remark in
// its group strip; the rest of the block stays as drawn (its delay line, its group strip on the other models).
TEST_F(ModifyLogicDrawingBusTest, ASavedBlockRemarkIsShownOnTheBlockWhichKeepsItsDelay)
{
    for (TModel model : {Logic1104, Logic1106}) {
        SCOPED_TRACE(model.Type);
        ASSERT_TRUE(PresetSimDemoLogic(bus, Sub, model.Device));
        Open(1, model, 1);
        const TLogicDrawnBlock& drawn = editor->scrbox->Drawing()->DrawnBlock(0);
        ASSERT_TRUE(drawn.BlockImage);
        const QString delay = drawn.Delay;
        const QString group = drawn.GroupText;
        ASSERT_FALSE(delay.isEmpty());
        EXPECT_TRUE(ThroughModalDialog<TfrmModifilyLogicTableRemark>(
            [this] { editor->popModifilyRemarkClick(0); },
            [](TfrmModifilyLogicTableRemark& dialog) {
                dialog.editRemark->setText(QStringLiteral("Morning"));
                dialog.editOutputRemark->setText(QStringLiteral("Porch lamps"));
                dialog.btnModifily->click();
            },
            [](TfrmModifilyLogicTableRemark& dialog) { dialog.btnExit->click(); }));
        EXPECT_TRUE(drawn.Title.endsWith(QStringLiteral(":Morning"))) << drawn.Title.toStdString();
        EXPECT_EQ(drawn.Delay, delay);
        EXPECT_EQ(drawn.GroupText, model.Type == 1106 ? QStringLiteral("Porch lamps") : group);
        editor.reset();
    }
}

// A delay saved in the block editor is in the block's header at once (not only after a Load), on the older models
// as on the 1105-1107, in both languages.
TEST_F(ModifyLogicDrawingBusTest, TheBlocksHeaderShowsTheDelayTheBlockEditorSaved)
{
    for (auto [language, model] : {std::pair(quint8(0), Logic1104), {1, Logic1104}, {0, Logic1106}, {1, Logic1106}}) {
        SCOPED_TRACE(testing::Message() << model.Type << ", language " << int(language));
        ASSERT_TRUE(PresetSimDemoLogic(bus, Sub, model.Device));
        Open(language, model, 1);
        const TLogicDrawnBlock& drawn = editor->scrbox->Drawing()->DrawnBlock(0);
        ASSERT_TRUE(drawn.BlockImage);
        const QString delayText = GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00182"));
        ASSERT_NE(LogicImages[1].DelayTime, 5);
        EXPECT_TRUE(ThroughModalDialog<TfrmSetLogicPart>([this] { editor->N1Click(0); },
                                                         [](TfrmSetLogicPart& dialog) {
                                                             dialog.sEditDelayH->setValue(0);
                                                             dialog.sEditDelayM->setValue(0);
                                                             dialog.sEditDelayS->setValue(5);
                                                             EXPECT_TRUE(dialog.bitbtnSaveClick());
                                                         }));
        EXPECT_EQ(LogicImages[1].DelayTime, 5);
        EXPECT_EQ(drawn.Delay.toStdString(), (delayText + QStringLiteral("5")).toStdString());
        IsLogicTableModified = 0;
        editor.reset();
    }
}

TEST_F(ModifyLogicDrawingBusTest, ClosingWithChangesAsksAndYesSavesFirst)
{
    Open(1, Logic1102);
    Add(2, {20, 40});
    answer = TAnswer::Cancel;
    editor->close();
    EXPECT_TRUE(editor->isVisible());
    answer = TAnswer::Yes;
    bus.Requests.clear();
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(bus.PayloadsOf(0xDA1A).size(), 1u);
    EXPECT_EQ(questions.size(), 2);
}

} // namespace

} // namespace test_ModifyLogicDrawingBus
