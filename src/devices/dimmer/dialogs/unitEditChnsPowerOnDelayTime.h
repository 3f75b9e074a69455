#pragma once
// The power-on (protection) delays of the channels of a zone: 0 to 60 whole seconds, edited with the scroll bar
// scrbarChns beside the value panValue; sent and kept as they are (0xF041, the hotel module 0xE90A with
// selector 4).

#include "devices/dimmer/dialogs/unitChnsDelayDialog.h"

class QScrollBar;

class TfrmEditChnsPowerOnDelayTime final : public TChnsDelayDialog {
    Q_OBJECT
public:
    explicit TfrmEditChnsPowerOnDelayTime(QWidget* owner);

    TZanStringGrid* const strgrdChnsPowerOnDelayTime;
    QLabel* panValue;
    QScrollBar* scrbarChns;

    // The position shown; with chkSynChns every row takes it.
    void scrbarChnsChange();
    // The scroll bar left: the position goes to the current row.
    void scrbarChnsExit();

protected:
    void SetFormCaptions() override;
    QString ProjectSelect() const override;
    void LayOutPanel() override;
    void LoadPanel(const QString& cell) override;
    QString PanelText() const override;
    void PanelLeft() override { scrbarChnsExit(); }
    bool IsValidCell(const QString& cell) const override;
    quint8 SentByte(const QString& cell) const override;
    QVariant StoredValue(const QString& cell) const override;
    quint8 StoredByte(const QVariant& stored) const override;
    bool ReadAllDelays(quint8 subNetID, quint8 deviceID) override;
    bool SendDelays(quint8 subNetID, quint8 deviceID, int channelCount, const QByteArray& table) override;
};
