#include "assets/layout_pictures.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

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

}  // namespace
