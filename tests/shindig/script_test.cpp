#include "dance_game.h"

#include "shindig/script.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using dancetest::DanceGame;
using dancetest::readFile;
using dancetest::writeFile;
using shindig::readScript;
namespace fs = std::filesystem;

namespace {

const std::string kExample =
    "Left Hand Out.\r\nQDLO\r\nTap Noise.\r\n<Step>\r\nDelay(1/2 Second).\r\nDelay: 500\r\n\r\n\r\n";

}  // namespace

// The example dance writes its eight lines byte for byte; read back it gains
// the empty row of the end pair, and a second save writes that row as a pair
// of its own.
TEST(DanceScript, ExampleDanceSavesLoadsAndSavesAgain)
{
    DanceGame t;
    t.press("a0a8d1");
    t.save(t.assetDir() / "one.qbx");
    EXPECT_EQ(t.lastMessage(), "File Saved.");
    EXPECT_EQ(readFile(t.assetDir() / "one.qbx"), kExample);

    t.press("l4a5");  // a different dance, to see the load replace it
    t.load(t.assetDir() / "one.qbx");
    EXPECT_EQ(t.lastMessage(), "File Loaded.");
    EXPECT_EQ(t.rows(), (std::vector<std::string>{"Left Hand Out.", "Tap Noise.", "Delay(1/2 Second).", ""}));
    EXPECT_EQ(t.editor().Label2[1].caption(), "4");
    EXPECT_EQ(t.editor().Label2[3].caption(), "46");
    EXPECT_EQ(t.editor().List1.listIndex(), 3);
    std::vector<std::string> cells(shindig::kCells);
    cells[0] = "QDLO", cells[1] = "<Step>", cells[2] = "Delay: 500";
    EXPECT_EQ(t.cells(), cells);

    t.save(t.assetDir() / "two.qbx");
    EXPECT_EQ(readFile(t.assetDir() / "two.qbx"), kExample + "\r\n\r\n");
}

// An empty list is just the end pair; loaded, it is one empty row.
TEST(DanceScript, EmptyListSavesTwoEmptyLinesAndLoadsAsOneRow)
{
    DanceGame t;
    t.save(t.assetDir() / "empty.qbx");
    EXPECT_EQ(readFile(t.assetDir() / "empty.qbx"), "\r\n\r\n");
    t.load(t.assetDir() / "empty.qbx");
    EXPECT_EQ(t.rows(), std::vector<std::string>{""});
    EXPECT_EQ(t.editor().Label2[1].caption(), "1");
    EXPECT_EQ(t.editor().Label2[3].caption(), "49");
    EXPECT_EQ(t.cells(), std::vector<std::string>(shindig::kCells));
}

// Both dialogs carry the editor's settings, and each later one starts with the
// file chosen last; a new editor starts again with "ShinDig1.qbx".
TEST(DanceScript, DialogsStartWithTheFileChosenLast)
{
    DanceGame t;
    t.save(t.assetDir() / "mine.qbx");
    t.load(t.assetDir() / "mine.qbx");
    const auto& asked = t.dialogs.fileRequests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_FALSE(asked[1].save);
    for (const tk::FileRequest& r : asked) {
        EXPECT_EQ(r.title, "Save Quibbo ShinDig");
        EXPECT_EQ(r.filter, "ShinDigs (*.qbx)|*.qbx|");
        EXPECT_EQ(r.folder, t.assetDir());
    }
    EXPECT_EQ(asked[0].fileName, "ShinDig1.qbx");
    EXPECT_EQ(asked[1].fileName, (t.assetDir() / "mine.qbx").string());
}

namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> rows;
    std::vector<std::string> codes;
};

}  // namespace

// Files not written by the editor load as comma- and line-delimited items,
// never past their end and never beyond 50 rows.
TEST(DanceScript, ReaderTakesItemsTheWayTheGameAlwaysHas)
{
    std::string sixtyPairs;
    for (int i = 0; i < 60; ++i) sixtyPairs += "r" + std::to_string(i) + "\r\nc" + std::to_string(i) + "\r\n";
    std::vector<std::string> fiftyRows, fiftyCodes;
    for (int i = 0; i < 50; ++i) fiftyRows.push_back("r" + std::to_string(i)), fiftyCodes.push_back("c" + std::to_string(i));
    const std::string longLine(100 * 1024, 'x');

    const std::vector<ReadCase> cases = {
        {"zero length", "", {""}, {""}},
        {"ends inside a pair", "Normal.\r\nBWQuibbo\r\nTap Noise.\r\n", {"Normal.", "Tap Noise."}, {"BWQuibbo", ""}},
        {"no line end at the end", "Normal.\r\nBWQuibbo", {"Normal."}, {"BWQuibbo"}},
        {"60 pairs", sixtyPairs, fiftyRows, fiftyCodes},
        {"a comma splits a line", "a,b\r\nc\r\nd\r\n", {"a", "c"}, {"b", "d"}},
        {"a quoted comma", "\"a,b\"\r\nQDLO\r\n", {"a,b"}, {"QDLO"}},
        {"after the closing quote", "\"a\"junk,b\r\n", {"a"}, {"b"}},
        {"an unclosed quote", "\"a,b\r\nQDLO\r\n", {"a,b"}, {"QDLO"}},
        {"leading blanks", "  \tNormal. \r\n   BWQuibbo\r\n", {"Normal. "}, {"BWQuibbo"}},
        {"a number", " 007 \r\n 007 \r\n", {"007 "}, {"7"}},
        {"LF and CR lines", "a\nb\rc\r\n\nd\n", {"a", "c", "d"}, {"b", "", ""}},
        {"a 100 KiB line", longLine + "\r\nQDLO\r\n", {longLine.substr(0, shindig::kMaxScriptBytes)}, {""}},
    };
    for (const ReadCase& c : cases) {
        const shindig::Dance d = readScript(c.bytes);
        EXPECT_EQ(d.rows, c.rows) << c.name;
        std::vector<std::string> codes;
        for (const qb::Value& v : d.codes) codes.push_back(v.str());
        EXPECT_EQ(codes, c.codes) << c.name;
    }
}

// A cell holds a number for an item that reads as one, the text otherwise,
// and nothing for an empty item; a quoted item stays a text.
TEST(DanceScript, CodesThatReadAsNumbersBecomeNumbers)
{
    const shindig::Dance d = readScript("a\r\n12.5\r\nb\r\n\"12.5\"\r\nc\r\n1e999\r\nd\r\n\r\n");
    ASSERT_EQ(d.codes.size(), 4u);
    EXPECT_TRUE(d.codes[0].sameAs(qb::Value(12.5)));
    EXPECT_TRUE(d.codes[1].sameAs(qb::Value::text("12.5")));
    EXPECT_TRUE(d.codes[2].sameAs(qb::Value::text("1e999")));
    EXPECT_TRUE(d.codes[3].isEmpty());
}

// A file of 50 rows has 51 pairs; it loads as its 50 rows, cell 50 stays the end mark.
TEST(DanceScript, AFullDanceLoadsWithoutItsEndPair)
{
    DanceGame t;
    t.addNormals(50);
    t.save(t.assetDir() / "full.qbx");
    t.press("l4");
    t.load(t.assetDir() / "full.qbx");
    EXPECT_EQ(t.editor().List1.listCount(), 50);
    EXPECT_EQ(t.cell(49).str(), "BWQuibbo");
    EXPECT_TRUE(t.cell(50).isEmpty());
}

namespace {

struct ErrorCase {
    const char* name;
    bool save;
    std::string file;  // inside the asset folder; empty: the player cancels
    std::string box;   // the start of the box's text; empty: no box
};

}  // namespace

// A file that cannot be used is reported and changes nothing; a cancel does
// nothing at all. Nothing ends the game.
TEST(DanceScript, FileErrorsAndCancelsLeaveTheDance)
{
    const std::vector<ErrorCase> cases = {
        {"load a missing file", false, "nosuch.qbx", "The dance could not be loaded: No such file or directory"},
        {"load a folder", false, "folder", "The dance could not be loaded: Is a directory"},
        {"load a pipe", false, "pipe", "The dance could not be loaded: Not a regular file"},
        {"save into a missing folder", true, "nosuch/dance.qbx", "The dance could not be saved: No such file or directory"},
        {"save over a folder", true, "folder", "The dance could not be saved: Is a directory"},
        {"save to a pipe", true, "pipe", "The dance could not be saved: "},
        {"cancelled load", false, "", ""},
        {"cancelled save", true, "", ""},
    };
    for (const ErrorCase& c : cases) {
        DanceGame t;
        fs::create_directory(t.assetDir() / "folder");
        ASSERT_EQ(::mkfifo((t.assetDir() / "pipe").c_str(), 0600), 0);
        t.press("a0a8");
        const std::vector<std::string> rows = t.rows();
        const std::vector<std::string> cells = t.cells();

        t.dialogs.chooseNext(c.file.empty() ? std::nullopt : std::optional<fs::path>(t.assetDir() / c.file));
        t.press(c.save ? "l2" : "l3");

        EXPECT_FALSE(t.game.ended()) << c.name;
        if (c.box.empty()) {
            EXPECT_TRUE(t.dialogs.messages().empty()) << c.name;
        } else {
            ASSERT_EQ(t.dialogs.messages().size(), 1u) << c.name;
            EXPECT_TRUE(t.lastMessage().starts_with(c.box)) << c.name << ": " << t.lastMessage();
        }
        EXPECT_EQ(t.rows(), rows) << c.name;
        EXPECT_EQ(t.cells(), cells) << c.name;
        EXPECT_EQ(t.editor().Label2[1].caption(), "2") << c.name;
        EXPECT_EQ(t.editor().List1.listIndex(), 1) << c.name;
    }
}
