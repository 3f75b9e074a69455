/*
 * Builds a window that lists device areas and devices but keeps its upload button disabled. The
 * constructor creates the controls, runs CreateForm, then fills the area combo and sets the
 * starting state. The captions come from the language texts, and the progress bar is placed under
 * the title label both at construction and at each show.
 */
#include "backup/unitNetToDB.h"

#include "backup/zanBackupWindowParts.h"
#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanCloseButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

TfrmNetToDB::TfrmNetToDB(QWidget* owner) : TZanFormOf<QWidget>(owner, QStringLiteral("frmNetToDB"))
{
    // With an owner a QWidget would be embedded in it as a child; this flag makes it a window of
    // its own.
    setWindowFlag(Qt::Window);
    grpSelDevice = NewControl<QGroupBox>("grpSelDevice", this);
    lblDeviceArea = NewControl<QLabel>("lblDeviceArea", grpSelDevice);
    cboDeviceArea = NewControl<QComboBox>("cboDeviceArea", grpSelDevice);
    lblDevice = NewControl<QLabel>("lblDevice", grpSelDevice);
    cboDevice = NewControl<QComboBox>("cboDevice", grpSelDevice);
    lblTitle = NewControl<QLabel>("lblTitle", this);
    probarLoadData = NewControl<QProgressBar>("probarLoadData", this);
    probarLoadData->setRange(0, 100);
    probarLoadData->setValue(0);
    bitbtnUpload = NewControl<QPushButton>("bitbtnUpload", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm();
    PlaceProgressUnder(probarLoadData, lblTitle);

    FillDownloadAreaCombo(cboDeviceArea);
    // Cleared after CreateForm, so text the label holds by then does not stay.
    lblTitle->clear();
    // Reading a device into the project is not offered: the button stays off and says why.
    bitbtnUpload->setEnabled(false);
}

void TfrmNetToDB::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("WindowCaptions", "00042"));
    bitbtnUpload->setToolTip(GetLanguageText("frmNetToDB", "03141"));
}

void TfrmNetToDB::showEvent(QShowEvent* event)
{
    PlaceProgressUnder(probarLoadData, lblTitle);
    TZanFormOf<QWidget>::showEvent(event);
}
