#pragma once
// The two area-30 sensor windows as their reply unit reaches them: the multi-function sensor's window
// "frmSensorsH" (device type 307) and the ultrasonic sensor's "frmUltrasonic" (308). Each window implements its
// link; the reply unit finds the open window by its form name (FindFormAs) and hands it decoded values, never a
// raw frame: the window decides which of its controls shows what. While a window is closed its replies still
// complete the request.

#include <QString>
#include <array>
#include <vector>

inline const QString SensorsHFormName = QStringLiteral("frmSensorsH");
inline const QString UltrasonicFormName = QStringLiteral("frmUltrasonic");

constexpr int UltrasonicKeys = 40;           // IR receiver keys 1..40, 8 to a page
constexpr int UltrasonicKeysPerPage = 8;
using TUltrasonicKeyModes = std::array<quint8, UltrasonicKeys>;   // key n at [n - 1]

// Compensations (sign-magnitude decoded, not yet clamped to the track bars) and, for type 307, tolerances
// already checked against their ranges (a tolerance out of range is its track bar's minimum). Type 307 has five
// of each (temperature, brightness, humidity, air, gas); type 308 two compensations (temperature, brightness)
// and no tolerance.
struct TSensorsHCompensation {
    std::vector<int> Compensations;
    std::vector<int> Tolerances;
};

// The live readings of a multi-function sensor (reply to 0x1604), ready to show.
struct TSensorsHLiveStatus {
    int Temperature = 0;       // deg C
    int Brightness = 0;        // lux
    int Humidity = 0;          // %
    int AirLevel = 0;          // 0..3, the item of the window's air-level list
    int Gas = 0;               // %
    QString TemperatureText;   // "25 C"
    QString BrightnessText;    // "300 Lux"
    QString HumidityText;      // "40 %"
    QString GasText;           // "3 %"
    QString DryContact1Text;   // closed or open, in the active language
    QString DryContact2Text;
};

// The live readings of an ultrasonic sensor (reply to 0x1645), ready to show.
struct TUltrasonicLiveStatus {
    QString TemperatureText;   // the byte less 20, "25 C"
    QString BrightnessText;
    QString IRSensorText;      // presence or none, in the active language
    QString UltrasonicText;
    QString DryContact1Text;
    QString DryContact2Text;
};

// The simulation state: whether the sensor runs its simulation, its text in the active language, and per
// simulated sensor its flag and value after the corrections of out-of-range values (five for type 307:
// temperature, brightness, humidity, air level, gas; four for 308: temperature, brightness, IR, ultrasonic).
struct TSensorsHSimulation {
    bool IsSimulating = false;
    QString StateText;
    std::vector<bool> Simulated;
    std::vector<int> Values;
};

// What both windows show.
class ISensorsHDisplayLink {
public:
    virtual ~ISensorsHDisplayLink() = default;
    // A remark item: 1 and 2 the dry contacts; the ultrasonic window also 3 (IR sensor) and 4 (ultrasonic).
    virtual void ShowItemRemark(int item, const QString& remark) = 0;
    // The enable check boxes in order (9 for type 307, 8 for 308); each box's click handler runs after it is set.
    virtual void ShowEnableFlags(const std::vector<bool>& enabled) = 0;
    // The track bars take the values (clamped to their ranges), then each one's change handler runs.
    virtual void ShowCompensation(const TSensorsHCompensation& values) = 0;
    virtual void ShowSimulation(const TSensorsHSimulation& simulation) = 0;
};

// frmSensorsH: its live readings on the settings page and the logic page.
class ISensorsHWindowLink : public ISensorsHDisplayLink {
public:
    virtual void ShowLiveStatus(const TSensorsHLiveStatus& status) = 0;
};

// frmUltrasonic: the display, and the window's own state the reply unit reads and fills.
class IUltrasonicWindowLink : public ISensorsHDisplayLink {
public:
    virtual void ShowLiveStatus(const TUltrasonicLiveStatus& status) = 0;
    // The relay a relay reply must echo, and the IR code index the code replies must echo.
    virtual quint8 CurRelayNo() const = 0;
    virtual quint8 CurCodeIndex() const = 0;
    // From the code-count reply: the number of stored codes and the next free index.
    virtual void SetCodeCount(quint8 codeCount, quint8 nextCodeIndex) = 0;
    // The 40 key modes, key 1 first.
    virtual void SetKeyModes(const TUltrasonicKeyModes& modes) = 0;
    // Column 2 of row `row` (1..8) of the key grid strgrdRemoterKey.
    virtual void ShowKeyRemark(int row, const QString& remark) = 0;
    // The space used by the stored codes, "12.50%".
    virtual void ShowCodeSpace(const QString& text) = 0;
    // The power-on delay in seconds.
    virtual void ShowPowerOnDelay(int seconds) = 0;
};
