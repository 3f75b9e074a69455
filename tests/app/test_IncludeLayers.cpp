// The layers the build and the includes keep: the real tree has no include that breaks them, and a small
// tree with planted includes shows that each kind of break is found.
#include "tests/app/IncludeLayers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_IncludeLayers {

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
    Plant(root, "src/devices/dimmer/pages/unitOk.cpp",
          "#include \"devices/dimmer/unitOk.h\"\n#include \"mainwindow/zanMain.h\"\n#include \"comm/zanFrame.h\"\n"
          "#include \"ui/zanForm.h\"\n#include <QWidget>\n");
    Plant(root, "src/devices/panel/pages/unitPanel.cpp", "#include \"devices/dimmer/zanDimmerReplyLinks.h\"\n");
    // Another family's links/ headers are its face; they include only shared layers and hold no code file.
    Plant(root, "src/devices/panel/pages/unitKeys.cpp",
          "#include \"devices/dimmer/links/zanDimmerTargetRequests.h\"\n#include \"devices/panel/links/zanOwn.h\"\n");
    Plant(root, "src/devices/dimmer/links/zanDimmerTargetRequests.h",
          "#include \"comm/zanFrame.h\"\n#include \"ui/zanForm.h\"\n#include \"devices/dimmer/protocol/zanQue.h\"\n"
          "#include \"devices/panel/links/zanOwn.h\"\n");
    Plant(root, "src/devices/dimmer/links/zanDimmerLinks.cpp", "");
    // A small family keeps its files at its top beside its links/.
    Plant(root, "src/devices/room/zanRoomRequests.cpp", "#include \"devices/room/links/zanRoomKinds.h\"\n");
    Plant(root, "src/devices/room/links/zanRoomKinds.h", "#include \"comm/zanTargetWriteKind.h\"\n");
    Plant(root, "src/comm/zanUp.cpp",
          "#include \"comm/zanFrame.h\"\n#include \"mainwindow/unitMain.h\"\n#include \"ui/zanForm.h\"\n"
          "  #  include <QTreeWidget>\n#include <QByteArray>\n");
    Plant(root, "src/foundation/zanCore.cpp", "#include \"zanConvert.h\"\n#include \"comm/zanFrame.h\"\n");
    Plant(root, "src/ui/zanWindow.cpp", "#include \"comm/zanFrame.h\"\n#include \"foundation/zanConvert.h\"\n");
    Plant(root, "tests/foundation/test_Core.cpp",
          "#include \"tests/support/TestEnvironment.h\"\n#include \"foundation/zanConvert.h\"\n");
    Plant(root, "tests/comm/test_Comm.cpp", "#include \"ui/zanForm.h\"\n#include \"devices/room/zanSwitch.h\"\n");
    Plant(root, "tests/devices/dimmer/editor/test_Editor.cpp",
          "#include \"tests/devices/dimmer/DimmerTestSupport.h\"\n#include \"tests/devices/panel/PanelFakes.h\"\n");
    Plant(root, "tools/busim/sim/zanSimPanel.cpp", "#include \"devices/panel/zanPanelRequests.h\"\n");
    // A family's end-to-end tests run the whole program; every other test folder is a family's program.
    Plant(root, "tests/devices/panel/endtoend/test_Bus.cpp",
          "#include \"devices/targets/unitEditGroupMember.h\"\n#include \"app/families/zanFamilies.h\"\n");
    Plant(root, "tests/devices/lamps/test_Lamps.cpp", "#include \"devices/dimmer/unitLamps.h\"\n");
    Plant(root, "tests/devices/dimmer/test_Stray.cpp", "");
    // With role folders, only the family's registration stays at its top.
    Plant(root, "src/devices/dimmer/zanDimmerFamily.cpp", "");
    Plant(root, "src/devices/dimmer/unitStray.cpp", "");
    // Shared layers hold nothing named after a family (a status panel is no wall panel).
    Plant(root, "src/mainwindow/zanPanelTestReplies.h", "");
    Plant(root, "src/mainwindow/accounts/zanQueNames.cpp", "");
    Plant(root, "src/ui/zanStatusPanel.h", "");
    Plant(root, "src/comm/zanTimerly.h", "");

    EXPECT_EQ(FindLayerViolations(root.path()).join('\n').toStdString(),
              (QStringList{
                  "src/comm/zanUp.cpp: QTreeWidget: a Qt GUI header below the windows",
                  "src/comm/zanUp.cpp: mainwindow/unitMain.h: a higher layer",
                  "src/comm/zanUp.cpp: ui/zanForm.h: comm and ui lie side by side",
                  "src/devices/dimmer/links/zanDimmerLinks.cpp: a links folder holds headers only",
                  "src/devices/dimmer/links/zanDimmerTargetRequests.h: devices/dimmer/protocol/zanQue.h: a links header "
                  "includes only shared layers",
                  "src/devices/dimmer/links/zanDimmerTargetRequests.h: devices/panel/links/zanOwn.h: a links header "
                  "includes only shared layers",
                  "src/devices/dimmer/unitStray.cpp: outside the family's role folders",
                  "src/devices/panel/pages/unitPanel.cpp: devices/dimmer/zanDimmerReplyLinks.h: another family",
                  "src/foundation/zanCore.cpp: comm/zanFrame.h: a higher layer",
                  "src/foundation/zanCore.cpp: zanConvert.h: names no folder",
                  "src/mainwindow/accounts/zanQueNames.cpp: named after the dimmer family",
                  "src/mainwindow/zanPanelTestReplies.h: named after the panel family",
                  "src/ui/zanWindow.cpp: comm/zanFrame.h: ui and comm lie side by side",
                  "tests/comm/test_Comm.cpp: devices/room/zanSwitch.h: a higher layer",
                  "tests/devices/dimmer/editor/test_Editor.cpp: tests/devices/panel/PanelFakes.h: another family",
                  "tests/devices/dimmer/test_Stray.cpp: outside the family's test programs",
                  "tests/devices/lamps/test_Lamps.cpp: devices/dimmer/unitLamps.h: another family",
                  "tests/devices/lamps: not a family",
                  "tools/busim/sim/zanSimPanel.cpp: devices/panel/zanPanelRequests.h: a higher layer",
              }).join('\n').toStdString());
}

// A family's values live in its state headers (and in familylinks/ when two families share one), never in the
// shared layers' lists or extern values.
TEST(IncludeLayers, PlantedFamilyValuesInSharedLayersAreFound)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    Plant(root, "src/devices/dimmer/zanDimmerFamily.h", "");
    Plant(root, "src/devices/panel/zanPanelFamily.h", "");
    Plant(root, "src/foundation/zanReplyState.h",
          "#define ZAN_REPLY_STATE(X)     \\\n"
          "    X(quint8, CurSubNetID) X(quint16, QueReplyChnsNo) X(TByteArray1<4>, PanelKeys) \\\n"
          "    X(quint8, QueReplyZoneNo)\n"
          "ZAN_REPLY_STATE(ZAN_DECLARE_PUBLIC_VARIANT)\n"
          "quint8 QueAfterTheList;\n");
    Plant(root, "src/comm/zanCommState.h",
          "extern quint8 PanelReplyByte;\nextern const int PanelCount;\nextern bool IsWayOpen;\n"
          "extern void PanelDone();\n");
    // Shared by the families (and a record type, which is no value) in familylinks/, in a family's own header.
    Plant(root, "src/familylinks/zanPanelKeyEcho.h", "#define ZAN_ECHO_STATE(X) X(quint8, PanelKeyEcho)\n");
    Plant(root, "src/devices/panel/protocol/zanPanelState.h", "#define ZAN_PANEL_STATE(X) X(quint8, PanelByte)\n");
    Plant(root, "src/mainwindow/zanRecords.h", "struct TPanelRecord;\n#define ZAN_MAIN_STATE(X) X(quint8, Panels)\n");

    EXPECT_EQ(FindLayerViolations(root.path()).join('\n').toStdString(),
              (QStringList{
                  "src/comm/zanCommState.h: PanelReplyByte: a value named after the panel family",
                  "src/foundation/zanReplyState.h: PanelKeys: a value named after the panel family",
                  "src/foundation/zanReplyState.h: QueReplyZoneNo: a value named after the dimmer family",
              }).join('\n').toStdString());
}

} // namespace

} // namespace test_IncludeLayers
