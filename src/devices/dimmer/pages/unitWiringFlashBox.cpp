/*
 * Finds a lamp on the DALI line by making it flash. SetModule fills the address list; a choice
 * there or a tick of the timer ends in FlashChosenAddress, which sends the request and shows the
 * outcome. Handlers that talk to the module run under Quietly, and flashing_ keeps a second flash
 * from starting while one is under way.
 */
#include "devices/dimmer/pages/unitWiringFlashBox.h"

#include "devices/dimmer/pages/unitQueDALITable.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "foundation/text/zanLanguage.h"
#include "ui/controls/zanSettingControls.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

constexpr quint8 FlashOneAddress = 2;

} // namespace

TWiringFlashBox::TWiringFlashBox(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpLoadTest"));
    spineditChns = NewControl<QComboBox>("spineditChns", this);
    chbTime = NewControl<QCheckBox>("chbTime", this);
    lbTime = NewControl<QLabel>("lbTime", this);
    editInterval = NewControl<QLineEdit>("editInterval", this);
    editInterval->setText(QStringLiteral("1"));
    // Qt lets an unfinished entry, such as an empty box or 0, stand in the text, so Timer1Timer
    // guards the value again.
    editInterval->setValidator(new QIntValidator(1, 255, editInterval));
    BitBtn1 = NewControl<QPushButton>("BitBtn1", this);
    lbResult = NewControl<QLabel>("lbResult", this);
    // A tool to find a ballast on the line: nothing of it is a setting a read brings.
    ReadsLeaveAlone({spineditChns, chbTime, editInterval});
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IdleIntervalMs);

    // activated comes from the user's choice alone, not from setCurrentIndex, so the timer's step
    // to the next address does not flash twice.
    connect(spineditChns, &QComboBox::activated, this, [this] { spineditChnsChange(); });
    connect(chbTime, &QCheckBox::clicked, this, [this] { chbTimeClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Called once by hand, since clicked is not sent for the initial state.
    chbTimeClick();
}

// Lists the addresses counted from 1: a non-zero table byte 4 appears as "5", and
// FlashChosenAddress sends that number.
void TWiringFlashBox::SetModule(quint8 subNetID, quint8 deviceID)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    spineditChns->clear();
    for (int i = 0; i < QueDALIAddresses; ++i)
        if (QueDALITableByte(i) != 0)
            spineditChns->addItem(QString::number(i + 1));
    // Nothing is chosen until the user picks an address: the timer flashes nothing before.
    spineditChns->setCurrentIndex(-1);
}

void TWiringFlashBox::StartTimer()
{
    Timer1->start();
}

void TWiringFlashBox::StopTimer()
{
    Timer1->stop();
}

void TWiringFlashBox::chbTimeClick()
{
    lbTime->setVisible(chbTime->isChecked());
    editInterval->setVisible(chbTime->isChecked());
}

void TWiringFlashBox::spineditChnsChange()
{
    Quietly([this] { FlashChosenAddress(); });
}

// A failed request stops the timer, so a module that does not answer is not asked again at each
// tick.
void TWiringFlashBox::FlashChosenAddress()
{
    if (spineditChns->currentText().isEmpty() || flashing_)
        return;
    const TWaitCursor hourglass;
    // Set before the request, so that a tick arriving during it returns at the check above.
    flashing_ = true;
    spineditChns->setEnabled(false);
    const quint8 address = quint8(spineditChns->currentText().toInt());
    if (DALIFlash(subNetID_, deviceID_, FlashOneAddress, 0, address))
        lbResult->setText(GetLanguageText("DALI", "00058"));
    else
        Timer1->stop();
    spineditChns->setEnabled(true);
    flashing_ = false;
}

// BitBtn1Tag picks the half a click runs: 0 starts the timer and sends nothing, 1 stops it and
// asks the module to leave the flashing state.
void TWiringFlashBox::BitBtn1Click()
{
    Quietly([this] {
        if (BitBtn1Tag == 0) {
            BitBtn1->setText(GetLanguageText("frmPanel", "03391"));
            BitBtn1Tag = 1;
            Timer1->start();
            return;
        }
        BitBtn1->setText(GetLanguageText("frmPanel", "03390"));
        BitBtn1Tag = 0;
        // The timer stops whatever the module answers.
        Timer1->stop();
        const TWaitCursor hourglass;
        if (DALIExitSetStatus(subNetID_, deviceID_, true))
            lbResult->setText(GetLanguageText("DALI", "00059"));
    });
}

void TWiringFlashBox::Timer1Timer()
{
    Quietly([this] {
        if (spineditChns->currentIndex() < 0 || flashing_)
            return;
        if (editInterval->text().trimmed().isEmpty())
            editInterval->setText(QStringLiteral("1"));
        // The validator keeps the box at 1 or more: the timer never spins.
        const int seconds = std::max(1, editInterval->text().toInt());
        // An entry of 3 gives 3 seconds with chbTime and 30 without.
        if (chbTime->isChecked()) {
            Timer1->setInterval(seconds * 1000);
            // Wraps at the end: of 5 addresses, index 4 is followed by 0. The check above ensures
            // that the list is not empty.
            spineditChns->setCurrentIndex((spineditChns->currentIndex() + 1) % spineditChns->count());
        } else {
            Timer1->setInterval(seconds * IdleIntervalMs);
        }
        FlashChosenAddress();
    });
}
