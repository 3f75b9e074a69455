/*
 * Builds the calibration page of the energy meter editor and sends three-byte codes, high byte
 * first, for a chosen phase. Voltage and current can be calibrated with typed bytes, or
 * automatically: the meter is asked for its present reading, a code is worked out from that and a
 * reference value, and the code is written back. Power is calibrated by hand in steps over two
 * registers, where the context numbers 0 to 4 tell the requests apart. Each write checks the
 * user's right and the chosen meter first, then holds the host busy until it is done. Replies
 * reach the labels through the host, and the automatic calibration depends on that.
 */
#include "devices/security/ammeter/unitAmmeterAdjustPage.h"

#include "devices/security/ammeter/zanAmmeterCalibration.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/pages/unitSecurityListedDevice.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// TypedCode narrows each value to quint8, so this limit is what keeps a number such as 256 from
// wrapping to 0.
constexpr int CodeByteMax = 255;
// The second power register starts from this code after its zero write.
constexpr std::array<quint8, 3> SecondRegisterStart{253, 252, 255};
// High, middle and low byte. bitbtnClearAndInitClick sends these itself, while the second
// register's start is only put into the fields for BitBtn7 to send.
constexpr std::array<quint8, 3> FirstRegisterStart{5, 53, 0};

QLineEdit* NewCodeEdit(const char* name, QWidget* parent)
{
    auto* edit = NewControl<QLineEdit>(name, parent);
    // Three characters are enough for 255 but still let 999 through, hence the check on each edit.
    edit->setMaxLength(3);
    edit->setText(QStringLiteral("0"));
    // A typed byte outside 0..255 says so and becomes 0.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
        // An empty field passes, so that the user can delete a value and type another; TypedCode
        // tests the text again before anything is sent. Typing 256 passes at 2 and 25, and the 6
        // turns the field back to 0.
        if (edit->text().isEmpty() || IsNumericOrNA(edit->text(), true, 0, CodeByteMax, true))
            return;
        // textEdited is sent for the user's typing and not for setText, so this does not call the
        // handler again. The 0 ends up selected and the next digit replaces it.
        edit->setText(QStringLiteral("0"));
        edit->setFocus();
        edit->selectAll();
    });
    return edit;
}

// Makes the field for the reference value measured by another instrument, which may have decimals.
// Text that is no number becomes 0 at once; an empty field is let through here, and AutoAdjust
// repeats the test before it uses the value.
QLineEdit* NewReferenceEdit(const char* name, QWidget* parent)
{
    auto* edit = NewControl<QLineEdit>(name, parent);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
        if (edit->text().isEmpty() || IsFloatNumber(edit->text(), false, true, 0, 0))
            return;
        edit->setText(QStringLiteral("0"));
        edit->setFocus();
        edit->selectAll();
    });
    return edit;
}

QComboBox* NewPhaseList(const char* name, QWidget* parent)
{
    auto* list = NewControl<QComboBox>(name, parent);
    // Qt chooses the first item added to an empty list, so a phase is selected from the start.
    // AmmeterPhaseCode is given these letters as they stand.
    list->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    return list;
}

} // namespace

// The page keeps a reference to the host, so the host must outlive it; as a child of the tab
// widget it does. Controls belong to their group box or to the page, and Qt frees them with it.
TAmmeterAdjustPage::TAmmeterAdjustPage(IAmmeterHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetAdust"));
    // The tab is added without a caption; the host sets it in SetFormCaptions.
    pages->addTab(this, QString());
    grpSelDeviceInAdjust = NewControl<QGroupBox>("grpSelDeviceInAdjust", this);
    lblDeviceInAdjust = NewControl<QLabel>("lblDeviceInAdjust", grpSelDeviceInAdjust);
    cboDeviceInAdjust = NewControl<QComboBox>("cboDeviceInAdjust", grpSelDeviceInAdjust);

    grpAdjustU = NewControl<QGroupBox>("grpAdjustU", this);
    lblPhaseU = NewControl<QLabel>("lblPhaseU", grpAdjustU);
    cboPhaseU = NewPhaseList("cboPhaseU", grpAdjustU);
    lblCurUTitle = NewControl<QLabel>("lblCurUTitle", grpAdjustU);
    lblCurU = NewControl<QLabel>("lblCurU", grpAdjustU);
    lblCurPhaseOfU = NewControl<QLabel>("lblCurPhaseOfU", grpAdjustU);
    lblNewU = NewControl<QLabel>("lblNewU", grpAdjustU);
    editNewU = NewReferenceEdit("editNewU", grpAdjustU);
    bitbtnAutoAdjustOfU = NewControl<QPushButton>("bitbtnAutoAdjustOfU", grpAdjustU);
    lblCodeU = NewControl<QLabel>("lblCodeU", grpAdjustU);
    editHOfU = NewCodeEdit("editHOfU", grpAdjustU);
    editMOfU = NewCodeEdit("editMOfU", grpAdjustU);
    editLOfU = NewCodeEdit("editLOfU", grpAdjustU);
    bitbtnSaveOfU = NewControl<QPushButton>("bitbtnSaveOfU", grpAdjustU);

    grpAdjustI = NewControl<QGroupBox>("grpAdjustI", this);
    lblPhaseI = NewControl<QLabel>("lblPhaseI", grpAdjustI);
    cboPhaseI = NewPhaseList("cboPhaseI", grpAdjustI);
    lblCurITitle = NewControl<QLabel>("lblCurITitle", grpAdjustI);
    lblCurI = NewControl<QLabel>("lblCurI", grpAdjustI);
    lblCurPhaseOfI = NewControl<QLabel>("lblCurPhaseOfI", grpAdjustI);
    lblNewI = NewControl<QLabel>("lblNewI", grpAdjustI);
    editNewI = NewReferenceEdit("editNewI", grpAdjustI);
    bitbtnAutoAdjustOfI = NewControl<QPushButton>("bitbtnAutoAdjustOfI", grpAdjustI);
    lblCodeI = NewControl<QLabel>("lblCodeI", grpAdjustI);
    editHOfI = NewCodeEdit("editHOfI", grpAdjustI);
    editMOfI = NewCodeEdit("editMOfI", grpAdjustI);
    editLOfI = NewCodeEdit("editLOfI", grpAdjustI);
    bitbtnAdjustOfI = NewControl<QPushButton>("bitbtnAdjustOfI", grpAdjustI);

    grpAdjustW = NewControl<QGroupBox>("grpAdjustW", this);
    lblPhaseW = NewControl<QLabel>("lblPhaseW", grpAdjustW);
    cboPhaseW = NewPhaseList("cboPhaseW", grpAdjustW);
    bitbtnClearAndInit = NewControl<QPushButton>("bitbtnClearAndInit", grpAdjustW);
    lblCodeW = NewControl<QLabel>("lblCodeW", grpAdjustW);
    editHOfW = NewCodeEdit("editHOfW", grpAdjustW);
    editMOfW = NewCodeEdit("editMOfW", grpAdjustW);
    editLOfW = NewCodeEdit("editLOfW", grpAdjustW);
    BitBtn4 = NewControl<QPushButton>("BitBtn4", grpAdjustW);
    BitBtn6 = NewControl<QPushButton>("BitBtn6", grpAdjustW);
    lblCodeW1 = NewControl<QLabel>("lblCodeW1", grpAdjustW);
    editHOfW1 = NewCodeEdit("editHOfW1", grpAdjustW);
    editMOfW1 = NewCodeEdit("editMOfW1", grpAdjustW);
    editLOfW1 = NewCodeEdit("editLOfW1", grpAdjustW);
    BitBtn7 = NewControl<QPushButton>("BitBtn7", grpAdjustW);
    // The order matters: ShowAdjustResult finds the label for register n at index n - 1. There
    // must be a name for each element of lblResultOfW.
    const char* resultNames[] = {"lblResultOfW1", "lblResultOfW2", "lblResultOfW3", "lblResultOfW4"};
    for (std::size_t i = 0; i < lblResultOfW.size(); ++i)
        lblResultOfW[i] = NewControl<QLabel>(resultNames[i], grpAdjustW);
    // Steps 1 to 3 of each of the three calibrations, then the four power results' steps.
    QGroupBox* stepGroups[] = {grpAdjustU, grpAdjustI, grpAdjustW};
    // Labels are numbered from 1, and the first nine go to the groups by threes. Index 4 gives
    // StaticText5 and 4 / 3 = 1, the current group; index 9 gives StaticText10, which is past the
    // table and goes to the power group.
    for (std::size_t i = 0; i < StaticTexts.size(); ++i) {
        const QByteArray name = "StaticText" + QByteArray::number(int(i + 1));
        StaticTexts[i] = NewControl<QLabel>(name.constData(), i < 9 ? stepGroups[i / 3] : grpAdjustW);
    }
    bitbtnCloseInAdjust = NewControl<QPushButton>("bitbtnCloseInAdjust", this);

    // activated is sent for a user's choice and not for setCurrentIndex, so the host can refill or
    // move this list without running the handler. That is why its pageChange calls the handler
    // itself.
    connect(cboDeviceInAdjust, &QComboBox::activated, this, [this] { cboDeviceInAdjustClick(); });
    connect(bitbtnSaveOfU, &QPushButton::clicked, this, [this] { bitbtnSaveOfUClick(); });
    connect(bitbtnAutoAdjustOfU, &QPushButton::clicked, this, [this] { bitbtnAutoAdjustOfUClick(); });
    connect(bitbtnAdjustOfI, &QPushButton::clicked, this, [this] { bitbtnAdjustOfIClick(); });
    connect(bitbtnAutoAdjustOfI, &QPushButton::clicked, this, [this] { bitbtnAutoAdjustOfIClick(); });
    connect(bitbtnClearAndInit, &QPushButton::clicked, this, [this] { bitbtnClearAndInitClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    // Goes through the window's own close event, so the button cannot close the editor while a
    // request runs.
    connect(bitbtnCloseInAdjust, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TAmmeterAdjustPage::SetCaptions()
{
    // The captions of the page's controls, its steps included, come with its layout file.
}

void TAmmeterAdjustPage::SetControlsEnabled(bool enabled)
{
    // The device list stays usable for a user without the right to modify; only the buttons that
    // write are held back. Their handlers ask CanModify again.
    const bool modify = CanModify();
    cboDeviceInAdjust->setEnabled(enabled);
    for (QPushButton* write : {bitbtnSaveOfU, bitbtnAutoAdjustOfU, bitbtnAdjustOfI, bitbtnAutoAdjustOfI,
                               bitbtnClearAndInit, BitBtn4, BitBtn6, BitBtn7})
        write->setEnabled(enabled && modify);
}

void TAmmeterAdjustPage::ShowAdjustedVoltage(const QString& text, const QString& phase)
{
    // AutoAdjust clears this label and converts its text to a number after its zero-code request,
    // so the text must be a bare number without a unit. lblCurI serves the current in the same
    // way.
    lblCurU->setText(text);
    lblCurPhaseOfU->setText(phase);
}

void TAmmeterAdjustPage::ShowAdjustedCurrent(const QString& text, const QString& phase)
{
    lblCurI->setText(text);
    lblCurPhaseOfI->setText(phase);
}

void TAmmeterAdjustPage::ShowAdjustResult(int registerNo, const QString& text)
{
    // Registers are counted from 1. A number outside the labels is ignored, since it would index
    // past the array.
    if (registerNo >= 1 && registerNo <= int(lblResultOfW.size()))
        lblResultOfW[std::size_t(registerNo - 1)]->setText(text);
}

void TAmmeterAdjustPage::Say(const QString& text)
{
    ShowMessageBox(text, host_.Caption());
}

// Reads the address out of the list's text. When there is none it tells the user itself, so
// callers only have to return.
std::optional<std::pair<quint8, quint8>> TAmmeterAdjustPage::ChosenMeter()
{
    const std::optional<TDeviceAddress> meter = ListedDeviceAddress(cboDeviceInAdjust->currentText(), 2);
    if (!meter) {
        Say(GetLanguageText("public", "99839"));
        return std::nullopt;
    }
    return std::pair{meter->SubNetID, meter->DeviceID};
}

void TAmmeterAdjustPage::cboDeviceInAdjustClick()
{
    const QString text = cboDeviceInAdjust->currentText().trimmed();
    // An empty list is passed over quietly; going on would bring up the message of ChosenMeter.
    if (text.isEmpty())
        return;
    // The order of the two calls matters. KeepsPageForMeter may hide this page for a meter of
    // another type, and the meter is then taken by the page shown instead, not here.
    if (const auto meter = ChosenMeter(); meter && host_.KeepsPageForMeter(this, text))
        host_.TakeDevice(text, meter->first, meter->second);
}

// Reads the fields in the order high, middle, low, so 1, 44 and 7 become {1, 44, 7}. The first
// field that fails gets the focus with its text selected, and the empty result keeps the caller
// from sending part of a code.
std::optional<std::array<quint8, 3>> TAmmeterAdjustPage::TypedCode(const TCodeEdits& edits)
{
    std::array<quint8, 3> code{};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const QString text = edits[i]->text().trimmed();
        const std::optional<int> value = TextToInt(text);
        // Both tests are needed: one holds the range, the other makes sure there is a converted
        // number to store.
        if (!IsNumericOrNA(text, true, 0, CodeByteMax, true) || !value) {
            edits[i]->setFocus();
            edits[i]->selectAll();
            return std::nullopt;
        }
        code[i] = quint8(*value);
    }
    return code;
}

// Fills the fields in the same high, middle, low order that TypedCode reads, so a shown code can
// be sent again unchanged.
void TAmmeterAdjustPage::ShowCode(const TCodeEdits& edits, const std::array<quint8, 3>& code)
{
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(QString::number(code[i]));
}

// The common path of the four buttons that send typed bytes; they differ in fields, phase list,
// request and context. Whatever can stop the write is checked before the cursor, the busy guard
// and the button are touched.
void TAmmeterAdjustPage::WriteTyped(QPushButton* button, const TCodeEdits& edits, QComboBox* phase, TRequest request,
                                    quint16 context)
{
    // The right is asked first, so a user without it is not told to choose a meter.
    const auto meter = CanModify() ? ChosenMeter() : std::nullopt;
    if (!meter)
        return;
    const std::optional<std::array<quint8, 3>> code = TypedCode(edits);
    if (!code)
        return;
    // The cursor and the busy guard last to the end of the function, the closing message included,
    // and are undone on every way out.
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    // Events can run while the reply is awaited, and a second click would otherwise send the code
    // twice.
    button->setEnabled(false);
    const bool written = request(meter->first, meter->second, (*code)[0], (*code)[1], (*code)[2],
                                 AmmeterPhaseCode(phase->currentText()), context);
    button->setEnabled(true);
    Say(written ? GetLanguageText("frmAmmeter", "00022") : GetLanguageText("frmAmmeter", "00023"));
}

void TAmmeterAdjustPage::bitbtnSaveOfUClick()
{
    WriteTyped(bitbtnSaveOfU, {editHOfU, editMOfU, editLOfU}, cboPhaseU, AdjustAmmeterVoltage, 0);
}

void TAmmeterAdjustPage::bitbtnAdjustOfIClick()
{
    WriteTyped(bitbtnAdjustOfI, {editHOfI, editMOfI, editLOfI}, cboPhaseI, AdjustAmmeterCurrent, 0);
}

void TAmmeterAdjustPage::BitBtn4Click()
{
    // Sends the first power register's code. After bitbtnClearAndInitClick the fields hold 5, 53,
    // 0, so an unchanged press writes that same code again, now under context 2.
    WriteTyped(BitBtn4, {editHOfW, editMOfW, editLOfW}, cboPhaseW, ModifyAmmeterD914, 2);
}

void TAmmeterAdjustPage::BitBtn7Click()
{
    // Sends the second power register's code, which BitBtn6Click has set to 253, 252, 255 for the
    // user to keep or change. It shares the phase list with the first register.
    WriteTyped(BitBtn7, {editHOfW1, editMOfW1, editLOfW1}, cboPhaseW, ModifyAmmeterD918, 4);
}

void TAmmeterAdjustPage::bitbtnAutoAdjustOfUClick()
{
    AutoAdjust(TQuantity::Voltage);
}

void TAmmeterAdjustPage::bitbtnAutoAdjustOfIClick()
{
    AutoAdjust(TQuantity::Current);
}

// Sends the same request twice: first with a zero code to get the reading, then with the code
// worked out from it. The measurement travels through the label and not through the return value,
// so the reply must have reached the page by the time the first request returns.
void TAmmeterAdjustPage::AutoAdjust(TQuantity quantity)
{
    const bool voltage = quantity == TQuantity::Voltage;
    QLineEdit* reference = voltage ? editNewU : editNewI;
    QLabel* reading = voltage ? lblCurU : lblCurI;
    QPushButton* button = voltage ? bitbtnAutoAdjustOfU : bitbtnAutoAdjustOfI;
    const TCodeEdits edits = voltage ? TCodeEdits{editHOfU, editMOfU, editLOfU} : TCodeEdits{editHOfI, editMOfI, editLOfI};
    const TRequest request = voltage ? AdjustAmmeterVoltage : AdjustAmmeterCurrent;
    const auto meter = CanModify() ? ChosenMeter() : std::nullopt;
    // A reference that is no number ends the run without a message, before anything has been sent.
    if (!meter || !IsFloatNumber(reference->text().trimmed(), false, true, 0, 0))
        return;
    // Read once, so that both requests go to the same phase.
    const quint8 phase = AmmeterPhaseCode((voltage ? cboPhaseU : cboPhaseI)->currentText());
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    button->setEnabled(false);
    // A zero code asks the meter for what it measures now; its reply fills the reading label.
    reading->clear();
    // The label was emptied first so that a reading from an earlier run, perhaps of another phase,
    // cannot be taken for the new one.
    if (!request(meter->first, meter->second, 0, 0, 0, phase, 0)) {
        button->setEnabled(true);
        Say(GetLanguageText("frmAmmeter", "00024"));
        return;
    }
    // toFloat gives 0 for a text it cannot read, so a label left empty enters the calculation as a
    // reading of 0.
    const TAmmeterCodeResult result =
        AmmeterCalibrationCode(reference->text().trimmed().toFloat(), reading->text().trimmed().toFloat());
    // No code means nothing is written, and the meter has had only the zero-code request. A code
    // out of range has its own message; the other refusals share one for each quantity.
    if (!result.Code) {
        button->setEnabled(true);
        if (result.Refusal == TAmmeterCodeRefusal::OutOfRange)
            Say(GetLanguageText("frmAmmeter", "00099"));
        else
            Say(voltage ? GetLanguageText("frmAmmeter", "00025") : GetLanguageText("frmAmmeter", "00026"));
        return;
    }
    // Shown before it is written, so after a failed write the fields still hold the code and the
    // button for typed bytes can send it again.
    ShowCode(edits, *result.Code);
    const bool written = request(meter->first, meter->second, (*result.Code)[0], (*result.Code)[1],
                                 (*result.Code)[2], phase, 0);
    button->setEnabled(true);
    Say(written ? GetLanguageText("frmAmmeter", "00022") : GetLanguageText("frmAmmeter", "00023"));
}

// Opens the power calibration in two writes: zeros through ModifyAmmeterD918, then the first
// register's starting code through ModifyAmmeterD914. Success shows in the filled fields and
// brings no message.
void TAmmeterAdjustPage::bitbtnClearAndInitClick()
{
    const auto meter = CanModify() ? ChosenMeter() : std::nullopt;
    if (!meter)
        return;
    const quint8 phase = AmmeterPhaseCode(cboPhaseW->currentText());
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    bitbtnClearAndInit->setEnabled(false);
    // If the zeros are not taken the starting code is not sent, so the first register is never
    // started on top of a value that was not cleared.
    if (!ModifyAmmeterD918(meter->first, meter->second, 0, 0, 0, phase, 0)) {
        bitbtnClearAndInit->setEnabled(true);
        Say(GetLanguageText("frmAmmeter", "00024"));
        return;
    }
    const auto [high, middle, low] = FirstRegisterStart;
    const bool started = ModifyAmmeterD914(meter->first, meter->second, high, middle, low, phase, 1);
    bitbtnClearAndInit->setEnabled(true);
    // The fields are filled only once the meter has taken the code. When this second write fails
    // the zeros from the first one stay written, and pressing the button again repeats both.
    if (started)
        ShowCode({editHOfW, editMOfW, editLOfW}, FirstRegisterStart);
    else
        Say(GetLanguageText("frmAmmeter", "00027"));
}

void TAmmeterAdjustPage::BitBtn6Click()
{
    const auto meter = CanModify() ? ChosenMeter() : std::nullopt;
    if (!meter)
        return;
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    BitBtn6->setEnabled(false);
    // Context 3 marks this as the zero write of the second stage; bitbtnClearAndInitClick sends
    // the same zeros under context 0.
    const bool started =
        ModifyAmmeterD918(meter->first, meter->second, 0, 0, 0, AmmeterPhaseCode(cboPhaseW->currentText()), 3);
    BitBtn6->setEnabled(true);
    if (!started) {
        Say(GetLanguageText("frmAmmeter", "00024"));
        return;
    }
    // These bytes are only shown. The meter gets them when BitBtn7 is pressed, and the message
    // that follows appears on success, unlike in bitbtnClearAndInitClick.
    ShowCode({editHOfW1, editMOfW1, editLOfW1}, SecondRegisterStart);
    Say(GetLanguageText("frmAmmeter", "00028"));
}
