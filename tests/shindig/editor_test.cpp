#include "dance_game.h"

#include <gtest/gtest.h>

using dancetest::DanceGame;
using shindig::Form12;
using tk::testing::SoundEvent;

namespace {

struct Press {
    std::string button;
    std::string row;
    std::string code;
    std::string preview;  // the pose shown after the press
    std::string sound;    // the effect played, if any
};

}  // namespace

// Each button adds its own row and code (the captions differ from both in
// places), previews its pose or plays its sound; sounds and delays keep the preview.
TEST(DanceEditor, EachButtonAddsItsRowAndCodeAndPreviewsOrSounds)
{
    DanceGame t;
    const std::vector<Press> presses = {
        {"a0", "Left Hand Out.", "QDLO", "QDLO.bmp", ""},
        {"a6", "Say: 'Oww'.", "<Ow>", "QDLO.bmp", "Ow.wav"},
        {"a1", "Right Thumb Up.", "QDRTU", "QDRTU.bmp", ""},
        {"a7", "Say: 'Ya'.", "<Ya>", "QDRTU.bmp", "Ya.wav"},
        {"a2", "Left Foot Up.", "QDLFU", "QDLFU.bmp", ""},
        {"a8", "Tap Noise.", "<Step>", "QDLFU.bmp", "step.wav"},
        {"a3", "Right Foot Up.", "QDRFU", "QDRFU.bmp", ""},
        {"a9", "Say: 'Yall ready for this?'.", "<Ready>", "QDRFU.bmp", "Ready.wav"},
        {"a4", "Both Feet Up.", "QDLRFU", "QDLRFU.bmp", ""},
        {"d0", "Delay(1/4 Second).", "Delay: 250", "QDLRFU.bmp", ""},
        {"a5", "Normal.", "BWQuibbo", "BWQuibbo.bmp", ""},
        {"d1", "Delay(1/2 Second).", "Delay: 500", "BWQuibbo.bmp", ""},
        {"d2", "Delay(3/4 Second).", "Delay: 750", "BWQuibbo.bmp", ""},
        {"d3", "Delay(1 Second).", "Delay: 1000", "BWQuibbo.bmp", ""},
    };
    EXPECT_EQ(t.poseOf(t.editor().Image1), "(layout picture)");
    for (int i = 0; const Press& p : presses) {
        t.sound.clear();
        t.press(p.button);
        EXPECT_EQ(t.editor().List1.list(i), p.row) << p.button;
        EXPECT_EQ(t.cell(i).str(), p.code) << p.button;
        EXPECT_TRUE(t.cell(i + 1).isEmpty()) << p.button;
        EXPECT_EQ(t.editor().List1.listIndex(), i) << p.button;
        EXPECT_EQ(t.poseOf(t.editor().Image1), p.preview) << p.button;
        EXPECT_EQ(t.sound.effects(), p.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{p.sound})
            << p.button;
        ++i;
    }
    EXPECT_EQ(t.editor().Label2[1].caption(), "14");
    EXPECT_EQ(t.editor().Label2[3].caption(), "36");
}

// "Items Left:" turns red at ten left and black again above; at 50 entries no
// button adds a 51st (cell 50 is the player's end mark), nor previews or sounds.
TEST(DanceEditor, CounterTurnsRedAtTenLeftAndAFullListTakesNoMore)
{
    DanceGame t;
    const tk::Label& left = t.editor().Label2[3];
    t.addNormals(39);
    EXPECT_EQ(left.caption(), "11");
    EXPECT_EQ(left.foreColor(), qb::colors::black);
    t.press("d0");
    EXPECT_EQ(left.caption(), "10");
    EXPECT_EQ(left.foreColor(), qb::colors::red);
    t.press("l0");
    EXPECT_EQ(left.caption(), "11");
    EXPECT_EQ(left.foreColor(), qb::colors::black);

    t.addNormals(11);
    EXPECT_EQ(t.editor().Label2[1].caption(), "50");
    EXPECT_EQ(left.caption(), "0");
    t.sound.clear();
    t.press("a0a8d3");
    EXPECT_EQ(t.editor().List1.listCount(), 50);
    EXPECT_TRUE(t.cell(50).isEmpty());
    EXPECT_EQ(t.poseOf(t.editor().Image1), "BWQuibbo.bmp");
    EXPECT_TRUE(t.sound.events().empty());
    EXPECT_EQ(t.editor().Label2[1].caption(), "50");
}

namespace {

struct DeleteCase {
    const char* name;
    std::vector<std::string> dance;  // button presses, two characters each
    int select;                       // -1: no row selected
    std::vector<std::string> rows;    // expected
    std::vector<std::string> codes;   // expected cells 0 to rows, the last one empty
    int selected;
};

}  // namespace

// Delete takes the selected row and its code together, moving later codes down.
TEST(DanceEditor, DeleteRemovesTheSelectedRowWithItsCode)
{
    const std::vector<DeleteCase> cases = {
        {"no selection", {"a0", "a8"}, -1, {"Left Hand Out.", "Tap Noise."}, {"QDLO", "<Step>", ""}, -1},
        {"first of three", {"a0", "a8", "d1"}, 0, {"Tap Noise.", "Delay(1/2 Second)."}, {"<Step>", "Delay: 500", ""}, 1},
        {"middle of three", {"a0", "a8", "d1"}, 1, {"Left Hand Out.", "Delay(1/2 Second)."}, {"QDLO", "Delay: 500", ""}, 1},
        {"last of three", {"a0", "a8", "d1"}, 2, {"Left Hand Out.", "Tap Noise."}, {"QDLO", "<Step>", ""}, 1},
        {"the only one", {"a0"}, 0, {}, {""}, -1},
    };
    for (const DeleteCase& c : cases) {
        DanceGame t;
        for (const std::string& b : c.dance) t.press(b);
        t.editor().List1.selectByPlayer(c.select);
        t.press("l0");
        EXPECT_EQ(t.rows(), c.rows) << c.name;
        for (std::size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(t.cell(static_cast<int>(i)).str(), c.codes[i]) << c.name;
        EXPECT_EQ(t.editor().List1.listIndex(), c.selected) << c.name;
        EXPECT_EQ(t.editor().Label2[1].caption(), std::to_string(c.rows.size())) << c.name;
    }
}

// In a full list any deleted row leaves 49 rows each still paired with its own
// code, and cells 49 and 50 empty.
TEST(DanceEditor, DeleteInAFullListKeepsEveryPair)
{
    for (int k : {0, 17, 49}) {
        DanceGame t;
        for (int i = 0; i < 50; ++i) t.press(i % 2 ? "d1" : "a0");
        t.editor().List1.selectByPlayer(k);
        t.press("l0");
        ASSERT_EQ(t.editor().List1.listCount(), 49) << k;
        for (int i = 0; i < 49; ++i) {
            const bool pose = t.editor().List1.list(i) == "Left Hand Out.";
            EXPECT_EQ(t.cell(i).str(), pose ? "QDLO" : "Delay: 500") << k << " row " << i;
        }
        EXPECT_TRUE(t.cell(49).isEmpty()) << k;
        EXPECT_TRUE(t.cell(50).isEmpty()) << k;
    }
}

// Clear empties rows and cells alike, also on an empty list.
TEST(DanceEditor, ClearEmptiesRowsAndCells)
{
    for (int entries : {0, 3}) {
        DanceGame t;
        t.addNormals(entries);
        t.press("l4");
        EXPECT_TRUE(t.rows().empty());
        EXPECT_EQ(t.cells(), std::vector<std::string>(shindig::kCells));
        EXPECT_EQ(t.editor().Label2[1].caption(), "0");
        EXPECT_EQ(t.editor().Label2[3].caption(), "50");
        EXPECT_EQ(t.editor().Label2[3].foreColor(), qb::colors::black);
        EXPECT_EQ(t.editor().List1.listIndex(), -1);
    }
}

// An editor closed and built again starts an empty dance: no old codes play
// behind rows that no longer show.
TEST(DanceEditor, ARebuiltEditorStartsAnEmptyDance)
{
    DanceGame t;
    t.press("a0a8d1");
    t.editor().closeByPlayer();
    EXPECT_EQ(t.game.existing<Form12>(), nullptr);
    EXPECT_EQ(t.cell(0).str(), "QDLO");  // closing alone changes nothing

    t.game.show<Form12>();
    EXPECT_TRUE(t.rows().empty());
    EXPECT_EQ(t.editor().Label2[1].caption(), "0");
    EXPECT_EQ(t.editor().Label2[3].caption(), "50");
    EXPECT_EQ(t.poseOf(t.editor().Image1), "(layout picture)");
    EXPECT_EQ(t.cells(), std::vector<std::string>(shindig::kCells));
}
