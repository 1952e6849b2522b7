#include "common/asset_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("quibbo-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "sub");
        touch("eating1.BMP");
        touch("sub/inner.bmp");
        std::ofstream(root.parent_path() / "outside.bmp") << "x";
    }
    void TearDown() override
    {
        fs::remove_all(root);
        fs::remove(root.parent_path() / "outside.bmp");
    }
    void touch(const std::string& name) { std::ofstream(root / name) << "x"; }

    fs::path root;
};

}  // namespace

// The game writes names in any case; the files on disk have their own case.
TEST_F(AssetFolderTest, MatchesPrefixAndNameWithoutRegardToCase)
{
    qb::AssetFolder folder(root);
    for (const char* name : {"c:\\QuibboImg\\Eating1.bmp", "C:\\QUIBBOIMG\\EATING1.BMP", "c:\\quibboimg\\eating1.bmp"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(folder.existing(name));
        EXPECT_EQ(*folder.existing(name), root / "eating1.BMP");
    }
    EXPECT_FALSE(folder.existing("c:\\quibboimg\\eating2.bmp"));
}

// Whatever the name says, it cannot reach a file outside the folder or in a subfolder.
TEST_F(AssetFolderTest, RefusesNamesThatLeaveTheFolder)
{
    qb::AssetFolder folder(root);
    for (const char* name : {"c:\\quibboimg\\..\\outside.bmp", "c:\\quibboimg\\..", "c:\\quibboimg\\sub\\inner.bmp",
                             "c:\\quibboimg\\sub/inner.bmp", "c:\\quibboimg\\", "c:\\quibboimg\\c:x.bmp",
                             "D:\\MIDI\\Zendo\\intro.mid", "c:\\other\\eating1.bmp", "eating1.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folder.locate(name));
        EXPECT_FALSE(folder.existing(name));
    }
}

// The saved pet is created after the folder was first read; both ways find it.
TEST_F(AssetFolderTest, LocatesFilesToCreateAndFindsThemOnceMade)
{
    qb::AssetFolder folder(root);
    EXPECT_FALSE(folder.existing("c:\\quibboimg\\data.dat"));
    ASSERT_TRUE(folder.locate("c:\\quibboimg\\data.dat"));
    EXPECT_EQ(*folder.locate("c:\\quibboimg\\data.dat"), root / "data.dat");

    touch("Data.dat");
    ASSERT_TRUE(folder.existing("c:\\quibboimg\\data.dat"));
    EXPECT_EQ(*folder.locate("c:\\quibboimg\\DATA.DAT"), root / "Data.dat");
}
