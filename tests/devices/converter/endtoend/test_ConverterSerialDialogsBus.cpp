// The area-24 converter's dialogs on its bus-to-serial and RS485 tables as their pages open them: the window's
// command tables filled by the real reads from the simulated 1009 and 1013 over UDP on loopback, the dialog opened
// through its registered name and entry, edited as an installer does, in Chinese and in English. Exactly the rows
// edited are written, each under its own number, and read back equal.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/cbus/zanConverterStringRows.h"
#include "devices/converter/cbus/zanConverterStrings.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/dialogs/unitEditSumSungCMDConfig.h"
#include "devices/converter/dialogs/unitEditSumSungCMDRemark.h"
#include "devices/converter/dialogs/unitRs232ObjInfo.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace test_ConverterSerialDialogsBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Gateway = 132;   // 1013
constexpr quint8 Music = 140;     // 1009
// Length of the data field in a serial string write. The tests also use it as the length when they
// turn a stored string back into text.
constexpr int StringBytes = 24;

// A serial string write: [command, object, delay, style, 24 data bytes, count].
QByteArray StringPayload(quint8 command, quint8 object, quint8 delay, quint8 style, const QByteArray& data)
{
    // The result is 4 + 24 + 1 = 29 bytes: "AB" becomes 41 42, 22 zeros and the count 2. Data over
    // 24 bytes is cut to fit, but the count is taken from the uncut data, so pass at most 24.
    return QByteArray(1, char(command)) + char(object) + char(delay) + char(style)
           + data.leftJustified(StringBytes, '\0', true) + char(data.size());
}

// Each test follows the same path: ShowBoth brings up the main window with the 1013 and the 1009
// listed, the reads fill the program's global tables, and Open hands the dialog its rows from
// them. The checks then compare three places: the dialog's grid, the payloads the simulated bus
// recorded, and the global tables. The order matters, because the dialog is opened on what the
// reads have already put into the tables.
class ConverterSerialDialogsBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimTargetWriteKinds();
        RegisterSimConverterKinds();
        // Only the 1009 is added by hand below; the 1013 that the tests look up under device 132
        // comes with these demo converters.
        AddSimDemoConverters(bus);
        PresetSimConverter(bus.AddDevice(Sub, Music, 1009, QByteArrayLiteral("Bar music converter"),
                                         QByteArray::fromHex("5A56000000008C01")));
    }
    void ShowBoth(quint8 language) { ShowMainWindow(language, {{Sub, Gateway, 1013}, {Sub, Music, 1009}}); }
    // The model the working table lists for the converter, as the window's pages hand it on.
    static QString ModelOf(quint8 deviceID)
    {
        // Starts empty, so a query that sets nothing gives the caller an empty model.
        QString model;
        ReadFirstFieldQuietly(PublicQuery1, QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                              QStringLiteral("Model"), {Sub, deviceID}, model);
        return model;
    }
    // The strings `from`..`to` of a bus-to-serial command, read as its page reads them.
    static bool ReadStrings(quint8 deviceID, quint8 page, quint8 commandNo, int from, int to)
    {
        // The page number alone picks the table, the global array, the type used for sizing and
        // the read function. Page 0 means the 1009 and any other page the 1013, whatever device is
        // passed, so callers must pair them correctly.
        const TConverterTable table = page == 0 ? TConverterTable::BusToRs232 : TConverterTable::BusToRs485;
        TRs232To485& command = page == 0 ? Rs232To485Table[commandNo] : Rs232To485Table2[commandNo];
        for (int m = from; m <= to; ++m) {
            // The string gets its size for this type and table before the read is made.
            SizeConverterString(command.Objects[std::size_t(m)].Data, page == 0 ? 1009 : 1013, table);
            const bool read = page == 0 ? ReadRs232Object(Sub, deviceID, commandNo, quint8(m))
                                        : ReadBusToRs485String(Sub, deviceID, commandNo, quint8(m));
            // The first failed read ends the loop: strings before it stay read, those after it are
            // not asked for.
            if (!read)
                return false;
        }
        return true;
    }
    // The dialog opened by its registered name and entry, as the pages open it, and shown.
    template <typename TEntry, typename TReceive>
    static std::unique_ptr<QDialog> Open(const char* formName, TReceive&& receive)
    {
        // The entry is only used here to hand over the rows; the caller receives the dialog alone
        // and owns it. A missing entry or a refused hand-over gives null, and the dialog is
        // destroyed without having been shown.
        auto [dialog, entry] = OpenFamilyDialog<TEntry>(formName, nullptr);
        if (!entry || !receive(*entry))
            return nullptr;
        dialog->show();
        KeepActive(dialog.get());
        // The move is required: a name from a structured binding is not moved implicitly on
        // return, and a unique_ptr cannot be copied.
        return std::move(dialog);
    }
};

TEST_F(ConverterSerialDialogsBus, AStringIsWrittenUnderItsOwnNumberAndReadBackInBothLanguages)
{
    // 0 is Chinese and 1 is English. Both passes run in the same fixture, so whatever the first
    // one changes has to be put back for the second.
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        // The first pass leaves "AB" in string 1. Without a new preset the second pass would not
        // find AA,01,55 in the grid.
        PresetSimConverter(*bus.FindDevice(Sub, Music));
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        // The page shows strings 1..3 of command 1: the first a hexadecimal one, the others switched off.
        ASSERT_TRUE(ReadStrings(Music, 0, 1, 1, 3));
        // Cleared before the dialog opens, so the later count of one request also shows that
        // opening it sends nothing.
        bus.Requests.clear();
        auto dialog = Open<IRs232ObjInfoEntry>(Rs232ObjInfoFormName, [&](IRs232ObjInfoEntry& e) {
            return e.ReceiveValueFrmSrcForm(Sub, Music, 1, ModelOf(Music), 0);
        });
        ASSERT_NE(dialog, nullptr);
        auto& d = *static_cast<TfrmRs232ObjInfo*>(dialog.get());
        EXPECT_EQ(d.windowTitle(), GetLanguageText("frmSumSungConvertToZanBus", "00057"));
        EXPECT_EQ(d.lblCmdIDValue->text(), QStringLiteral("1"));
        // One heading row and the strings 1 to 3. Cells takes the column first, then the row.
        ASSERT_EQ(d.strgrdCMD->RowCount(), 4);
        EXPECT_EQ(d.strgrdCMD->Cells(4, 1), QStringLiteral("AA,01,55,"));
        EXPECT_EQ(d.strgrdCMD->Cells(2, 1), GetNoteFrmID(PublicQuery1, QStringLiteral("tmpRs232Delay"), 2));

        // A string whose delay switches it off offers no string editors.
        d.strgrdCMD->SetRow(2);
        // The delay list has to stay visible, as it is the way to switch the string on again.
        EXPECT_FALSE(d.cboTime->isHidden());
        EXPECT_TRUE(d.editStr->isHidden());
        EXPECT_TRUE(d.cbokind->isHidden());

        d.strgrdCMD->SetRow(1);
        ASSERT_FALSE(d.editStr->isHidden());
        EXPECT_TRUE(d.cboEndStr->isHidden()) << "a hexadecimal string has no end characters";
        RetypeAndLeave(d.editStr, QStringLiteral("41,42"));
        QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
        d.bitbtnModifyDeviceClick();   // a second save has nothing to send
        // The typed text 41,42 is taken as two hexadecimal bytes, 0x41 and 0x42, which are "AB".
        // The payload therefore begins 01 01 02 01 41 42 and ends with the count 2; delay 2 and
        // style 1 go out as they were read.
        EXPECT_EQ(bus.PayloadsOf(0xE426), std::vector<QByteArray>{StringPayload(1, 1, 2, 1, "AB")});
        EXPECT_EQ(bus.Requests.size(), 1u);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        dialog->close();

        // Read back from the converter, the string as the dialog kept it in the tables.
        const TConverterString kept = Rs232To485Table[1].Objects[1].Data;
        // Overwritten with a filler of the same size, so that the comparison below can only
        // succeed through bytes that came from the converter.
        Rs232To485Table[1].Objects[1].Data.assign(kept.size(), 0xEE);
        ASSERT_TRUE(ReadStrings(Music, 0, 1, 1, 1));
        EXPECT_EQ(Rs232To485Table[1].Objects[1].Data, kept);
        EXPECT_EQ(Rs232To485Table[1].Objects[1].RsTime, 2);
        // The window is dropped so that the next pass builds a new one in its own language.
        mainWindow.reset();
    }
}

// Row and string numbers differ here: row 2 of the grid is string 4. Code that used the row as the
// number would write object 2, which the expected payload rules out.
TEST_F(ConverterSerialDialogsBus, StringsListedFromAHigherNumberAreStoredUnderTheirOwnNumbers)
{
    ShowBoth(1);
    ASSERT_FALSE(HasFatalFailure());
    // The RS485 page of the 1013 shows strings 3 and 4 of command 1.
    ASSERT_TRUE(ReadStrings(Gateway, 1, 1, 3, 4));
    bus.Requests.clear();
    auto dialog = Open<IRs232ObjInfoEntry>(Rs232ObjInfoFormName, [&](IRs232ObjInfoEntry& e) {
        return e.ReceiveValueFrmSrcForm(Sub, Gateway, 1, ModelOf(Gateway), 1);
    });
    ASSERT_NE(dialog, nullptr);
    auto& d = *static_cast<TfrmRs232ObjInfo*>(dialog.get());
    ASSERT_EQ(d.strgrdCMD->RowCount(), 3);
    EXPECT_EQ(d.strgrdCMD->Cells(1, 1), QStringLiteral("3"));
    d.strgrdCMD->SetRow(2);
    // The string switched on with the first real delay, then typed as text with a closing Enter.
    d.cboTime->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is raised by hand.
    emit d.cboTime->activated(1);
    ASSERT_FALSE(d.editStr->isHidden());
    RetypeAndLeave(d.editStr, QStringLiteral("UP"));
    // Retyping ended by leaving the editor, so the focus is given back before the menu item adds
    // the closing Enter.
    d.editStr->setFocus();
    d.pomnuitem->trigger();
    EXPECT_EQ(d.editStr->text(), QStringLiteral("UP<CR>"));
    QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
    // The four characters <CR> in the editor go out as the single byte 0D: 01 04 01 00 55 50 0D,
    // 21 zeros and the count 3.
    EXPECT_EQ(bus.PayloadsOf(0xDA67), std::vector<QByteArray>{StringPayload(1, 4, 1, 0, "UP\r")});
    EXPECT_EQ(bus.Requests.size(), 1u);
    EXPECT_EQ(StoredStringText(Rs232To485Table2[1].Objects[4].Data, StringBytes), QStringLiteral("UP"));
    EXPECT_EQ(Rs232To485Table2[1].Objects[3].Data[StringBytes + 1], 0) << "string 3 was not touched";
    dialog->close();
}

TEST_F(ConverterSerialDialogsBus, RemarksAndCommandsOfTheOtherTablesAreWrittenToTheirOwnTables)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        // The first pass ends with SCENE2 in the converter, while the check further down expects
        // SCENE1 at the start of each pass.
        PresetSimConverter(*bus.FindDevice(Sub, Gateway));
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        const QString model = ModelOf(Gateway);
        // The RS485 page reads command 1 of both RS485 tables; the bus-to-RS232 page its remark.
        SizeConverterString(CBUSTable2[1].Command, 1013, TConverterTable::Rs485ToBus);
        ASSERT_TRUE(ReadRs485ToBusCommand(Sub, Gateway, 1));
        ASSERT_TRUE(ReadRs485ToBusRemark(Sub, Gateway, 1));
        ASSERT_TRUE(ReadBusToRs485Remark(Sub, Gateway, 1));
        ASSERT_TRUE(ReadRs232CommandRemark(Sub, Gateway, 1));
        // Ties the table number given to the dialog to the command code its save must send and to
        // the place where the remark is kept. The pointer leads into the global tables, so it
        // shows the value after the save.
        struct TRemarkCase {
            quint8 table;
            quint16 write;
            QString* kept;
        };
        for (const TRemarkCase& c : {TRemarkCase{2, 0xE42A, &Rs232To485Table[1].Remark},
                                     TRemarkCase{3, 0xDA5B, &SumSungCommands2[1].Remark},
                                     TRemarkCase{4, 0xDA6B, &Rs232To485Table2[1].Remark}}) {
            SCOPED_TRACE(int(c.table));
            bus.Requests.clear();
            auto dialog = Open<IConverterCommandDialogEntry>(
                EditCommandRemarkFormName, [&](IConverterCommandDialogEntry& e) {
                    return e.ReceiveValueFrmSrcForm(Sub, Gateway, model, 1013, c.table);
                });
            ASSERT_NE(dialog, nullptr);
            auto& d = *static_cast<TfrmEditSumSungCMDRemark*>(dialog.get());
            ASSERT_EQ(d.strgrdRemark->RowCount(), 2);
            d.strgrdRemark->SetRow(1);
            const QString remark = QStringLiteral("Table %1 edited").arg(c.table);
            RetypeAndLeave(d.editRemark, remark);
            QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
            // The command number 1 is followed by 20 characters padded with spaces: "Table 2
            // edited" has 14 and gets 6. The kept remark compared below has no padding.
            EXPECT_EQ(bus.PayloadsOf(c.write), std::vector<QByteArray>{QByteArray(1, '\1') + remark.toLatin1().leftJustified(20, ' ')});
            // With only one request in all, a write to one of the other tables is ruled out too.
            EXPECT_EQ(bus.Requests.size(), 1u);
            EXPECT_EQ(*c.kept, remark);
            dialog->close();
        }

        // The RS485-to-bus command's string, 24 bytes whatever the type's size.
        bus.Requests.clear();
        auto dialog = Open<IConverterCommandDialogEntry>(
            EditCommandConfigFormName, [&](IConverterCommandDialogEntry& e) {
                return e.ReceiveValueFrmSrcForm(Sub, Gateway, model, 1013, 3);
            });
        ASSERT_NE(dialog, nullptr);
        auto& d = *static_cast<TfrmEditSumSungCMDConfig*>(dialog.get());
        EXPECT_EQ(d.strgrdCMD->Cells(4, 1), QStringLiteral("SCENE1"));
        d.strgrdCMD->SetRow(1);
        RetypeAndLeave(d.editStr, QStringLiteral("SCENE2"));
        QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
        // Only three bytes precede the text here, not four, so StringPayload does not fit. The
        // whole is 3 + 24 + 1 = 28 bytes, the last one the length 6.
        EXPECT_EQ(bus.PayloadsOf(0xDA53),
                  std::vector<QByteArray>{QByteArray::fromHex("0101") + QByteArray(1, '\0')
                                          + QByteArray("SCENE2").leftJustified(StringBytes, '\0') + char(6)});
        EXPECT_EQ(bus.Requests.size(), 1u);
        dialog->close();
        CBUSTable2[1].IsHadUpdated = 0;
        ASSERT_TRUE(ReadRs485ToBusCommand(Sub, Gateway, 1));
        // The text starts at index 1 in this table, so index 6 is the last character of SCENE2,
        // the one that differs from the preset SCENE1.
        EXPECT_EQ(CBUSTable2[1].Command[6], quint8('2'));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        mainWindow.reset();
    }
}

TEST_F(ConverterSerialDialogsBus, WithoutTheModifyRightNothingIsWrittenAndTheEditStaysMarked)
{
    ShowBoth(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ReadStrings(Music, 0, 1, 1, 1));
    // The rights are taken away after the string has been read and before the dialog opens, so the
    // dialog works without them from its start.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    bus.Requests.clear();
    auto dialog = Open<IRs232ObjInfoEntry>(Rs232ObjInfoFormName, [&](IRs232ObjInfoEntry& e) {
        return e.ReceiveValueFrmSrcForm(Sub, Music, 1, ModelOf(Music), 0);
    });
    ASSERT_NE(dialog, nullptr);
    auto& d = *static_cast<TfrmRs232ObjInfo*>(dialog.get());
    d.strgrdCMD->SetRow(1);
    RetypeAndLeave(d.editStr, QStringLiteral("41"));
    EXPECT_FALSE(d.bitbtnModifyDevice->isEnabled());
    // A disabled button ignores mouse clicks, so the handler is called directly to show that it
    // refuses the save by itself.
    d.bitbtnModifyDeviceClick();
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(d.MarkedRows(), QList<int>{1});
    EXPECT_EQ(StoredHexText(Rs232To485Table[1].Objects[1].Data, StringBytes), QStringLiteral("AA,01,55,"));
    // The answer must be waiting before close, which asks one question about the marked row. Even
    // answered with true, it leads to no request.
    TestMessages().Answers = {true};
    dialog->close();
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_TRUE(bus.Requests.empty());
}

} // namespace

} // namespace test_ConverterSerialDialogsBus
