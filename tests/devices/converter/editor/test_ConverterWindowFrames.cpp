// The converter windows as every editor window is, in both languages: titled with their own caption (the EIB,
// newer EIB, HAI and CM windows with their device area's note until a converter is chosen), with their icon, and
// closed by Escape whatever control of theirs has the focus.
#include "tests/support/CommTestSupport.h"
#include "devices/converter/cbus/zanConverterWindowLinks.h"
#include "devices/converter/pages/unitCM2Zan.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBNew.h"
#include "devices/converter/pages/unitHaiToBus.h"
#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace test_ConverterWindowFrames {

namespace {

struct TWindowCase {
    QString FormName;
    quint8 TitledByArea;   // 0: the window's own caption
};

class ConverterWindowFrames : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterConverterFamily();
    }
};

TEST_F(ConverterWindowFrames, EachWindowHasItsTitleAndIconAndClosesOnEscape)
{
    const TWindowCase cases[] = {
        {QLatin1String(Rs485FormName), 0},     {ConverterWindowFormName, 0},           {QLatin1String(EIBFormName), 25},
        {QLatin1String(EIBNewFormName), 27},   {QLatin1String(HaiToBusFormName), 34}, {QLatin1String(CM2ZanFormName), 35},
    };
    for (const quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        for (const TWindowCase& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(c.FormName).arg(language).toStdString());
            QPointer<QWidget> window = CreateRegisteredForm(c.FormName);
            ASSERT_NE(window, nullptr);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            if (c.TitledByArea) {
                EXPECT_EQ(window->windowTitle(), GetDeviceAreaNoteFrmDeviceArea(c.TitledByArea));
            }
            EXPECT_FALSE(window->windowTitle().trimmed().isEmpty());
            EXPECT_FALSE(window->windowIcon().isNull());
            // Escape in the device list, which has the focus first, closes the window.
            auto* devices = window->findChild<QComboBox*>(QStringLiteral("cboDeviceInDevice"));
            ASSERT_NE(devices, nullptr);
            QTest::keyClick(devices, Qt::Key_Escape);
            EXPECT_TRUE(window.isNull() || !window->isVisible());
            if (window)
                delete window.data();
        }
    }
}

} // namespace

} // namespace test_ConverterWindowFrames
