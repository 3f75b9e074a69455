#include "devices/dimmer/dialogs/unitEditCurtainDelay.h"

#include "comm/requests/zanCurtainRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSpinBox>

namespace {

Q_LOGGING_CATEGORY(CurtainDelayLog, "tavix.dimmer.curtaindelay")

constexpr int MaxMinutes = 60;
constexpr int MaxSeconds = 59;
// The edits take any typed number: the change check says what is allowed and puts 0 back.
constexpr int HighestTyped = 999;

QSpinBox* NewTimeEdit(const char* name, QWidget* parent)
{
    auto* edit = NewControl<QSpinBox>(name, parent);
    edit->setRange(0, HighestTyped);
    return edit;
}

} // namespace

TfrmEditCurtainDelay::TfrmEditCurtainDelay(QWidget* owner) : TZanFormOf<QDialog>(owner, EditCurtainDelayFormName)
{
    setModal(true);
    const struct {
        const char* Box;
        const char* Minutes;
        const char* Seconds;
        QGroupBox** Group;
        QSpinBox** MinuteEdit;
        QSpinBox** SecondEdit;
    } pairs[] = {{"grpStart", "seM1", "seS1", &grpStart, &seM1, &seS1},
                 {"grpClose", "seM2", "seS2", &grpClose, &seM2, &seS2},
                 {"grpRun", "SeRunmin", "SeRunsec", &grpRun, &SeRunmin, &SeRunsec}};
    int index = 0;
    for (const auto& pair : pairs) {
        *pair.Group = NewControl<QGroupBox>(pair.Box, this);
        lblMinutes[index] = NewControl<QLabel>(QStringLiteral("lblMinute%1").arg(index).toLatin1(), *pair.Group);
        *pair.MinuteEdit = NewTimeEdit(pair.Minutes, *pair.Group);
        lblSeconds[index] = NewControl<QLabel>(QStringLiteral("lblSecond%1").arg(index).toLatin1(), *pair.Group);
        *pair.SecondEdit = NewTimeEdit(pair.Seconds, *pair.Group);
        ++index;
    }
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    CreateForm();
    bitbtnSave->setEnabled(false);
    for (QSpinBox* edit : {seM1, seM2, SeRunmin})
        connect(edit, &QSpinBox::textChanged, this, [this, edit] { EditChange(edit, MaxMinutes); });
    for (QSpinBox* edit : {seS1, seS2, SeRunsec})
        connect(edit, &QSpinBox::textChanged, this, [this, edit] { EditChange(edit, MaxSeconds); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEditCurtainDelay::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("Hotel", "00010"));
}

bool TfrmEditCurtainDelay::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int startMinutes,
                                                  int startSeconds, int closeMinutes, int closeSeconds,
                                                  int runMinutes, int runSeconds)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    loading_ = true;
    const std::pair<QSpinBox*, int> values[] = {{seM1, startMinutes},  {seS1, startSeconds}, {seM2, closeMinutes},
                                                {seS2, closeSeconds},  {SeRunmin, runMinutes}, {SeRunsec, runSeconds}};
    for (const auto& [edit, value] : values)
        edit->setValue(value);
    loading_ = false;
    bitbtnSave->setEnabled(false);
    return true;
}

void TfrmEditCurtainDelay::EditChange(QSpinBox* edit, int maximum)
{
    if (loading_)
        return;
    const QString text = edit->cleanText().trimmed();
    if (!text.isEmpty() && !IsNumeric(text, true, 0, maximum, true)) {
        edit->setFocus();
        edit->setValue(0);
        edit->selectAll();
    }
    bitbtnSave->setEnabled(CanModify());
}

bool TfrmEditCurtainDelay::IsInRange(QSpinBox* edit, int maximum)
{
    if (IsNumeric(edit->cleanText().trimmed(), true, 0, maximum, true))
        return true;
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool TfrmEditCurtainDelay::IsWithinAnHour(const QSpinBox* minutes, const QSpinBox* seconds)
{
    if (CurtainSeconds(minutes->value(), seconds->value()) <= MaxCurtainSeconds)
        return true;
    ShowMessageBox(GetLanguageText("frmEditChnsTurnOnDelayTime", "01708").replace(QLatin1Char('%'),
                                                                                 QString::number(MaxCurtainSeconds)));
    return false;
}

bool TfrmEditCurtainDelay::CheckDelayInput()
{
    // The run time has no total check: 60:59 is a run the module takes.
    return IsInRange(seM1, MaxMinutes) && IsInRange(seS1, MaxSeconds) && IsWithinAnHour(seM1, seS1)
           && IsInRange(seM2, MaxMinutes) && IsInRange(seS2, MaxSeconds) && IsWithinAnHour(seM2, seS2)
           && IsInRange(SeRunmin, MaxMinutes) && IsInRange(SeRunsec, MaxSeconds);
}

void TfrmEditCurtainDelay::bitbtnSaveClick()
{
    if (!CanModify() || !CheckDelayInput())
        return;
    bitbtnSave->setEnabled(false);
    const TWaitCursor hourglass;
    try {
        const quint16 start = CurtainSeconds(seM1->value(), seS1->value());
        const quint16 close = CurtainSeconds(seM2->value(), seS2->value());
        if (!ModifyCurtainStartDelay(subNetID_, deviceID_, ModuleCurtain, start))
            return;
        IsHadSaved = true;
        if (!ModifyCurtainCloseDelay(subNetID_, deviceID_, ModuleCurtain, close))
            return;
        if (ModifyCurtainRunTime(subNetID_, deviceID_, ModuleCurtain, quint8(SeRunmin->value()), quint8(SeRunsec->value())))
            // The editor keeps the whole run time the module took, not its low byte.
            CurtainRunTime = CurtainSeconds(SeRunmin->value(), SeRunsec->value());
    } catch (const std::exception& e) {
        qCWarning(CurtainDelayLog) << "saving the curtain delays failed:" << e.what();
    }
}

void RegisterEditCurtainDelayDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditCurtainDelayFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditCurtainDelay(owner); });
}
