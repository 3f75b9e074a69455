/*
 * Gives the linear sensor's small dialogs their common base: the device header, the test for the
 * right to write, and access to single columns of the device's tmpDevice row. ShowDevice has to
 * run first, because it sets the address and the DIndex that the later reads and writes use. Each
 * value column is paired with a flag column, which tells a value that was read or written from one
 * still unknown.
 */
#include "devices/sensor/linear/unitLinearSensorDialog.h"

#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr quint8 LinearSensorArea = 15;

} // namespace

TLinearSensorDialog::TLinearSensorDialog(QWidget* owner, const char* formName)
    : TZanDialogFrame(owner, QString::fromLatin1(formName), {.ColumnParts = {}, .HasValueGrid = false})
{
    // The header has no way-of-data line: these dialogs edit the device only.
    for (QLabel* label : {lblWayOfGetData, lblWayOfGetDataValue}) {
        // Taking the labels off the dialog ends Qt's ownership, so unusedLabels_ owns them from
        // here. They live as long as the dialog, and the frame's pointers to them stay valid.
        label->hide();
        label->setParent(nullptr);
        unusedLabels_.emplace_back(label);
    }
    try {
        SetFormIcon(this, LinearSensorArea);
    } catch (...) {
        // A missing icon leaves the dialog usable.
    }
}

void TLinearSensorDialog::ShowDevice(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID)
{
    SubNetID = subNetID;
    DeviceID = deviceID;
    FillDeviceHeader(way, LinearSensorArea, model, subNetID, deviceID);
    try {
        LoadButtonGlyph(bitbtnClose, QStringLiteral("Close.bmp"));
    } catch (...) {
    }
    // Taken after FillDeviceHeader, which gets the way, address and model. A missing glyph is
    // caught above so that this line is still reached.
    DIndex = HeaderWorkingDIndex();
}

bool TLinearSensorDialog::MayWrite() const
{
    return !IsDatabaseWay() && CanModify();
}

ISensorLinearityDialogLink* TLinearSensorDialog::EditorLink()
{
    // Looked up at each call and not kept, since the editor window deletes itself on closing.
    return FindFormAs<ISensorLinearityDialogLink>(SensorLinearityFormName);
}

bool TLinearSensorDialog::CheckNumber(QLineEdit* edit, int minimum, int maximum)
{
    if (IsNumeric(edit->text().trimmed(), true, minimum, maximum, true))
        return true;
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool TLinearSensorDialog::StoreDeviceValue(const char* column, const char* flag, int value) const
{
    // Column names cannot be bound to a '?', so they are put into the text and must be names fixed
    // in the code; the value itself is bound. "MaxLevel" gives "set
    // MaxLevel=?,IsHadUpdatedMaxLevel=1".
    return ExecSQL(QStringLiteral("update tmpDevice set %1=?,%2=1 where DIndex=?")
                       .arg(QLatin1String(column), QLatin1String(flag)),
                   {value, DIndex.toInt()});
}

QString TLinearSensorDialog::StoredDeviceValue(const char* column, const char* flag) const
{
    QString value;
    GetSearchResultFrmDB(QStringLiteral("select %1 from tmpDevice where DIndex=? and %2=1")
                             .arg(QLatin1String(column), QLatin1String(flag)),
                         QLatin1String(column), QString(), value, {DIndex.toInt()});
    return value;
}
