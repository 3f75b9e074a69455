#pragma once
// The deletion of a zone's last sequences: the zone's sequences (working table in the device way, tblSeries with
// their status texts in the database way, where the dialog only lists them); the checked ones, which must be the
// last ones without a gap, are deleted from the last backwards, each one in use released first. A request the
// module does not answer is judged by reading the zone again 300 ms later. The working rows of a deleted
// sequence go with it.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesList.h"

class TfrmDeleteSeries final : public TSeriesPlacesListDialog, public IDeleteSeriesLink {
    Q_OBJECT
public:
    explicit TfrmDeleteSeries(QWidget* owner);

    QLabel* lblTootipValue;
    QPushButton* const bitbtnDeleteSeriesFrmDevice;

    // What the zone's status read says of the sequence asked about.
    quint8 SeriesIndex() const override { return askedIndex_; }
    void SetSeriesStatus(quint8 status) override { readStatus_ = status; }
    void SetIsLastSeries(bool last) override { isLast_ = last; }

protected:
    void SetFormCaptions() override;
    QList<QStringList> ItemsOf(const QString& dIndex) override;
    bool CheckBeforeRun() override;
    void Walk(bool& failed) override;
    QString EmptyListText() const override;
    QString DoneText() const override;
    QStringList ColumnTitles() const override;

private:
    // Releases the in-use sequence of item `index`; false (after the message) when it stays in use.
    bool Release(int index, int sequence, const QString& dIndex);
    // Deletes the sequence of item `index`; false (after the message) when it stays.
    bool Delete(int index, int sequence, const QString& dIndex);
    // Reads the zone's status with the context, asking about `sequence`; false when the read was not answered.
    bool ReadZoneAbout(int sequence, quint16 context);

    quint8 askedIndex_ = 0;
    quint8 readStatus_ = 1;
    bool isLast_ = true;
};
