#pragma once
// The speech page of the audio window ("tabSentence", a 902): the speaker, speed, volume and tone of the
// player's text-to-speech output and a text to speak. Entering the page and the refresh read the player's
// speech setting; every change of a control sends its command at once, as the player has no "save".

#include "devices/room/audio/pages/unitTuvradioHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;

class TTuvradioSpeechPage final : public QWidget {
public:
    TTuvradioSpeechPage(ITuvradioHost& host, QTabWidget* pages);

    // The speech setting of the window's player read into the controls (a moved control sends its command).
    void Enter();
    void Refresh() { Enter(); }

    void cboSpeakerChange();
    void trbspeedChange();
    void trbVoiceChange();
    void trbStrongChange();
    void bibtnSendClick();
    void bibtnClearClick();

    QGroupBox* grpSpeech;
    QLabel* lblSpeaker;
    QComboBox* cboSpeaker;
    QLabel* lblSpeed;
    QSlider* trbspeed;
    QLabel* lblSpeechVolume;
    QSlider* trbVoice;
    QLabel* lblStrong;
    QSlider* trbStrong;
    QGroupBox* grpSentence;
    QPlainTextEdit* memostr;
    QPushButton* bibtnSend;
    QPushButton* bibtnClear;
    QPushButton* bibtnExitInSpeech;

private:
    // Sends the text through the speech request; false when no player is chosen or the player did not take it.
    bool SendSpeech(const QString& text, bool hourglass);

    ITuvradioHost& host_;
};
