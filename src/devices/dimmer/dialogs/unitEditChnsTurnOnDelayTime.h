#pragma once
// The turn-on delays of the channels of a zone: 0.0 to 25.0 seconds, edited as whole seconds and tenths in two
// spin boxes (spineditSecond, spineditTenthSecond) with the separator lblColon between them; sent as tenths (0xF04F,
// the hotel module 0xE90A with selector 3), kept in tmpChns and tblChns as seconds. With chbEurope the grid shows
// a decimal comma; every save reads the values with ".".

#include "devices/dimmer/dialogs/unitChnsDelayDialog.h"

class QSpinBox;

class TfrmEditChnsTurnOnDelayTime final : public TChnsDelayDialog {
    Q_OBJECT
public:
    explicit TfrmEditChnsTurnOnDelayTime(QWidget* owner);

    TZanStringGrid* const strgrdChnsTurnOnDelayTime;
    QGroupBox* grpChangedValue;
    QSpinBox* spineditSecond;
    QLabel* lblColon;
    QSpinBox* spineditTenthSecond;
    QCheckBox* chbEurope;
    // The decimal separator of the grid's delay texts.
    QString DelaySeparator = QStringLiteral(".");

    // Either box changed (both holding text): the checks, then with chkSynChns every row takes the value.
    void spineditSecondChange();
    // Either box left: an empty box is 0; the value goes to the current row.
    void spineditSecondExit();
    void chbEuropeClick();

protected:
    void SetFormCaptions() override;
    QString ProjectSelect() const override;
    void LayOutPanel() override;
    void LoadPanel(const QString& cell) override;
    QString PanelText() const override;
    void PanelLeft() override { spineditSecondExit(); }
    bool IsValidCell(const QString& cell) const override;
    quint8 SentByte(const QString& cell) const override;
    QVariant StoredValue(const QString& cell) const override;
    quint8 StoredByte(const QVariant& stored) const override;
    bool ReadAllDelays(quint8 subNetID, quint8 deviceID) override;
    bool SendDelays(quint8 subNetID, quint8 deviceID, int channelCount, const QByteArray& table) override;

private:
    // The delay of a cell text in seconds, read with "." whatever the separator shown.
    double SecondsOf(const QString& cell) const;
    // The seconds box out of range: the message, 25.0 in the boxes.
    void SayLongestDelay();
    void SetBoxes(const QString& seconds, const QString& tenths);
};
