#include "backup/unitNetToDB.h"

#include "backup/zanBackupWindowParts.h"
#include "foundation/zanLanguage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TfrmNetToDB::TfrmNetToDB(QWidget* owner) : TZanFormOf<QWidget>(owner, QStringLiteral("frmNetToDB"))
{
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
    CreateForm();

    FillDownloadAreaCombo(cboDeviceArea);
    lblTitle->clear();
    // Reading a device into the project is not offered: the button stays off and says why.
    bitbtnUpload->setEnabled(false);
}

void TfrmNetToDB::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("WindowCaptions", "00042"));
    grpSelDevice->setTitle(GetLanguageText("frmDBToNet", "03101"));
    lblDeviceArea->setText(GetLanguageText("frmDBToNet", "03102"));
    lblDevice->setText(GetLanguageText("frmDBToNet", "03103"));
    bitbtnUpload->setText(GetLanguageText("frmNetToDB", "03140"));
    bitbtnUpload->setToolTip(GetLanguageText("frmNetToDB", "03141"));
}
