// The DALI parameter dialog (fade rates, system-failure and power-on levels of a zone's channels) against the
// simulated DALI module: the rates listed from the slowest, the synchronise box, the whole module sent behind the
// kind byte with the other zones' working values, the level checks and the close question; from the editor's
// channel page in both languages; and the fade table tool.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEditDLChnsPara.h"
#include "devices/dimmer/dialogs/unitQebTool.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTimer>

namespace test_DALIParameterDialogs {

namespace {

constexpr int DALIChannels = 64;

// The dialog takes its rows from the editor's channel grid and the values of the other zones from
// tmpChns. The tests fill both with different numbers, so each byte sent shows where it came from.
class DALIParameterDialogs : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        TestMessages().Messages.clear();
        TestMessages().Answers.clear();
        // A question no test has prepared for is answered No, so nothing is written because of an
        // unexpected question.
        TestMessages().DefaultAnswer = false;
        // Channels 1..4 in zone 1 with their working values, 5..8 in zone 2.
        const int dIndex = DIndexOf(DALI);
        ASSERT_TRUE(ExecSQL("delete from tmpChns where DIndex=?", {dIndex}));
        // The channel numbers start again in each zone: ChnsIndex 5 is number 1 of zone 2. The
        // values 3, 40 and 50 differ from those in the tests, which makes zone 1 easy to recognise
        // in a payload.
        for (int c = 1; c <= 8; ++c)
            ASSERT_TRUE(ExecSQL("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,QtyFadeRate,QtySysFail,"
                                "QtyPowerOn) values(?,?,?,?,3,40,50)",
                                {c, c <= 4 ? 1 : 2, dIndex, (c - 1) % 4 + 1}));
    }
    // Builds grid rows for channels 5 to 8, the ones of zone 2. The column counts from 1 as in the
    // editor's grid, so column 11 is cell 10 of the list.
    static QList<QStringList> ChannelRows(const QStringList& values, int column)
    {
        QList<QStringList> rows;
        for (int r = 0; r < values.size(); ++r) {
            QStringList row(16);
            row[0] = QString::number(r + 1);
            row[1] = QString::number(r + 5);
            row[column - 1] = values[r];
            rows << row;
        }
        return rows;
    }
    static QStringList Values(const TfrmEditDLChnsPara& dialog)
    {
        QStringList values;
        for (int row = 1; row < dialog.strgrd->RowCount(); ++row)
            values << dialog.strgrd->Cells(4, row).trimmed();
        return values;
    }
    // The last argument is the number the fake editor was made with. That editor has to exist
    // before this call, as the dialog fills its rows from it.
    std::unique_ptr<TfrmEditDLChnsPara> Opened(quint8 kind)
    {
        auto dialog = std::make_unique<TfrmEditDLChnsPara>(nullptr);
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(0, kind, "2-Hall", QString::number(DIndexOf(DALI)), 4,
                                                   ModelOf(DALI), 40, DALI, 1, 23));
        return dialog;
    }
};

TEST_F(DALIParameterDialogs, AFadeRateChosenForEveryRowGoesOutAsItsXBesideTheOtherZones)
{
    TFakeQueControl editor(23);
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"178.90", "178.90", "2.80", "178.90"}, 11);
    auto dialog = Opened(DLFadeRate);
    EXPECT_EQ(dialog->windowTitle(), GetLanguageText("DALI", "00006"));
    ASSERT_EQ(dialog->cboFadeRate->count(), 15);
    EXPECT_EQ(dialog->cboFadeRate->itemText(0), "2.80");
    EXPECT_EQ(dialog->cboFadeRate->itemText(14), "357.80");

    // Ticked before a rate is chosen, so that the choice made in row 2 reaches all four rows.
    dialog->chkSyn->setChecked(true);
    dialog->SelectCell(2);
    ASSERT_TRUE(dialog->cboFadeRate->isVisibleTo(dialog.get()));
    // The list starts with the slowest rate, which has the highest X. 22.36 is therefore at index
    // 6, while its X, and so the byte sent, is 9.
    dialog->cboFadeRate->setCurrentIndex(dialog->cboFadeRate->findText("22.36"));
    dialog->cboFadeRateChange();
    EXPECT_EQ(Values(*dialog), QStringList(4, "22.36"));
    EXPECT_TRUE(dialog->IsModified);

    dialog->bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xF018).size(), 1u);
    const QByteArray sent = bus.PayloadsOf(0xF018).front();
    ASSERT_EQ(sent.size(), 1 + DALIChannels);   // the kind, then the channels: nothing after them
    // Kind 2 comes first, then the stored 3 for each of the four channels of zone 1, then 9 for
    // the four just changed. The 56 channels that have no row in tmpChns go out as 0.
    EXPECT_EQ(sent.left(9), QByteArray::fromHex("020303030309090909"));
    EXPECT_EQ(sent.mid(9, DALIChannels - 8), QByteArray(DALIChannels - 8, '\0'));
    EXPECT_EQ(Rows("select QtyFadeRate||'/'||IsHadUpdatedFadeRate from tmpChns where DIndex=? and ZoneIndex=2",
                   {DIndexOf(DALI)}),
              QStringList(4, "9/1"));
    // The new rate also goes back into the editor's own row, so its page agrees with the module
    // without another read.
    EXPECT_EQ(editor.Rows[int(TQueGrid::Channels)].value(3).value(10), "22.36");
    EXPECT_FALSE(dialog->IsModified);
}

TEST_F(DALIParameterDialogs, LevelsAreCheckedFollowTheScrollBarAndAreOfferedOnClosing)
{
    TFakeQueControl editor(23);
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"10", "20", "30", "40"}, 13);
    // Released from its smart pointer because the dialog is closed and deleted by hand further
    // down, before the results are checked.
    auto* dialog = Opened(DLPowerOn).release();
    EXPECT_EQ(dialog->strgrd->Cells(4, 0), GetLanguageText("DALI", "00002"));
    dialog->SelectCell(3);
    ASSERT_TRUE(dialog->panBright->isVisibleTo(dialog));
    EXPECT_EQ(dialog->scrbarBright->value(), 30);
    // Selecting a row moves the scroll bar to 30 in code, and that must not count as a change, or
    // closing would ask without need.
    EXPECT_FALSE(dialog->IsModified);

    dialog->editBright->setText("150");
    dialog->editBrightChange();
    EXPECT_EQ(dialog->editBright->text(), "0");
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    dialog->editBright->setText("75");
    dialog->editBrightChange();
    EXPECT_EQ(dialog->scrbarBright->value(), 75);
    // The value reaches the grid only when the control is left. Until then it stands in the box
    // and the scroll bar.
    dialog->scrbarBrightExit();
    EXPECT_EQ(Values(*dialog), (QStringList{"10", "20", "75", "40"}));

    // Closing with the change asks, and Yes writes the power-on levels behind kind 4.
    TestMessages().Messages.clear();
    TestMessages().Answers = {true};
    dialog->show();
    dialog->bitbtnClose->click();
    delete dialog;
    EXPECT_EQ(TestMessages().Questions.value(0), GetLanguageText("public", "99910"));
    ASSERT_EQ(bus.PayloadsOf(0xF018).size(), 1u);
    // After the kind come four times hex 32, the stored 50 of zone 1, and then 10, 20, 75 and 40
    // for zone 2. The module keeps the same bytes without the kind, which is part of its key.
    EXPECT_EQ(bus.PayloadsOf(0xF018).front().left(9), QByteArray::fromHex("04323232320a144b28"));
    EXPECT_EQ(bus.FindDevice(1, DALI)->Memory[QByteArray("limit") + char(4)].left(8),
              QByteArray::fromHex("323232320a144b28"));
}

TEST_F(DALIParameterDialogs, TheFadeToolWritesFifteenRowsWithAPointInAnyLocale)
{
    const QStringList shippedRates = Rows("select FadeRate from defFadeRate order by X");
    const QStringList shippedTimes = Rows("select FadeTime from defFadeTime order by X");
    ASSERT_EQ(shippedRates.size(), 15);
    const QLocale previous;
    // German writes decimals with a comma, so a number formatted by the default locale would
    // differ from the stored text. The old locale is put back before the checks.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(FadeRateTexts(), shippedRates);
    EXPECT_EQ(FadeTimeTexts(), shippedTimes);
    TfrmQebTool tool(nullptr);
    // The second run shows that the tool replaces its rows: rows merely added would make the lists
    // longer than the shipped ones.
    for (int run = 0; run < 2; ++run) {
        tool.bitbtnOKForT->click();
        tool.bitbtnOKForF->click();
    }
    QLocale::setDefault(previous);
    EXPECT_EQ(Rows("select FadeRate from defFadeRate order by X"), shippedRates);
    EXPECT_EQ(Rows("select FadeTime from defFadeTime order by X"), shippedTimes);
    EXPECT_EQ(TestMessages().Messages.value(1).split("\r\n").value(8), "X=9 F=22.36 steps/s");
}

// Uses the real editor in place of the fake one, so the path from the button on the channel page
// through the dialog to the module and back is covered in both languages.
class DALIParameterDialogsEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        ASSERT_TRUE(ExecSQL("update tmpDevice set Model=? where SubNetID=1 and DeviceID=?",
                            {GetModelFrmDeviceType(40), DALI}));
        // All 64 channels are put into zone 1 before the editor is opened, because the editor
        // reads the zones from the module.
        PresetSimZones(*bus.FindDevice(1, DALI), std::vector<quint8>(DALIChannels, 1));
        TestMessages().Messages.clear();
    }
    void TearDown() override
    {
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }
};

TEST_P(DALIParameterDialogsEndToEnd, EachParameterIsWrittenAndTheChannelPageReadsItBack)
{
    TfrmQueControl* editor = Open(DALI);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    TQueChnsPage* page = editor->tabsheetChns;
    ASSERT_FALSE(page->strgrdChnsInChns->Cells(11, 1).trimmed().isEmpty())
        << TestMessages().Messages.join('\n').toStdString() << GridRows(page->strgrdChnsInChns, 13).value(0).toStdString()
        << page->strgrdChnsInChns->RowCount();
    // Each case names the button, the grid column it changes, the edit and the text expected.
    // Every edit ends with the exit handler, which carries the value into the grid.
    const struct {
        QPushButton* Button;
        int Column;
        std::function<void(TfrmEditDLChnsPara&)> Edit;
        QString Shown;
    } cases[] = {
        {page->btnEditChnsFateRate, 11,
         [](TfrmEditDLChnsPara& d) {
             d.cboFadeRate->setCurrentIndex(d.cboFadeRate->findText("44.72"));
             d.cboFadeRateExit();
         },
         "44.72"},
        {page->btnEditChnsSysFail, 12, [](TfrmEditDLChnsPara& d) { d.scrbarBright->setValue(66); d.scrbarBrightExit(); },
         "66"},
        {page->btnEditChnsDLPowerOn, 13, [](TfrmEditDLChnsPara& d) { d.scrbarBright->setValue(77); d.scrbarBrightExit(); },
         "77"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Column);
        bool shown = false;
        // Queued before the click, because the click blocks while the dialog is open; the timer
        // then fires in the dialog's own event loop. If no dialog is found, shown stays false and
        // the assertion below reports it.
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TfrmEditDLChnsPara>(QString::fromLatin1(EditDLChnsParaFormName));
            if (!dialog)
                return;
            shown = dialog->isVisible();
            dialog->SelectCell(1);
            c.Edit(*dialog);
            dialog->bitbtnModifyDevice->click();
            // The write has already cleared the change, so closing asks nothing and lets the click
            // return.
            dialog->bitbtnClose->click();
        });
        c.Button->click();
        ASSERT_TRUE(shown) << TestMessages().Messages.join('\n').toStdString();
        EXPECT_EQ(page->strgrdChnsInChns->Cells(c.Column, 1).trimmed(), c.Shown);
    }
    EXPECT_EQ(Sent(0xF018), 3);
    page->pomnuitemRefleshChnsClick();
    // The sections count from 0, so 10 to 12 are the columns 11 to 13. The refresh reads them from
    // the module again, which proves that the three writes did not overwrite one another.
    EXPECT_EQ(GridRows(page->strgrdChnsInChns, 13).value(0).section('|', 10, 12), "44.72|66|77");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DALIParameterDialogsEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_DALIParameterDialogs
