#pragma once
// The channel thresholds of the DMX input module (frmEditTarryValue): the channels of the editor's channel grid
// with their thresholds (1..99), written to the module with its start address in one request (0xEFF6) and then
// into tmpKey. After a store, closing shows in the editor's grid the thresholds tmpKey holds, what the module
// took (never an edit whose store failed or that was left unsaved). The thresholds live on the module only, so
// the dialog works the device way alone.

#include "devices/panel/dmx/unitDMXDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <QByteArray>
#include <optional>

class TfrmEditTarryValue final : public TZanDialogFrame, public IEditTarryValueEntry {
    Q_OBJECT
public:
    static constexpr int ChannelCount = 8;
    static constexpr int MinThreshold = 1;
    static constexpr int MaxThreshold = 99;

    explicit TfrmEditTarryValue(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& keyText, const QString& dIndex, bool hasPages, quint8 page) override;

    TZanStringGrid* const strgrd;
    QLineEdit* const editValue;

    // The 10 bytes of the write: the start address (high byte first), then channel k's threshold in byte k + 1.
    // Nothing, after a message, when the start address is not 1..504 or a channel lacks a threshold of 1..99.
    std::optional<QByteArray> ThresholdPayload(const QString& tmpDIndex);

    void ValueEditorChange() override;
    void ValueEditorExit() override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;

private:
    // The grid row of channel `channel` (column 1's first field); 0 when none.
    int RowOfChannel(int channel) const;
    // The threshold tmpKey keeps for the channel, as the module answered or took it; nothing when it has none.
    static std::optional<QString> StoredThreshold(const QString& tmpDIndex, int channel);
};

void RegisterEditTarryValueDialog();
