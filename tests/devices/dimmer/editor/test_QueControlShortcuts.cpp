// The editor's shortcuts, the launchers of the dialogs its pages open directly, the sequence and load tests and
// the display styles.

#include "foundation/state/zanHandBackState.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "comm/dispatch/zanCommWindows.h"
#include "devices/dimmer/load/zanViewLoadPstLink.h"
#include "ui/forms/zanForm.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>

namespace test_QueControlShortcuts {

namespace {

// A dialog of the family as the editor opens it: records its entry and closes at once.
template <typename TEntry>
class TFakeEntryDialog : public QDialog, public TEntry {
public:
    // Replaces the modal loop, which would otherwise block the test. OnExec stands for what the
    // user does while the dialog is open, and runs before the caller gets its result.
    int exec() override
    {
        if (OnExec)
            OnExec();
        return Accepted;
    }
    // Static, because the editor gets the dialog from a factory and the test never holds the
    // object. Each entry interface has its own copy. The value outlives the dialog and the test,
    // so a test that expects no dialog clears it first.
    static inline QString Entry;
    // A hook that captures a test's locals has to be reset before that test ends.
    static inline std::function<void()> OnExec;
};

class TFakeCurtainDelay final : public TFakeEntryDialog<IEditCurtainDelayEntry> {
public:
    // Keeps the entry as subnet/device followed by three minute:second pairs, in the order of the
    // parameters.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int startMinutes, int startSeconds, int closeMinutes,
                                int closeSeconds, int runMinutes, int runSeconds) override
    {
        Entry = QStringLiteral("%1/%2 %3:%4 %5:%6 %7:%8")
                    .arg(subNetID).arg(deviceID).arg(startMinutes).arg(startSeconds).arg(closeMinutes)
                    .arg(closeSeconds).arg(runMinutes).arg(runSeconds);
        return true;
    }
};

class TFakeDLChnsPara final : public TFakeEntryDialog<IEditDLChnsParaEntry> {
public:
    // Records the parameters in their order, except the unnamed string, which the tests do not
    // compare.
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 kind, const QString& zone, const QString& dIndex, int channels,
                                const QString&, quint16 deviceType, quint8 deviceID, quint8 subNetID,
                                quint8 deviceArea) override
    {
        Entry = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                    .arg(way).arg(kind).arg(zone).arg(dIndex).arg(channels).arg(deviceType).arg(deviceID)
                    .arg(subNetID).arg(deviceArea);
        return true;
    }
};

// The load output test window, shown without waiting.
class TFakeViewLoadPst final : public TZanFormOf<QWidget>, public IViewLoadPstLink {
public:
    // The window has no parent and deletes itself on closing. It carries the real form name, by
    // which it can be found again.
    TFakeViewLoadPst() : TZanFormOf<QWidget>(nullptr, ViewLoadPstFormName) { setAttribute(Qt::WA_DeleteOnClose); }
    QString ChannelText() const override { return QString(); }
    void ShowChannelRemark(const QString&) override {}
    // Overwrites the last module, so Device shows which one the latest click passed on.
    void SetTestedDevice(quint8 subNetID, quint8 deviceID) override
    {
        Device = QStringLiteral("%1/%2").arg(subNetID).arg(deviceID);
    }
    // An ordinary member, unlike Entry above, because this window stays open and the test can look
    // it up.
    QString Device;
};

class QueControlShortcuts : public TQueControlTest {
protected:
    // The channel page as a read of the module leaves it: its device, its zone and a channel grid whose columns
    // from `column` on hold `texts`.
    void FillChannelPage(TfrmQueControl* editor, quint8 deviceID, int column, const QStringList& rowTexts)
    {
        // Emptied first, so that the item added next becomes the current one.
        editor->tabsheetChns->cboDeviceInChns->clear();
        editor->tabsheetChns->cboDeviceInChns->addItem(DeviceText(deviceID));
        editor->tabsheetChns->lblZoneValueInChns->setText("1");
        editor->tabsheetChns->rdobtnReadFrmDeviceInChns->setChecked(true);
        // One row more than the texts, for the header.
        editor->tabsheetChns->strgrdChnsInChns->SetRowCount(int(rowTexts.size()) + 1);
        for (int row = 1; row <= rowTexts.size(); ++row) {
            editor->tabsheetChns->strgrdChnsInChns->SetCells(1, row, QString::number(row));
            // Every column up to 16 gets the same text of its row, so a test can blank a single
            // cell and know that it is the only gap.
            for (int col = column; col <= 16; ++col)
                editor->tabsheetChns->strgrdChnsInChns->SetCells(col, row, rowTexts[row - 1]);
        }
    }
    // Makes the editor open TDialog under this form name. The name is kept for TearDown, since the
    // registration is not bound to the fixture's life.
    template <typename TDialog>
    void Register(const char* formName)
    {
        RegisterFormFactory(QString::fromLatin1(formName), [](QWidget*) { return new TDialog; });
        registered.push_back(QString::fromLatin1(formName));
    }
    // Without this a later test in the same process would still get the fakes.
    void TearDown() override
    {
        for (const QString& name : registered)
            UnregisterFormFactory(name);
        TQueControlTest::TearDown();
    }
    std::vector<QString> registered;
};

TEST_F(QueControlShortcuts, PopupItemsAndDoubleClicksClickTheirPageButtons)
{
    // Several triggers may lead to the same button, such as a menu item and a double click on the
    // grid.
    TfrmQueControl* e = Open(Dimmer12);
    const struct {
        std::function<void()> Trigger;
        QPushButton* Button;
    } cases[] = {
        {[e] { e->tabsheetZone->pomnuitemModifyAreaRemark->trigger(); }, e->tabsheetZone->btnEditZoneRemarkInZone},
        {[e] { emit e->tabsheetZone->strgrdZoneInZone->doubleClicked({}); }, e->tabsheetZone->btnEditZoneRemarkInZone},
        {[e] { e->tabsheetZone->pomnuitemSubzone->trigger(); }, e->tabsheetZone->btnEditZone},
        {[e] { emit e->tabsheetZone->strgrdChnsInZone->doubleClicked({}); }, e->tabsheetZone->btnEditZone},
        {[e] { e->tabsheetChns->pomnuitemModifyChnsRemark->trigger(); }, e->tabsheetChns->btnEditChnsRemark},
        {[e] { emit e->tabsheetChns->strgrdChnsInChns->doubleClicked({}); }, e->tabsheetChns->btnEditChnsRemark},
        {[e] { e->tabsheetChns->pomnuitemModifyChnsLoad->trigger(); }, e->tabsheetChns->btnEditChnsLoadType},
        {[e] { e->tabsheetChns->pomnuitemModifyLowerLimit->trigger(); }, e->tabsheetChns->btnEditChnsLowLimit},
        {[e] { e->tabsheetChns->pomnuitemModifyHighLimit->trigger(); }, e->tabsheetChns->btnEditChnsHighLimit},
        {[e] { e->tabsheetChns->pomnuitemModifyChnsMaxLevel->trigger(); }, e->tabsheetChns->btnEditChnsMaxLevel},
        {[e] { e->tabsheetChns->pomnuitemModifyChnsTurnOnDelay->trigger(); }, e->tabsheetChns->btnEditChnsTurnOnDelayTime},
        {[e] { e->tabsheetChns->pomnuitemModifyChnsPoweronDelay->trigger(); }, e->tabsheetChns->btnEditChnsPowerOnDelayTime},
        {[e] { e->tabsheetChns->pomnuitemModifyChnsChangeProperty->trigger(); }, e->tabsheetChns->btnEditChnsChange},
        {[e] { e->tabsheetChns->pomnuitemModifyChnsFateRate->trigger(); }, e->tabsheetChns->btnEditChnsFateRate},
        {[e] { e->tabsheetChns->pomnuitemModifytChnsSysFail->trigger(); }, e->tabsheetChns->btnEditChnsSysFail},
        {[e] { e->tabsheetChns->pomnuitemModifyChnsPoweronForDL->trigger(); }, e->tabsheetChns->btnEditChnsDLPowerOn},
        {[e] { e->tabsheetQue->pomnuitemModifySceneRemark->trigger(); }, e->tabsheetQue->btnEditQueRemark},
        {[e] { emit e->tabsheetQue->strgrdQueInQue->doubleClicked({}); }, e->tabsheetQue->btnEditQueRemark},
        {[e] { emit e->tabsheetQue->grdQueInQue->doubleClicked({}); }, e->tabsheetQue->btnEditQueRemark},
        {[e] { e->tabsheetQue->pomnuitemSetScene->trigger(); }, e->tabsheetQue->btnEditQueBright},
        {[e] { emit e->tabsheetQue->strgrdChnsInQue->doubleClicked({}); }, e->tabsheetQue->btnEditQueBright},
        {[e] { e->tabsheetSeries->pomnuitemAddSequence->trigger(); }, e->tabsheetSeries->btnAddSeries},
        {[e] { e->tabsheetSeries->pomnuitemFreeSequence->trigger(); }, e->tabsheetSeries->btnFreeRoom},
        {[e] { e->tabsheetSeries->pomnuitemResumeSequence->trigger(); }, e->tabsheetSeries->btnResumeRoom},
        {[e] { e->tabsheetSeries->pomnuitemDelSequence->trigger(); }, e->tabsheetSeries->btnDeleteSeries},
        {[e] { e->tabsheetSeries->pomnuitemModifySequenceRemark->trigger(); }, e->tabsheetSeries->btnEditSeriesRemark},
        {[e] { e->tabsheetSeries->pomnuitemModifySequenceConfig->trigger(); }, e->tabsheetSeries->btnEditSeriesModeAndStep},
        {[e] { emit e->tabsheetSeries->strgrdSeriesInSeries->doubleClicked({}); }, e->tabsheetSeries->btnEditSeriesModeAndStep},
        {[e] { e->tabsheetSeries->pomnuitemModifyStep->trigger(); }, e->tabsheetSeries->btnEditStep},
        {[e] { emit e->tabsheetSeries->strgrdStepInSeries->doubleClicked({}); }, e->tabsheetSeries->btnEditStep},
    };
    std::map<QPushButton*, int> clicks;
    for (const auto& c : cases) {
        // A disabled button ignores click(), so the count would stay at 0 whatever the shortcut
        // did.
        c.Button->setEnabled(true);
        // The buttons' own handlers are not what this checks: they are taken off for the count.
        c.Button->disconnect(SIGNAL(clicked(bool)));
        QObject::connect(c.Button, &QPushButton::clicked, [&clicks, button = c.Button] { ++clicks[button]; });
    }
    // Runs only when all counters are in place, as a later case may still replace the counter of a
    // button listed twice.
    for (const auto& c : cases) {
        // The count is compared with its value just before, because a button listed twice does not
        // start at 0 the second time.
        const int before = clicks[c.Button];
        c.Trigger();
        EXPECT_EQ(clicks[c.Button], before + 1) << c.Button->objectName().toStdString();
    }

    // A disabled button is not run by its shortcut (the user may not edit).
    e->tabsheetZone->btnEditZone->setEnabled(false);
    e->tabsheetZone->pomnuitemSubzone->trigger();
    // The count stands at 2 from the two cases above that lead to this button, and the disabled
    // click must not raise it.
    EXPECT_EQ(clicks[e->tabsheetZone->btnEditZone], 2);

    int refreshes = 0;
    QObject::connect(e->tabsheetChns->pomnuitemRefleshChns, &QAction::triggered, [&] { ++refreshes; });
    QObject::connect(e->tabsheetQue->pomnuitemRefleshQue, &QAction::triggered, [&] { ++refreshes; });
    // These two belong to other popups of the same pages and have to pass on to the refresh items
    // counted above.
    e->tabsheetChns->pomnuitemRefreshInChnsOfChns->trigger();
    e->tabsheetQue->pomnuitemRefreshQueInQue->trigger();
    EXPECT_EQ(refreshes, 2);
}

TEST_F(QueControlShortcuts, TheChannelPopupOffersTheItemsOfTheButtonsTheModuleHas)
{
    // Two modules with opposite sets of items, so each item is seen both offered and hidden.
    for (const quint8 module : {Dimmer12, DALI}) {
        TfrmQueControl* editor = Open(module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
        // Emitted in place of a right click. The popup must open without blocking, or the lines
        // after this would not run.
        emit editor->tabsheetChns->strgrdChnsInChns->customContextMenuRequested({});
        ASSERT_TRUE(editor->tabsheetChns->pomnuEditChnsInChns->isVisible());
        // The checks below still hold after closing, because an action's visible flag does not
        // depend on its menu being on screen.
        editor->tabsheetChns->pomnuEditChnsInChns->close();
        const bool dali = module == DALI;
        EXPECT_EQ(editor->tabsheetChns->pomnuitemModifyChnsFateRate->isVisible(), dali);
        EXPECT_EQ(editor->tabsheetChns->pomnuitemModifyChnsPoweronForDL->isVisible(), dali);
        EXPECT_EQ(editor->tabsheetChns->pomnuitemModifyChnsMaxLevel->isVisible(), !dali);
    }
}

TEST_F(QueControlShortcuts, TheCurtainDelayDialogGetsTheDelaysAsMinutesAndSecondsAndSavedDelaysAreShownAgain)
{
    // The hotel module's nine channels in one zone; channel 9 is its curtain.
    PresetSimZones(*bus.FindDevice(1, Hotel), std::vector<quint8>(9, 1));
    TfrmQueControl* editor = Open(Hotel);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    // The curtain's row must have been read, as the dialog is refused while its cells are blank.
    ASSERT_EQ(editor->tabsheetChns->strgrdChnsInChns->Cells(14, 9), "0:0");
    Register<TFakeCurtainDelay>(EditCurtainDelayFormName);
    // The delays are kept in seconds and split for the dialog: 3600 gives 60:0, 125 gives 2:5 and
    // 59 gives 0:59. They are set after the page was read, so that the read cannot replace them.
    CurtainStartDelay = 3600;
    CurtainCloseDelay = 125;
    CurtainRunTime = 59;
    bool saves = false;
    // The editor looks at IsHadSaved after the dialog closes to decide whether to read again. The
    // flag is captured by reference, so the second click can save without a new hook.
    TFakeCurtainDelay::OnExec = [&] { IsHadSaved = saves; };

    // Drops the requests made by opening the page, so that an empty list speaks for the click
    // alone.
    bus.Requests.clear();
    editor->tabsheetChns->btnCurtainDelay->setEnabled(true);
    editor->tabsheetChns->btnCurtainDelay->click();
    EXPECT_EQ(TFakeCurtainDelay::Entry, QStringLiteral("1/%1 60:0 2:5 0:59").arg(Hotel));
    EXPECT_TRUE(bus.Requests.empty()) << "nothing saved, nothing shown again";

    saves = true;
    editor->tabsheetChns->btnCurtainDelay->click();
    EXPECT_FALSE(bus.Requests.empty()) << "the zone's channels with their curtain delays are read again";
    // The module still holds its own delays, so the cell shows these and not the 3600 seconds set
    // above.
    EXPECT_EQ(editor->tabsheetChns->strgrdChnsInChns->Cells(14, 9), "0:0");
    // The hook refers to a local of this test and must not outlive it.
    TFakeCurtainDelay::OnExec = nullptr;
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(QueControlShortcuts, TheCurtainDelayDialogNeedsACurtainChannelAndItsDelaysRead)
{
    TfrmQueControl* editor = Open(Hotel);
    Register<TFakeCurtainDelay>(EditCurtainDelayFormName);
    // Another test may have left its entry here, which would make the last check fail.
    TFakeCurtainDelay::Entry.clear();
    // No channel is a curtain when all its delay cells read N/A, which gives the first message.
    FillChannelPage(editor, Hotel, 14, {"N/A", "N/A"});
    // The handler is called directly, so the button's enabled state plays no part.
    editor->btnCurtainDelayClick();
    FillChannelPage(editor, Hotel, 14, {"1:0"});
    // The channel is a curtain now, but one of its delays is blank and counts as not read.
    editor->tabsheetChns->strgrdChnsInChns->SetCells(16, 1, QString());
    editor->btnCurtainDelayClick();
    // The blank cell is still there, yet only the missing zone is reported, so the zone is checked
    // first.
    editor->tabsheetChns->lblZoneValueInChns->clear();
    editor->btnCurtainDelayClick();
    EXPECT_EQ(TestMessages().Messages, (QStringList{Text("Hotel", "00002"), Text("frmQueControl", "00624"),
                                                    Text("frmQueControl", "00613")}));
    EXPECT_TRUE(TFakeCurtainDelay::Entry.isEmpty());
}

TEST_F(QueControlShortcuts, TheDALIParameterButtonsOpenTheirDialogWithTheirKind)
{
    TfrmQueControl* editor = Open(DALI);
    Register<TFakeDLChnsPara>(EditDLChnsParaFormName);
    // The selected device is set by hand, because filling the page does not go through the
    // handlers that choose a device.
    editor->SelDIndex = QString::number(DIndexOf(DALI));
    editor->SelSubNetID = 1;
    editor->SelDeviceID = DALI;
    // Three channels with every parameter column from 11 on filled, so none of the three kinds is
    // refused as unread.
    FillChannelPage(editor, DALI, 11, {"5", "6", "7"});
    const struct {
        QPushButton* Button;
        int Kind;
    } cases[] = {{editor->tabsheetChns->btnEditChnsFateRate, 2}, {editor->tabsheetChns->btnEditChnsSysFail, 3}, {editor->tabsheetChns->btnEditChnsDLPowerOn, 4}};
    for (const auto& c : cases) {
        c.Button->setEnabled(true);
        c.Button->click();
        // After the kind come the 1 of the zone label, the DIndex and the 3 channels filled above.
        // Only the kind differs between the buttons.
        EXPECT_EQ(TFakeDLChnsPara::Entry,
                  QStringLiteral("0|%1|1|%2|3|40|%3|1|23").arg(c.Kind).arg(DIndexOf(DALI)).arg(DALI));
    }
    // Channels not read yet: nothing opens.
    TFakeDLChnsPara::Entry.clear();
    // One blank cell in one row is enough to refuse, although channels 2 and 3 are filled.
    editor->tabsheetChns->strgrdChnsInChns->SetCells(11, 1, QString());
    editor->tabsheetChns->btnEditChnsFateRate->click();
    EXPECT_TRUE(TFakeDLChnsPara::Entry.isEmpty());
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmQueControl", "00624"));
}

TEST_F(QueControlShortcuts, TheLoadTestWindowIsOpenedOnceAndTakesTheModule)
{
    TfrmQueControl* editor = Open(Relay4);
    RegisterFormFactory(ViewLoadPstFormName, [](QWidget*) { return new TFakeViewLoadPst; });
    // Added by hand, as Register is not used for this window; TearDown then removes it with the
    // others.
    registered.push_back(ViewLoadPstFormName);
    editor->tabsheetChns->btnLoadTest->setEnabled(true);
    editor->tabsheetChns->btnLoadTest->click();
    auto* test = FindFormAs<TFakeViewLoadPst>(ViewLoadPstFormName);
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(test->isVisible());
    EXPECT_EQ(test->Device, QStringLiteral("1/%1").arg(Relay4));

    // Only the selected device changes. The second click has to take it afresh and hand it to the
    // window that is already open.
    editor->SelDeviceID = Dimmer12;
    editor->tabsheetChns->btnLoadTest->click();
    EXPECT_EQ(FindFormAs<TFakeViewLoadPst>(ViewLoadPstFormName), test) << "the open window is reused";
    EXPECT_EQ(test->Device, QStringLiteral("1/%1").arg(Dimmer12));
    // Counted over all open forms, since the lookup by name returns one window and would not
    // reveal a second.
    int open = 0;
    for (QWidget* window : OpenForms())
        open += window->objectName() == ViewLoadPstFormName;
    EXPECT_EQ(open, 1);
}

TEST_F(QueControlShortcuts, TheSequenceTestRunsTheChosenSequenceOfTheChosenZone)
{
    // Zone 1 of the dimmer uses sequences 2 and 5.
    PresetSimZones(*bus.FindDevice(1, Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    // Each bit stands for one sequence, the lowest for sequence 1: 0x12 is 0001 0010, so bits 1
    // and 4 give sequences 2 and 5.
    bus.FindDevice(1, Dimmer12)->Memory[QByteArray("seqstatus") + char(1)] = QByteArray(1, char(0x12));
    TfrmQueControl* editor = Open(Dimmer12);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetSeries);
    // No zone is chosen yet, so the click only brings the message.
    editor->tabsheetSeries->btnTestSeries->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmQueControl", "00613")});

    editor->tabsheetSeries->cboZoneInSeries->setCurrentIndex(0);
    // Setting the index in code does not emit the combo's activated signal, so the handler that
    // lists the sequences is called here.
    editor->tabsheetSeries->cboZoneInSeriesClick();
    editor->tabsheetSeries->strgrdSeriesInSeriesSelectCell(2);
    editor->tabsheetSeries->btnTestSeries->click();
    // The payload is the zone, 01, and the sequence, 05. A single entry also shows that the click
    // without a zone sent nothing.
    EXPECT_EQ(bus.PayloadsOf(0x001A), std::vector<QByteArray>{Hex("0105")}) << "the sequence of row 2 is 5";
    EXPECT_EQ(TSent(loop.Frames.back()).View.TargetDeviceID(), Dimmer12);
    EXPECT_TRUE(editor->tabsheetSeries->btnTestSeries->isEnabled());
}

TEST_F(QueControlShortcuts, ChoosingTheShownDisplayStyleAgainRedisplaysNothing)
{
    TfrmQueControl* editor = Open(Show512);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    int redisplays = 0;
    // The style change shows the page again by activating the device combo, so that signal is what
    // gets counted.
    QObject::connect(editor->tabsheetChns->cboDeviceInChns, &QComboBox::activated, [&] { ++redisplays; });
    // Style 1 is the raw value and 0 the percentage. Setting 1 directly makes the first choice
    // below a repeat of the style in use.
    ChnsShowStyle = 1;
    Choose(editor->tabsheetChns->cboShowStyleInChns, "Raw value");
    EXPECT_EQ(redisplays, 0);
    Choose(editor->tabsheetChns->cboShowStyleInChns, "Percent");
    EXPECT_EQ(redisplays, 1);
    EXPECT_EQ(ChnsShowStyle, 0);

    // The scene page's style reads the scenes again only for a valid range and a new style.
    int reads = 0;
    // The scene page reads again through its Enter button, so its clicks are the reads.
    QObject::connect(editor->tabsheetQue->bitbtnEnter, &QPushButton::clicked, [&] { ++reads; });
    editor->tabsheetQue->cboDeviceInQue->addItem(DeviceText(Show512));
    editor->tabsheetQue->cboDeviceInQue->setCurrentIndex(0);
    editor->tabsheetQue->cboZoneInQue->addItem("1-Stage");
    editor->tabsheetQue->cboZoneInQue->setCurrentIndex(0);
    // Left disabled, the button would emit nothing and the zeros below would prove nothing.
    editor->tabsheetQue->bitbtnEnter->setEnabled(true);
    QueShowStyle = 1;
    editor->tabsheetQue->editFrmQue->setText("1");
    // The style chosen next is a new one, so only the end of the range can stop the read.
    editor->tabsheetQue->editToQue->setText("100000");
    Choose(editor->tabsheetQue->cboShowStyleInScene, "Percent");
    EXPECT_EQ(reads, 0);
    editor->tabsheetQue->editToQue->setText("20");
    // No read here also shows that the refused choice left the style at 1; had it become 0, Raw
    // value would count as new and read the scenes.
    Choose(editor->tabsheetQue->cboShowStyleInScene, "Raw value");
    EXPECT_EQ(reads, 0);
    // A valid range, 1 to 20, and a new style together: the only choice of the three that reads.
    Choose(editor->tabsheetQue->cboShowStyleInScene, "Percent");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(QueShowStyle, 0);
}

} // namespace

} // namespace test_QueControlShortcuts
