/*
 * Walks the user from country to city to location with one query on defLogicAutoCity per step.
 * Open fills the country list, a click there fills the city list, and a click on a city sends its
 * latitude, longitude and time zone, converted by LogicCityFields, to CityChosen. The choice lives
 * in selectedCity_ until btnOKClick passes it to Closed. Both callbacks are optional and are
 * tested before use.
 */
#include "devices/logic/pages/unitLogicCityPanel.h"

#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanOverlayEscape.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TLogicCityPanel::TLogicCityPanel(QWidget* page)
{
    setParent(page);
    setObjectName(QStringLiteral("panelCityInfo"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    lbCountry = NewControl<QLabel>("lbCountry", this);
    listCountry = NewControl<QListWidget>("listCountry", this);
    lbCity = NewControl<QLabel>("lbCity", this);
    listCity = NewControl<QListWidget>("listCity", this);
    lbInfo = NewControl<QLabel>("lbInfo", this);
    lbInfo->setWordWrap(true);
    btnOK = NewControl<QPushButton>("btnOK", this);
    // Stays hidden until Open, so the page starts without the panel in front of it.
    hide();
    connect(listCountry, &QListWidget::itemClicked, this, [this] { listCountryClick(); });
    connect(listCity, &QListWidget::itemClicked, this, [this] { listCityClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Esc closes the panel as its Save does, and leaves the window open.
    CloseOverlayOnEscape(this, [this] { btnOKClick(); });
}

void TLogicCityPanel::Open()
{
    const TWaitCursor hourglass;
    show();
    raise();
    listCountry->setFocus();
    listCountry->clear();
    // The old cities go too, as no country is chosen in the fresh list; selectedCity_ is kept, so
    // closing without a new choice names the earlier city again.
    listCity->clear();
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select distinct Country from defLogicAutoCity"), {}))
        return;
    while (query.next())
        listCountry->addItem(query.value(0).toString());
    query.finish();
}

void TLogicCityPanel::listCountryClick()
{
    const QListWidgetItem* country = listCountry->currentItem();
    if (!country)
        return;
    listCity->clear();
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select City from defLogicAutoCity where Country=?"),
                      {country->text()}))
        return;
    while (query.next())
        listCity->addItem(query.value(0).toString());
    query.finish();
}

void TLogicCityPanel::listCityClick()
{
    const QListWidgetItem* city = listCity->currentItem();
    if (!city)
        return;
    selectedCity_ = city->text();
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select Latitude, Longitude, TimeZone from defLogicAutoCity where City=? limit 1"),
                      {selectedCity_}) ||
        !query.next())
        return;
    // The three columns are read before finish(), which ends access to the row.
    const TLogicCityFields fields =
        LogicCityFields(query.value(0).toDouble(), query.value(1).toDouble(), query.value(2).toDouble());
    query.finish();
    if (CityChosen)
        CityChosen(fields);
}

void TLogicCityPanel::btnOKClick()
{
    hide();
    if (Closed)
        Closed(selectedCity_);
}
