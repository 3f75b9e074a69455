/*
 * Shared steps for showing a model's picture and for editing and saving a device remark, with the
 * widgets' enabled state following the user's right and the outcome.
 */
#include "devices/sensor/unitSensorDevicePageSteps.h"

#include "comm/zanRemarkRequests.h"
#include "foundation/zanConvert.h"
#include "foundation/zanPublicVariant.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanDevicePic.h"
#include "ui/zanRemarkEdit.h"
#include "ui/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int RemarkBytes = 20;

} // namespace

void ShowSensorModelPicture(QLabel* image, QLabel* title, QPushButton* deleteButton, const QString& model)
{
    if (!PublicConnection.isOpen())
        return;
    QSqlQuery pictures(PublicConnection);
    zanShowPic(pictures, image, title, model);
    // Must follow zanShowPic, because the title it leaves tells whether there is a picture to
    // delete.
    deleteButton->setEnabled(CanModify() && !title->text().isEmpty());
}

void SensorRemarkTyped(QLineEdit* edit, QPushButton* save)
{
    if (!CanModify())
        return;
    FitRemarkWhileTyping(edit, RemarkBytes);
    save->setEnabled(true);
}

void SaveSensorRemark(ISensorsHEditorHost& host, QLineEdit* edit, QPushButton* save)
{
    const TWaitCursor hourglass;
    bool saved = false;
    {
        // The inner scope ends the busy state before the button is set below, so the save's result
        // decides last; after a failure the button stays enabled for another try.
        const TSensorsHBusy busy(host, save);
        saved = SaveDeviceRemark(host.DevSubNetID(), host.DevDeviceID(), StripQuoteChars(edit->text().trimmed()));
    }
    save->setEnabled(!saved);
}
