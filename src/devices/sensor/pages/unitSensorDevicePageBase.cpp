#include "devices/sensor/pages/unitSensorDevicePageBase.h"

#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
#include "foundation/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanForm.h"
#include "ui/zanFormLayout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TSensorDevicePageBase::TSensorDevicePageBase(ISensorsHEditorHost& host, QTabWidget* pages) : pageHost_(host)
{
    AddSensorsHPage(pages, this, "tabsheetDevice");
    grpSelDevice = NewControl<QGroupBox>("grpSelDevice", this);
    cboDeviceInDevice = NewControl<QComboBox>("cboDeviceInDevice", grpSelDevice);
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceInfo);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceInfo);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceInfo);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceInfo);
    lblModel = NewControl<QLabel>("lblModel", grpDeviceInfo);
    lblModelValue = NewControl<QLabel>("lblModelValue", grpDeviceInfo);
    grpRemark = NewControl<QGroupBox>("grpRemark", this);
    editDeviceRemark = NewControl<QLineEdit>("editDeviceRemark", grpRemark);
    bitbtnModifyDeviceRemark = NewControl<QPushButton>("bitbtnModifyDeviceRemark", grpRemark);
    grpAddress = NewControl<QGroupBox>("grpAddress", this);
    lblMAC = NewControl<QLabel>("lblMAC", grpAddress);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", grpAddress);
    // The MAC is shown, never edited, on these pages.
    maskeditMAC->setReadOnly(true);
    lblModifySubNetID = NewControl<QLabel>("lblModifySubNetID", grpAddress);
    editModifySubNetID = NewControl<QLineEdit>("editModifySubNetID", grpAddress);
    lblModifyDeviceID = NewControl<QLabel>("lblModifyDeviceID", grpAddress);
    editModifyDeviceID = NewControl<QLineEdit>("editModifyDeviceID", grpAddress);
    for (QLineEdit* address : {editModifySubNetID, editModifyDeviceID})
        address->setMaxLength(3);
    bitbtnModifyObjSubNetIDAndObjDeviceID = NewControl<QPushButton>("bitbtnModifyObjSubNetIDAndObjDeviceID", grpAddress);
    grpPic = NewControl<QGroupBox>("grpPic", this);
    imgDevice = NewControl<QLabel>("imgDevice", grpPic);
    imgDevice->setAlignment(Qt::AlignCenter);
    lblPicTitle = NewControl<QLabel>("lblPicTitle", grpPic);
    bitbtnUpLoadPic = NewControl<QPushButton>("bitbtnUpLoadPic", grpPic);
    bitbtnDeletePic = NewControl<QPushButton>("bitbtnDeletePic", grpPic);
    for (QPushButton* save : {bitbtnModifyDeviceRemark, bitbtnModifyObjSubNetIDAndObjDeviceID, bitbtnDeletePic})
        save->setEnabled(false);

    connect(cboDeviceInDevice, &QComboBox::activated, this, [this] { cboDeviceInDeviceClick(); });
    connect(editDeviceRemark, &QLineEdit::textEdited, this, [this] { editDeviceRemarkChange(); });
    connect(bitbtnModifyDeviceRemark, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceRemarkClick(); });
}

void TSensorDevicePageBase::AddCloseButton()
{
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    LoadButtonGlyph(bitbtnClose, QStringLiteral("Close.bmp"));
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { pageHost_.Window()->close(); });
}

void TSensorDevicePageBase::ClearPage()
{
    editDeviceRemark->clear();
    maskeditMAC->clear();
}

void TSensorDevicePageBase::ShowDeviceRemark(const QString& remark)
{
    editDeviceRemark->setText(remark);
}

void TSensorDevicePageBase::ShowDeviceMAC(const QString& mac)
{
    maskeditMAC->setText(mac);
}

QString TSensorDevicePageBase::ErrorTag(const char* handler) const
{
    return QStringLiteral("(T%1.%2)").arg(pageHost_.Window()->objectName(), QLatin1String(handler));
}

void TSensorDevicePageBase::ShowPicture(const QString& model)
{
    ShowSensorModelPicture(imgDevice, lblPicTitle, bitbtnDeletePic, model);
}

void TSensorDevicePageBase::editDeviceRemarkChange()
{
    SensorRemarkTyped(editDeviceRemark, bitbtnModifyDeviceRemark);
}

void TSensorDevicePageBase::bitbtnModifyDeviceRemarkClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        SaveSensorRemark(pageHost_, editDeviceRemark, bitbtnModifyDeviceRemark);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyDeviceRemarkClick"));
    }
}
