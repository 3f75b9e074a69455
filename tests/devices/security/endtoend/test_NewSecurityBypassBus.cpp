// The bypass page of the newer security module editor against the simulated 3049 over UDP on loopback, in Chinese
// and English: the switch and the 32 entries written in order and read back, a refusal stopping the save at that
// entry, a cell that is no byte refused before anything is sent.
#include "tests/devices/security/endtoend/NewSecurityEditorBusTest.h"
#include "devices/security/newer/pages/unitNewSecuBypassPage.h"

namespace test_NewSecurityBypassBus {

using namespace new_security_bus;

namespace {

constexpr quint16 BypassRead = 0x012E, BypassWrite = 0x0130;
constexpr int BypassTab = 6;

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

class NewSecurityBypassBus : public NewSecurityEditorBus {
protected:
    // Takes the area number, not its list position. Returns null if the editor did not open;
    // otherwise the recorded requests are only those for the chosen area.
    TNewSecuBypassPage* OpenBypassPage(quint8 language, quint8 area)
    {
        editor = Open(language, Model3049);
        if (!editor)
            return nullptr;
        editor->pageQueControl->setCurrentIndex(BypassTab);   // reads area 1 on entry
        TNewSecuBypassPage* page = editor->TabSheet2;
        bus.Requests.clear();
        page->cboAreaNobypass->setCurrentIndex(area - 1);
        // Choosing the list position does not read by itself, and for area 1 it does not even
        // change, so the handler is called to start the one read of 33 requests.
        page->cboAreaNobypassClick();
        return page;
    }

    TfrmNewSecu* editor = nullptr;
};

TEST_F(NewSecurityBypassBus, TheSwitchAndTheThirtyTwoEntriesAreWrittenInOrderAndReadBack)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        const quint8 area = language + 2;
        TNewSecuBypassPage* page = OpenBypassPage(language, area);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(bus.PayloadsOf(BypassRead).size(), 33u);
        EXPECT_EQ(LastSent(BypassRead), Bytes({area, 32}));
        page->chbBypassEnable->setChecked(true);
        // Entries are numbered from 1, like the grid rows. Row 3 with 1, 20 and 4 in columns 3 to
        // 5 is sent as area, 3, on, 1, 20, 4.
        page->SetEntryEnabled(3, true);
        page->listBypassSet->SetCells(3, 3, QStringLiteral("1"));
        page->listBypassSet->SetCells(4, 3, QStringLiteral("20"));
        page->listBypassSet->SetCells(5, 3, QStringLiteral("4"));
        bus.Requests.clear();
        QTest::mouseClick(page->btnSaveBypass, Qt::LeftButton);
        const std::vector<QByteArray> writes = bus.PayloadsOf(BypassWrite);
        // Must end the test on a mismatch, since writes[32] is used below. The switch goes first
        // as number 0, so each position in the list equals the entry number.
        ASSERT_EQ(writes.size(), 33u) << "the switch and 32 entries";
        EXPECT_EQ(writes[0], Bytes({area, 0, 1})) << "the switch in three bytes";
        EXPECT_EQ(writes[1], Bytes({area, 1, 0, 0, 0, 0}));
        EXPECT_EQ(writes[3], Bytes({area, 3, 1, 1, 20, 4}));
        EXPECT_EQ(writes[32], Bytes({area, 32, 0, 0, 0, 0}));
        ExpectNoMessages();
        CloseEditor(editor);

        page = OpenBypassPage(language, area);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->chbBypassEnable->isChecked());
        EXPECT_TRUE(page->IsEntryEnabled(3));
        EXPECT_FALSE(page->IsEntryEnabled(2));
        EXPECT_EQ(page->listBypassSet->Cells(4, 3), QStringLiteral("20"));
        EXPECT_EQ(page->listBypassSet->Cells(5, 3), QStringLiteral("4"));
        CloseEditor(editor);
        // Removes the requests of the reopened page, so the next pass starts with an empty record.
        bus.Requests.clear();
    }
}

TEST_F(NewSecurityBypassBus, OnlyOneTicksTheSwitchAndASaveStopsAtARefusalOrABadCell)
{
    // Stores a switch value that is neither 0 nor 1 before the page is opened, to see how it is
    // shown.
    ASSERT_TRUE(SendNewSecurityBypass(Sub, Model3049, Bytes({1, 0, 0xF8}), QString()));
    TNewSecuBypassPage* page = OpenBypassPage(1, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->chbBypassEnable->isChecked()) << "0xF8 is not 1";

    page->listBypassSet->SetCells(3, 7, QStringLiteral("300"));
    bus.Requests.clear();
    TestMessages().Clear();
    QTest::mouseClick(page->btnSaveBypass, Qt::LeftButton);
    // The bad cell, 300 in entry 7, is over the largest byte, 255. Neither the switch nor entries
    // 1 to 6 go out, so the whole grid is checked before sending starts.
    EXPECT_EQ(Sent(BypassWrite), 0u) << "a cell that is no byte stops the save before the first write";
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    page->listBypassSet->SetCells(3, 7, QStringLiteral("3"));
    // The save stopped by the bad cell sent nothing and does not count. The eighth write is thus
    // the seventh of the next save: the switch, entries 1 to 5, then entry 6.
    modules[1]->FailFrom(BypassWrite, 2 + 6, true);   // the switch write above, then the 7th of this save
    TestMessages().Clear();
    QTest::mouseClick(page->btnSaveBypass, Qt::LeftButton);
    EXPECT_EQ(Sent(BypassWrite), 7u) << "the switch and entries 1 to 5 taken, entry 6 refused, nothing after";
    // Byte 1 of a write is the entry number, so the last one sent was the refused entry 6.
    EXPECT_EQ(LastSent(BypassWrite).at(1), 6);
}

} // namespace

} // namespace test_NewSecurityBypassBus
