#include "tools/gallery/zanGalleryRemote.h"

#include "devices/remote/dialogs/unitsetRemote305InTotal.h"
#include "devices/remote/learner/unitRemote.h"
#include "devices/remote/pages/unitRemoteReceiverPage.h"
#include "devices/remote/pages/unitRemoteKeySend.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The receiver page as it shows a 303's keys and the targets of its first key, half read (the progress shown).
void ShowReceiverPage(QWidget* window)
{
    auto* editor = dynamic_cast<TfrmRemoteSender*>(window);
    if (!editor)
        return;
    const QSignalBlocker quiet(editor->pageRemote);
    editor->pageRemote->setCurrentWidget(editor->tabsheetReveiver);
    TRemoteReceiverPage* page = editor->tabsheetReveiver;
    page->cboDeviceInReceiver->addItem(QStringLiteral("1-101-IR receiver"));
    page->cboDeviceInReceiver->setCurrentIndex(0);
    TZanStringGrid* keys = page->strgrdRemoterKey;
    {
        const QSignalBlocker quietKeys(keys);
        CurIRDeviceType = 303;
        page->SetCaptions();
        const QStringList remarks{"TV", "Fan", "Lights", "", "", "", "", ""};
        for (int row = 1; row <= 8; ++row) {
            keys->SetCells(1, row, QString::number(row));
            keys->SetCells(2, row, remarks[row - 1]);
        }
    }
    page->lblCurKeyValueInReceiver->setText(QStringLiteral("1"));
    page->editFrmObject->setText(QStringLiteral("1"));
    page->editToObject->setText(QStringLiteral("20"));
    TZanStringGrid* objects = page->strgrdObject;
    objects->SetRowCount(21);
    page->FitObjectColumns();
    for (int row = 1; row <= 20; ++row)
        objects->SetCells(1, row, QString::number(row));
    const QStringList first{"1",
                            "20",
                            GetGroupMemberTypeNoteFrmGroupMemberType(0),
                            "1(" + GetLanguageText("public", "99840") + ")",
                            "3(" + GetLanguageText("public", "99841") + ")",
                            "N/A"};
    for (int col = 2; col <= 7; ++col)
        objects->SetCells(col, 1, first[col - 2]);
    page->probarReceiver->setVisible(true);
    page->probarReceiver->setValue(35);
    page->lblShowProbarCaption->setVisible(true);
    page->lblShowProbarCaption->setText(QStringLiteral("35%"));
}

// The input enabling dialog as it shows a 305 whose second switch and second external condition are off.
void ShowInputEnabling(QWidget* window)
{
    auto* dialog = dynamic_cast<TfrmsetRemote305InTotal*>(window);
    if (!dialog)
        return;
    dialog->cboDeviceNameInLogic->addItem(QStringLiteral("1-102-Remote sensor"));
    dialog->cboDeviceNameInLogic->setCurrentIndex(0);
    for (QCheckBox* box : {dialog->CheckBox1, dialog->CheckBox3, dialog->CheckBox4, dialog->CheckBox5})
        box->setChecked(true);
}

} // namespace

// The IR editor's sender page as it shows a 306 with its IR function on, its memory use and a key range read with
// its control-object key chosen, and its receiver page with a 303's keys and targets; the input enabling dialog
// with a 305's flags read; all without the bus.
// The learner's comparison page, which an engineer's account sees, after a comparison of two codes.
void ShowLearnerComparison(QWidget* window)
{
    auto* learner = dynamic_cast<TfrmRemote*>(window);
    if (!learner)
        return;
    const QSignalBlocker quiet(learner->PageCtrl);
    learner->PageCtrl->setTabVisible(learner->PageCtrl->indexOf(learner->tabCmp), true);
    learner->PageCtrl->setCurrentWidget(learner->tabCmp);
    learner->memoResult->setPlainText(QStringLiteral("\nCode A Start\n(0): 84 00 00 04 00 01 00 05 00 00 00 00 00 00 00 00"
                                                     "\n\nCode B Start\n(1): 84 00 00 04 00 01 04 05 00 00 00 00 00 00 00 00"));
    learner->lblOneDataLenValue->setText(QStringLiteral("4"));
    learner->lblTwoDataLenValue->setText(QStringLiteral("4"));
    learner->lblResultValue->setText(GetLanguageText("frmRemote", "00106"));
}

std::vector<TGalleryView> RemoteViews()
{
    return {{"frmRemote", "compare", ShowLearnerComparison},
            {"frmRemoteSender", "306", [](QWidget* window) {
                 auto* editor = dynamic_cast<TfrmRemoteSender*>(window);
                 if (!editor)
                     return;
                 const QSignalBlocker quiet(editor->pageRemote);
                 editor->pageRemote->setTabVisible(editor->pageRemote->indexOf(editor->tabsheetSender), true);
                 editor->pageRemote->setCurrentWidget(editor->tabsheetSender);
                 TRemoteSenderPage* page = editor->tabsheetSender;
                 page->chbEnable->setVisible(true);
                 page->chbEnable->setChecked(true);
                 TZanStringGrid* keys = page->strgrdKey;
                 keys->SetRowCount(6);
                 const QString code = GetLanguageText("frmRemoteSender", "00051");
                 const QString none = GetLanguageText("frmRemoteSender", "00060");
                 const QStringList remarks{"", "TV", "", "Fan", ""};
                 for (int row = 1; row <= 5; ++row) {
                     keys->SetCells(1, row, QString::number(row));
                     keys->SetCells(2, row, remarks[row - 1]);
                     keys->SetCells(3, row, remarks[row - 1].isEmpty() ? none : code);
                 }
                 page->CountKeysWithCode();
                 // Its memory use read, and key 1 its control object's one key, chosen.
                 page->bibtnReadCPU->setVisible(true);
                 page->lbReadCPUValue->setVisible(true);
                 page->ShowMemoryUse(QStringLiteral("12.50%"));
                 page->lblCurKeyValue->setText(QStringLiteral("1"));
                 page->grpSendCode->ShowSwitchKeys(GetLanguageText("frmSetControlObject", "00006"), 1, 1);
             }},
            {"frmRemoteSender", "303", ShowReceiverPage},
            {"frmsetRemote305InTotal", "read", ShowInputEnabling}};
}
