// The stored-device, sub-net, model-head, tool-bar icon and About dialogs: what they write, what they refuse,
// and what they make the open windows show afterwards.

#include "tests/mainwindow/MenuTestSupport.h"
#include "mainwindow/unitAbout.h"
#include "mainwindow/settings/unitAddNewDevice.h"
#include "mainwindow/settings/unitEditDevice.h"
#include "mainwindow/settings/unitModifyToolbarIcon.h"
#include "mainwindow/tools/unitSubNetTable.h"
#include "mainwindow/tools/unitUpdateDeviceType.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanMenuWindowLinks.h"
#include "mainwindow/zanStoredDevices.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace test_RecordDialogs {

namespace {

// The dimmer editor as the record dialogs refresh it.
class TfrmQueControlStandIn : public TfrmStandIn, public IStoredDevicesLink {
public:
    // Has no owner but carries the editor's form name, which is how the dialogs find it among the
    // open windows.
    TfrmQueControlStandIn() : TfrmStandIn(nullptr, "frmQueControl") {}
    QString SelectedStoredDevice() const override { return selected; }
    void RefreshStoredDevices(const QString& deviceText) override { refreshed << deviceText; }
    QString selected = "1-10-selected";
    QStringList refreshed;
};

// The user may modify but is no administrator, which shows that the modify right alone is enough
// for these dialogs.
class RecordDialogs : public TMainWindowTest {
protected:
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        LogInAs(false, true);
    }
    void TearDown() override
    {
        CloseOtherWindows(main.get());
        TMainWindowTest::TearDown();
    }
    // Takes the model's name from the catalogue by its type number, so the tests need not spell
    // out names that the catalogue may change.
    static QString ModelOf(quint16 deviceType)
    {
        QString model;
        GetSearchResultFrmDB("select Model from defDeviceType where DeviceType=?", "Model", QString(), model,
                             {deviceType});
        return model;
    }
    // Gives the first column of the first row as a number, so it serves for single values as well
    // as for counts. A failed statement or an empty result gives -1, which cannot be mistaken for
    // a count of 0.
    static int Count(const QString& sql, const TSqlParams& params = {})
    {
        QSqlQuery query(PublicConnection);
        return RunStatement(query, sql, params) && query.next() ? query.value(0).toInt() : -1;
    }
    // Fills the add dialog's model and address and saves.
    static void Add(TfrmAddNewDevice& dialog, const QString& model, const QString& subNetID, const QString& deviceID)
    {
        // findText gives -1 for a model that is not in the list, and setting that index leaves the
        // box without a choice.
        dialog.cboDeviceType->setCurrentIndex(dialog.cboDeviceType->findText(model));
        dialog.editSubNetID->setText(subNetID);
        dialog.editDeviceID->setText(deviceID);
        dialog.bitbtnSaveClick();
    }
    static QString Text(const char* section, const char* key) { return GetLanguageText(section, key); }
};

// Saving writes to three tables: the device, one panel row and one row per key, numbered from 1.
// The model of type 172 has eight keys, hence the key indexes 1 to 8.
TEST_F(RecordDialogs, AddingAPanelStoresItsPanelRowAndOneRowPerKey)
{
    const QString panel = ModelOf(172);   // eight keys
    TfrmAddNewDevice dialog;
    dialog.ReceiveValueFrmSrcForm(2, false);
    EXPECT_FALSE(dialog.cboDeviceArea->isEnabled());
    EXPECT_EQ(dialog.cboDeviceArea->currentText(), GetDeviceAreaNoteFrmDeviceArea(2));
    ASSERT_GE(dialog.cboDeviceType->findText(panel), 0);
    Add(dialog, panel, "1", "30");

    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewDevice", "02206")});
    EXPECT_TRUE(dialog.IsAdded());
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(1, 30, dIndex);
    ASSERT_FALSE(dIndex.isEmpty());
    EXPECT_EQ(Count("select DeviceType from tblDevice where DIndex=?", {dIndex.toInt()}), 172)
        << "the type of the model in the catalogue";
    EXPECT_EQ(Count("select count(*) from tblPanel where DIndex=?", {dIndex.toInt()}), 1);
    QSqlQuery keys(PublicConnection);
    ASSERT_TRUE(RunStatement(keys, "select KeyIndex from tblKey where DIndex=? order by KeyIndex", {dIndex.toInt()}));
    QList<int> keyIndexes;
    while (keys.next())
        keyIndexes << keys.value(0).toInt();
    EXPECT_EQ(keyIndexes, QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    // After a successful save the fields are emptied, so the same device is not stored twice by a
    // second click.
    EXPECT_TRUE(dialog.cboDeviceType->currentText().isEmpty() && dialog.editSubNetID->text().isEmpty());
}

TEST_F(RecordDialogs, AddingRefusesAnAddressThatIsTakenOrNotAByte)
{
    const QString relay = ModelOf(423);
    TfrmAddNewDevice dialog;
    dialog.ReceiveValueFrmSrcForm(6, true);
    // This first add succeeds and takes address 1-20, which the first refused case then asks for
    // again.
    Add(dialog, relay, "1", "20");
    const int stored = Count("select count(*) from tblDevice");
    // Each row breaks one rule only: address taken, sub-net above 255, device number not a number,
    // no model. The messages differ, so each tells which check refused.
    const struct {
        QString Model, SubNetID, DeviceID, Message;
    } refused[] = {
        {relay, "1", "20", Text("frmAddNewDevice", "02205")},
        {relay, "300", "20", Text("frmAddNewDevice", "02203")},
        {relay, "1", "x", Text("frmAddNewDevice", "02204")},
        {"", "1", "21", Text("frmAddNewDevice", "02202")},
    };
    for (const auto& c : refused) {
        TestMessages().Clear();
        Add(dialog, c.Model, c.SubNetID, c.DeviceID);
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message}) << c.SubNetID.toStdString();
    }
    EXPECT_EQ(Count("select count(*) from tblDevice"), stored);

    TestMessages().Clear();
    // Taken away while the dialog is open: the right is checked at each save, not just when the
    // dialog opens.
    CurUserIsCanModify = false;
    Add(dialog, relay, "1", "21");
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00920")});
    EXPECT_EQ(Count("select count(*) from tblDevice"), stored);
}

TEST_F(RecordDialogs, AFailedPanelWriteLeavesNoDeviceBehind)
{
    // With the key table gone the key rows cannot be written. The device and panel rows must then
    // be undone too, or a panel without keys would stay in the project.
    ASSERT_TRUE(ExecSQL("drop table tblKey"));
    TfrmAddNewDevice dialog;
    dialog.ReceiveValueFrmSrcForm(2, false);
    Add(dialog, ModelOf(172), "1", "30");
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAddNewDevice", "02207")});
    EXPECT_EQ(Count("select count(*) from tblDevice"), 0);
    EXPECT_EQ(Count("select count(*) from tblPanel"), 0);
    // The button has to be usable again after a failure, so that the user can retry without
    // reopening the dialog.
    EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
}

// The editor is refreshed only for an area it shows: nothing after area 6, once after area 1. It
// is handed back its own selected text, so the refresh does not move the user to another device.
TEST_F(RecordDialogs, TheDimmerEditorReadsItsStoredDevicesAfterAnAdd)
{
    auto* editor = new TfrmQueControlStandIn;
    TfrmAddNewDevice dialog;
    dialog.ReceiveValueFrmSrcForm(6, true);
    Add(dialog, ModelOf(423), "1", "20");
    EXPECT_TRUE(editor->refreshed.isEmpty()) << "a relay is not the dimmer editor's";
    dialog.ReceiveValueFrmSrcForm(1, true);
    Add(dialog, ModelOf(603), "1", "21");
    EXPECT_EQ(editor->refreshed, QStringList{"1-10-selected"}) << "its own selection is kept";
}

// Two stored relays at 1-20 and 1-21: the dialog edits the first, and the second serves as the
// taken address and as the one that must survive. The editor is open from the start, to record
// which text each change sends it.
class EditingStoredDevices : public RecordDialogs {
protected:
    void SetUp() override
    {
        RecordDialogs::SetUp();
        relay = ModelOf(423);
        for (quint8 device : {20, 21})
            ASSERT_TRUE(AddNewDeviceToDB(6, relay, 1, device));
        editor = new TfrmQueControlStandIn;
        dialog = std::make_unique<TfrmEditDevice>();
        dialog->ReceiveValueFrmSrcForm(6, StoredDeviceText(1, 20, relay));
    }
    void TearDown() override
    {
        // The dialog goes first, while the main window and the database it works with still exist.
        dialog.reset();
        RecordDialogs::TearDown();
    }
    void Save(const QString& subNetID, const QString& deviceID)
    {
        dialog->editSubNetID->setText(subNetID);
        dialog->editDeviceID->setText(deviceID);
        dialog->bitbtnModifyClick();
    }
    QString relay;
    TfrmQueControlStandIn* editor = nullptr;
    std::unique_ptr<TfrmEditDevice> dialog;
};

TEST_F(EditingStoredDevices, AnAddressChangeIsStoredAndShownEverywhere)
{
    EXPECT_EQ(dialog->editSubNetID->text(), "1");
    EXPECT_EQ(dialog->editDeviceID->text(), "20");
    EXPECT_EQ(dialog->cboDeviceType->currentText(), relay);
    EXPECT_TRUE(dialog->bitbtnDelete->isEnabled());

    // 1-21 belongs to the second relay. Nothing is written and no message appears, but the modify
    // button stays enabled for another try.
    Save("1", "21");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "another device's address is refused without a word";
    EXPECT_EQ(Count("select count(*) from tblDevice where DeviceID=20"), 1);
    EXPECT_TRUE(dialog->bitbtnModify->isEnabled());

    // A free address moves the row itself: 1-20 is gone and 2-22 has the same type, so the total
    // stays at 2. The new text then goes to the dialog's own list and to the open editor.
    Save("2", "22");
    const QString moved = StoredDeviceText(2, 22, relay);
    EXPECT_EQ(Count("select count(*) from tblDevice where SubNetID=2 and DeviceID=22 and DeviceType=423"), 1);
    EXPECT_EQ(Count("select count(*) from tblDevice where DeviceID=20"), 0);
    EXPECT_EQ(dialog->cboDevice->currentText(), moved);
    EXPECT_EQ(editor->refreshed, QStringList{moved});
    EXPECT_EQ(main->lblCountDeviceValueInDB->text(), "2") << "the main window's stored list is refilled";
    EXPECT_FALSE(dialog->bitbtnModify->isEnabled());
}

TEST_F(EditingStoredDevices, TypingAnAddressBeyondAByteSaysTheRange)
{
    dialog->editDeviceID->clear();
    // Typed key by key, because setText would not emit textEdited as a user's typing does.
    QTest::keyClicks(dialog->editDeviceID, "300");
    EXPECT_EQ(TestMessages().Messages.last(), Text("public", "99905") + "0-255");
    // Saving checks the range again, with a message of its own, so the warning given while typing
    // is not the only barrier to 300.
    dialog->bitbtnModifyClick();
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmEditDevice", "02260"));
    EXPECT_EQ(Count("select count(*) from tblDevice where DeviceID=20"), 1);
}

TEST_F(EditingStoredDevices, DeletingRemovesTheDeviceAfterTheQuestion)
{
    // The answers are used in order: the first click is refused and must leave both devices, the
    // second deletes one.
    TestMessages().Answers = {false, true};
    dialog->bitbtnDeleteClick();
    EXPECT_EQ(Count("select count(*) from tblDevice"), 2) << "answered no";
    dialog->bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Questions, QStringList(2, Text("frmEditDevice", "02257")));
    EXPECT_EQ(Count("select count(*) from tblDevice where DeviceID=20"), 0);
    EXPECT_EQ(Count("select count(*) from tblDevice where DeviceID=21"), 1);
    EXPECT_TRUE(dialog->IsDeleted());
    EXPECT_EQ(dialog->cboDevice->count(), 1);
    EXPECT_FALSE(dialog->bitbtnDelete->isEnabled());
    EXPECT_EQ(editor->refreshed, QStringList{""}) << "the editor goes to its first device";

    // Nothing is chosen any more, so a further click must give a message and not ask the question
    // again.
    dialog->bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmEditDevice", "02255"));
}

// The counterpart of adding a panel: rows left in tblPanel or tblKey would belong to a device that
// no longer exists.
TEST_F(RecordDialogs, DeletingAStoredPanelTakesItsPanelAndKeyRows)
{
    const QString panel = ModelOf(172);
    ASSERT_TRUE(AddNewDeviceToDB(2, panel, 1, 30));
    TfrmEditDevice dialog;
    dialog.ReceiveValueFrmSrcForm(2, StoredDeviceText(1, 30, panel));
    TestMessages().DefaultAnswer = true;
    dialog.bitbtnDeleteClick();
    for (const char* table : {"tblDevice", "tblPanel", "tblKey"})
        EXPECT_EQ(Count(QString("select count(*) from %1").arg(table)), 0) << table;
}

// ---- Sub-nets to search -----------------------------------------------------------------------------------------

class SubNets : public RecordDialogs {
protected:
    void SetUp() override
    {
        RecordDialogs::SetUp();
        // The table is emptied so that only sub-nets 1 and 5 are listed, whatever a new project
        // contains. The window is built after the inserts, so its first load already shows them.
        ASSERT_TRUE(ClearTable("defSubNetID"));
        for (int subNetID : {1, 5})
            ASSERT_TRUE(ExecSQL("insert into defSubNetID values (?)", {subNetID}));
        table = new TfrmSubNetTable;
    }
    // Reads the model behind the grid and not the database, so it also shows whether the window
    // reloaded its list after a change.
    QStringList Listed() const
    {
        QStringList listed;
        auto* model = qobject_cast<QSqlQueryModel*>(table->grdSubNetInfo->model());
        for (int row = 0; row < model->rowCount(); ++row)
            listed << model->data(model->index(row, 0)).toString();
        return listed;
    }
    TfrmSubNetTable* table = nullptr;
};

TEST_F(SubNets, AddingTakesOnlyANewSubNetFrom0To255)
{
    EXPECT_EQ(Listed(), QStringList({"1", "5"}));
    TfrmAddNewSubNetID add(table);
    // The range is checked while typing: at 300 the button is disabled, so an invalid number never
    // reaches the save.
    QTest::keyClicks(add.editSubNetID, "300");
    EXPECT_FALSE(add.bitbtnAdd->isEnabled());
    EXPECT_EQ(TestMessages().Messages.last(), Text("public", "99905") + "0-255");
    add.editSubNetID->clear();
    // A listed number is in range, so typing it leaves the button enabled; that it is a duplicate
    // is found only at the click.
    QTest::keyClicks(add.editSubNetID, "5");
    EXPECT_TRUE(add.bitbtnAdd->isEnabled());
    add.bitbtnAdd->click();
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmAddNewSubNetID", "02502"));
    add.editSubNetID->setText("12");
    add.bitbtnAdd->click();
    EXPECT_EQ(Listed(), QStringList({"1", "5", "12"})) << "the list is reloaded";
    EXPECT_EQ(add.result(), QDialog::Accepted);
}

TEST_F(SubNets, ChangingASubNetToItselfOrToAListedOneIsRefused)
{
    // "001" is refused like "1", so numbers are compared and not texts. The case that succeeds
    // must be the last, since after it sub-net 1, which every round edits, no longer exists.
    const struct {
        QString Typed;
        QString Message;
        QStringList Listed;
    } cases[] = {
        {"1", Text("frmEditSubNetID", "02451"), {"1", "5"}},
        {"001", Text("frmEditSubNetID", "02451"), {"1", "5"}},
        {"5", Text("frmEditSubNetID", "02452"), {"1", "5"}},
        {"7", "", {"5", "7"}},
    };
    for (const auto& c : cases) {
        TestMessages().Clear();
        TfrmEditSubNetID edit(table);
        edit.ReceiveValueFrmSrcForm("1");
        edit.editSubNetID->setText(c.Typed);
        ASSERT_TRUE(edit.bitbtnSave->isEnabled());
        edit.bitbtnSave->click();
        EXPECT_EQ(TestMessages().Messages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message})
            << c.Typed.toStdString();
        EXPECT_EQ(Listed(), c.Listed) << c.Typed.toStdString();
    }
}

TEST_F(SubNets, DeletingAsksForTheChosenSubNet)
{
    // No row has been chosen yet, so this gives a message and no question.
    table->bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSubNetTable", "02405")});
    // Rows count from 0, so row 1 is the second one, sub-net 5.
    table->grdSubNetInfoClick(1);
    EXPECT_EQ(table->lblCurSubNetIDValue->text(), "5");
    TestMessages().DefaultAnswer = true;
    table->bitbtnDeleteClick();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmSubNetTable", "02406")});
    EXPECT_EQ(Listed(), QStringList{"1"});
}

// ---- Model heads, tool-bar icon, About --------------------------------------------------------------------------

TEST(ModelHead, OnlyTheFirstOccurrenceIsReplacedWhateverItsCase)
{
    // In "ab-AB-ab" the search for "AB" hits the first "ab", as case does not count, and the other
    // two stay. An old head that is empty or does not occur leaves the model as it was.
    const struct {
        const char* Model;
        const char* Old;
        const char* New;
        const char* Result;
    } cases[] = {
        {"ZV-DIM12", "zv", "TX", "TX-DIM12"},  {"ab-AB-ab", "AB", "c", "c-AB-ab"},
        {"Relay 4ch", "ZV", "TX", "Relay 4ch"}, {"ZV-1", "", "TX", "ZV-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceModelHead(c.Model, c.Old, c.New), c.Result) << c.Model;
}

// Covers both sides: a replacement that would make two models alike changes none, and an allowed
// one changes only the models that contain the old head.
TEST_F(RecordDialogs, ReplacingModelHeadsWritesAllOrNothing)
{
    ASSERT_TRUE(ExecSQL("insert into defDeviceType (DeviceType, Model) values (65001, 'qqHead 1'), (65002, 'ZZHead 1')"));
    const QString untouched = ModelOf(423);
    // "qqHead 1" would become "ZZHead 1", the name type 65002 already has, so the whole
    // replacement is refused and the first model keeps its name.
    EXPECT_FALSE(ReplaceModelHeads("QQHEAD", "ZZHead")) << "two models would have the same name";
    EXPECT_EQ(ModelOf(65001), "qqHead 1");

    TfrmUpdateDeviceType dialog;
    dialog.editOldModelHead->setText("QQHEAD");
    dialog.editNewModelHead->setText("RR");
    TestMessages().DefaultAnswer = true;
    dialog.btnReplaceClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{QString::fromUtf8("替换成功!")});
    // "QQHEAD" matches "qqHead" despite its case, and only that part gives way to "RR"; the rest,
    // " 1", remains.
    EXPECT_EQ(ModelOf(65001), "RR 1");
    EXPECT_EQ(ModelOf(65002), "ZZHead 1");
    EXPECT_EQ(ModelOf(423), untouched);
}

TEST_F(RecordDialogs, AChosenIconReplacesTheSearchButtonsPicture)
{
    TfrmModifyToolbarIcon dialog;
    // With no path entered the click must only say so; the picture on the tool bar is left for the
    // steps below.
    dialog.bitbtnModifySearchClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{QString::fromUtf8("图标路径不能为空！")});

    QTemporaryDir folder;
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QString file = folder.filePath("Search.ico");
    ASSERT_TRUE(image.save(file, "ICO"));
    QString filter;
    // Answers in place of the file dialog, which would otherwise wait for a user, and keeps the
    // offered filter for the check below.
    SetPictureChooser([&](QWidget*, const QString& offered) {
        filter = offered;
        return file;
    });
    dialog.bitbtnOpenSearch->click();
    // The chooser is set for the whole program and refers to local variables of this test, so it
    // is taken away as soon as it has been used.
    SetPictureChooser({});
    EXPECT_TRUE(filter.contains("*.ico"));
    EXPECT_EQ(dialog.editSearch->text(), file);
    // QIcon's cache key identifies its contents. The button may already have had a picture, so
    // only a changed key shows that it was replaced.
    const qint64 before = main->MenuItem("tobtnSearchDevice")->icon().cacheKey();
    dialog.bitbtnModifySearch->click();
    const QIcon after = main->MenuItem("tobtnSearchDevice")->icon();
    EXPECT_FALSE(after.isNull());
    EXPECT_NE(after.cacheKey(), before);
}

TEST_F(RecordDialogs, AboutShowsTheProgramsNameAndVersion)
{
    TfrmAbout about;
    about.show();
    // The blank at the start is part of the caption and is compared too.
    EXPECT_EQ(about.lblProductName->text(), " Tavix Configuration Software");
    EXPECT_EQ(about.lblVersionValue->text(), "Version: V10.15.002");
}

} // namespace

} // namespace test_RecordDialogs
