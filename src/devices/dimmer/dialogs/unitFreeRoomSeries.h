#pragma once
// The release of sequences' memory in the module: the sequences the editor's sequence page lists for the zone
// (device way; the database way lists none); each checked one is released, from the first to the last, keeping
// its number. A release the module does not answer is judged by reading the zone again 300 ms later.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesList.h"

class TfrmFreeRoomSeries final : public TSeriesPlacesListDialog, public IFreeRoomSeriesLink {
    Q_OBJECT
public:
    explicit TfrmFreeRoomSeries(QWidget* owner);

    QPushButton* const bitbtnFreeRoomInDevice;

    // What the zone's status read says of the sequence asked about.
    quint8 SeriesIndex() const override { return askedIndex_; }
    void SetIsReleased(bool released) override { isReleased_ = released; }

protected:
    void SetFormCaptions() override;
    QList<QStringList> ItemsOf(const QString& dIndex) override;
    bool CheckBeforeRun() override;
    void Walk(bool& failed) override;
    QString EmptyListText() const override;
    QString DoneText() const override;
    QStringList ColumnTitles() const override;

private:
    // Whether the module released the sequence: its answer, or the zone read again.
    enum class TReleased { Yes, No, Unknown };
    TReleased Release(int sequence);

    quint8 askedIndex_ = 0;
    bool isReleased_ = false;
};
