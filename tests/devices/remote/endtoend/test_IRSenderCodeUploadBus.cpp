// The sender page's library box against the simulated 302 over UDP on loopback, in both languages: a learned
// code of the library uploaded to a key shows in the key list after a refresh; an upload the device refuses
// stops the key; a code that does not read whole or no key sends nothing.
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/pages/unitRemoteCodeUpload.h"
#include "devices/remote/pages/unitRemoteKeySend.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "tests/endtoend/EditorBusTest.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace test_IRSenderCodeUploadBus {

namespace {

// Stores learned codes in the library, opens the sender page on a simulated 302 and uploads or
// sends through the page's boxes. An accepted upload runs in a fixed order: the key and the code's
// number are announced, the code's lines follow as packages, and the key's remark ends up in the
// sender's memory. The tests follow this through the recorded payloads, the key list, the status
// text and the messages shown. Keys count from 1 on the page and from 0 in payloads and memory, so
// key 5 is index 4.
constexpr quint8 Sub = 1;
constexpr quint8 Sender = 100;
const QString Line0 = "84 00 00 28 10 13 16 19 1C 1F 22 25 28 2B 2E 31";
const QString Line1 = "84 01 34 37 3A 3D 40 43 46 49 4C 4F 52 55 58 5B";
const QString Line2 = "84 02 5E 61 64 67 6A 6D 70 73 76 79 7C 7F 82 85";

class IRSenderCodeUploadBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sender = &bus.AddDevice(Sub, Sender, 302, "Lounge IR");
        sender->Memory["irkeys"] = QByteArray::fromHex("0103");   // keys 2 and 4 hold codes
        // The codes below are stored under appliance 1, so the number given out has to be 1. A
        // failed assertion in the set-up keeps the test body from running.
        ASSERT_EQ(AddIRLibraryAppliance("TV"), 1);
        // The lines are joined by semicolons and followed by their count, here 3.
        ASSERT_TRUE(StoreIRLibraryCode(1, "Power", {Line0 + ";" + Line1 + ";" + Line2, 3}));
        // Its second line is cut short and holds "ZZ", which is not hexadecimal, so the code
        // cannot be read whole.
        ASSERT_TRUE(StoreIRLibraryCode(1, "Broken", {Line0 + ";84 01 ZZ", 2}));
    }

    // The sender page with keys 1 to 5 read and key 5 chosen, and the library's code chosen by its index.
    TRemoteSenderPage* OpenWithKeyFive(quint8 language, int codeIndex)
    {
        // The order matters: the key list is read before row 5 is chosen, and the appliance list
        // is filled and an appliance chosen before there are codes to choose from.
        auto* editor = OpenFromOnlineList<TfrmRemoteSender>(language, Sub, Sender, 302, QStringLiteral("frmRemoteSender"));
        if (!editor)
            return nullptr;
        editor->pageRemote->setCurrentWidget(editor->tabsheetSender);
        TRemoteSenderPage* page = editor->tabsheetSender;
        page->bitbtnEnterClick();

        page->strgrdKey->SetRow(5);
        // The selection handler is called directly after the row is set, so that the page takes
        // key 5 as its current key.
        page->strgrdKeySelectCell(5);
        editor->FillRemoteDeviceCombo();
        page->grpDownload->cboDeviceForRemote->setCurrentIndex(0);
        editor->cboDeviceForRemoteClick();
        page->grpDownload->cboCode->setCurrentIndex(codeIndex);
        return page;
    }

    TSimDevice* sender = nullptr;
};

TEST_F(IRSenderCodeUploadBus, ALibraryCodeUploadedToAKeyIsWhatTheSenderKeeps)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // The upload of the first language changes both the list of keys holding codes and key 5's
        // remark. Both are put back so that the second pass again starts with key 5 empty.
        sender->Memory["irkeys"] = QByteArray::fromHex("0103");   // keys 2 and 4 hold codes
        sender->Memory.erase(QByteArray("irkeyremark") + char(4));
        TRemoteSenderPage* page = OpenWithKeyFive(language, 0);
        ASSERT_NE(page, nullptr);
        // Chosen by its text, number and name, so the test does not depend on the order of the
        // list; this replaces the index passed when opening.
        page->grpDownload->cboCode->setCurrentIndex(page->grpDownload->cboCode->findText("1-Power"));
        const QString codes = page->lblCountKeyCodeValue->text();
        TestMessages().Clear();
        QTest::mouseClick(page->grpDownload->bitbtnUploadCode, Qt::LeftButton);
        const auto added = bus.PayloadsOf(0xD900);
        ASSERT_FALSE(added.empty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_EQ(added.back(), QByteArray::fromHex("040028"));   // key index 4, the code's number 0x0028
        const auto packages = bus.PayloadsOf(0xD906);
        // Packages of both languages pile up, 3 after the first pass and 6 after the second, so
        // only the last three are compared.
        ASSERT_GE(packages.size(), 3u);
        EXPECT_EQ(packages[packages.size() - 3], QByteArray::fromHex(Line0.toLatin1().replace(" ", "")));
        EXPECT_EQ(packages.back(), QByteArray::fromHex(Line2.toLatin1().replace(" ", "")));
        // The remark is made of the appliance's name, an underscore and the code's name, padded to
        // 20 characters.
        EXPECT_EQ(sender->Memory[QByteArray("irkeyremark") + char(4)], QByteArray("TV_Power").leftJustified(20, ' '));
        EXPECT_EQ(page->strgrdKey->Cells(2, 5), QString("TV_Power"));
        EXPECT_EQ(page->strgrdKey->Cells(3, 5), GetLanguageText("frmRemoteSender", "00051"));
        // Key 5 was empty before, so the number of keys with codes rises by one.
        EXPECT_EQ(page->lblCountKeyCodeValue->text().toInt(), codes.toInt() + 1);
        // The text has a "%" where the key's number goes, and comparing the whole list shows that
        // this was the only message.
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{GetLanguageText("frmRemoteSender", "00122").replace('%', "5")});
        // The key list read again shows the key holding the code.
        QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
        EXPECT_EQ(page->strgrdKey->Cells(3, 5), GetLanguageText("frmRemoteSender", "00051"));
        EXPECT_EQ(page->strgrdKey->Cells(2, 5).trimmed(), QString("TV_Power"));
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

TEST_F(IRSenderCodeUploadBus, AnUploadTheSenderRefusesStopsTheKeyAndWritesNoRemark)
{
    TRemoteSenderPage* page = OpenWithKeyFive(1, 0);
    ASSERT_NE(page, nullptr);
    page->grpDownload->cboCode->setCurrentIndex(page->grpDownload->cboCode->findText("1-Power"));
    // Set only after the page has opened, so that the refusal meets the upload and nothing before
    // it.
    sender->RefuseWrites = true;
    const std::size_t stops = bus.PayloadsOf(0xD910).size();
    QTest::mouseClick(page->grpDownload->bitbtnUploadCode, Qt::LeftButton);
    // The refused upload is ended by exactly one stop, and the key list must not show key 5 as
    // holding a code.
    EXPECT_EQ(bus.PayloadsOf(0xD910).size(), stops + 1);
    EXPECT_TRUE(bus.PayloadsOf(0xD90E).empty());
    EXPECT_NE(page->strgrdKey->Cells(3, 5), GetLanguageText("frmRemoteSender", "00051"));
}

TEST_F(IRSenderCodeUploadBus, ACodeThatDoesNotReadWholeOrNoKeySendsNothing)
{
    TRemoteSenderPage* page = OpenWithKeyFive(1, 0);
    ASSERT_NE(page, nullptr);
    page->grpDownload->cboCode->setCurrentIndex(page->grpDownload->cboCode->findText("2-Broken"));
    TestMessages().Clear();
    QTest::mouseClick(page->grpDownload->bitbtnUploadCode, Qt::LeftButton);
    page->grpDownload->cboCode->setCurrentIndex(page->grpDownload->cboCode->findText("1-Power"));
    // The upload takes its key from this label, so emptying it is enough to have no key, although
    // row 5 is still the chosen one.
    page->lblCurKeyValue->clear();
    QTest::mouseClick(page->grpDownload->bitbtnUploadCode, Qt::LeftButton);
    // One message per click, in order: first the unreadable code, then the missing key.
    EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("frmRemoteSender", "00121"),
                                                    GetLanguageText("frmRemoteSender", "00047")}));
    // Nothing at all was sent, so the code is checked whole before the first write; "Broken" has a
    // good first line that would otherwise have gone out.
    EXPECT_TRUE(bus.PayloadsOf(0xD900).empty());
    EXPECT_TRUE(bus.PayloadsOf(0xD906).empty());
}

TEST_F(IRSenderCodeUploadBus, AKeyIsSentInItsPressWayAndARefusalSaysWhy)
{
    TRemoteSenderPage* page = OpenWithKeyFive(1, 0);
    ASSERT_NE(page, nullptr);
    TRemoteKeySendBox* box = page->grpSendCode;
    // Key 4 holds a code: sent long.
    page->strgrdKey->SetRow(4);
    page->strgrdKeySelectCell(4);
    box->rdobtnPressKeyWay2->setChecked(true);
    TestMessages().Clear();
    QTest::mouseClick(box->bitbtnSend, Qt::LeftButton);
    ASSERT_FALSE(bus.PayloadsOf(0xD912).empty());
    // Key 4 is index 3, and the second byte, 1, is the long press.
    EXPECT_EQ(bus.PayloadsOf(0xD912).back(), QByteArray::fromHex("0301"));
    EXPECT_EQ(box->statxtCurStatus->text(), GetLanguageText("frmRemoteSender", "00054"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    // A refusal: reason 2 is named by its own text, any other by the general one.
    for (const auto& [reason, text] : {std::pair{quint8(2), "00101"}, std::pair{quint8(1), "00102"}}) {
        TestMessages().Clear();
        // The simulated sender refuses with the reason kept here. The status text is the same for
        // both reasons; only the message tells them apart.
        sender->Memory["irsendrefusal"] = QByteArray(1, char(reason));
        QTest::mouseClick(box->bitbtnSend, Qt::LeftButton);
        EXPECT_EQ(box->statxtCurStatus->text(), GetLanguageText("frmRemoteSender", "00053"));
        ASSERT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_TRUE(TestMessages().Messages[0].trimmed().startsWith(GetLanguageText("frmRemoteSender", text)))
            << int(reason);
    }
    // Removes the refusal so that it plays no part in the stop checks below.
    sender->Memory.erase("irsendrefusal");
    // Stop asks first; "No" sends nothing.
    const std::size_t stops = bus.PayloadsOf(0xD910).size();
    // The answers are used up in order: the first click on Stop gets "No" and the second "Yes", so
    // only the second adds a stop to the count.
    TestMessages().Answers = {false, true};
    QTest::mouseClick(box->bitbtnStop, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0xD910).size(), stops);
    QTest::mouseClick(box->bitbtnStop, Qt::LeftButton);
    EXPECT_EQ(bus.PayloadsOf(0xD910).size(), stops + 1);
    EXPECT_EQ(box->statxtCurStatus->text(), GetLanguageText("frmRemoteSender", "00057"));
}

} // namespace

} // namespace test_IRSenderCodeUploadBus
