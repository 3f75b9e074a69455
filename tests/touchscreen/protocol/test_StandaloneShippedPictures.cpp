// The pictures the stand-alone designer ships: an on and an off icon for every tool, of the size the canvas and the
// screen show, each telling its tool and its state apart; the DVD and TV remotes with function names that the UV
// switch list can store.

#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanUVSwitchList.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSet>
#include <cstdlib>

namespace test_StandaloneShippedPictures {

namespace {

using namespace StandaloneLists;
namespace Files = StandaloneIconFiles;

QImage ShippedIcon(const QString& name)
{
    return ReadDesignerPicture(ShippedFilePath(UserFile::StandaloneIcons + '/' + name));
}

// The share of pixels whose colours lie clearly apart (JPEG noise aside).
double ShareOfDifferentPixels(const QImage& a, const QImage& b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 96)
                ++different;
        }
    return double(different) / (a.width() * a.height());
}

TEST(StandaloneShippedPictures, EveryToolHasAnOnAndAnOffIconOfTheIconSizeThatTellToolsAndStatesApart)
{
    QList<QImage> onPictures;
    for (int tool = 0; tool < ToolCount; ++tool) {
        SCOPED_TRACE(ToolNames()[tool].toStdString());
        const QImage on = ShippedIcon(Files::OnPictureName(tool));
        const QImage off = ShippedIcon(Files::OffPictureName(tool));
        ASSERT_FALSE(on.isNull());
        ASSERT_FALSE(off.isNull());
        for (const QImage& picture : {on, off}) {
            EXPECT_EQ(picture.width(), 77);
            EXPECT_LE(picture.height(), 87);
        }
        ASSERT_EQ(on.size(), off.size());
        EXPECT_GT(ShareOfDifferentPixels(on, off), 0.3) << "on and off look alike";
        onPictures << on;
    }
    for (int a = 0; a < ToolCount; ++a)
        for (int b = a + 1; b < ToolCount; ++b)
            EXPECT_GT(ShareOfDifferentPixels(onPictures[a], onPictures[b]), 0.1)
                << ToolNames()[a].toStdString() << " and " << ToolNames()[b].toStdString() << " look alike";
}

TEST(StandaloneShippedPictures, TheRemotesNameEveryFunctionOnceWithANameTheSwitchListCanStore)
{
    const struct {
        QString Picture;
        QStringList Names;
        int Functions;
    } remotes[] = {{UVSwitchList::DvdPicture, UVSwitchList::DvdFunctionNames(), UVSwitchList::DvdFunctions},
                   {UVSwitchList::TvPicture, UVSwitchList::TvFunctionNames(), UVSwitchList::TvFunctions}};
    for (const auto& remote : remotes) {
        SCOPED_TRACE(remote.Picture.toStdString());
        EXPECT_FALSE(ReadDesignerPicture(ShippedFilePath(remote.Picture)).isNull());
        EXPECT_EQ(remote.Names.size(), remote.Functions);
        EXPECT_EQ(QSet<QString>(remote.Names.begin(), remote.Names.end()).size(), remote.Names.size());
        for (const QString& name : remote.Names)
            EXPECT_EQ(UVSwitchList::Fault({name, QStringLiteral("1")}), QString()) << name.toStdString();
    }
}

} // namespace

} // namespace test_StandaloneShippedPictures
