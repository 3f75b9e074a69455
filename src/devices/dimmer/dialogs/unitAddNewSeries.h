#pragma once
// Adding sequences after the zone's last one: the zone's sequences in use and released, the free places and
// what the zone can still take, read from the module (device way) or counted in tblSeries (database way, 99
// places a device). A count typed into the box adds that many numbers from used + released + 1 on: each one is
// created in the module and set to mode 0, no steps, endless (the editor's sequence-changed mark set at once),
// or inserted into tblSeries (mode 0, no steps, run times 1, in use) in one transaction.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanDialogFrame.h"

class TfrmAddNewSeries final : public TZanDialogFrame, public ISeriesPlacesEntry, public IAddNewSeriesLink {
    Q_OBJECT
public:
    explicit TfrmAddNewSeries(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                quint8 deviceID, const QString& zoneText, const QString& dIndex) override;

    // The module's answers: the zone's sequences in use and released, the module's free places.
    void SetSeriesCounts(int used, int released) override;
    void SetFreePlaces(int count) override;

    QGroupBox* grpSeriesCount;
    QLabel* lblCountUsedSeries;
    QLabel* lblCountUsedSeriesValue;
    QLabel* lblCountFreeRoom;
    QLabel* lblCountFreeRoomValue;
    QLabel* lblLeftCountRoom;
    QLabel* lblLeftCountRoomValue;
    QLabel* lblLeftSeriesOfZone;
    QLabel* lblLeftSeriesOfZoneValue;
    QLabel* lblAddCountSeries;
    QLineEdit* editAddCountSeries;
    QPushButton* const bitbtnAddInDevice;
    QPushButton* const bitbtnAddInDB;   // never shown: Enter in the count box runs it in the database way

    // Handlers.
    void bitbtnAddInDeviceClick();
    void bitbtnAddInDBClick();
    void editAddCountSeriesKeyPress();

    // Refused while an add waits for the module.
    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;

private:
    void ShowSeriesCountFrmDevice();
    void ShowSeriesCountFrmDB();
    // The count typed, when it passes the checks (each failing one says why).
    bool CheckAddSeriesCount(int& count);
    int Label(const QLabel* label) const;
    void ShowZoneRest(bool notBelowZero);
    quint8 Zone() const { return quint8(HeaderZone().toUInt()); }

    QString dIndex_;
    bool adding_ = false;
};

// Registers frmAddNewSeries, frmDeleteSeries, frmFreeRoomSeries and frmResumeSeries.
void RegisterSeriesPlacesDialogs();
