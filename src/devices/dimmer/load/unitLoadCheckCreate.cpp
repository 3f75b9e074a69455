/*
 * Builds the widgets of the load monitor window, from the device and refresh controls through the
 * voltage group and the channel blocks to the buttons. One routine serves every channel count,
 * because its loops run on Channels(). The blocks are made before the channels, since each
 * channel's labels need their block as parent. Labels are appended to member vectors in channel
 * order, so channel c sits at index c - 1, and a second call would append a second set.
 */
#include "devices/dimmer/load/unitLoadCheck.h"

#include "ui/controls/zanDropDownCombo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ChannelsPerBlock = 12;

QLabel* NewLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// The name is the kind plus the 1-based channel number, for example lblMCB7.
QLabel* NewValueLabel(const char* kind, int channel, QWidget* parent)
{
    QLabel* label = NewLabel(QLatin1String(kind) + QString::number(channel), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

void TfrmLoadCheck::CreateControls()
{
    lblDevice = NewControl<QLabel>("lblDevice", this);
    cboDevice = NewControl<TDropDownCombo>("cboDevice", this);
    lblRefleshTime = NewControl<QLabel>("lblRefleshTime", this);
    cboRefleshTime = NewControl<QComboBox>("cboRefleshTime", this);
    // Entry i of the list stands for i + 2 seconds.
    for (int seconds = 2; seconds <= 10; ++seconds)
        cboRefleshTime->addItem(QString::number(seconds));
    lblSecond = NewControl<QLabel>("lblSecond", this);

    grpVoltage = NewControl<QGroupBox>("grpVoltage", this);
    lblVA = NewControl<QLabel>("lblVA", grpVoltage);
    lblVB = NewControl<QLabel>("lblVB", grpVoltage);
    lblVC = NewControl<QLabel>("lblVC", grpVoltage);
    lblVValue1 = NewControl<QLabel>("lblVValue1", grpVoltage);
    lblVValue2 = NewControl<QLabel>("lblVValue2", grpVoltage);
    lblVValue3 = NewControl<QLabel>("lblVValue3", grpVoltage);

    // Rounds up so that a partly filled block still gets its group box: 6 channels give 17 / 12 =
    // 1 block, 24 give 35 / 12 = 2.
    const int blocks = (Channels() + ChannelsPerBlock - 1) / ChannelsPerBlock;
    for (int b = 1; b <= blocks; ++b) {
        auto* block = new QGroupBox(this);
        block->setObjectName(QStringLiteral("grpChannels%1").arg(b));
        grpChannels.push_back(block);
        std::vector<QLabel*> captions;
        for (const char* column : {"lblChnCaption", "lblMCBCaption", "lblCurrentCaption", "lblRelayCaption",
                                   "lblLoadCaption", "lblWCaption", "lblRealTimeWCaption"}) {
            QLabel* caption = NewLabel(QLatin1String(column) + QString::number(b), block);
            caption->setAlignment(Qt::AlignCenter);
            captions.push_back(caption);
        }
        lblColumnCaptions.push_back(captions);
    }
    for (int c = 1; c <= Channels(); ++c) {
        // Channels 1 to 12 fall into index 0, and channel 13 gives 12 / 12 = 1, the second block.
        QGroupBox* block = grpChannels[std::size_t((c - 1) / ChannelsPerBlock)];
        QLabel* number = NewValueLabel("lblChn", c, block);
        number->setText(QString::number(c));
        lblChn.push_back(number);
        lblMCB.push_back(NewValueLabel("lblMCB", c, block));
        lblCarrent.push_back(NewValueLabel("lblCarrent", c, block));
        lblRelay.push_back(NewValueLabel("lblRelay", c, block));
        img.push_back(NewValueLabel("img", c, block));
        lblW.push_back(NewValueLabel("lblW", c, block));
        lblRealTimeW.push_back(NewValueLabel("lblRealTimeW", c, block));
    }

    lblTestStatus = NewControl<QLabel>("lblTestStatus", this);
    bitbtnStartLoadTest = NewControl<QPushButton>("bitbtnStartLoadTest", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    lblNoAnswer = NewControl<QLabel>("lblNoAnswer", this);
    // Keeps Enter in a dialog from picking one of these as its default button.
    for (QPushButton* button : {bitbtnStartLoadTest, bitbtnClose})
        button->setAutoDefault(false);
}
