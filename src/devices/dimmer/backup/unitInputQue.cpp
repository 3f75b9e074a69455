/*
 * Lets the user type a first and last scene number and ticks that range in the scene choice that
 * opened it. The opener hands over the highest scene before running the dialog, and CheckEdit
 * measures each edit against it as the text changes. OK parses both edits, looks up the choice
 * window by its registered name and leaves the ticking to its ChooseSceneRange.
 */
#include "devices/dimmer/backup/unitInputQue.h"

#include "devices/dimmer/backup/unitSelectBackupCondition.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmInputQue::TfrmInputQue(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmInputQue"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    lblFrmQue = NewControl<QLabel>("lblFrmQue", this);
    editFrmQue = NewControl<QLineEdit>("editFrmQue", this);
    lblToQue = NewControl<QLabel>("lblToQue", this);
    editToQue = NewControl<QLineEdit>("editToQue", this);
    bitbtnOK = NewControl<QPushButton>("bitbtnOK", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    for (QPushButton* button : {bitbtnOK, bitbtnClose})
        button->setAutoDefault(false);
    LoadFormIcon(this, QStringLiteral("Backup.ico"));
    CreateForm();
    for (QLineEdit* edit : {editFrmQue, editToQue})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { CheckEdit(edit); });
    connect(bitbtnOK, &QPushButton::clicked, this, [this] { bitbtnOKClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmInputQue::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmInputQue", "00000"));
}

void TfrmInputQue::ReceiveValueFrmSrcForm(const QString& bkdIndex, int highestScene)
{
    bkdIndex_ = bkdIndex;
    highestScene_ = highestScene;
}

void TfrmInputQue::CheckEdit(QLineEdit* edit)
{
    const QString text = edit->text();
    // Empty passes, so the user can clear an edit and type anew.
    if (text.isEmpty() || IsNumericOrNA(text, true, 0, highestScene_, true))
        return;
    // setText fires textChanged and so enters CheckEdit again; "0" lies in the range, so that
    // second call returns at once.
    edit->setText(QStringLiteral("0"));
    edit->selectAll();
}

void TfrmInputQue::bitbtnOKClick()
{
    const std::optional<int> first = TextToInt(editFrmQue->text().trimmed());
    const std::optional<int> last = TextToInt(editToQue->text().trimmed());
    if (!first || !last)
        return;
    // Equal ends are accepted: 5 and 5 tick scene 5 alone.
    if (*last < *first) {
        ShowMessageBox(GetLanguageText("frmInputQue", "00003"), windowTitle());
        return;
    }
    if (auto* choice = FindFormAs<TfrmSelectBackupCondition>(QStringLiteral("frmSelectBackupCondition")))
        choice->ChooseSceneRange(*first, *last);
    accept();
}
