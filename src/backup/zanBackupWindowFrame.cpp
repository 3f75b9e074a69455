/*
 * Sets up the window in two stages: the constructor only sets window flags, and FinishFrame,
 * called once the derived window has built its pages, adds the progress panel and applies the
 * layout. Questions about a running job go to run_.
 */
#include "backup/zanBackupWindowFrame.h"

#include "ui/forms/zanFormLayout.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>

TBackupWindowFrame::TBackupWindowFrame(QWidget* owner, const QString& formName) : TZanFormOf<QWidget>(owner, formName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
}

void TBackupWindowFrame::FinishFrame(const QString& iconFile)
{
    progress_ = NewProgressPanel(this);
    Panel1 = progress_.Panel;
    probarLoadData = progress_.Bar;
    lblProgressValue = progress_.Value;
    bitbtnClose = progress_.Close;
    // Reaches just the buttons that exist by now, so pages must be built before.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    LoadFormIcon(this, iconFile);
    CreateForm();
    PlaceProgressBeside(probarLoadData, lblProgressValue);
}

void TBackupWindowFrame::showEvent(QShowEvent* event)
{
    // The bar does not follow its label, so it is laid out again here.
    PlaceProgressBeside(probarLoadData, lblProgressValue);
    TZanFormOf<QWidget>::showEvent(event);
}

bool TBackupWindowFrame::AskCancelRun(const QString& notRunning, const QString& question)
{
    return run_.AskCancel(this, notRunning, question, Caption());
}

bool TBackupWindowFrame::MayCloseDuringRun(QCloseEvent* event, const QString& question)
{
    return run_.MayClose(this, event, question, Caption());
}
