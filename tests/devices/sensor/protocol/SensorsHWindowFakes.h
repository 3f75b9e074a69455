/*
 * Records into public fields what the code under test pushes at a sensor window, so a test can
 * compare them afterwards. The template implements the four calls both windows share, for
 * whichever link interface it is given; the two final classes add their form name and their own
 * live status type. A repeated call overwrites the earlier value, so call counts and order are not
 * kept. Data flows the other way only through the ultrasonic window's two getters, which return
 * fields the test fills in.
 */
#pragma once
// Fakes of the two area-30 sensor windows under their real names: they record what the reply unit showed and
// hold the ultrasonic window's echo values.

#include "devices/sensor/area30/protocol/zanSensorHLinks.h"
#include "ui/forms/zanForm.h"

#include <QMap>
#include <QStringList>
#include <optional>

// What both windows record.
template <typename TLink>
class TFakeSensorsHWindow : public TZanFormOf<QWidget>, public TLink {
public:
    explicit TFakeSensorsHWindow(const QString& formName) : TZanFormOf<QWidget>(nullptr, formName) {}
    void ShowItemRemark(int item, const QString& remark) override { ItemRemarks[item] = remark; }
    void ShowEnableFlags(const std::vector<bool>& enabled) override { EnableFlags = enabled; }
    void ShowCompensation(const TSensorsHCompensation& values) override { Compensation = values; }
    void ShowSimulation(const TSensorsHSimulation& simulation) override { Simulation = simulation; }

    QMap<int, QString> ItemRemarks;
    // Empty until the first call, which tells "not shown" apart from a shown vector whose flags
    // are all false.
    std::optional<std::vector<bool>> EnableFlags;
    std::optional<TSensorsHCompensation> Compensation;
    std::optional<TSensorsHSimulation> Simulation;
};

class TFakeSensorsHWindow307 final : public TFakeSensorsHWindow<ISensorsHWindowLink> {
public:
    TFakeSensorsHWindow307() : TFakeSensorsHWindow(SensorsHFormName) {}
    void ShowLiveStatus(const TSensorsHLiveStatus& status) override { LiveStatus = status; }
    std::optional<TSensorsHLiveStatus> LiveStatus;
};

class TFakeUltrasonicWindow final : public TFakeSensorsHWindow<IUltrasonicWindowLink> {
public:
    TFakeUltrasonicWindow() : TFakeSensorsHWindow(UltrasonicFormName) {}
    void ShowLiveStatus(const TUltrasonicLiveStatus& status) override { LiveStatus = status; }
    quint8 CurRelayNo() const override { return RelayNo; }
    quint8 CurCodeIndex() const override { return CodeIndex; }
    void SetCodeCount(quint8 codeCount, quint8 nextCodeIndex) override
    {
        CodeCount = codeCount;
        NextCodeIndex = nextCodeIndex;
    }
    void SetKeyModes(const TUltrasonicKeyModes& modes) override { KeyModes = modes; }
    void ShowKeyRemark(int row, const QString& remark) override { KeyGridRemarks[row] = remark; }
    void ShowCodeSpace(const QString& text) override { CodeSpace = text; }
    void ShowPowerOnDelay(int seconds) override { PowerOnDelay = seconds; }

    // Set this and CodeIndex before the reply is delivered; otherwise the getters return 0.
    quint8 RelayNo = 0;
    quint8 CodeIndex = 0;
    // SetCodeCount takes quint8 values, 0 to 255, so -1 here and in NextCodeIndex can only mean it
    // was not called.
    int CodeCount = -1;
    int NextCodeIndex = -1;
    std::optional<TUltrasonicKeyModes> KeyModes;
    QMap<int, QString> KeyGridRemarks;
    QString CodeSpace;
    int PowerOnDelay = -1;
    std::optional<TUltrasonicLiveStatus> LiveStatus;
};
