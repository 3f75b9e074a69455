/*
 * Reads and writes the simple SMS settings of a module in two forms, query and control, chosen by
 * the two radio buttons. Both forms share the phone grid and the letter edits, but control uses
 * six edits and query only four, in another order. Choosing a module or a form reads that form at
 * once: the page is emptied, the reply fills the edits through ShowFirstChars or ShowQueryWords,
 * and the phones come by way of PhoneInfos. A write encodes what the page shows for the chosen
 * form and is not followed by a read.
 */
#include "devices/security/gprs/unitGPRSSimplePage.h"

#include "devices/security/gprs/unitGPRSDeviceChoice.h"
#include "devices/security/gprs/unitGPRSNumberGrid.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// A query word may use both characters; the control form sends only the first.
constexpr int LetterMax = 2;

// A first character goes to the module as one byte: only printable ASCII survives that unchanged.
bool IsFirstChar(QChar c)
{
    // Accepts "!" to "~": "S" (0x53) passes, a space (0x20) or "é" (0xE9) does not.
    return c.unicode() > 0x20 && c.unicode() < 0x7F;
}

} // namespace

TGPRSSimplePage::TGPRSSimplePage(IGPRSHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabSimple"));
    pages->addTab(this, QString());
    grpDevInsimcon = NewControl<QGroupBox>("grpDevInsimcon", this);
    lblDevInsimcon = NewControl<QLabel>("lblDevInsimcon", grpDevInsimcon);
    cboDevInsimcon = NewControl<QComboBox>("cboDevInsimcon", grpDevInsimcon);
    rbtnRead = NewControl<QRadioButton>("rbtnRead", this);
    MarkChoosesNoSetting(rbtnRead);
    rbtnControl = NewControl<QRadioButton>("rbtnControl", this);
    MarkChoosesNoSetting(rbtnControl);
    rbtnRead->setChecked(true);
    grpFirstLetter = NewControl<QGroupBox>("grpFirstLetter", this);
    // Creates a label and its edit together; the label goes into the member passed by reference,
    // the edit is returned for the caller to store.
    const auto letter = [this](const char* label, QLabel*& caption, const char* edit) {
        caption = NewControl<QLabel>(label, grpFirstLetter);
        auto* box = NewControl<QLineEdit>(edit, grpFirstLetter);
        box->setMaxLength(LetterMax);
        return box;
    };
    EdtScene = letter("lblScene", lblScene, "EdtScene");
    EdtSequence = letter("lblSequence", lblSequence, "EdtSequence");
    EdtSwitch = letter("lblSwitch", lblSwitch, "EdtSwitch");
    EdtOneLoop = letter("lblOneLoop", lblOneLoop, "EdtOneLoop");
    EdtBstScene = letter("sceneB", sceneB, "EdtBstScene");
    EdtBstLoop = letter("singleB", singleB, "EdtBstLoop");
    lblLetterNote = NewControl<QLabel>("lblLetterNote", grpFirstLetter);
    lblSimpleNote = NewControl<QLabel>("lblSimpleNote", this);
    lblSimpleFormat = NewControl<QLabel>("lblSimpleFormat", this);
    lblSimpleExample = NewControl<QLabel>("lblSimpleExample", this);
    lblSimpleExampleAddress = NewControl<QLabel>("lblSimpleExampleAddress", this);
    lblSimpleExampleLevel = NewControl<QLabel>("lblSimpleExampleLevel", this);
    grpControlNum = NewControl<QGroupBox>("grpControlNum", this);
    asdcontroNum = NewGPRSNumberGrid("asdcontroNum", grpControlNum, GPRSSimplePhones);
    asdcontroNum->SetColWidths(GPRSRemarkCol, 150);
    asdcontroNum->SetColWidths(GPRSNumberCol, 170);
    BitBtn1 = NewControl<QPushButton>("BitBtn1", this);
    BitBtn3 = NewControl<QPushButton>("BitBtn3", this);
    bitbtnCloseInSimple = NewControl<QPushButton>("bitbtnCloseInSimple", this);

    connect(cboDevInsimcon, &QComboBox::activated, this, [this] { cboDevInsimconClick(); });
    connect(rbtnRead, &QRadioButton::clicked, this, [this] { rbtnReadClick(); });
    connect(rbtnControl, &QRadioButton::clicked, this, [this] { rbtnReadClick(); });
    // The button shares the combo's handler, so it reads the chosen module again.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { cboDevInsimconClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(bitbtnCloseInSimple, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    // Matches the query form checked above. setChecked raises no clicked signal, so rbtnReadClick
    // has not run to hide these controls.
    for (QWidget* broadcast : std::initializer_list<QWidget*>{EdtBstScene, EdtBstLoop, sceneB, singleB})
        broadcast->setVisible(false);
}

// The order is part of the data: position i here is character i in EncodeSimpleControl and in
// ShowFirstChars. Moving an edit would swap the letters of two functions.
std::array<QLineEdit*, 6> TGPRSSimplePage::FirstCharEdits() const
{
    return {EdtScene, EdtSequence, EdtSwitch, EdtOneLoop, EdtBstScene, EdtBstLoop};
}

// The query form has its own order, starting with the loop and not the scene, and leaves out the
// two broadcast edits.
std::array<QLineEdit*, 4> TGPRSSimplePage::QueryWordEdits() const
{
    return {EdtOneLoop, EdtSwitch, EdtScene, EdtSequence};
}

void TGPRSSimplePage::SetCaptions()
{
    asdcontroNum->SetCells(1, 0, GetLanguageText("frmGPRS", "00012"));
    asdcontroNum->SetCells(GPRSRemarkCol, 0, GetLanguageText("frmGPRS", "00007"));
    asdcontroNum->SetCells(GPRSNumberCol, 0, GetLanguageText("frmGPRS", "00013"));
}

void TGPRSSimplePage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboDevInsimcon->setEnabled(enabled);
    BitBtn1->setEnabled(enabled);
    rbtnRead->setEnabled(enabled);
    rbtnControl->setEnabled(enabled);
    for (QLineEdit* edit : FirstCharEdits())
        edit->setEnabled(enabled && modify);
    BitBtn3->setEnabled(enabled && modify);
    asdcontroNum->setEditTriggers(modify ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TGPRSSimplePage::Clear()
{
    for (QLineEdit* edit : FirstCharEdits())
        edit->clear();
    // An empty list blanks every remark and number but keeps the row numbers.
    ShowGPRSNumbers(asdcontroNum, {}, 0);
}

void TGPRSSimplePage::cboDevInsimconClick()
{
    if (!GPRSModuleOf(cboDevInsimcon))
        return;
    rbtnReadClick();
}

// Serves both radio buttons and, through cboDevInsimconClick, the combo and the read button.
void TGPRSSimplePage::rbtnReadClick()
{
    const bool control = rbtnControl->isChecked();
    // Done before the module is checked, so the edits follow the chosen form even while no module
    // is named.
    for (QWidget* broadcast : std::initializer_list<QWidget*>{EdtBstScene, EdtBstLoop, sceneB, singleB})
        broadcast->setVisible(control);
    if (!GPRSModuleOf(cboDevInsimcon))
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    SetControlsEnabled(false);
    Clear();
    // The same combo passed the check above, which is why the address is used below without
    // another test.
    const std::optional<TDeviceAddress> module = TakeGPRSModuleOf(host_, cboDevInsimcon);
    // Blank entries replace the phones of the last read, so none of them can show up as this
    // module's.
    PhoneInfos.assign(GPRSSimplePhones, {});
    // The reply fills the letter edits of its own form; the phones come through PhoneInfos.
    const bool read = control ? ReadGPRSSimpleControl(module->SubNetID, module->DeviceID, grpControlNum->title())
                              : ReadGPRSSimpleQuery(module->SubNetID, module->DeviceID, grpControlNum->title());
    // After a failed read the grid stays blank from Clear.
    if (read)
        ShowGPRSNumbers(asdcontroNum, PhoneInfos, 0);
    SetControlsEnabled(true);
}

void TGPRSSimplePage::BitBtn3Click()
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(cboDevInsimcon);
    if (!module || !CanModify())
        return;
    const std::vector<TPhoneInfo> phones = GPRSNumbersOf(asdcontroNum);
    if (rbtnControl->isChecked()) {
        std::array<char, 6> firstChars{};
        const std::array<QLineEdit*, 6> edits = FirstCharEdits();
        // All six characters are checked before the first request, so a bad one leaves the
        // module's settings as they were.
        for (std::size_t i = 0; i < edits.size(); ++i) {
            const QString text = edits[i]->text().trimmed();
            if (text.isEmpty())
                return;   // every form of control needs its first character: nothing is sent
            // Only the first character counts: "AB" is sent as "A". The focus goes to the edit
            // that was refused, so the user sees which one to correct.
            if (!IsFirstChar(text[0])) {
                ShowMessageBox(GetLanguageText("frmGPRS", "00030"), host_.Caption());
                edits[i]->setFocus();
                return;
            }
            // Lossless, because the check above let only ASCII through.
            firstChars[i] = char(text[0].toLatin1());
        }
        const TWaitCursor hourglass;
        const TGPRSHostBusy busy(host_);
        BitBtn3->setEnabled(false);
        ModifyGPRSSimpleControl(module->SubNetID, module->DeviceID, EncodeSimpleControl(phones, firstChars),
                                rbtnControl->text());
    } else {
        std::array<QString, 4> words;
        const std::array<QLineEdit*, 4> edits = QueryWordEdits();
        // Query words go out whole, and unlike the control letters they may be empty and are not
        // checked here.
        for (std::size_t i = 0; i < edits.size(); ++i)
            words[i] = edits[i]->text().trimmed();
        const TWaitCursor hourglass;
        const TGPRSHostBusy busy(host_);
        BitBtn3->setEnabled(false);
        ModifyGPRSSimpleQuery(module->SubNetID, module->DeviceID, EncodeSimpleQuery(phones, words), rbtnRead->text());
    }
    // Both forms end here. The early returns above leave before the button is disabled, so it
    // cannot stay off.
    BitBtn3->setEnabled(CanModify());
}

// A character that could not be written back shows as an empty edit, and the control form is then
// not sent until the user fills it.
void TGPRSSimplePage::ShowFirstChars(const std::array<QChar, 6>& chars)
{
    const std::array<QLineEdit*, 6> edits = FirstCharEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(IsFirstChar(chars[i]) ? QString(chars[i]) : QString());
}

// The words must come in the order of QueryWordEdits, the same in which BitBtn3Click collects
// them.
void TGPRSSimplePage::ShowQueryWords(const std::array<QString, 4>& words)
{
    const std::array<QLineEdit*, 4> edits = QueryWordEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(words[i]);
}
