/*
 * Turns each change of a control and each press of the send button into one speech request, sent
 * through SendSpeech to the device that ChosenAudioDevice gives. In the other direction Enter
 * fills the controls from the first four bytes of the shared RecBuf once ReadAudioSetting has
 * succeeded. The two directions meet in the change signals: a value set by Enter that differs from
 * the one shown runs the same handler as a move by hand. Nothing is sent or read while
 * AudioDeviceText is empty.
 */
#include "devices/room/audio/pages/unitTuvradioSpeechPage.h"

#include "devices/room/audio/pages/unitTuvradioPageRules.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include <optional>

namespace {

QSlider* NewLevelBar(const char* name, QWidget* parent)
{
    auto* bar = NewControl<QSlider>(name, parent);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, 10);
    // Set before the constructor connects valueChanged, so this start value sends no command.
    bar->setValue(5);
    bar->setTickPosition(QSlider::TicksBelow);
    return bar;
}

} // namespace

TTuvradioSpeechPage::TTuvradioSpeechPage(ITuvradioHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabSentence"));
    pages->addTab(this, QString());
    grpSpeech = NewControl<QGroupBox>("grpSpeech", this);
    lblSpeaker = NewControl<QLabel>("lblSpeaker", grpSpeech);
    cboSpeaker = NewControl<QComboBox>("cboSpeaker", grpSpeech);
    // The speakers are the player's own voices: their names are the same in every language.
    cboSpeaker->addItems({QStringLiteral("Jone"), QStringLiteral("Jack")});
    lblSpeed = NewControl<QLabel>("lblSpeed", grpSpeech);
    trbspeed = NewLevelBar("trbspeed", grpSpeech);
    lblSpeechVolume = NewControl<QLabel>("lblSpeechVolume", grpSpeech);
    trbVoice = NewLevelBar("trbVoice", grpSpeech);
    lblStrong = NewControl<QLabel>("lblStrong", grpSpeech);
    trbStrong = NewLevelBar("trbStrong", grpSpeech);
    grpSentence = NewControl<QGroupBox>("grpSentence", this);
    memostr = NewControl<QPlainTextEdit>("memostr", grpSentence);
    bibtnSend = NewControl<QPushButton>("bibtnSend", grpSentence);
    bibtnClear = NewControl<QPushButton>("bibtnClear", grpSentence);
    bibtnExitInSpeech = NewCloseButton(host_.Window(), this, "bibtnExitInSpeech");

    // Connected only after the items are in: the first item added to an empty combo box becomes
    // the current one and signals it, which would send a speaker command while the page is still
    // being built.
    connect(cboSpeaker, &QComboBox::currentIndexChanged, this, [this] { cboSpeakerChange(); });
    connect(trbspeed, &QSlider::valueChanged, this, [this] { trbspeedChange(); });
    connect(trbVoice, &QSlider::valueChanged, this, [this] { trbVoiceChange(); });
    connect(trbStrong, &QSlider::valueChanged, this, [this] { trbStrongChange(); });
    connect(bibtnSend, &QPushButton::clicked, this, [this] { bibtnSendClick(); });
    connect(bibtnClear, &QPushButton::clicked, this, [this] { bibtnClearClick(); });
}

void TTuvradioSpeechPage::Enter()
{
    if (AudioDeviceText.isEmpty())
        return;
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    try {
        const TAudioDevice device = ChosenAudioDevice(host_.DeviceType());
        // RecBuf is shared by the exchanges with the devices, so its first four bytes are cleared
        // lest leftovers of an earlier one be taken for settings.
        std::fill_n(RecBuf.begin(), 4, quint8(0));
        if (!ReadAudioSetting(device, SpeechSettingKind, {QString(), host_.Caption()}))
            return;
        // Copied before a control is touched, because a moved control sends a request of its own
        // and RecBuf may hold other bytes by the time the next value is needed.
        const quint8 values[] = {RecBuf[0], RecBuf[1], RecBuf[2], RecBuf[3]};
        // A control the player keeps elsewhere moves, and its handler tells the player (as the user's move would).
        cboSpeaker->setCurrentIndex(AudioChoiceIndex(values[0]));
        // The bars clamp to 0 to 10: a byte of 14 becomes 10, and if the bar moves for it, its
        // handler sends 10.
        trbspeed->setValue(values[1]);
        trbVoice->setValue(values[2]);
        trbStrong->setValue(values[3]);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.tabSentenceEnter)"));
    }
}

bool TTuvradioSpeechPage::SendSpeech(const QString& text, bool hourglass)
{
    if (AudioDeviceText.isEmpty())
        return false;
    // The optional makes the cursor depend on the argument and still keeps it until the function
    // returns, past the request and an error box.
    std::optional<TWaitCursor> cursor;
    if (hourglass)
        cursor.emplace();
    const TTuvradioBusy busy(host_);
    try {
        const QString tabCaption = host_.PageCaption(this);
        return SendAudioSpeech(ChosenAudioDevice(host_.DeviceType()), TextToBusBytes(text),
                               {tabCaption, host_.Caption()});
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.SendAudioSpeech)"));
    }
    return false;
}

void TTuvradioSpeechPage::cboSpeakerChange()
{
    // A combo box reports -1 when nothing is selected, and there is no speaker to send for that.
    if (cboSpeaker->currentIndex() >= 0)
        SendSpeech(SpeakerCommand(cboSpeaker->currentIndex()), true);
}

void TTuvradioSpeechPage::trbspeedChange()
{
    SendSpeech(SpeechLevelCommand('s', trbspeed->value()), true);
}

void TTuvradioSpeechPage::trbVoiceChange()
{
    SendSpeech(SpeechLevelCommand('v', trbVoice->value()), true);
}

void TTuvradioSpeechPage::trbStrongChange()
{
    SendSpeech(SpeechLevelCommand('t', trbStrong->value()), false);
}

void TTuvradioSpeechPage::bibtnSendClick()
{
    // Only a completely empty text is held back; spaces or line breaks alone are sent.
    if (!memostr->toPlainText().isEmpty())
        SendSpeech(memostr->toPlainText(), true);
}

void TTuvradioSpeechPage::bibtnClearClick()
{
    memostr->clear();
}
