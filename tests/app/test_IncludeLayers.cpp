// The layers the build and the includes keep: the real tree has no include that breaks them, and a small
// tree with planted includes shows that each kind of break is found.
#include "tests/app/IncludeLayers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Plant(const QTemporaryDir& root, const QString& path, const QByteArray& text)
{
    const QString file = root.filePath(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
}

TEST(IncludeLayers, TheSourcesKeepTheirLayers)
{
    const QStringList violations = FindLayerViolations(QStringLiteral(TAVIX_SOURCE_DIR));
    EXPECT_TRUE(violations.isEmpty()) << violations.join('\n').toStdString();
}

TEST(IncludeLayers, PlantedBreaksAreFound)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Allowed: down the layers, inside a family, the test support from any test.
    Plant(root, "src/devices/dimmer/unitOk.cpp",
          "#include \"devices/dimmer/unitOk.h\"\n#include \"mainwindow/zanMain.h\"\n#include \"comm/zanFrame.h\"\n"
          "#include \"ui/zanForm.h\"\n#include <QWidget>\n");
    Plant(root, "src/devices/panel/unitPanel.cpp", "#include \"devices/dimmer/zanDimmerReplyLinks.h\"\n");
    Plant(root, "src/comm/zanUp.cpp",
          "#include \"comm/zanFrame.h\"\n#include \"mainwindow/unitMain.h\"\n#include \"ui/zanForm.h\"\n"
          "  #  include <QTreeWidget>\n#include <QByteArray>\n");
    Plant(root, "src/foundation/zanCore.cpp", "#include \"zanConvert.h\"\n#include \"comm/zanFrame.h\"\n");
    Plant(root, "src/ui/zanWindow.cpp", "#include \"comm/zanFrame.h\"\n#include \"foundation/zanConvert.h\"\n");
    Plant(root, "tests/foundation/test_Core.cpp",
          "#include \"tests/support/TestEnvironment.h\"\n#include \"foundation/zanConvert.h\"\n");
    Plant(root, "tests/comm/test_Comm.cpp", "#include \"ui/zanForm.h\"\n#include \"devices/room/zanSwitch.h\"\n");
    Plant(root, "tests/devices/dimmereditor/test_Editor.cpp",
          "#include \"tests/devices/dimmer/DimmerTestSupport.h\"\n#include \"tests/devices/panel/PanelFakes.h\"\n");
    Plant(root, "tools/busim/sim/zanSimPanel.cpp", "#include \"devices/panel/zanPanelRequests.h\"\n");
    Plant(root, "cmake/TavixPch.h", "#include <QString>\n#include <QLabel>\n");
    // A test folder named after no family belongs to the first family its includes name.
    Plant(root, "tests/devices/lamps/test_Lamps.cpp",
          "#include \"devices/dimmer/unitLamps.h\"\n#include \"devices/panel/zanPanelRequests.h\"\n");

    EXPECT_EQ(FindLayerViolations(root.path()),
              (QStringList{
                  "cmake/TavixPch.h: QLabel: a Qt GUI header below the windows",
                  "src/comm/zanUp.cpp: QTreeWidget: a Qt GUI header below the windows",
                  "src/comm/zanUp.cpp: mainwindow/unitMain.h: a higher layer",
                  "src/comm/zanUp.cpp: ui/zanForm.h: comm and ui lie side by side",
                  "src/devices/panel/unitPanel.cpp: devices/dimmer/zanDimmerReplyLinks.h: another family",
                  "src/foundation/zanCore.cpp: comm/zanFrame.h: a higher layer",
                  "src/foundation/zanCore.cpp: zanConvert.h: names no folder",
                  "src/ui/zanWindow.cpp: comm/zanFrame.h: ui and comm lie side by side",
                  "tests/comm/test_Comm.cpp: devices/room/zanSwitch.h: a higher layer",
                  "tests/devices/dimmereditor/test_Editor.cpp: tests/devices/panel/PanelFakes.h: another family",
                  "tests/devices/lamps/test_Lamps.cpp: devices/panel/zanPanelRequests.h: another family",
                  "tools/busim/sim/zanSimPanel.cpp: devices/panel/zanPanelRequests.h: a higher layer",
              }));
}

} // namespace
