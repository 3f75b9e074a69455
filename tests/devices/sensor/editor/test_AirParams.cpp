// The air-quality parameters dialog: the corrections of what the device keeps, the write's wire form, the base
// value check, the rights, and its opening from the settings page.
#include "tests/devices/sensor/editor/SensorsHEditorTestSupport.h"
#include "ui/controls/zanUnreadSettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace test_AirParams {

namespace {

using AirParams = TSensorsHEditorTest;

TEST(AirParamsBytes, ReadValuesTheDialogCannotShowAreCorrected)
{
    struct TCase {
        const char* Name;
        const char* Bytes;
        TAirParams Expected;
    };
    const TCase cases[] = {
        {"as read", "1e0a4d45414b504801" "0fa0", {30, 10, {77, 69, 65, 75, 80, 72}, true, 4000}},
        {"thresholds 59 and 91 take their defaults, 60 and 90 stay", "05003b5b3c5a3c3c00" "03e8",
         {5, 0, {85, 77, 60, 90, 60, 60}, false, 1000}},
        {"base 8001 becomes 1000, mode 2 is automatic", "0a3c3c3c3c3c3c3c02" "1f41", {10, 60, {60, 60, 60, 60, 60, 60}, false, 1000}},
        {"base 8000 stays", "0a3c3c3c3c3c3c3c01" "1f40", {10, 60, {60, 60, 60, 60, 60, 60}, true, 8000}},
        {"a short read counts as zeros", "0a", {10, 0, {85, 77, 69, 72, 80, 88}, false, 1000}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes = QByteArray::fromHex(c.Bytes);
        const TAirParams params =
            DecodeAirParams(std::span<const quint8>(reinterpret_cast<const quint8*>(bytes.data()), bytes.size()));
        EXPECT_EQ(params.PowerOnDelay, c.Expected.PowerOnDelay);
        EXPECT_EQ(params.SwitchTime, c.Expected.SwitchTime);
        EXPECT_EQ(params.Thresholds, c.Expected.Thresholds);
        EXPECT_EQ(params.SpecifiedBase, c.Expected.SpecifiedBase);
        EXPECT_EQ(params.BaseValue, c.Expected.BaseValue);
    }
    EXPECT_EQ(EncodeAirParams({120, 30, {85, 77, 69, 72, 80, 88}, true, 5000}).toHex(), "781e554d4548505801" "1388");
}

TEST_F(AirParams, ShowsWhatTheDeviceKeepsAndWritesItBackCorrected)
{
    // Power-on delay 5 (below the track bar), thresholds 59 and 91, base 8001 in automatic mode 2.
    Sensor(First).Memory["air"] = QByteArray::fromHex("05143b5b3c5a4b4b02" "1f41");
    auto* dialog = new TfrmairParams;
    dialog->ReceiveValueFrmSrcForm("Air", Entry(First), 307);
    EXPECT_EQ(dialog->windowTitle(), "Air");
    EXPECT_EQ(dialog->cboDeviceInfo->currentText(), Entry(First));
    EXPECT_EQ(dialog->lbPowOnvalue->text(), "10");
    EXPECT_EQ(dialog->lbswitchValue->text(), "20");
    QStringList thresholds;
    for (QLabel* label : dialog->trbarvalue)
        thresholds << label->text();
    EXPECT_EQ(thresholds.join(','), "85,77,60,90,75,75");
    EXPECT_TRUE(dialog->rbtnAuto->isChecked());
    EXPECT_FALSE(dialog->edtBasicValue->isEnabled());
    EXPECT_EQ(dialog->edtBasicValue->text(), "1000");
    EXPECT_TRUE(dialog->cboDeviceInfo->isEnabled());

    dialog->rbtnSepecial->click();
    EXPECT_TRUE(dialog->edtBasicValue->isEnabled());
    dialog->edtBasicValue->setText("2500");
    dialog->btnSaveInfo->click();
    ASSERT_EQ(bus.PayloadsOf(0x162E).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0x162E).at(0).toHex(), "0a14554d3c5a4b4b01" "09c4");

    // The read button starts from the track bars' minima and reads again.
    dialog->btnReadInfo->click();
    EXPECT_EQ(dialog->edtBasicValue->text(), "2500");
    EXPECT_TRUE(dialog->rbtnSepecial->isChecked());
    EXPECT_EQ(Sent(0x162C), 2);
}

TEST_F(AirParams, ABaseValueOutOfRangeIsPutBackTo1000AndNotSent)
{
    auto* dialog = new TfrmairParams;
    dialog->ReceiveValueFrmSrcForm("Air", Entry(First), 307);
    dialog->rbtnSepecial->click();
    TestMessages().Clear();
    dialog->edtBasicValue->setText("950");
    dialog->edtBasicValueExit();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(dialog->edtBasicValue->text(), "1000");

    dialog->edtBasicValue->setText("9000");
    dialog->btnSaveInfoClick();
    EXPECT_EQ(Sent(0x162E), 0);
    EXPECT_EQ(dialog->edtBasicValue->text(), "1000");
}

// A read that times out is named; the bars it did not bring have no place and no number beside them (not the least
// of their range); without the modify right nothing is written.
TEST_F(AirParams, ATimeOutShowsNoValueNotReadAndWithoutTheRightNothingIsWritten)
{
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    Sensor(First).Silent = true;
    auto* dialog = new TfrmairParams;
    dialog->ReceiveValueFrmSrcForm("Air", Entry(First), 307);
    EXPECT_EQ(TestMessages().Messages, QStringList{"Air: reading from the device timed out!"}) << "the read named";
    EXPECT_EQ(TestMessages().Captions, QStringList{"Air"});
    EXPECT_TRUE(TUnreadSettings::IsWithoutPlace(dialog->trbarPowerOn));
    EXPECT_EQ(dialog->lbPowOnvalue->text(), QString()) << "no power-on delay read";
    for (QLabel* label : dialog->trbarvalue)
        EXPECT_EQ(label->text(), QString()) << "no threshold read";
    EXPECT_TRUE(dialog->cboDeviceInfo->isEnabled());
    EXPECT_FALSE(dialog->btnSaveInfo->isEnabled());
    dialog->btnSaveInfoClick();
    EXPECT_EQ(Sent(0x162E), 0);
}

// After a read that did not answer, a Save names the first setting still to set and sends nothing; with every bar
// moved, the kind of base left unchosen is asked for (nobody chose the specified one); once the installer has chosen
// the automatic base, what he set is sent, with the shut base box as 1000. A specified base is asked for until it is
// typed.
TEST_F(AirParams, AfterAFailedReadTheSaveAsksForWhatIsUnsetThenSendsWhatWasSet)
{
    Sensor(First).Memory["air"] = QByteArray::fromHex("1e0a4d45414b504801" "0fa0");
    Sensor(First).Silent = true;
    auto* dialog = new TfrmairParams;
    dialog->ReceiveValueFrmSrcForm("Air", Entry(First), 307);
    Sensor(First).Silent = false;
    EXPECT_FALSE(dialog->rbtnAuto->isChecked() || dialog->rbtnSepecial->isChecked()) << "no kind of base read";
    EXPECT_TRUE(dialog->edtBasicValue->text().isEmpty());
    TestMessages().Clear();
    dialog->btnSaveInfoClick();
    EXPECT_EQ(TestMessages().Messages,
              QStringList{"\"" + dialog->lblPowerOn->text().remove(':').trimmed()
                          + "\" could not be read from the device: set it first. Nothing was sent."});
    // Each bar stepped once with its arrow key, as the installer steps it: from the place it kept.
    for (QSlider* bar : dialog->findChildren<QSlider*>())
        QTest::keyClick(bar, bar->orientation() == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Up);
    TestMessages().Clear();
    dialog->btnSaveInfoClick();
    EXPECT_EQ(TestMessages().Messages,
              QStringList{"\"" + dialog->grpBasic->title().remove(':').trimmed()
                          + "\" could not be read from the device: set it first. Nothing was sent."})
        << "the bars set, the kind of base is not";
    EXPECT_EQ(Sent(0x162E), 0);
    dialog->rbtnSepecial->click();
    TestMessages().Clear();
    dialog->btnSaveInfoClick();
    EXPECT_TRUE(TestMessages().Messages.value(0).contains(dialog->lblBasicValue->text().remove(':').trimmed()))
        << TestMessages().Messages.join('|').toStdString();
    EXPECT_EQ(Sent(0x162E), 0);
    dialog->rbtnAuto->click();
    dialog->btnSaveInfoClick();
    ASSERT_EQ(Sent(0x162E), 1);
    EXPECT_EQ(bus.PayloadsOf(0x162E).at(0).toHex(), "0b01" "3d3d3d3d3d3d" "00" "03e8")
        << "each bar a step above its least, automatic, base 1000";
}

TEST_F(AirParams, OpensModallyFromTheSettingsPageWithItsDevice)
{
    Sensor(Second).Memory["air"] = QByteArray::fromHex("1e0a4d45414b504801" "0fa0");
    TfrmSensorsH* editor = Open(Second);
    editor->pageCurtain->setCurrentIndex(1);
    QString shownDevice;
    QString shownBase;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = FindFormAs<TfrmairParams>(QStringLiteral("frmairParams"))) {
            shownDevice = dialog->cboDeviceInfo->currentText();
            shownBase = dialog->edtBasicValue->text();
            EXPECT_EQ(dialog->windowTitle(), editor->tabdetail->grpairParams->title());
            dialog->close();
        }
    });
    editor->tabdetail->btnAirParams->click();
    EXPECT_EQ(shownDevice, Entry(Second));
    EXPECT_EQ(shownBase, "4000");
    EXPECT_EQ(FindFormAs<TfrmairParams>(QStringLiteral("frmairParams")), nullptr);
    EXPECT_TRUE(editor->tabdetail->btnAirParams->isEnabled());
}

} // namespace

} // namespace test_AirParams
