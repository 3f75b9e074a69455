#pragma once
// The stand-in (ui/zanDialogStandIn.h) of the dialogs that the editor's zone, channel, scene and sequence pages
// open (their names and entries: unitQueDialogEntries.h) until each dialog is built.

#include "devices/dimmer/unitQueDialogEntries.h"

#include "ui/zanDialogStandIn.h"

class TfrmQueDialogStandIn final : public TDialogStandIn,
                                   public IEditZoneEntry,
                                   public IEditZoneRemarkEntry,
                                   public IEditChnsRemarkEntry,
                                   public IEditQueRemarkEntry,
                                   public IEditQueBrightEntry,
                                   public ISetPowerOnResumeQueEntry,
                                   public IEditSeriesModeAndTotalstepsEntry,
                                   public IEditSeriesRemarkEntry,
                                   public IEditStepEntry,
                                   public ISeriesPlacesEntry {
    Q_OBJECT
public:
    TfrmQueDialogStandIn(QWidget* owner, const QString& formName);

    bool ReceiveValueFrmSrcForm(quint8, const QString&, quint8, quint8, quint16, quint8, quint16,
                                const QString&) override;
    // The zone remark dialog's and the sequence place dialogs' entries (the same arguments).
    bool ReceiveValueFrmSrcForm(quint8, quint8, const QString&, quint8, quint8, const QString&,
                                const QString&) override;
    bool ReceiveValueFrmSrcForm(quint8, quint8, const QString&, quint8, quint8, const QString&, const QString&, int,
                                const QString&, quint8, quint8) override;
    bool ReceiveValueFrmSrcForm(quint8, quint8, quint8, quint8, const QString&, const QString&, quint16, quint16, int,
                                quint16, const QString&) override;
    bool ReceiveValueFrmSrcForm(quint8, quint8, const QString&, quint8, quint8, const QString&, quint16, quint16,
                                quint16, const QString&) override;
    bool ReceiveValueFrmSrcForm(const QString&, quint8, quint8, int, quint8, quint16, quint16) override;
    bool ReceiveValueFrmSrcForm(quint8, quint8, const QString&, quint8, quint8, const QString&, const QString&,
                                const QString&, int, const QString&) override;
    bool ReceiveValueFrmSrcForm(quint8, quint8, int, const QString&, quint8, quint8, const QString&, const QString&,
                                const QString&) override;
    bool ReceiveValueFrmSrcForm(quint8, quint8, quint8, quint8, const QString&, const QString&, const QString&,
                                const QString&, const QString&, int, int, int, bool, const QString&) override;
};

// Registers the stand-in under every dialog name of unitQueDialogEntries.h that has no factory yet.
void RegisterQueDialogStandIns();
