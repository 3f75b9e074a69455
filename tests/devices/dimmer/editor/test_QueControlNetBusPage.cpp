// The network-bus page against the simulated network control host: the 24 entries read, the row editors that
// write into their own row before the row changes, the write of the flags and of the marked entries only, the
// sub-net and device checks, and an entry read that waits for the entry it asked for.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"

#include <QTest>

namespace test_QueControlNetBusPage {

namespace {

class QueControlNetBusPage : public TQueControlTest {
protected:
    TfrmQueControl* OpenBusPage()
    {
        TfrmQueControl* editor = Open(NetHost);
        editor->pageQueControl->setCurrentWidget(editor->tabNetBus);
        return editor;
    }
    TSimDevice& Host() { return *bus.FindDevice(1, NetHost); }
    static QStringList Row(const TfrmQueControl* editor, int row)
    {
        QStringList cells;
        for (int col = 1; col <= 5; ++col)
            cells << editor->tabNetBus->strACaddress->Cells(col, row);
        return cells;
    }
    static QString Valid(int id)
    {
        return Rows(QString("select %1 from defValid where ID=?").arg(LanguageNoteColumn()), {id}).value(0);
    }
    // What a user typing into the editor does.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The operation codes the host received, in order.
    QList<quint16> Codes() const
    {
        QList<quint16> codes;
        for (const QByteArray& frame : loop.Frames)
            codes << TFrameView(frame.mid(2)).OperationCode();
        return codes;
    }
};

TEST_F(QueControlNetBusPage, ReadsTheEntriesAndWritesTheFlagsThenOnlyTheRowsEdited)
{
    QByteArray flags(24, '\0');
    flags[4] = 1;
    flags[6] = 1;
    Host().Memory["acnetinfo"] = flags;
    Host().Memory[QByteArray("acnetitem") + char(5)] = Hex("01 02 07");
    Host().Memory[QByteArray("acnetitem") + char(7)] = Hex("00 04 09");
    TfrmQueControl* editor = OpenBusPage();
    EXPECT_EQ(editor->tabNetBus->cboDeviceInBUS->currentText(), DeviceText(NetHost));
    EXPECT_EQ(Sent(0xE478), 1);
    std::vector<QByteArray> entries;
    for (int entry = 1; entry <= 24; ++entry)
        entries.push_back(QByteArray(1, char(entry)));
    EXPECT_EQ(bus.PayloadsOf(0xE47C), entries);
    ASSERT_EQ(editor->tabNetBus->strACaddress->RowCount(), 25);
    EXPECT_EQ(Row(editor, 5), QStringList({"5", Valid(1), Valid(1), "2", "7"}));
    EXPECT_EQ(Row(editor, 7), QStringList({"7", Valid(1), Valid(0), "4", "9"}));
    EXPECT_EQ(Row(editor, 24), QStringList({"24", Valid(0), Valid(0), "0", "0"}));
    EXPECT_EQ(editor->tabNetBus->cboValid->count(), 2);

    // Row 5: a new sub-net; the row editors commit into row 5 as the row changes.
    editor->tabNetBus->strACaddress->SetRow(5);
    EXPECT_TRUE(editor->tabNetBus->SubNetID->isVisibleTo(editor->tabNetBus->strACaddress));
    EXPECT_EQ(editor->tabNetBus->SubNetID->text(), "2");
    EXPECT_EQ(editor->tabNetBus->SubNetID->geometry().top(),
              editor->tabNetBus->strACaddress->visualRect(editor->tabNetBus->strACaddress->model()->index(4, 3)).top());
    Type(editor->tabNetBus->SubNetID, "3");
    editor->tabNetBus->strACaddress->SetRow(7);
    EXPECT_EQ(Row(editor, 5), QStringList({"5", Valid(1), Valid(1), "3", "7"}));
    EXPECT_EQ(editor->tabNetBus->SubNetID->text(), "4");
    // Row 7: only its first flag, which travels in the flags' write.
    editor->tabNetBus->cboValid->setCurrentIndex(0);
    emit editor->tabNetBus->cboValid->activated(0);
    editor->tabNetBus->strACaddress->SetRow(1);
    EXPECT_EQ(Row(editor, 7), QStringList({"7", Valid(0), Valid(0), "4", "9"}));

    loop.Frames.clear();
    editor->tabNetBus->btnSaveACNet->click();
    EXPECT_EQ(Codes(), QList<quint16>({0xE47A, 0xE47E}));
    QByteArray written(24, '\0');
    written[4] = 1;
    EXPECT_EQ(bus.PayloadsOf(0xE47A), std::vector<QByteArray>{written});
    EXPECT_EQ(bus.PayloadsOf(0xE47E), std::vector<QByteArray>{Hex("05 01 03 07")});
    EXPECT_TRUE(editor->tabNetBus->btnSaveACNet->isEnabled());

    // The marks stay: a second write sends entry 5 again.
    bus.Requests.clear();
    editor->tabNetBus->btnSaveACNetClick();
    EXPECT_EQ(bus.PayloadsOf(0xE47E), std::vector<QByteArray>{Hex("05 01 03 07")});

    // Read again, the host has what was written (and the new table has no marks).
    bus.Requests.clear();
    Choose(editor->tabNetBus->cboDeviceInBUS, DeviceText(NetHost));
    EXPECT_EQ(Row(editor, 5), QStringList({"5", Valid(1), Valid(1), "3", "7"}));
    EXPECT_EQ(Row(editor, 7), QStringList({"7", Valid(0), Valid(0), "4", "9"}));
    bus.Requests.clear();
    editor->tabNetBus->btnSaveACNetClick();
    EXPECT_EQ(Sent(0xE47A), 1);
    EXPECT_EQ(Sent(0xE47E), 0);
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('/').toStdString();
}

TEST_F(QueControlNetBusPage, AddressEditorsTakeWholeNumbersFrom1To254OrNA)
{
    TfrmQueControl* editor = OpenBusPage();
    editor->tabNetBus->strACaddress->SetRow(2);
    const struct {
        const char* Typed;
        const char* Kept;
    } cases[] = {{"254", "254"}, {"255", "1"}, {"ab", "1"}, {"0", "1"}, {"12", "12"}};
    for (QLineEdit* edit : {editor->tabNetBus->SubNetID, editor->tabNetBus->DeviceID})
        for (const auto& c : cases) {
            Type(edit, c.Typed);
            EXPECT_EQ(edit->text(), c.Kept) << edit->objectName().toStdString() << " " << c.Typed;
        }
    // "N/A" arrives whole (pasted) and stays, but it is no address: the row is not written.
    editor->tabNetBus->SubNetID->setText("N/A");
    editor->tabNetBus->SubNetIDChange(editor->tabNetBus->SubNetID);
    EXPECT_EQ(editor->tabNetBus->SubNetID->text(), "N/A");
    TestMessages().Clear();
    editor->tabNetBus->btnSaveACNetClick();
    EXPECT_EQ(editor->tabNetBus->strACaddress->Cells(4, 2), "N/A");
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99904")});
    EXPECT_EQ(Sent(0xE47A), 1);
    EXPECT_EQ(Sent(0xE47E), 0);
}

TEST_F(QueControlNetBusPage, AnEntryReadWaitsForTheEntryItAskedFor)
{
    Host().Memory[QByteArray("acnetitem") + char(3)] = Hex("01 03 03");
    // The host answers the first question for entry 3 with entry 2's record.
    bool confused = true;
    Host().AddRule({.Request = 0xE47C, .Reply = 0xE47D, .Build = [&confused](TSimDevice& host, const TFrameView& request) {
                        const char entry = PayloadOf(request).at(0);
                        if (entry == 3 && std::exchange(confused, false))
                            return std::optional<QByteArray>(Hex("02 01 09 09"));
                        const QByteArray record = host.Memory[QByteArray("acnetitem") + entry];
                        return std::optional<QByteArray>(entry + record.leftJustified(3, '\0'));
                    }});
    TfrmQueControl* editor = OpenBusPage();
    EXPECT_EQ(bus.PayloadsOf(0xE47C).size(), 25u) << "entry 3 asked twice";
    EXPECT_EQ(Row(editor, 2), QStringList({"2", Valid(0), Valid(0), "0", "0"}));
    EXPECT_EQ(Row(editor, 3), QStringList({"3", Valid(0), Valid(1), "3", "3"}));

    // A host that stops answering ends the read at that entry; what was read stays, and nothing of an earlier
    // table can be written.
    Host().Silent = true;
    TestMessages().Clear();
    Choose(editor->tabNetBus->cboDeviceInBUS, DeviceText(NetHost));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00959")});
    EXPECT_EQ(editor->tabNetBus->strACaddress->RowCount(), 1);
    Host().Silent = false;
    TestMessages().Clear();
    bus.Requests.clear();
    editor->tabNetBus->btnSaveACNetClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmQueControl", "00754")});
    EXPECT_EQ(Sent(0xE47A), 0);
}

} // namespace

} // namespace test_QueControlNetBusPage
