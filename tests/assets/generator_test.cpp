#include "asset_files.h"

#include "assets/runtime_assets.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name)
{
    const fs::path p = fs::temp_directory_path() / ("quibbo_assets_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

bool generate(const fs::path& runtime, const fs::path& layout)
{
    QProcess p;
    p.start(QB_ASSET_GENERATOR, {"--runtime", QString::fromStdString(runtime.string()), "--layout",
                                 QString::fromStdString(layout.string())});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The same build makes the same files: two runs of the generator agree byte for
// byte with each other and with the files the build made.
TEST(Generator, OutputIsTheSameOnEveryRun)
{
    const fs::path a = freshFolder("a"), b = freshFolder("b");
    ASSERT_TRUE(generate(a / "rt", a / "layout"));
    ASSERT_TRUE(generate(b / "rt", b / "layout"));
    for (const auto& asset : assets::runtimeAssets()) {
        const auto first = assets_test::readBytes(a / "rt" / asset.file);
        EXPECT_FALSE(first.empty()) << asset.file;
        EXPECT_EQ(first, assets_test::readBytes(b / "rt" / asset.file)) << asset.file;
        EXPECT_EQ(first, assets_test::readBytes(fs::path(QB_ASSET_DIR) / asset.file)) << asset.file;
    }
    for (const auto& entry : fs::directory_iterator(a / "layout"))
        EXPECT_EQ(assets_test::readBytes(entry.path()), assets_test::readBytes(b / "layout" / entry.path().filename()))
            << entry.path().filename();
    fs::remove_all(a);
    fs::remove_all(b);
}

// A generator run that is asked for something it cannot do fails the build
// instead of leaving half the files behind silently.
TEST(Generator, UnknownOptionFails)
{
    QProcess p;
    p.start(QB_ASSET_GENERATOR, {"--bogus", "x"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
}

}  // namespace
