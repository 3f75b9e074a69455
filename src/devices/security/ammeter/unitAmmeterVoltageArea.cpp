/*
 * Adds a group to the device page in which each of three phases has a supervision check box and a
 * lower and an upper voltage limit. ReadRanges fetches the phases one after another through the
 * shared AmmeterScratch and fills the controls; the button sends them back in the same order, to
 * the meter named in the device page's own list. Both directions stop at the first phase that
 * fails, so phases already handled keep their new state. The device page must have built its list
 * before this object is created, because the constructor looks it up by name.
 */
#include "devices/security/ammeter/unitAmmeterVoltageArea.h"

#include "devices/security/ammeter/zanAmmeterAlarmConditions.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

// Parented to the device page, so Qt deletes this object together with it. findChild gives null
// when the list does not exist yet; ChosenMeter then finds no meter.
TAmmeterVoltageArea::TAmmeterVoltageArea(IAmmeterHost& host, QWidget* devicePage)
    : QObject(devicePage), host_(host), deviceList_(devicePage->findChild<QComboBox*>(QStringLiteral("cboDeviceInDevice")))
{
    grpVoltageArea = NewControl<QGroupBox>("grpVoltageArea", devicePage);
    QStringList limits;
    // Both ends are included, so 200 to 250 V makes 51 entries.
    for (int volts = AmmeterVoltageLowest; volts <= AmmeterVoltageHighest; ++volts)
        limits << QString::number(volts);
    for (int phase = 0; phase < 3; ++phase) {
        // Control names count from 1 while phases count from 0: phase 0 has chbVolta1,
        // cboVoltageFrm1 and cboVoltageTo1.
        const QByteArray n = QByteArray::number(phase + 1);
        chbVolta[phase] = NewControl<QCheckBox>(QByteArray("chbVolta" + n).constData(), grpVoltageArea);
        cboVoltageFrm[phase] = NewControl<QComboBox>(QByteArray("cboVoltageFrm" + n).constData(), grpVoltageArea);
        cboVoltageTo[phase] = NewControl<QComboBox>(QByteArray("cboVoltageTo" + n).constData(), grpVoltageArea);
        for (QComboBox* list : {cboVoltageFrm[phase], cboVoltageTo[phase]}) {
            list->addItems(limits);
            // No limit is preselected, so a phase that was never read or set cannot be written
            // with a limit nobody chose.
            list->setCurrentIndex(-1);
        }
        connect(chbVolta[phase], &QCheckBox::toggled, this, [this, phase] { chbVoltaClick(phase); });
        // toggled is sent only on a change, so the first state has to be applied by hand: a new
        // check box is off, and its two lists start disabled.
        chbVoltaClick(phase);
    }
    bibtnVoltageArea = NewControl<QPushButton>("bibtnVoltageArea", grpVoltageArea);
    connect(bibtnVoltageArea, &QPushButton::clicked, this, [this] { bibtnVoltageAreaClick(); });
    grpVoltageArea->hide();
}

void TAmmeterVoltageArea::SetCaptions()
{
    grpVoltageArea->setTitle(GetLanguageText("frmAmmeter", "00070"));
    // Phases 0, 1 and 2 put the letters A, B and C into the caption.
    for (int phase = 0; phase < 3; ++phase)
        chbVolta[phase]->setText(GetLanguageText("frmAmmeter", "00071").arg(QChar(u'A' + phase)));
    bibtnVoltageArea->setText(GetLanguageText("frmAmmeter", "00072"));
}

void TAmmeterVoltageArea::SetVisible(bool visible)
{
    grpVoltageArea->setVisible(visible);
}

void TAmmeterVoltageArea::SetControlsEnabled(bool enabled)
{
    // Reading needs no right: the ranges show for every user, only the write needs the modify right.
    bibtnVoltageArea->setEnabled(enabled && CanModify());
}

void TAmmeterVoltageArea::chbVoltaClick(int phase)
{
    const bool on = chbVolta[phase]->isChecked();
    cboVoltageFrm[phase]->setEnabled(on);
    cboVoltageTo[phase]->setEnabled(on);
}

QString TAmmeterVoltageArea::LowerLimitText(int phase) const
{
    return cboVoltageFrm[phase]->currentText();
}

QString TAmmeterVoltageArea::UpperLimitText(int phase) const
{
    return cboVoltageTo[phase]->currentText();
}

bool TAmmeterVoltageArea::IsSupervised(int phase) const
{
    return chbVolta[phase]->isChecked();
}

// Returns true only when all three phases were read and understood. On false, the phases before
// the failing one already show their new values.
bool TAmmeterVoltageArea::ReadRanges(quint8 subNetID, quint8 deviceID)
{
    for (int phase = 0; phase < 3; ++phase) {
        if (!ReadAmmeterVoltageRange(subNetID, deviceID, quint8(phase)))
            return false;
        // Each reply must be taken out of AmmeterScratch before the next phase is read, because
        // all three reads use that same buffer.
        const QByteArray scratch(reinterpret_cast<const char*>(AmmeterScratch.data()), int(AmmeterScratch.size()));
        const std::optional<TAmmeterVoltageRange> range = AmmeterVoltageRangeOf(scratch);
        if (!range)
            return false;
        // A changed check box enables or disables its lists through toggled; an unchanged one
        // sends nothing and needs nothing.
        chbVolta[phase]->setChecked(range->Enabled);
        // A limit outside 200-250 V leaves its list without a choice: the write then refuses that phase.
        cboVoltageFrm[phase]->setCurrentIndex(cboVoltageFrm[phase]->findText(QString::number(range->Lower)));
        cboVoltageTo[phase]->setCurrentIndex(cboVoltageTo[phase]->findText(QString::number(range->Upper)));
    }
    return true;
}

std::optional<std::pair<quint8, quint8>> TAmmeterVoltageArea::ChosenMeter() const
{
    // The list text starts with subnet and device number separated by hyphens: "1-25-..." gives 1
    // and 25. An empty text splits into a single field and so counts as no meter.
    const QStringList fields = deviceList_ ? deviceList_->currentText().trimmed().split(u'-') : QStringList();
    const std::optional<int> subNetID = fields.size() >= 2 ? TextToInt(fields[0]) : std::nullopt;
    const std::optional<int> deviceID = fields.size() >= 2 ? TextToInt(fields[1]) : std::nullopt;
    // The range is checked before the casts below, since 256 would otherwise turn into 0 and
    // address another device.
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return std::nullopt;
    }
    return std::pair{quint8(*subNetID), quint8(*deviceID)};
}

void TAmmeterVoltageArea::bibtnVoltageAreaClick()
{
    if (!CanModify())
        return;
    const std::optional<std::pair<quint8, quint8>> meter = ChosenMeter();
    if (!meter)
        return;
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    bibtnVoltageArea->setEnabled(false);
    for (int phase = 0; phase < 3; ++phase) {
        const std::optional<int> lower = TextToInt(LowerLimitText(phase));
        const std::optional<int> upper = TextToInt(UpperLimitText(phase));
        // A limit the meter would not supervise (none chosen, or a lower limit above the upper) is not sent.
        if (!lower || !upper || !IsAmmeterVoltageLimit(*lower) || !IsAmmeterVoltageLimit(*upper) || *lower > *upper) {
            ShowMessageBox(GetLanguageText("frmAmmeter", "00073").arg(QChar(u'A' + phase)), host_.Caption());
            break;
        }
        if (!ModifyAmmeterVoltageRange(meter->first, meter->second, quint8(phase), IsSupervised(phase),
                                       quint16(*lower), quint16(*upper)))
            break;
    }
    // Both breaks leave only the loop, so the button comes back after a refused or failed phase
    // too.
    bibtnVoltageArea->setEnabled(CanModify());
}
