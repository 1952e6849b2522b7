#include "asset_files.h"

#include "assets/layout_pictures.h"
#include "assets/runtime_assets.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using assets::AssetKind;
using assets_test::readBytes;

const fs::path kFolder = QB_ASSET_DIR;

std::string lower(std::string_view s)
{
    std::string out(s);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The files the game's windows load by name, with the sizes their tests
// depend on (0: the size is the art's own).
struct Named {
    std::string prefix;
    int count;  // frames numbered 1..count; 0 for a single file
    std::string extension;
    int width = 0, height = 0;
};
const Named kGameNames[] = {
    {"Born", 5, ".bmp", 31, 31},       {"Death", 5, ".bmp", 31, 31},     {"GameOver", 0, ".bmp", 31, 31},
    {"normal", 0, ".bmp", 31, 31},     {"Eating", 4, ".bmp", 31, 31},    {"Exercise", 2, ".bmp", 31, 31},
    {"Sleep", 3, ".bmp", 31, 31},      {"QuibboCrap", 4, ".bmp", 31, 31}, {"RaceQuibbo", 3, ".bmp", 52, 45},
    {"RaceEvil", 3, ".bmp", 52, 45},   {"RaceEvila", 4, ".bmp", 52, 45}, {"RaceEvilb", 4, ".bmp", 52, 45},
    {"RaceEvilbr", 3, ".bmp", 52, 45}, {"Nuke", 8, ".bmp"},              {"BoomQuibbo", 3, ".bmp", 52, 45},
    {"bully", 3, ".bmp", 41, 50},      {"Spell", 9, ".bmp", 52, 45},     {"Smokin", 16, ".bmp", 231, 126},
    {"QDLO", 0, ".bmp", 52, 45},       {"QDRTU", 0, ".bmp", 52, 45},     {"QDLFU", 0, ".bmp", 52, 45},
    {"QDRFU", 0, ".bmp", 52, 45},      {"QDLRFU", 0, ".bmp", 52, 45},    {"BWQuibbo", 0, ".bmp", 52, 45},
    {"beep", 0, ".wav"},  {"yum", 0, ".wav"},  {"oo", 0, ".wav"},   {"sleep", 0, ".wav"}, {"poop", 0, ".wav"},
    {"step", 0, ".wav"},  {"wow", 0, ".wav"},  {"fuse", 0, ".wav"}, {"skish", 0, ".wav"}, {"disap", 0, ".wav"},
    {"oww", 0, ".wav"},   {"Ow", 0, ".wav"},   {"Ya", 0, ".wav"},   {"Ready", 0, ".wav"},
    {"stuck_with_you", 0, ".mid"},
};

const assets::RuntimeAsset* listed(const std::string& file)
{
    for (const auto& a : assets::runtimeAssets())
        if (lower(a.file) == lower(file)) return &a;
    return nullptr;
}

// Every name a window loads is in the list, with the size the window relies on.
TEST(RuntimeList, NamesEveryFileTheGameLoadsAtItsSize)
{
    for (const auto& n : kGameNames)
        for (int i = n.count ? 1 : 0; i <= n.count; ++i) {
            const std::string file = n.prefix + (n.count ? std::to_string(i) : "") + n.extension;
            const auto* a = listed(file);
            ASSERT_NE(a, nullptr) << file;
            if (n.width) {
                EXPECT_EQ(a->width, n.width) << file;
                EXPECT_EQ(a->height, n.height) << file;
            }
        }
}

// The game matches names without regard to case: two listed names that differ
// only in case would be one file.
TEST(RuntimeList, NoTwoNamesDifferOnlyInCase)
{
    std::set<std::string> seen;
    for (const auto& a : assets::runtimeAssets()) EXPECT_TRUE(seen.insert(lower(a.file)).second) << a.file;
}

// The explosion's box takes each frame's size: frames grow from the TNT
// picture and stay within the winning window (380 × 253 pixels, box at 16, 56).
TEST(RuntimeList, ExplosionFramesGrowFromTheTntPictureAndStayInTheWindow)
{
    int lastW = assets::layout::tnt.width, lastH = assets::layout::tnt.height;
    for (int i = 1; i <= 8; ++i) {
        const auto* a = listed("Nuke" + std::to_string(i) + ".bmp");
        ASSERT_NE(a, nullptr);
        EXPECT_GE(a->width, lastW);
        EXPECT_GE(a->height, lastH);
        EXPECT_LE(16 + a->width, 380);
        EXPECT_LE(56 + a->height, 253);
        lastW = a->width;
        lastH = a->height;
    }
}

// A 24-bit uncompressed BMP that Qt decodes at the listed size.
TEST(RuntimeFiles, EveryPictureIsA24BitBmpOfItsSize)
{
    for (const auto& a : assets::runtimeAssets()) {
        if (a.kind != AssetKind::picture) continue;
        const fs::path file = kFolder / a.file;
        const auto bytes = readBytes(file);
        ASSERT_GE(bytes.size(), 54u) << a.file;
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(bytes[28] | bytes[29] << 8, 24) << a.file;
        EXPECT_EQ(bytes[30] | bytes[31] << 8 | bytes[32] << 16 | bytes[33] << 24, 0) << a.file;
        const QImage picture(QString::fromStdString(file.string()));
        ASSERT_FALSE(picture.isNull()) << a.file;
        EXPECT_EQ(picture.width(), a.width) << a.file;
        EXPECT_EQ(picture.height(), a.height) << a.file;
    }
}

// Sounds are short, clean PCM: mono 16-bit at a rate the mixer takes, audible,
// and never at full scale (no clipping).
TEST(RuntimeFiles, EverySoundIsShortCleanMonoPcm)
{
    for (const auto& a : assets::runtimeAssets()) {
        if (a.kind != AssetKind::sound) continue;
        const auto wav = assets_test::readWav(kFolder / a.file);
        ASSERT_TRUE(wav) << a.file;
        EXPECT_EQ(wav->format, 1) << a.file;
        EXPECT_EQ(wav->channels, 1) << a.file;
        EXPECT_EQ(wav->bits, 16) << a.file;
        EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << a.file;
        const double seconds = double(wav->samples.size()) / wav->rate;
        EXPECT_GT(seconds, 0.05) << a.file;
        EXPECT_LT(seconds, 2.0) << a.file;
        int peak = 0;
        for (auto s : wav->samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 8000) << a.file;
        EXPECT_LT(peak, 32767) << a.file;
    }
}

// The ending's tune: a standard MIDI file of about a minute with melody, bass
// and drums (drums on channel 10).
TEST(RuntimeFiles, TheTuneIsAMinuteOfMelodyBassAndDrums)
{
    const auto midi = assets_test::readMidi(kFolder / "stuck_with_you.mid");
    ASSERT_TRUE(midi);
    EXPECT_EQ(midi->format, 1);
    EXPECT_GE(midi->channelsWithNotes.size(), 3u);
    EXPECT_TRUE(midi->channelsWithNotes.contains(10));
    EXPECT_GT(midi->seconds, 50);
    EXPECT_LT(midi->seconds, 75);
}

// The dance's "Normal" pose is the same drawing as the outline figure that the
// editor and the player show before the dance starts.
TEST(RuntimeFiles, NormalDancePoseIsTheOutlineFigure)
{
    const QImage pose(QString::fromStdString((kFolder / "BWQuibbo.bmp").string()));
    const QImage figure(":/layout/outline_pet.png");
    ASSERT_FALSE(pose.isNull());
    ASSERT_FALSE(figure.isNull());
    EXPECT_EQ(pose.convertToFormat(QImage::Format_RGB32), figure.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
