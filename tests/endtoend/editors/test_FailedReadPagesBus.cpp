// A page whose read failed, as an installer meets it: every page of every editor of the demo that has a Save (the
// editors as they are registered for the demo's devices, their pages and the sheets of their inner page controls as
// clicks reach them, each button captioned as a Save), entered with its device silent, which answers again once the
// read has failed. Pressed with nothing touched, no Save sends anything to the device, and each names what to set
// (a caption of the page, or the design's "Please enter a valid number!"): whatever it sent would be a value nobody
// read or chose (a Save that sends nothing after a good read either, one that writes only the rows edited, needs to
// name nothing). Then every setting the page shows is given, as the installer gives it, the value the page shows
// after a read that went through (taken in the editor opened afresh with the device answering), and each Save sends
// exactly what it writes there: what was set, and nothing else of the record (what reads the page may be read again
// on the way). A Save that opens a window, or that the
// good read does not make send, is judged by the first half only.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/editors/FailedReadSupport.h"
#include "tests/endtoend/editors/KeptOnSaves.h"
#include "tests/endtoend/editors/SaveCaptions.h"
#include "tests/endtoend/editors/ShownSettings.h"
#include "tests/endtoend/writes/SimWriteEvidence.h"
#include "tests/support/ClickAsUser.h"

#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QListWidget>
#include <QAbstractSpinBox>

#include <map>

namespace test_FailedReadPagesBus {

namespace {

// The Saves that work on what only their page's read lists, so that a page whose read failed has nothing for them
// to write even with every setting it shows given: each sends nothing then (the first half of the walk still judges
// them), and the installer enters the page again to read it.
const TKeptSave WorkOnWhatOnlyAReadLists[] = {
    // The ultrasonic sensor's logic block and relay chosen in the grids of blocks and relays, which its read fills.
    {"frmUltrasonic", "btnSaveInLogic"}, {"frmUltrasonic", "btnRelays"},
    // The zone music panel switched off: its zone list is shut, so a zone no read brought is chosen with the panel
    // switched on (the Save names it).
    {"frmPanel", "btnSaveForMusic"},
    // The GPRS module's control and report groups chosen in their grids, with their numbers and targets; its network
    // settings, whose record holds the MAC address the page shows and does not let the installer type.
    {"frmGPRS", "btnWPhone"}, {"frmGPRS", "btnwReport"}, {"frmGPRS", "bitbtnModifyNetInfo"},
};

// The Saves that send only what the installer types into boxes of their own, which no read fills: with nothing
// typed they do nothing and say nothing, after a read that went through as after one that failed.
const TKeptSave SendOnlyWhatIsTyped[] = {
    // The DALI line's address change, from its old and new address boxes.
    {"frmQueControl", "bitbtnModifyDL"},
};

// The settings of a page that its own read does not fill, read when their own choice is made: entered again after a
// failed read, they show no value until it is (the security modules' message windows, read for the alarm mode
// chosen, whose numbers show 1 to 4 before any).
const TKeptSave ReadByAChoiceOfTheirOwn[] = {
    {"frmsecurityModule", "MSnOne"}, {"frmsecurityModule", "MsnTwo"}, {"frmsecurityModule", "MsnThree"},
    {"frmsecurityModule", "MsnFour"}, {"frmNewSecu", "MSn1"}, {"frmNewSecu", "MSn2"}, {"frmNewSecu", "MSn3"},
    {"frmNewSecu", "MSn4"},
};

// Whether the table names the control (or Save) of the form.
template <std::size_t N>
bool IsNamedIn(const TKeptSave (&table)[N], const QString& form, const QString& name)
{
    return std::any_of(std::begin(table), std::end(table), [&](const TKeptSave& kept) {
        return form == QLatin1String(kept.Form) && name == QLatin1String(kept.Save);
    });
}

// What the Saves of the pages installers met sending what they never read write once every setting is given as the
// demo's device holds it, as each record's layout lays it out (the write's payload in its order):
const std::map<QString, QString>& ExpectedWrites()
{
    static const std::map<QString, QString> writes = {
        // The HVAC base block: on (1), the HVAC device 1-50, the offset position 10; the long HVAC panel (149) adds
        // its HVAC number 1 and control type 1. The route state and the remote options, both off.
        {"1/44 frmPanel tabAirFun btnSignINBase", "0xe0e6 [01 01 32 0a]"},
        {"1/43 frmPanel tabAirFun btnSignINBase", "0xe0e6 [01 01 32 0a 01 01]"},
        {"1/44 frmPanel tabAirFun btnSave", "0xe0f2 [00]"},
        {"1/44 frmPanel tabAirFun btnsaveset", "0x1908 [00]"},
        // The shown pages: one flag a page, six on type 79, seven on 149, every page shown.
        {"1/44 frmPanel tabBasicSetting btnModifilyShowPage", "0xe12e [01 01 01 01 01 01]"},
        {"1/43 frmPanel tabBasicSetting btnModifilyShowPage", "0xe12e [01 01 01 01 01 01 01]"},
        // The floor heating's 46 bytes as held (all clear), and its status: unit C, on, mode 1, the four mode
        // temperatures 20.
        {"1/43 frmPanel tabTh BitBtn16", "0x1942 [" + QByteArray(46, '\0').toHex(' ') + "]"},
        {"1/43 frmPanel tabTh btnThtest", "0x1946 [00 01 01 14 14 14 14]"},
        // The multi-function sensor: the two dry contacts' remarks (blank), the nine enable flags (off), the five
        // compensations 0 and the five tolerances, which a value out of range (0) shows at their least: 2, 5, 2, 2, 2.
        {"2/9 frmSensorsH tabdetail btnSaveIndetail",
         "0x1626 [01" + QByteArray(" 20").repeated(20) + "], 0x1626 [02" + QByteArray(" 20").repeated(20)
             + "], 0x161e [00 00 00 00 00 00 00 00 00], 0x1602 [00 00 00 00 00 02 05 02 02 02]"},
        // The newer security module's area 1: enabled, blank remark; its delays: siren delay off, the three delays
        // at their least (10 s, the device's 0 being out of range), reset after 1 min, more-people-leave off.
        {"1/111 frmNewSecu TabSheet1 btnSaveBasic",
         "0x024a [01 00" + QByteArray(" 20").repeated(20) + "], 0x0252 [01 00 0a 0a 0a 01 00]"},
        // The older security module's automatic arming, area 1, slots 1 to 3: off (0xF5), 00:00, no mode.
        {"1/110 frmsecurityModule TabSheet4 btnAutoTime",
         "0x0110 [01 01 f5 00 00 00], 0x0110 [01 02 f5 00 00 00], 0x0110 [01 03 f5 00 00 00]"},
    };
    return writes;
}

// "1/44 frmPanel tabAirFun" of where a page is walked (in either language).
QString PageKey(const QString& where)
{
    return where.section(QLatin1Char(' '), 0, 2);
}

// A sheet of a page: the page of the editor's page control and, where the page holds a page control of its own,
// the sheet of it shown.
struct TSheet {
    int Page = -1;
    TControlName Inner;   // the inner page control; empty name for the page itself
    int InnerPage = -1;
};

// What a Save did: the frames the device was sent, what was said, whether a window opened.
struct TPressed {
    std::vector<QByteArray> Sent;
    QStringList Said;
    bool OpenedAWindow = false;
};

// The frames that write: what reads the page (the operation codes its read sent) may be asked again on the way.
std::vector<QByteArray> WritesOf(const std::vector<QByteArray>& frames, const QSet<quint16>& reads)
{
    std::vector<QByteArray> writes;
    std::copy_if(frames.begin(), frames.end(), std::back_inserter(writes),
                 [&](const QByteArray& frame) { return !reads.contains(TFrameView(frame).OperationCode()); });
    return writes;
}

bool IsSave(const QPushButton* button)
{
    return button->isVisible() && HasSaveCaption(button) && !HasDottedCaption(button);
}

class FailedReadPagesBus : public TDemoEditorsTest {
protected:
    // The sheets of the page a click shows: the page, and each sheet of each page control it holds.
    static std::vector<TSheet> SheetsOf(QWidget* editor, QTabWidget& pages, int page)
    {
        std::vector<TSheet> sheets{{page, {}, -1}};
        for (QTabWidget* inner : pages.widget(page)->findChildren<QTabWidget*>())
            if (inner->isVisible())
                for (const int innerPage : ReachablePages(*inner))
                    sheets.push_back({page, NameOf(editor, inner), innerPage});
        return sheets;
    }

    static QWidget* Show(QWidget* editor, const TSheet& sheet)
    {
        QTabWidget* pages = PagesOf(editor);
        if (!pages)
            return editor;
        if (pages->currentIndex() != sheet.Page)
            ClickPage(*pages, sheet.Page);
        if (!sheet.Inner.Name.isEmpty())
            if (auto* inner = qobject_cast<QTabWidget*>(ControlNamed(editor, sheet.Inner));
                inner && inner->currentIndex() != sheet.InnerPage && IsReachablePage(*inner, sheet.InnerPage))
                ClickPage(*inner, sheet.InnerPage);
        return pages->widget(sheet.Page);
    }

    static QStringList SavesOn(QWidget* page)
    {
        QStringList saves;
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (IsSave(button))
                saves << button->objectName();
        return saves;
    }

    // The Save pressed as the installer presses it: a question answered yes, a window it opens closed.
    TPressed Press(QPushButton* save, const TSimDevice& device)
    {
        TPressed pressed;
        const std::size_t before = bus.Requests.size();
        TestMessages().Clear();
        TestMessages().DefaultAnswer = true;
        QTimer modalWatch;
        modalWatch.setInterval(10);
        QObject::connect(&modalWatch, &QTimer::timeout, [&pressed] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && !modal->inherits("QMessageBox")) {
                pressed.OpenedAWindow = true;
                modal->close();
            }
        });
        modalWatch.start();
        QTest::mouseClick(save, Qt::LeftButton);
        modalWatch.stop();
        EXPECT_TRUE(WaitUntilBusQuiet());
        EXPECT_TRUE(LetTheProgramWaitForTheUser());
        TestMessages().DefaultAnswer = false;
        pressed.Sent = SentSince(bus, before, device);
        pressed.Said = TestMessages().Messages + TestMessages().Errors + TestMessages().Questions;
        return pressed;
    }

    // The editor opened on the device with the page entered: the device answering, or silent until the page's read
    // has failed.
    // How a device fails the page's read: it says nothing, it answers each request once the program has stopped
    // waiting for it (a slow device or gateway), or it answers the read's first request and nothing after.
    enum class TFailure { Silent, Late, AfterItsFirstAnswer };

    QWidget* OpenOnPage(TSimDevice& device, int page, bool silent, TFailure failure = TFailure::Silent)
    {
        const auto fail = [&](bool fails) {
            if (failure == TFailure::AfterItsFirstAnswer)
                device.AnswersLeft = fails ? 1 : -1;
            else
                (failure == TFailure::Late ? device.Late : device.Silent) = fails;
            if (fails)
                pageReadFrom_ = RequestsTo(device);
        };
        pageReadFrom_ = -1;
        fail(silent && page == FirstPage(device));
        // An editor that needs its first read closes again without it.
        const QPointer<QWidget> editor = OpenEditorOf(device);
        EXPECT_TRUE(WaitUntilBusQuiet());
        EXPECT_TRUE(LetTheProgramWaitForTheUser());
        QTabWidget* pages = editor ? PagesOf(editor) : nullptr;
        if (pages && pages->currentIndex() != page) {
            fail(silent);
            ClickPage(*pages, page);
            EXPECT_TRUE(WaitUntilBusQuiet());
            EXPECT_TRUE(LetTheProgramWaitForTheUser());
        }
        pageReadRequests_ = pageReadFrom_ < 0 ? 0 : RequestsTo(device) - pageReadFrom_;
        device.Silent = false;
        device.AnswersLeft = -1;
        if (failure == TFailure::Late) {
            udp->Send(bus.AnswerLate(device));
            EXPECT_TRUE(WaitUntilBusQuiet());
            EXPECT_TRUE(LetTheProgramWaitForTheUser());
        }
        return editor;
    }

    int FirstPage(const TSimDevice& device)
    {
        if (!firstPages_.contains(device.DeviceType)) {
            QWidget* editor = OpenEditorOf(device);
            QTabWidget* pages = editor ? PagesOf(editor) : nullptr;
            firstPages_[device.DeviceType] = pages ? pages->currentIndex() : -1;
            if (editor)
                CloseEditor(editor);
        }
        return firstPages_[device.DeviceType];
    }

    // The Save pressed after every setting was given, as the installer goes on when it asks or does nothing. Asked for
    // what the good read showed no value of or did not let him set (a list without an item, a value out of its
    // range; a box the read left shut; radio buttons none of which it chose), he sets it: a list to its first item, a
    // radio group to its first button (what goes out for them is his choice then, not what the read showed,
    // `chosenAnew`), a check box clear. A press that sent nothing may wait for a row chosen in a grid the page lists:
    // the first of each is chosen (it reads that row) and the settings given again.
    TPressed PressAsTheInstallerGoesOn(QWidget* editor, QPushButton* save, TSimDevice& device, bool& chosenAnew)
    {
        TPressed pressed = Press(save, device);
        if (pressed.Sent.empty() && !pressed.OpenedAWindow && ChooseFirstRows(editor)) {
            GiveEverySheet(editor, *sheets_, *shown_);
            Show(editor, *sheet_);
            pressed = Press(save, device);
        }
        if (std::none_of(pressed.Said.begin(), pressed.Said.end(), AsksToSetFirst))
            return pressed;
        bool set = false;
        for (QComboBox* list : editor->findChildren<QComboBox*>())
            if (IsShownSetting(list) && list->currentIndex() < 0 && list->count() > 0) {
                ChooseByKeys(list, 0);
                LetTheProgramWaitForTheUser();
                chosenAnew = set = true;
            }
        QSet<const QWidget*> groups;
        for (QRadioButton* radio : editor->findChildren<QRadioButton*>()) {
            if (!IsShownSetting(radio) || groups.contains(radio->parentWidget()) || !NoOptionChosenBeside(radio))
                continue;
            groups << radio->parentWidget();
            ClickIndicator(radio);
            LetTheProgramWaitForTheUser();
            chosenAnew = set = true;
        }
        for (QCheckBox* box : editor->findChildren<QCheckBox*>())
            if (IsShownSetting(box) && box->checkState() == Qt::PartiallyChecked) {
                GiveShownSetting(editor, {NameOf(editor, box), {}, int(Qt::Unchecked), {}});
                LetTheProgramWaitForTheUser();
                set = true;
            }
        return set ? Press(save, device) : pressed;
    }

    // The first row of each grid shown that lists rows chosen; false when there is none.
    static bool ChooseFirstRows(QWidget* editor)
    {
        bool chosen = false;
        for (QTableWidget* grid : editor->findChildren<QTableWidget*>())
            if (grid->isVisible() && grid->isEnabled() && grid->rowCount() > 0 && grid->columnCount() > 0) {
                const int column = grid->columnCount() - 1;
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualRect(grid->model()->index(0, column)).center());
                LetTheProgramWaitForTheUser();
                chosen = true;
            }
        return chosen;
    }

    // Every sheet of the page shown in turn and given the settings it showed after a good read.
    static bool GiveEverySheet(QWidget* editor, const std::vector<TSheet>& sheets,
                               const std::vector<std::vector<TShownSetting>>& shown)
    {
        // Twice: what one setting's handler changed in another (a check box clearing a radio button) is given again.
        bool asShown = true;
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t at = 0; at < sheets.size(); ++at) {
                Show(editor, sheets[at]);
                asShown = GiveShownSettings(editor, shown[at]) && asShown;
            }
        return asShown;
    }

    // The faults of one page of the device's editor.
    QStringList FaultsOfPage(TSimDevice& device, int page, const std::vector<TSheet>& sheets, const QString& where)
    {
        QStringList faults;
        // After a read that went through: what each sheet shows, and what each Save sends once it is given again.
        std::map<QString, TPressed> sentAfterGoodRead;
        std::vector<std::vector<TShownSetting>> shown;
        const std::size_t openedAt = bus.Requests.size();
        const auto held = device.Memory;   // what the device holds again once the good read's Saves are done
        QWidget* editor = OpenOnPage(device, page, false);
        if (!editor)
            return {where + QStringLiteral(": the editor did not open")};
        // What reads the page: a Save may read again what the page reads, before its write or after it.
        const QSet<quint16> reads = OpsSentSince(openedAt, device);
        for (const TSheet& sheet : sheets)
            shown.push_back(ShownSettingsIn(Show(editor, sheet)));
        for (const TSheet& sheet : sheets)
            for (const QString& name : SavesOn(Show(editor, sheet))) {
                GiveEverySheet(editor, sheets, shown);
                auto* save = editor->findChild<QPushButton*>(name);
                if (Show(editor, sheet) && save && save->isVisible() && save->isEnabled())
                    sentAfterGoodRead[name] = Press(save, device);
            }
        CloseEditor(editor);
        device.Memory = held;

        // A page that reads nothing as it is entered has no read to fail: what its Saves send is the installer's.
        if (reads.isEmpty())
            return faults;
        // After the read failed: nothing touched, then every setting given.
        editor = OpenOnPage(device, page, true);
        if (!editor)
            return {where + QStringLiteral(": the editor did not open")};
        const QStringList captions = CaptionsOf(editor);
        for (const TSheet& sheet : sheets) {
            QWidget* area = Show(editor, sheet);
            for (const QString& name : SavesOn(area)) {
                auto* save = editor->findChild<QPushButton*>(name);
                if (!save || !save->isEnabled())
                    continue;
                const TPressed pressed = Press(save, device);
                const QString at = where + QLatin1Char(' ') + name + QStringLiteral(", nothing touched,");
                if (pressed.OpenedAWindow)
                    continue;
                const auto good = sentAfterGoodRead.find(name);
                const bool sendsAfterGoodRead = good != sentAfterGoodRead.end() && !good->second.Sent.empty();
                if (!WritesOf(pressed.Sent, reads).empty())
                    faults << at + QStringLiteral(" sent ") + Frames(pressed.Sent) + QStringLiteral(" (said: ")
                                  + pressed.Said.join(QStringLiteral(" | ")) + QLatin1Char(')');
                else if (sendsAfterGoodRead && !IsNamedIn(SendOnlyWhatIsTyped, editor->objectName(), name)
                         && std::none_of(pressed.Said.begin(), pressed.Said.end(), [&](const QString& said) {
                             return NamesACaption(said, captions) || said == GetLanguageText("public", "99904");
                         }))
                    faults << at + QStringLiteral(" named nothing to set: ") + pressed.Said.join(QStringLiteral(" | "));
            }
        }
        sheets_ = &sheets;
        shown_ = &shown;
        for (const TSheet& sheet : sheets) {
            sheet_ = &sheet;
            for (const QString& name : SavesOn(Show(editor, sheet))) {
                const auto good = sentAfterGoodRead.find(name);
                if (good == sentAfterGoodRead.end() || good->second.OpenedAWindow || good->second.Sent.empty()
                    || IsNamedIn(WorkOnWhatOnlyAReadLists, editor->objectName(), name))
                    continue;
                bool chosenAnew = !GiveEverySheet(editor, sheets, shown);
                Show(editor, sheet);
                auto* save = editor->findChild<QPushButton*>(name);
                const QString where2 = where + QLatin1Char(' ') + name + QStringLiteral(", every setting given,");
                if (!save || !save->isVisible() || !save->isEnabled()) {
                    faults << where2 + QStringLiteral(" the Save is not lit");
                    continue;
                }
                const TPressed pressed = PressAsTheInstallerGoesOn(editor, save, device, chosenAnew);
                for (const QString& said : pressed.Said)
                    if (AsksToSetFirst(said)) {
                        const QWidget* focus = editor->focusWidget();
                        faults << where2 + QStringLiteral(" asked: ") + said + QStringLiteral(" (")
                                      + (focus ? focus->objectName() : QString()) + QLatin1Char(')');
                    }
                // What the installer had to choose anew goes out as he chose: the Save writes, what exactly is his.
                const bool wrongWrites = chosenAnew ? WritesOf(pressed.Sent, reads).empty()
                                                    : Frames(WritesOf(pressed.Sent, reads))
                                                          != Frames(WritesOf(good->second.Sent, reads));
                if (const auto layout = ExpectedWrites().find(PageKey(where) + QLatin1Char(' ') + name);
                    layout != ExpectedWrites().end()) {
                    laidOut_ << layout->first;
                    if (Frames(WritesOf(pressed.Sent, reads)) != layout->second)
                        faults << where2 + QStringLiteral(" wrote ") + Frames(WritesOf(pressed.Sent, reads))
                                      + QStringLiteral(", the record's layout gives ") + layout->second;
                }
                if (wrongWrites)
                    faults << where2 + QStringLiteral(" sent ") + Frames(pressed.Sent)
                                  + QStringLiteral(", after a good read ") + Frames(good->second.Sent)
                                  + QStringLiteral(" (said: ") + pressed.Said.join(QStringLiteral(" | "))
                                  + QLatin1Char(')');
            }
        }
        CloseEditor(editor);
        return faults;
    }

    // The settings of the page that show no value (an empty box, a list without an item, a check box neither ticked
    // nor clear, options none of which is chosen) where the page showed one after a read that went through.
    static QStringList NoValueWhereAGoodReadShowsOne(QWidget* editor, const std::vector<TShownSetting>& good,
                                                     const std::vector<TShownSetting>& now)
    {
        QStringList lost;
        for (const TShownSetting& after : now) {
            const auto before = std::find_if(good.begin(), good.end(), [&](const TShownSetting& setting) {
                return setting.Control.Name == after.Control.Name && setting.Control.Nth == after.Control.Nth;
            });
            if (before == good.end())
                continue;
            QWidget* control = ControlNamed(editor, after.Control);
            bool none = false;
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control))
                none = after.Text.trimmed().isEmpty() && !before->Text.trimmed().isEmpty();
            else if (qobject_cast<QComboBox*>(control))
                none = after.Number < 0 && before->Number >= 0;
            else if (qobject_cast<QCheckBox*>(control))
                none = after.Number == int(Qt::PartiallyChecked) && before->Number != int(Qt::PartiallyChecked);
            else if (auto* radio = qobject_cast<QRadioButton*>(control))
                none = before->Number == 1 && NoOptionChosenBeside(radio);
            else if (qobject_cast<QListWidget*>(control))
                none = std::count(after.Items.begin(), after.Items.end(), int(Qt::PartiallyChecked))
                       > std::count(before->Items.begin(), before->Items.end(), int(Qt::PartiallyChecked));
            if (none && !IsNamedIn(ReadByAChoiceOfTheirOwn, editor->objectName(), after.Control.Name))
                lost << after.Control.Name;
        }
        return lost;
    }

    // Every page of every editor of the demo that has pages (one without is walked as a dialog), handed with the
    // editor's pages and the one it opens on; what the device holds is put back after each.
    void ForEveryEditorPage(const std::function<void(TSimDevice&, int page, const QList<int>& pages, int first)>& walk)
    {
        for (const TSimDevice& listed : bus.Devices()) {
            TSimDevice& device = *bus.FindDevice(listed.SubNetID, listed.DeviceID);
            QWidget* editor = OpenEditorOf(device);
            QTabWidget* pages = editor ? PagesOf(editor) : nullptr;
            if (!pages) {
                if (editor)
                    CloseEditor(editor);
                continue;
            }
            const QList<int> reachable = ReachablePages(*pages);
            const int first = pages->currentIndex();
            CloseEditor(editor);
            for (const int page : reachable) {
                const auto held = device.Memory;
                walk(device, page, reachable, first);
                device.Memory = held;
            }
        }
    }

    // The operation codes the device was sent since the bus had seen `from` requests: what reads the page.
    QSet<quint16> OpsSentSince(std::size_t from, const TSimDevice& device) const
    {
        QSet<quint16> ops;
        for (const QByteArray& frame : SentSince(bus, from, device))
            ops << TFrameView(frame).OperationCode();
        return ops;
    }

    // "1/44 frmPanel tabAirFun" of a page of an editor.
    static QString PageWhere(const TSimDevice& device, QWidget* editor, int page)
    {
        return QStringLiteral("%1/%2 %3 %4")
            .arg(device.SubNetID)
            .arg(device.DeviceID)
            .arg(editor->objectName(), PagesOf(editor)->widget(page)->objectName());
    }

    // Each Save of the sheets pressed untouched, the device given back what it held after each.
    void PressEverySave(QWidget* window, const std::vector<TSheet>& sheets, TSimDevice& device,
                        const std::map<QByteArray, QByteArray>& held,
                        const std::function<void(const QString& save, const TPressed&)>& pressed)
    {
        for (const TSheet& sheet : sheets)
            for (const QString& name : SavesOn(Show(window, sheet))) {
                auto* save = window->findChild<QPushButton*>(name);
                if (!save || !save->isEnabled())
                    continue;
                pressed(name, Press(save, device));
                device.Memory = held;
                Show(window, sheets.front());
            }
    }

    std::map<quint16, int> firstPages_;
    int pageReadFrom_ = -1;      // the requests the device had taken as the page's failing read began
    int pageReadRequests_ = 0;   // the requests it took from then until the page was read
    QSet<QString> laidOut_;   // the Saves whose writes were held against their record's layout
    // The page walked: its sheets, what they showed after a good read, the sheet whose Save is pressed.
    const std::vector<TSheet>* sheets_ = nullptr;
    const std::vector<std::vector<TShownSetting>>* shown_ = nullptr;
    const TSheet* sheet_ = nullptr;
};

TEST_F(FailedReadPagesBus, APageWhoseReadFailedSendsNothingUnreadAndOnceSetSendsWhatWasSet)
{
    QStringList faults;
    QStringList walked;
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        firstPages_.clear();
        for (const TSimDevice& listed : bus.Devices()) {
            TSimDevice& device = *bus.FindDevice(listed.SubNetID, listed.DeviceID);
            const QString at = QStringLiteral("%1/%2").arg(device.SubNetID).arg(device.DeviceID);
            SCOPED_TRACE(at.toStdString());
            QWidget* editor = OpenEditorOf(device);
            if (!editor)
                continue;   // a bus switch: it has no editor
            QTabWidget* pages = PagesOf(editor);
            struct TPageWithSaves {
                int Page;
                QString Name;
                std::vector<TSheet> Sheets;
            };
            std::vector<TPageWithSaves> withSaves;
            for (const int page : pages ? ReachablePages(*pages) : QList<int>{-1}) {
                if (pages)
                    ClickPage(*pages, page);
                (void)WaitUntilBusQuiet();
                const std::vector<TSheet> sheets =
                    pages ? SheetsOf(editor, *pages, page) : std::vector<TSheet>{{-1, {}, -1}};
                if (std::any_of(sheets.begin(), sheets.end(),
                                [&](const TSheet& sheet) { return !SavesOn(Show(editor, sheet)).isEmpty(); }))
                    withSaves.push_back({page, pages ? pages->widget(page)->objectName() : QString(), sheets});
            }
            const QString form = editor->objectName();
            CloseEditor(editor);
            for (const TPageWithSaves& page : withSaves) {
                const QString where = at + QLatin1Char(' ') + form + QLatin1Char(' ') + page.Name;
                if (language == 1)
                    walked << where;
                faults << FaultsOfPage(device, page.Page, page.Sheets,
                                       where + (language == 0 ? QStringLiteral(" (Chinese)") : QString()));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    for (const auto& [save, layout] : ExpectedWrites())
        EXPECT_TRUE(laidOut_.contains(save)) << save.toStdString() << " was not held against its layout";
    // The walk meets the pages installers met sending what they never read.
    for (const char* page : {"1/44 frmPanel tabAirFun", "1/44 frmPanel tabBasicSetting", "2/9 frmSensorsH tabdetail",
                             "1/43 frmPanel tabTh", "1/43 frmPanel tabAirFun", "1/111 frmNewSecu TabSheet1",
                             "1/111 frmNewSecu TabSheet3", "1/110 frmsecurityModule TabSheet1",
                             "1/110 frmsecurityModule TabSheet3", "1/110 frmsecurityModule TabSheet4"})
        EXPECT_TRUE(walked.contains(QLatin1String(page))) << page << " was not met: " << walked.join(", ").toStdString();
}

// The walks below in each language, one CTest test a language.
class FailedReadPagesInLanguage : public FailedReadPagesBus, public ::testing::WithParamInterface<quint8> {};

// What a read that failed left without a value, a read that goes through gives one: every page of every editor of the
// demo entered with its device silent, then entered again with the device answering, shows a value wherever it shows
// one entered with the device answering at once, and each of its Saves pressed untouched writes what it writes there
// (a good read brings what it shows, the value a control showed already too). A control no read fills (a range, a
// zone or a number the page reads, a tool's box) never shows none: the page's read, its Read button and the installer
// go on with what it showed.
TEST_P(FailedReadPagesInLanguage, APageReadAgainAfterAFailedReadShowsEveryValueAGoodReadShows)
{
    ShowMainWindow(GetParam(), DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    for (const TFailure failure : {TFailure::Silent, TFailure::Late}) {
        SCOPED_TRACE(failure == TFailure::Late ? "answered late" : "silent");
        QStringList faults;
        int failedReads = 0;
        int savesCompared = 0;
        ForEveryEditorPage([&](TSimDevice& device, int page, const QList<int>& reachable, int first) {
            const std::size_t openedAt = bus.Requests.size();
            const auto held = device.Memory;
            QWidget* editor = OpenOnPage(device, page, false);
            if (!editor)
                return;
            const QSet<quint16> reads = OpsSentSince(openedAt, device);
            const std::vector<TSheet> sheets = SheetsOf(editor, *PagesOf(editor), page);
            const std::vector<TShownSetting> good = ShownSettingsIn(PagesOf(editor)->widget(page));
            const QString where = PageWhere(device, editor, page);
            // What each Save pressed untouched writes (after a read that went through at once, taken down).
            const auto untouchedSaves = [&](QWidget* window) {
                std::map<QString, QString> written;
                PressEverySave(window, sheets, device, held, [&](const QString& name, const TPressed& pressed) {
                    if (!pressed.OpenedAWindow)
                        written[name] = Frames(WritesOf(pressed.Sent, reads));
                });
                return written;
            };
            const std::map<QString, QString> writtenAfterGoodRead = untouchedSaves(editor);
            CloseEditor(editor);
            const int before = RequestsTo(device);
            const QPointer<QWidget> failed = OpenOnPage(device, page, true, failure);
            if (!failed || !failed->isVisible()) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return;   // an editor that needs its first read closes again without it
            }
            editor = failed;
            QTabWidget* shown = PagesOf(editor);
            const auto another = std::find_if(reachable.begin(), reachable.end(), [&](int one) { return one != page; });
            const int other = page != first ? first : another != reachable.end() ? *another : page;
            if (RequestsTo(device) > before && shown && other != page) {
                ++failedReads;
                // The page is read again as it is entered again (the editor's first page too).
                ClickPage(*shown, other);
                EXPECT_TRUE(WaitUntilBusQuiet());
                EXPECT_TRUE(LetTheProgramWaitForTheUser());
                ClickPage(*shown, page);
                EXPECT_TRUE(WaitUntilBusQuiet());
                EXPECT_TRUE(LetTheProgramWaitForTheUser());
                const QStringList lost =
                    NoValueWhereAGoodReadShowsOne(editor, good, ShownSettingsIn(shown->widget(page)));
                if (!lost.isEmpty())
                    faults << where + QStringLiteral(": ") + lost.join(QStringLiteral(", "));
                for (const auto& [name, written] : untouchedSaves(editor)) {
                    ++savesCompared;
                    if (const auto good = writtenAfterGoodRead.find(name);
                        good != writtenAfterGoodRead.end() && good->second != written)
                        faults << where + QLatin1Char(' ') + name + QStringLiteral(" untouched wrote ") + written
                                      + QStringLiteral(", after a good read at once ") + good->second;
                }
            }
            CloseEditor(editor);
        });
        EXPECT_GT(failedReads, 50) << "page reads failed";
        EXPECT_GT(savesCompared, 50) << "Saves pressed after the page was read again";
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    }
}

// A page read only in part, its device answering the read's first request and nothing after: no Save of it pressed
// untouched writes what it does not write after a read that went through, nor anything else over what the device
// holds (what goes out for a setting the read did not bring is a value nobody read or chose: a list at no item taken
// for its first, an empty box sent as 0). The living room panel's floor heating is in Fahrenheit, so that a unit
// nobody read written as Celsius shows.
TEST_P(FailedReadPagesInLanguage, APageReadInPartWritesNothingOverWhatTheDeviceHolds)
{
    ShowMainWindow(GetParam(), DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    TSimDevice& panel = *bus.FindDevice(1, 43);
    panel.Memory["airtemtype"] = QByteArray(1, '\x01');
    panel.Memory["thstatus"] = QByteArray::fromHex("01010132323232");
    QStringList faults;
    int partReads = 0;
    ForEveryEditorPage([&](TSimDevice& device, int page, const QList<int>&, int) {
        const auto held = device.Memory;
        const std::size_t openedAt = bus.Requests.size();
        QWidget* editor = OpenOnPage(device, page, false);
        if (!editor)
            return;
        const QSet<quint16> reads = OpsSentSince(openedAt, device);
        const std::vector<TSheet> sheets = SheetsOf(editor, *PagesOf(editor), page);
        // Each Save pressed untouched after a good read: what it writes, and what the device holds then.
        std::map<QString, std::vector<QByteArray>> goodWrites;
        std::map<QString, std::map<QByteArray, QByteArray>> goodHolds;
        PressEverySave(editor, sheets, device, held, [&](const QString& name, const TPressed& pressed) {
            goodWrites[name] = WritesOf(pressed.Sent, reads);
            goodHolds[name] = device.Memory;
        });
        const QString where = PageWhere(device, editor, page);
        CloseEditor(editor);
        editor = OpenOnPage(device, page, true, TFailure::AfterItsFirstAnswer);
        if (!editor || !editor->isVisible() || pageReadRequests_ < 2) {
            if (editor)
                CloseEditor(editor);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return;
        }
        ++partReads;
        PressEverySave(editor, sheets, device, held, [&](const QString& name, const TPressed& pressed) {
            const std::vector<QByteArray>& good = goodWrites[name];
            std::vector<QByteArray> unread;
            for (const QByteArray& frame : WritesOf(pressed.Sent, reads))
                if (std::find(good.begin(), good.end(), frame) == good.end())
                    unread.push_back(frame);
            // What it changed of what the device holds, the Save changes the same way after a good read (a record
            // the device keeps in another form than it is sent, an empty number field, is no change of its own).
            QStringList changed;
            const auto& goodHeld = goodHolds[name];
            for (const auto& [slot, bytes] : device.Memory)
                if (const auto was = held.find(slot); was != held.end() && was->second != bytes)
                    if (const auto good = goodHeld.find(slot); good == goodHeld.end() || good->second != bytes)
                        changed << QString::fromLatin1(slot);
            if (!unread.empty() || !changed.isEmpty())
                faults << where + QLatin1Char(' ') + name + QStringLiteral(" wrote ") + Frames(unread)
                              + QStringLiteral(" (after a good read ") + Frames(good)
                              + QStringLiteral("), over what the device holds of ") + changed.join(QStringLiteral(", "));
        });
        CloseEditor(editor);
    });
    EXPECT_GT(partReads, 30) << "pages read in part";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

// Every button of every page of every editor of the demo that only reads, found by what it sends after a read that went
// through (requests each of which its device answers with what it keeps, changing and refusing nothing as a write
// would), pressed again after the page's read failed, the device answering again: a read is never held back. It is
// never asked to have a setting set first, it reads again (what it needs the page to show, a key or a row its read
// lists, aside: it then says so or does nothing), and writes nothing.
TEST_P(FailedReadPagesInLanguage, EveryButtonThatOnlyReadsReadsAfterAFailedRead)
{
    using sim_write_evidence::TEvidence;
    ShowMainWindow(GetParam(), DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    QStringList faults;
    int pressed = 0;
    // What the device made of the frames a press sent it.
    std::vector<TEvidence> evidence;
    const TSimDevice* watched = nullptr;
    bus.Watch = [&](const TSimBus::TExchange& exchange) {
        if (watched && exchange.Before.SubNetID == watched->SubNetID && exchange.Before.DeviceID == watched->DeviceID)
            evidence.push_back(
                sim_write_evidence::EvidenceOf(exchange.Before, exchange.Request, exchange.Answer, exchange.After));
    };
    const auto onlyReads = [&] {
        return std::any_of(evidence.begin(), evidence.end(), [](TEvidence e) { return e == TEvidence::Reads; })
               && std::none_of(evidence.begin(), evidence.end(), [](TEvidence e) { return e == TEvidence::Writes; });
    };
    ForEveryEditorPage([&](TSimDevice& device, int page, const QList<int>&, int) {
        watched = &device;
        const auto held = device.Memory;
        QWidget* editor = OpenOnPage(device, page, false);
        if (!editor)
            return;
        const std::vector<TSheet> sheets = SheetsOf(editor, *PagesOf(editor), page);
        const QString where = PageWhere(device, editor, page);
        // Every button of the page shown and lit, pressed once on its sheet.
        const auto pressEach = [&](QWidget* window, const std::function<void(std::size_t, QPushButton*)>& press) {
            QSet<QString> met;
            for (std::size_t at = 0; at < sheets.size(); ++at)
                for (QPushButton* button : Show(window, sheets[at])->findChildren<QPushButton*>())
                    if (!met.contains(button->objectName()) && button->isVisible() && button->isEnabled()
                        && !IsWayOut(button)) {
                        met << button->objectName();
                        press(at, button);
                        device.Memory = held;
                        if (!window->isVisible())
                            return;
                        Show(window, sheets[at]);
                    }
        };
        std::map<QString, std::size_t> readers;   // the buttons that only read, and the sheet each lies on
        pressEach(editor, [&](std::size_t sheet, QPushButton* button) {
            const QString name = button->objectName();
            evidence.clear();
            const TPressed done = Press(button, device);
            if (!done.OpenedAWindow && onlyReads())
                readers[name] = sheet;
        });
        if (editor->isVisible())
            CloseEditor(editor);
        if (readers.empty())
            return;
        const int before = RequestsTo(device);
        editor = OpenOnPage(device, page, true);
        if (!editor || RequestsTo(device) == before || !editor->isVisible()) {
            if (editor)
                CloseEditor(editor);
            return;   // nothing read as the page was entered: no read to fail
        }
        for (const auto& [name, sheet] : readers) {
            Show(editor, sheets[sheet]);
            auto* button = editor->findChild<QPushButton*>(name);
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            ++pressed;
            evidence.clear();
            const TPressed again = Press(button, device);
            device.Memory = held;
            const QString at = where + QLatin1Char(' ') + name;
            if (std::any_of(again.Said.begin(), again.Said.end(), AsksToSetFirst))
                faults << at + QStringLiteral(" was asked: ") + again.Said.join(QStringLiteral(" | "));
            else if (std::any_of(evidence.begin(), evidence.end(), [](TEvidence e) { return e == TEvidence::Writes; }))
                faults << at + QStringLiteral(" wrote: ") + Frames(again.Sent);
            if (!editor->isVisible())
                break;
        }
        if (editor->isVisible())
            CloseEditor(editor);
    });
    bus.Watch = nullptr;
    EXPECT_GT(pressed, 40) << "buttons that only read pressed after a failed read";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " buttons that only read:\n" << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, FailedReadPagesInLanguage, ::testing::Values(quint8(0), quint8(1)),
                         [](const ::testing::TestParamInfo<quint8>& info) {
                             return std::string(info.param == 0 ? "Chinese" : "English");
                         });

} // namespace

} // namespace test_FailedReadPagesBus
