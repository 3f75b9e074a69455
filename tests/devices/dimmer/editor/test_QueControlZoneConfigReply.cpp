// The DALI module's zones on each page of the editor that reads them: the whole table of its 64 channels lists its
// two zones; a reply that carries the zones of 12 channels only (damaged, or another module's) is told to the
// installer by the page that read it, which then ends as after an unanswered read: no zone listed, no zone remark
// asked, no zone stored.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <functional>

namespace test_QueControlZoneConfigReply {

namespace {

using QueControlZoneConfigReply = TQueControlTest;

TEST_F(QueControlZoneConfigReply, APageListsTheWholeTableAndTellsAShortOne)
{
    TSimDevice& dali = *bus.FindDevice(1, DALI);
    PresetSimZones(dali, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    const TSimRule wholeTable = SimZoneTableRead(0x0004, 0x0005, 64, false);
    const TSimRule shortTable{.Request = 0x0004, .Reply = 0x0005, .Answer = Hex("010D 0000 02 010101010101 020202020202")};
    const QString incomplete = QStringLiteral(
        "The zone configuration sent by device 1-13 is incomplete, so its zones were not read. Please read the device "
        "again.");
    const struct {
        const char* Name;
        std::function<QWidget*(TfrmQueControl*)> Page;
        std::function<QStringList(TfrmQueControl*)> Zones;   // the zones the page lists (and empty rows)
    } pages[] = {
        {"zone page", [](TfrmQueControl* e) -> QWidget* { return e->tabsheetZone; },
         [](TfrmQueControl* e) { return GridRows(e->tabsheetZone->strgrdZoneInZone, 1); }},
        {"channel page", [](TfrmQueControl* e) -> QWidget* { return e->tabsheetChns; },
         [](TfrmQueControl* e) { return GridRows(e->tabsheetChns->strgrdZoneInChns, 1); }},
        {"scene page", [](TfrmQueControl* e) -> QWidget* { return e->tabsheetQue; },
         [](TfrmQueControl* e) { return ComboItemsOf(e->tabsheetQue->cboZoneInQue); }},
        {"DALI address page", [](TfrmQueControl* e) -> QWidget* { return e->tabNewDALI; },
         [](TfrmQueControl* e) { return ComboItemsOf(e->tabNewDALI->gbFlashNew->cboNewDLArea); }},
    };
    for (const auto& page : pages) {
        for (const bool whole : {false, true}) {
            SCOPED_TRACE(std::string(page.Name) + (whole ? ", whole table" : ", short table"));
            dali.AddRule(whole ? wholeTable : shortTable);
            ASSERT_TRUE(ExecSQL("delete from tmpZone") && ExecSQL("delete from tmpChns"));
            TestMessages().Clear();
            const int remarkReads = Sent(0xF00A);
            TfrmQueControl* editor = Open(DALI);
            editor->pageQueControl->setCurrentWidget(page.Page(editor));

            QStringList zones = page.Zones(editor);
            zones.removeAll(QString());
            EXPECT_EQ(zones.size(), whole ? 2 : 0) << zones.join('/').toStdString();
            EXPECT_EQ(Sent(0xF00A) - remarkReads, whole ? 2 : 0);
            EXPECT_EQ(Rows("select ZoneIndex, QtyChns from tmpZone where DIndex=?", {DIndexOf(DALI)}),
                      (whole ? QStringList{"1|6", "2|6"} : QStringList{}));
            EXPECT_EQ(TestMessages().Messages, whole ? QStringList{} : QStringList{incomplete});
            EXPECT_FALSE(editor->IsTransferring);
            delete editor;
        }
    }
}

} // namespace

} // namespace test_QueControlZoneConfigReply
