#include "qtview/fonts.h"
#include "qtview/qt_pictures.h"
#include "toolkit/testing/fake_pictures.h"
#include "toolkit/testing/test_game.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <fstream>

// Asset BMPs decode with their size and pixels; a file that is no BMP does not.
TEST(QtPictures, LoadsBmpFilesAndRefusesOthers)
{
    const auto folder = tk::testing::makeTempFolder("qtpictures");
    tk::testing::writeBmp(folder / "normal.bmp", 31, 17, 0x000000FF);
    std::ofstream(folder / "broken.bmp") << "not a picture";
    qtview::QtPictures pictures;

    const tk::PicturePtr p = pictures.load(folder / "normal.bmp");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width(), 31);
    EXPECT_EQ(p->height(), 17);
    const auto* qt = dynamic_cast<const qtview::QtPicture*>(p.get());
    ASSERT_TRUE(qt);
    EXPECT_EQ(qt->image().pixelColor(3, 3), QColor(Qt::red));

    EXPECT_FALSE(pictures.load(folder / "broken.bmp"));
    EXPECT_FALSE(pictures.load(folder / "missing.bmp"));
    std::filesystem::remove_all(folder);
}

// Layout pictures are read from the Qt resources under ":/layout/".
TEST(QtPictures, EmbeddedPicturesComeFromTheLayoutResources)
{
    qtview::QtPictures pictures;
    const tk::PicturePtr p = pictures.embedded("view_test_probe");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width(), 12);
    EXPECT_EQ(p->height(), 8);
    EXPECT_FALSE(pictures.embedded("no_such_picture"));
}

// The layout faces land on installed faces at points x 4/3 pixels; a missing
// font package would show here as a fallback family.
TEST(Fonts, LayoutFacesMapOntoInstalledFaces)
{
    struct Case {
        const char* layout;
        double points;
        const char* family;
        int pixels;
        bool bold;
    };
    const Case cases[] = {
        {"Times New Roman", 12, "Liberation Serif", 16, false},
        {"Arial", 8.25, "Liberation Sans", 11, false},
        {"Arial Black", 24, "Liberation Sans", 32, true},
        {"MS Sans Serif", 9.75, "Liberation Sans", 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const QFont f = qtview::qtFont({.name = c.layout, .points = c.points});
        EXPECT_EQ(QFontInfo(f).family().toStdString(), c.family);
        EXPECT_EQ(f.pixelSize(), c.pixels);
        EXPECT_EQ(f.bold(), c.bold);
    }
    EXPECT_TRUE(qtview::qtFont({.name = "Arial", .points = 10, .bold = true}).bold());
}
