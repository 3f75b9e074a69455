#pragma once
// The location controls of a controller's system page, as the timer and logic pages both show them: latitude and
// longitude as a sign list ("-" south or west) with unsigned degrees and minutes, and the time zone as a list of
// whole hours with its minutes. A page inherits them, so that its controls keep their names (objectName, layout
// file key, member), and adds its own around them. What a typed edit does to the save button stays the page's.

#include "foundation/text/zanBusLocation.h"

#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

inline constexpr int LocationLatitudeMax = 90;
inline constexpr int LocationLongitudeMax = 180;
inline constexpr int LocationMinuteMax = 59;

// What a typed degree or minute edit holds after its check: nothing, a number in its range, or something else,
// which was replaced (degrees by their maximum, minutes by 0), told, and selected to be typed again.
enum class TTypedLocationNumber { Empty, InRange, Replaced };

struct TLocationFields {
    QLabel* lblLatitude = nullptr;
    QComboBox* cboSignLatitude = nullptr;
    QLineEdit* editLatitude = nullptr;
    QLineEdit* editLatitudeMinute = nullptr;
    QLabel* lblLongitude = nullptr;
    QComboBox* cboSignLongitude = nullptr;
    QLineEdit* editLongitude = nullptr;
    QLineEdit* editLongitudeMinute = nullptr;
    QLabel* lblTimeZone = nullptr;
    QComboBox* cboTimeZone = nullptr;
    QLabel* lblMinuteInTimeZone = nullptr;
    QLineEdit* editMinuteInTimeZone = nullptr;

    // Creates the controls in `group`, in this order (the Tab order), with their lists ("+", "-"; the zones
    // -12 over 00 to +13) chosen nothing and their lengths.
    void BuildLocationFields(QWidget* group);
    void ClearLocationFields();

    // Shows a location as a device read reports it (any view with the fields LatitudeSignItem, Latitude,
    // LatitudeMinute, the same for Longitude, TimeZoneText and TimeZoneMinuteText).
    template <typename TView>
    void ShowLocationFields(const TView& view)
    {
        ShowLocationFields(view.LatitudeSignItem, view.Latitude, view.LatitudeMinute, view.LongitudeSignItem,
                           view.Longitude, view.LongitudeMinute, view.TimeZoneText, view.TimeZoneMinuteText);
    }
    void ShowLocationFields(int latitudeSignItem, int latitude, int latitudeMinute, int longitudeSignItem,
                            int longitude, int longitudeMinute, const QString& timeZoneText,
                            const QString& timeZoneMinuteText);

    // A sign typed in front of the degrees of `degrees` goes to its sign list: true when one did.
    bool MoveTypedSign(QLineEdit* degrees);
    // The check of a typed degree (editLatitude, editLongitude) or minute edit.
    TTypedLocationNumber CheckTypedDegrees(QLineEdit* degrees);
    TTypedLocationNumber CheckTypedMinutes(QLineEdit* minutes);

    // The fields checked before a save, in their order, the first failing one told under `caption` (other/00053,
    // 00054, 00054, 00055; the zone's minutes by the number check's own message), focused and selected (the zone
    // focused when none is chosen): false when one failed. One box at most.
    bool CheckLocationToSave(const QString& caption);
    // The location as a write sends it; nothing when a field is not a number or no zone is chosen.
    std::optional<TBusLocation> LocationToSave() const;
};
