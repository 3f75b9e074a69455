// The day-type and copy dialogs as the logic-table page opens them, over UDP on loopback against the simulated
// 1102: what they write reaches the device, and the page shows it after they close.

#include "tests/devices/logic/endtoend/LogicEditorFixture.h"
#include "tests/support/ModalDialogShows.h"
#include "devices/logic/dialogs/unitCopyHoliday.h"
#include "devices/logic/dialogs/unitModifyHoliday.h"
#include "devices/logic/pages/unitLogicConfigPage.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace test_LogicHolidayDialogs {

namespace {

// Opens the logic editor on device 90, model 1102, picks a day type on its configuration page, and
// works the remark and copy dialogs through the page's own menu actions. ThroughModalDialog
// triggers the action and runs the given steps inside the modal dialog, then the tests compare the
// page's list. The first test also reads the remark back from the device. List items count from 0
// and day types from 1, so item 1 reads "2:Summer". The tests seed the remarks before opening the
// page.
class LogicHolidayDialogsTest : public TLogicEditorTest {
protected:
    TLogicConfigPage* OpenOnDayType(quint8 language, int item)
    {
        OpenLanguageFile(language);
        LanguageType = language;
        TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
        // A fatal gtest assertion cannot be used in a function that returns a value, so a failed
        // opening comes back as nullptr and the callers assert on it.
        if (!editor)
            return nullptr;
        editor->page->setCurrentWidget(editor->tabsheetConfig);
        TLogicConfigPage* page = editor->tabsheetConfig;
        page->cboDayType->setCurrentIndex(item);
        // Setting the index from code does not emit activated, the signal of a user's choice, so
        // the handler is called by hand.
        page->cboDayTypeClick();
        return page;
    }
};

TEST_F(LogicHolidayDialogsTest, ASavedRemarkRenamesTheDayTypeAnUnsavedOneDoesNot)
{
    ASSERT_TRUE(ModifyLogicHolidayRemark(1, 90, 2, QStringLiteral("Summer")));
    ASSERT_TRUE(ModifyLogicHolidayDate(1, 90, 2, {.Valid = 1, .StartYear = 26, .StartMonth = 6, .StartDay = 1,
                                                  .EndYear = 26, .EndMonth = 8, .EndDay = 31}));
    // Each pass must start with "Summer" on the device: it is written above for the first language
    // and again at the end of the pass for the next.
    for (quint8 language : {quint8(0), quint8(1)}) {
        TLogicConfigPage* page = OpenOnDayType(language, 1);
        ASSERT_NE(page, nullptr);
        const QString remark = language == 0 ? QStringLiteral("秋季") : QStringLiteral("Autumn");
        const auto edit = [&remark](TfrmModifyHoliday& dialog) {
            dialog.editRemark->setText(remark);
            // QLineEdit emits textEdited for typing only, not for setText, so the signal is sent
            // by hand to make the dialog see a user's edit.
            emit dialog.editRemark->textEdited(remark);
        };
        // Closed without saving: the page's item stays.
        EXPECT_TRUE(ThroughModalDialog<TfrmModifyHoliday>([page] { page->pomnuitemModifyHolidayInfo->trigger(); },
                                                          edit));
        EXPECT_EQ(page->cboDayType->itemText(1), "2:Summer");
        EXPECT_TRUE(ThroughModalDialog<TfrmModifyHoliday>([page] { page->pomnuitemModifyHolidayInfo->trigger(); },
                                                          [&](TfrmModifyHoliday& dialog) {
                                                              edit(dialog);
                                                              EXPECT_TRUE(dialog.bitbtnSaveClick());
                                                          }));
        EXPECT_EQ(page->cboDayType->itemText(1), "2:" + remark);
        // The cached remark is emptied first, so the text compared below can only come from the
        // device's answer.
        HolidayModes[2].Remark.clear();
        ASSERT_TRUE(zanReadLogicHolidayRemark(1, 90, 2));
        EXPECT_EQ(HolidayModes[2].Remark.trimmed(), remark);
        ASSERT_TRUE(ModifyLogicHolidayRemark(1, 90, 2, QStringLiteral("Summer")));
        // The next language needs an editor of its own. After this loop the page pointer of this
        // pass must not be used.
        for (QWidget* window : OpenForms())
            delete window;
    }
}

TEST_F(LogicHolidayDialogsTest, ACopiedDayTypeIsListedAgainByThePage)
{
    ASSERT_TRUE(ModifyLogicHolidayRemark(1, 90, 2, QStringLiteral("Summer")));
    TLogicConfigPage* page = OpenOnDayType(1, 1);
    ASSERT_NE(page, nullptr);
    // Day type 7 starts without a remark, so "7:Summer" further down can only be the result of the
    // copy.
    EXPECT_EQ(page->cboDayType->itemText(6), "7:");
    EXPECT_TRUE(ThroughModalDialog<TfrmCopyHoliday>(
        [page] { page->popCopyHoliday->trigger(); },
        [](TfrmCopyHoliday& dialog) {
            dialog.pageCopy->setCurrentWidget(dialog.tabCopyDay);
            // With the source left out, the rows hold day types 1, 3, 4, 5, 6, 7, which puts 7 in
            // row 5.
            dialog.listDayOne->item(5)->setSelected(true);   // day type 7 (day type 2 is not listed)
            dialog.btnAddClick();
            EXPECT_TRUE(dialog.btnStarClick());
        },
        [](TfrmCopyHoliday& dialog) { dialog.btnExit->click(); }));
    EXPECT_EQ(page->cboDayType->itemText(6), "7:Summer");
}

} // namespace

} // namespace test_LogicHolidayDialogs
