#pragma once
// The city panel ("panelCityInfo") of the logic system page: countries and their cities from defLogicAutoCity.
// Choosing a city hands its location (as the page shows it) to the page; Save, or Esc anywhere in the window, hides
// the panel and names the city on the page's city button (none chosen: the button keeps its caption).

#include "devices/logic/pages/zanLogicSysSetupValues.h"

#include <QFrame>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

class TLogicCityPanel final : public QFrame {
public:
    explicit TLogicCityPanel(QWidget* page);

    // The panel shown in front with the countries listed afresh (each once).
    void Open();
    // The cities of the chosen country.
    void listCountryClick();
    // The chosen city's location handed to CityChosen.
    void listCityClick();
    // Hidden; Closed gets the city chosen last.
    void btnOKClick();

    QString SelectedCity() const { return selectedCity_; }

    std::function<void(const TLogicCityFields&)> CityChosen;
    std::function<void(const QString& city)> Closed;

    QLabel* lbCountry;
    QListWidget* listCountry;
    QLabel* lbCity;
    QListWidget* listCity;
    QLabel* lbInfo;
    QPushButton* btnOK;

private:
    QString selectedCity_;
};
