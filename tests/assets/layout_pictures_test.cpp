#include "assets/layout_pictures.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <set>

namespace {

QImage layoutPicture(std::string_view name)
{
    return QImage(QString(":/layout/%1.png").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

// The game finds its layout pictures in the resources that linking assets brings.
TEST(LayoutPictures, EveryPictureIsCompiledInAtItsSize)
{
    for (const auto& l : assets::layout::all) {
        const QImage picture = layoutPicture(l.name);
        ASSERT_FALSE(picture.isNull()) << l.name;
        EXPECT_EQ(picture.width(), l.width) << l.name;
        EXPECT_EQ(picture.height(), l.height) << l.name;
    }
}

// The pet's picture lies on the casing's screen: white exactly at pixels 66-95
// across and 53-82 down, framed by something that is not white.
TEST(LayoutPictures, CasingScreenIsWhiteWhereThePetStands)
{
    const QImage casing = layoutPicture("casing");
    ASSERT_FALSE(casing.isNull());
    for (int y = 53; y <= 82; ++y)
        for (int x = 66; x <= 95; ++x) ASSERT_EQ(casing.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
    for (int i = 53; i <= 82; ++i) {
        EXPECT_NE(casing.pixel(65, i) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_NE(casing.pixel(96, i) & 0xFFFFFF, 0xFFFFFFu);
    }
    for (int i = 66; i <= 95; ++i) {
        EXPECT_NE(casing.pixel(i, 52) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_NE(casing.pixel(i, 83) & 0xFFFFFF, 0xFFFFFFu);
    }
    // The corners show the main window's red around the device.
    EXPECT_EQ(casing.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
}

// The window icon: 16 colours at most, on a transparent ground.
TEST(LayoutPictures, IconHasSixteenColoursOnATransparentGround)
{
    const QImage icon = layoutPicture("icon").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 8)), 255);
    std::set<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 16u);
}

}  // namespace
