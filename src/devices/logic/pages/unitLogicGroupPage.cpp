/*
 * Lays out the controlled-group tab and connects the two controls that act: the device list and
 * the close button. The constructor adds the page to the tab widget and fills the ranges with
 * starting values. FillDeviceList then loads the logic devices and selects an entry, and a choice
 * made by the user goes to the host through TakeDevice. The page keeps no device of its own, so
 * the host's current device is the one shared state.
 */
#include "devices/logic/pages/unitLogicGroupPage.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

TLogicGroupPage::TLogicGroupPage(ILogicEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("TabControlledGroup"));
    pages->addTab(this, QString());
    grpSelDeviceAndZoneInQue = NewControl<QGroupBox>("grpSelDeviceAndZoneInQue", this);
    lblDeviceInQue = NewControl<QLabel>("lblDeviceInQue", grpSelDeviceAndZoneInQue);
    cboDeviceInQue = NewControl<QComboBox>("cboDeviceInQue", grpSelDeviceAndZoneInQue);
    lblFrmQue = NewControl<QLabel>("lblFrmQue", grpSelDeviceAndZoneInQue);
    editFrmQue = NewControl<QLineEdit>("editFrmQue", grpSelDeviceAndZoneInQue);
    lblToQue = NewControl<QLabel>("lblToQue", grpSelDeviceAndZoneInQue);
    editToQue = NewControl<QLineEdit>("editToQue", grpSelDeviceAndZoneInQue);
    ReadsLeaveAlone({editFrmQue, editToQue});   // the range the page reads
    lblFrmObject = NewControl<QLabel>("lblFrmObject", grpSelDeviceAndZoneInQue);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpSelDeviceAndZoneInQue);
    lblToObject = NewControl<QLabel>("lblToObject", grpSelDeviceAndZoneInQue);
    editToObject = NewControl<QLineEdit>("editToObject", grpSelDeviceAndZoneInQue);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpSelDeviceAndZoneInQue);
    BitBtn1 = NewControl<QPushButton>("BitBtn1", grpSelDeviceAndZoneInQue);
    grdQueInQue = NewControl<QTableWidget>("grdQueInQue", this);
    strgrdQueInQue = NewControl<QTableWidget>("strgrdQueInQue", this);
    strgrdKeyFunInKey = NewControl<QTableWidget>("strgrdKeyFunInKey", this);
    bitbtnCloseInQue = NewControl<QPushButton>("bitbtnCloseInQue", this);

    // Starting ranges of 1-10 and 1-3, held as plain text; no handler on this page reads them
    // back.
    editFrmQue->setText(QStringLiteral("1"));
    editToQue->setText(QStringLiteral("10"));
    editFrmObject->setText(QStringLiteral("1"));
    editToObject->setText(QStringLiteral("3"));
    // Buttons that would do nothing are not offered.
    bitbtnEnter->setEnabled(false);
    BitBtn1->setEnabled(false);

    // QComboBox::activated fires for a user's choice only, so selecting an entry in FillDeviceList
    // does not make the host take a device.
    connect(cboDeviceInQue, &QComboBox::activated, this, [this] { cboDeviceInQueClick(); });
    connect(bitbtnCloseInQue, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TLogicGroupPage::FillDeviceList(const QString& entry)
{
    // Without an open database connection the list keeps the entries it has, and the selection
    // below is still set from them.
    if (PublicConnection.isOpen()) {
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, cboDeviceInQue, DeviceArea::Logic, QString());
    }
    // A blank entry gives index -1, which shows no device at all; otherwise the trimmed text is
    // looked up in the list just filled.
    cboDeviceInQue->setCurrentIndex(entry.trimmed().isEmpty() ? -1
                                                              : GetItemIndexIncbo(cboDeviceInQue, entry.trimmed(), true, 0));
}

void TLogicGroupPage::cboDeviceInQueClick()
{
    if (IsComboChosen(cboDeviceInQue, true))
        host_.TakeDevice(cboDeviceInQue->currentText().trimmed());
}
