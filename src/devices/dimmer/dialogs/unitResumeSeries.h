#pragma once
// The resumption of released sequences: the module's free sequence places and the zone's released sequences of
// the working table (device way; the database way lists none). The checked ones, no more than the free places,
// are resumed from the first to the last; one the module does not resume may be created anew under its number.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesList.h"

class TfrmResumeSeries final : public TSeriesPlacesListDialog, public IResumeSeriesLink {
    Q_OBJECT
public:
    explicit TfrmResumeSeries(QWidget* owner);

    QLabel* lblLeftRoom;
    QLabel* lblLeftRoomValue;
    QPushButton* const bitbtnResumeSeries;

    // The module's free places, as its answer gives them.
    void SetFreePlaces(int count) override;

protected:
    void SetFormCaptions() override;
    QList<QStringList> ItemsOf(const QString& dIndex) override;
    bool CheckBeforeRun() override;
    void Walk(bool& failed) override;
    QString EmptyListText() const override;
    QString DoneText() const override;
    QStringList ColumnTitles() const override;

private:
    void Resumed(int index, int sequence, const QString& dIndex);
};
