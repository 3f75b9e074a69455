// The weekday logic-number dialog as the logic-table page opens it on a weekday of the simulated 1102 over UDP on
// loopback, in both languages: the number, flag and remark written reach the device and the page shows them
// after it listed the day type again.

#include "tests/devices/logic/endtoend/LogicEditorFixture.h"
#include "tests/support/ModalDialogShows.h"
#include "devices/logic/dialogs/unitModifilyLogicNoFor1102.h"
#include "devices/logic/pages/unitLogicConfigPage.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace test_LogicWeekdayLogicNoDialog {

namespace {

class LogicWeekdayLogicNoDialogTest : public TLogicEditorTest {};

TEST_F(LogicWeekdayLogicNoDialogTest, AWeekdaysNumberFlagAndRemarkReachTheDeviceAndThePage)
{
    for (auto [language, logicNo, remark] :
         {std::tuple(quint8(1), 12, QStringLiteral("Morning")), {0, 14, QStringLiteral("早晨")}}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        LanguageType = language;
        TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
        ASSERT_NE(editor, nullptr);
        editor->page->setCurrentWidget(editor->tabsheetConfig);
        TLogicConfigPage* page = editor->tabsheetConfig;
        page->cboDayType->setCurrentIndex(2);   // day type 3
        page->cboDayTypeClick();
        ASSERT_EQ(page->trvDay->topLevelItemCount(), 1);
        page->trvDay->setCurrentItem(page->trvDay->topLevelItem(0)->child(2));   // Tuesday
        page->trvDayClick();

        EXPECT_TRUE(ThroughModalDialog<TfrmModiflyLogicNoFor1102>(
            [page] { page->pomnuitemModifyMode->trigger(); },
            [&, logicNo = logicNo, remark = remark](TfrmModiflyLogicNoFor1102& dialog) {
                EXPECT_EQ(dialog.cboWeekType->currentIndex(), 2);
                dialog.editLogicNO->setText(QString::number(logicNo));
                dialog.chkLogicFlag->setChecked(true);
                EXPECT_TRUE(dialog.bitbtnSaveClick());
                dialog.editLogicNORemark->setText(remark);
                EXPECT_TRUE(dialog.bitbtnModifyLogicNORemarkClick());
            }));
        // The page listed the day type again with what the dialog kept.
        QTreeWidgetItem* tuesday = page->trvDay->topLevelItem(0)->child(2);
        ASSERT_NE(tuesday, nullptr);
        ASSERT_EQ(tuesday->childCount(), 1);
        EXPECT_TRUE(tuesday->child(0)->text(0).contains(QString::number(logicNo)));
        EXPECT_TRUE(tuesday->child(0)->text(0).contains(remark));

        // And the device holds it.
        HolidayModes[3].Weeks[2] = {};
        ASSERT_TRUE(zanReadLogicHolidayMode(1, 90, 3, 0, 0, 2));
        EXPECT_EQ(HolidayModes[3].Weeks[2].LogicTableNo, logicNo);
        EXPECT_EQ(HolidayModes[3].Weeks[2].Flag, 1);
        ASSERT_TRUE(zanReadLogicNORemark(1, 90, quint16(logicNo), 1102));
        EXPECT_EQ(LogicReplyText.trimmed(), remark);
        for (QWidget* window : OpenForms())
            delete window;
    }
}

} // namespace

} // namespace test_LogicWeekdayLogicNoDialog
