// The code library: its appliance and code rules, and the learner's library page (a stored code chosen, tried on
// the scripted learner, deleted) and backup page.
#include "tests/support/TestEnvironment.h"
#include "backup/zanBackupForms.h"
#include "devices/remote/learner/unitEditRemoteCodeRemark.h"
#include "devices/remote/learner/unitRemote.h"
#include "devices/remote/learner/unitSetUSBDevice.h"
#include "devices/remote/learner/zanScriptedIrLearner.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace test_RemoteLearnerLibrary {

namespace {

// Checks the stored IR codes at three levels: the library functions on the database, the learner
// window's library page, and the dialogs that edit appliances and code names. A code is stored as
// lines joined by semicolons plus a package count; the page splits it again, shows it and sends it
// to a scripted learner that records each report. Tests store their codes before they open the
// window and choose one, because the page's lists are filled from the database. Results are read
// from the database, the widgets, the recorded reports and the message list.
const QString Line0 = "84 00 00 28 10 13 16 19 1C 1F 22 25 28 2B 2E 31";
const QString Line1 = "84 01 34 37 3A 3D 40 43 46 49 4C 4F 52 55 58 5B";
const QString Line2 = "84 02 5E 61 64 67 6A 6D 70 73 76 79 7C 7F 82 85";

class RemoteLearnerLibrary : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        // Has to be in place before a window asks for its port. The caller gets ownership of the
        // learner; the fixture keeps a plain pointer to look at what was written.
        SetIrLearnerPortFactory([this]() -> std::unique_ptr<TIrLearnerPort> {
            auto scripted = std::make_unique<TScriptedIrLearner>();
            learner = scripted.get();
            return scripted;
        });
    }
    // The window goes first, while the learner and the fixture it depends on still exist. The
    // factory captures this, so it is removed before the fixture dies.
    void TearDown() override
    {
        window.reset();
        SetIrLearnerPortFactory({});
        TZanTest::TearDown();
    }
    // Kept out of SetUp so that a test can fill the library first, or work with a dialog and no
    // window.
    void Open()
    {
        window = std::make_unique<TfrmRemote>();
        window->timTimeOut->setInterval(5);
    }
    // The appliance and code chosen on the library page as a user chooses them.
    void ChooseCode(const QString& appliance, int codeIndex)
    {
        // The handlers are called by hand, and the order matters: the code list depends on the
        // appliance, so the appliance's handler runs before a code index is set. The index is the
        // position in the list, from 0, not the code's number.
        window->FillApplianceLists();
        window->cboDeviceInDownload->setCurrentIndex(window->cboDeviceInDownload->findText(appliance));
        window->cboDeviceInDownloadClick();
        window->cboCode->setCurrentIndex(codeIndex);
        window->cboCodeClick();
    }
    // The count is stored as given and not compared with the number of lines, which lets a test
    // store a count that differs from them. A failed ASSERT leaves only this helper, not the
    // calling test.
    static void StoreCode(int appliance, const QString& remark, const QString& code, int qtyPack)
    {
        ASSERT_TRUE(StoreIRLibraryCode(appliance, remark, {code, qtyPack}));
    }

    std::unique_ptr<TfrmRemote> window;
    // Not owned, and null until the factory has run; usable only as long as the port it points to
    // lives.
    TScriptedIrLearner* learner = nullptr;
};

TEST_F(RemoteLearnerLibrary, AppliancesAreNumberedAndTakeTheirCodesWithThem)
{
    EXPECT_EQ(AddIRLibraryAppliance("TV"), 1);
    // The apostrophe would end a quoted SQL string, so this name checks that adding, finding and
    // deleting cope with it.
    EXPECT_EQ(AddIRLibraryAppliance("Air's"), 2);
    EXPECT_TRUE(IsIRApplianceNameUsed("Air's"));
    // Removed directly in the table to leave a gap at 1. The next appliance gets 3, so the gap is
    // not filled.
    ASSERT_TRUE(ExecSQL("delete from tblRemoteDevice where ID=1"));
    EXPECT_EQ(AddIRLibraryAppliance("Fan"), 3);
    StoreCode(2, "On", Line0, 1);
    StoreCode(2, "Off", Line0, 1);
    StoreCode(3, "On", Line0, 1);
    EXPECT_TRUE(DeleteIRLibraryAppliance(2));
    EXPECT_FALSE(IsIRApplianceNameUsed("Air's"));
    EXPECT_TRUE(IRLibraryCodes(2).empty());
    EXPECT_EQ(IRLibraryCodes(3).size(), 1u);
}

TEST_F(RemoteLearnerLibrary, ACodeNameIsUniqueWithinItsApplianceOnly)
{
    AddIRLibraryAppliance("TV");
    AddIRLibraryAppliance("Fan");
    StoreCode(1, "On", Line0, 1);
    StoreCode(1, "Off", Line0, 1);
    StoreCode(2, "On", Line0, 1);
    // Asks whether code 2, named Off, could take the name On: code 1 of the same appliance has it.
    // For code 1 itself the name counts as free.
    EXPECT_TRUE(IsIRCodeNameUsedByOther(1, 2, "On"));
    EXPECT_FALSE(IsIRCodeNameUsedByOther(1, 1, "On"));   // its own name
    EXPECT_TRUE(RenameIRLibraryCode(1, 2, "Stand-by"));
    const auto codes = IRLibraryCodes(1);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[1].Remark, "Stand-by");
    // Codes are numbered within their appliance, so appliance 2 has a code 1 as well, and that one
    // has to stay.
    EXPECT_TRUE(DeleteIRLibraryCode(1, 1));
    EXPECT_EQ(IRLibraryCodes(1).size(), 1u);
    EXPECT_EQ(IRLibraryCodes(2).size(), 1u);
}

TEST_F(RemoteLearnerLibrary, AChosenCodeShowsItsLinesUpToItsPackageCount)
{
    AddIRLibraryAppliance("TV");
    // Three lines with a count of 2: the third is stored but not shown.
    StoreCode(1, "Power", Line0 + ";" + Line1 + ";" + Line2, 2);
    // Here the count would allow three pieces, but the second is empty, so Line2 after it is not
    // shown either.
    StoreCode(1, "Short", Line0 + ";;" + Line2, 3);
    Open();
    ChooseCode("TV", 0);
    EXPECT_EQ(window->cboCode->itemText(0), "1-Power");
    EXPECT_EQ(window->menoSendCode->toPlainText(), Line0 + "\n" + Line1);
    // An empty piece ends the code.
    ChooseCode("TV", 1);
    EXPECT_EQ(window->menoSendCode->toPlainText(), Line0);
}

TEST_F(RemoteLearnerLibrary, TryingACodeSendsItsLinesBetweenTheBeginAndTheEnd)
{
    AddIRLibraryAppliance("TV");
    StoreCode(1, "Power", Line0 + ";" + Line1 + ";" + Line2, 3);
    Open();
    ChooseCode("TV", 0);
    window->bitbtnDownloadClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00045")});
    // Five reports for three lines: a begin with first byte 4, one report with first byte 5 for
    // each line, and an end with 2 and 0.
    ASSERT_EQ(learner->Written.size(), 5u);
    EXPECT_EQ(learner->Written[0][0], 4);
    const QStringList lines{Line0, Line1, Line2};
    for (int i = 0; i < 3; ++i) {
        const TLearnerReport& sent = learner->Written[size_t(i) + 1];
        EXPECT_EQ(sent[0], 5);
        const QStringList fields = lines[i].split(' ');
        // Starts at 1 because the report's first byte is 5 where the stored line has 84; the other
        // 15 bytes are sent unchanged. For Line1, byte 1 is 01 and byte 2 is 0x34.
        for (int j = 1; j < 16; ++j)
            EXPECT_EQ(sent[size_t(j)], fields[j].toUInt(nullptr, 16)) << i << "/" << j;
    }
    EXPECT_EQ(learner->Written[4][0], 2);
    EXPECT_EQ(learner->Written[4][1], 0);
}

TEST_F(RemoteLearnerLibrary, ACodeThatCannotBeTriedWholeIsNotTriedAtAll)
{
    AddIRLibraryAppliance("TV");
    // ZZ is not a hex number. Line0 before it is fine, so the empty list of reports below shows
    // that the whole code is checked before the begin is sent.
    StoreCode(1, "Power", Line0 + ";84 01 ZZ", 2);
    StoreCode(1, "Refused", Line0 + ";" + Line1, 2);
    Open();
    // Clicked with no code chosen, which gives the first of the two messages expected below.
    window->bitbtnDownloadClick();
    ChooseCode("TV", 0);
    window->bitbtnDownloadClick();
    EXPECT_EQ(TestMessages().Messages,
              QStringList({GetLanguageText("frmRemote", "00043"), GetLanguageText("frmRemote", "00072")}));
    EXPECT_TRUE(learner->Written.empty());

    // A line the learner refuses ends the download there.
    TestMessages().Clear();
    learner->RefuseLines = true;
    ChooseCode("TV", 1);
    window->bitbtnDownloadClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00046")});
    // One line report and no end: after the refusal neither the second line nor the closing report
    // is sent.
    EXPECT_EQ(learner->WrittenCount(5), 1);
    EXPECT_EQ(learner->WrittenCount(2), 0);
}

TEST_F(RemoteLearnerLibrary, DeletingACodeAsksAndRefillsTheList)
{
    AddIRLibraryAppliance("TV");
    StoreCode(1, "Power", Line0, 1);
    StoreCode(1, "Mute", Line0, 1);
    Open();
    ChooseCode("TV", 0);
    // The answers are used in order: the first click is declined and leaves both codes, the second
    // is confirmed.
    TestMessages().Answers = {false, true};
    window->bitbtnDelCodeClick();
    EXPECT_EQ(IRLibraryCodes(1).size(), 2u);
    window->bitbtnDelCodeClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00048")});
    ASSERT_EQ(window->cboCode->count(), 1);
    // The remaining code keeps its number 2 although it is now first in the list. Nothing is
    // selected after the refill, so the code's lines are cleared too.
    EXPECT_EQ(window->cboCode->itemText(0), "2-Mute");
    EXPECT_EQ(window->cboCode->currentIndex(), -1);
    EXPECT_TRUE(window->menoSendCode->toPlainText().isEmpty());
    EXPECT_TRUE(window->IsLibraryChanged);
}

TEST_F(RemoteLearnerLibrary, TheBackupButtonsOpenTheirWindowsOnTheLibraryPage)
{
    // The windows are looked up by form name, so their forms are registered before a button asks
    // for them.
    RegisterBackupForms();
    Open();
    window->show();
    window->bitbtnDataBackupClick();
    QWidget* backup = FindForm("frmDataBackup");
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->findChild<QTabWidget*>("pageBackup")->currentIndex(), 1);
    // Moved to the other page on purpose, so that the second click has to switch back and not just
    // find page 1 still showing.
    backup->findChild<QTabWidget*>("pageBackup")->setCurrentIndex(0);
    // An open window is brought up on that page, not made twice.
    window->bitbtnDataBackupClick();
    EXPECT_EQ(FindForm("frmDataBackup"), backup);
    EXPECT_EQ(backup->findChild<QTabWidget*>("pageBackup")->currentIndex(), 1);
    window->bitbtnDataRestoreClick();
    QWidget* restore = FindForm("frmDataRestore");
    ASSERT_TRUE(restore);
    // findChild compares object names letter by letter, so the name has to be spelled just as the
    // form has it, or the result is null.
    EXPECT_EQ(restore->findChild<QTabWidget*>("pageResotre")->currentIndex(), 1);
    EXPECT_TRUE(restore->isVisible());
}

TEST_F(RemoteLearnerLibrary, TheApplianceDialogAddsRenamesAndDeletesAppliances)
{
    TfrmSetUSBDevice dialog;
    dialog.editAddNewDevice->setText("TV");
    dialog.bitbtnAddNewDevice->click();
    dialog.editAddNewDevice->setText("Fan");
    dialog.bitbtnAddNewDevice->click();
    EXPECT_EQ(IRLibraryApplianceID("TV"), 1);
    EXPECT_EQ(IRLibraryApplianceID("Fan"), 2);
    EXPECT_TRUE(dialog.IsDeviceListChanged);
    // Cells takes the column first: Fan is in row 1 and TV in row 2, although TV was added first
    // and has number 1.
    EXPECT_EQ(dialog.strgrdDevice->Cells(2, 1), QString("Fan"));
    EXPECT_EQ(dialog.strgrdDevice->Cells(2, 2), QString("TV"));
    StoreCode(1, "On", Line0, 1);

    struct Case {
        QString action;
        QString name;
        QStringList messages;
    };
    const Case cases[] = {
        {"add", "TV", {GetLanguageText("other", "00062")}},
        {"add", " ", {GetLanguageText("public", "99839")}},
        {"rename", "Fan", {GetLanguageText("other", "00062")}},   // another appliance's name
        {"rename", "TV", {}},                                     // its own name: nothing to change, no refusal
    };
    // Each case starts with TV selected and an empty message list. Whatever the outcome, there are
    // still two appliances afterwards.
    for (const Case& c : cases) {
        TestMessages().Clear();
        dialog.LocateDevice("TV");
        if (c.action == "add") {
            dialog.editAddNewDevice->setText(c.name);
            dialog.bitbtnAddNewDeviceClick();
        } else {
            dialog.editDeviceRemark->setText(c.name);
            dialog.bitbtnModifyClick();
        }
        EXPECT_EQ(TestMessages().Messages, c.messages) << c.action.toStdString() << " " << c.name.toStdString();
        EXPECT_EQ(IRLibraryEquipment().size(), 2u);
    }
    dialog.LocateDevice("TV");
    dialog.editDeviceRemark->setText("Television");
    dialog.bitbtnModifyClick();
    // Renaming keeps the number 1, which is what ties the stored codes to the appliance.
    EXPECT_EQ(IRLibraryApplianceID("Television"), 1);
    // Its codes go with it.
    dialog.LocateDevice("Television");
    // The confirmation the delete button asks for; it is queued before the click.
    TestMessages().Answers = {true};
    dialog.bitbtnDeleteDeviceClick();
    EXPECT_FALSE(IRLibraryApplianceID("Television"));
    EXPECT_TRUE(IRLibraryCodes(1).empty());
}

TEST_F(RemoteLearnerLibrary, TheCodeRemarkDialogRefusesAnotherCodesNameAndKeepsAWholeName)
{
    AddIRLibraryAppliance("TV");
    StoreCode(1, "Vol-up", Line0, 1);
    StoreCode(1, "Mute", Line0, 1);
    Open();
    ChooseCode("TV", 0);
    // The list shows "1-Vol-up"; the dialog gets the whole name, not the text up to its "-".
    TfrmEditRemoteCodeRemark dialog;
    // The list entry carries the code's number as its data and the bare name under the next role,
    // so the name need not be cut out of the displayed text.
    dialog.ReceiveValueFrmSrcForm(window->cboCode->currentData().toInt(),
                                  window->cboCode->currentData(Qt::UserRole + 1).toString(), "TV");
    EXPECT_EQ(dialog.editCodeRemark->text(), "Vol-up");
    // Mute belongs to the other code and the second name is blank. Each is refused with its own
    // message, and the saved flag stays false.
    for (const auto& [name, message] : {std::pair{QString("Mute"), GetLanguageText("other", "00069")},
                                        std::pair{QString("  "), GetLanguageText("other", "00068")}}) {
        TestMessages().Clear();
        dialog.editCodeRemark->setText(name);
        dialog.bitbtnSaveClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{message});
        EXPECT_FALSE(dialog.IsCodeRemarkSaved);
    }
    dialog.editCodeRemark->setText("Louder");
    dialog.bitbtnSaveClick();
    EXPECT_TRUE(dialog.IsCodeRemarkSaved);
    EXPECT_EQ(IRLibraryCodes(1)[0].Remark, "Louder");
}

} // namespace

} // namespace test_RemoteLearnerLibrary
