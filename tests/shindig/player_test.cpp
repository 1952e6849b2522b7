#include "dance_game.h"

#include <gtest/gtest.h>

using dancetest::DanceGame;
using shindig::Form12;
using shindig::Form13;
using tk::testing::SoundEvent;

namespace {

// The editor with the example dance, and the player opened by Run.
struct Playing : DanceGame {
    Playing()
    {
        press("a0a8d1");
        press("l1");
    }
};

}  // namespace

// One entry a tick: the pose at 100 ms, the sound at 200, the delay at 300
// (which sets the next tick 500 ms later), the end mark at 800 and the pose
// again at 1300, each with its row selected.
TEST(DancePlayer, PlaysOneEntryATickAndLoops)
{
    Playing t;
    Form13& p = t.player();
    EXPECT_EQ(p.List1.items(), (std::vector<std::string>{"Left Hand Out.", "Tap Noise.", "Delay(1/2 Second).", ""}));
    EXPECT_EQ(t.poseOf(p.Image1), "(layout picture)");
    t.sound.clear();

    t.advance(100);
    EXPECT_EQ(t.poseOf(p.Image1), "QDLO.bmp");
    EXPECT_EQ(p.List1.listIndex(), 0);
    t.advance(100);
    EXPECT_EQ(t.sound.effects(), std::vector<std::string>{"step.wav"});
    EXPECT_EQ(p.List1.listIndex(), 1);
    t.advance(100);
    EXPECT_EQ(p.List1.listIndex(), 2);
    EXPECT_EQ(p.Timer1.interval(), 500);
    EXPECT_EQ(t.frame().num(), 3);
    t.advance(499);
    EXPECT_EQ(t.frame().num(), 3);
    t.advance(1);
    EXPECT_EQ(t.frame().num(), 0);
    EXPECT_EQ(p.List1.listIndex(), 2);  // the end mark selects nothing
    p.Image1.setPicture(nullptr);
    t.advance(499);
    EXPECT_EQ(p.Image1.picture(), nullptr);
    t.advance(1);
    EXPECT_EQ(t.poseOf(p.Image1), "QDLO.bmp");
    EXPECT_EQ(p.List1.listIndex(), 0);
    EXPECT_EQ(p.Timer1.interval(), 100);
}

// The player keeps its place: closed after entry 1, shown again it plays entry 2.
TEST(DancePlayer, ReopenedPlayerGoesOnWhereItStopped)
{
    Playing t;
    t.advance(200);
    t.player().Command2.click();  // Back
    EXPECT_EQ(t.game.existing<Form13>(), nullptr);
    EXPECT_EQ(t.view.shown().back(), "Form12");
    t.advance(1000);
    EXPECT_EQ(t.frame().num(), 2);

    t.press("l1");
    t.advance(100);
    EXPECT_EQ(t.player().Timer1.interval(), 500);
    EXPECT_EQ(t.player().List1.listIndex(), 2);
}

// Run while the player is open only brings it forward: its list is not copied
// again, while the ticks already play the changed cells.
TEST(DancePlayer, RunWhileOpenKeepsTheListButTicksSeeTheNewCells)
{
    Playing t;
    t.advance(300);
    t.press("a2l1");
    EXPECT_EQ(t.player().List1.listCount(), 4);
    t.advance(500);  // the cell behind the delay is the new pose now
    EXPECT_EQ(t.poseOf(t.player().Image1), "QDLFU.bmp");
    EXPECT_EQ(t.player().List1.listIndex(), 3);
    t.advance(100);
    EXPECT_EQ(t.frame().num(), 0);
    // Cell 4 names a row past the copied list: the selection stays.
    t.press("a4");
    t.advance(300 + 500);
    EXPECT_EQ(t.frame().num(), 4);
    EXPECT_EQ(t.player().List1.listIndex(), 3);
    t.advance(100);
    EXPECT_EQ(t.frame().num(), 5);
    EXPECT_EQ(t.poseOf(t.player().Image1), "QDLRFU.bmp");
    EXPECT_EQ(t.player().List1.listIndex(), 3);
}

// The list button toggles between exactly 2940 and 4470 twips.
TEST(DancePlayer, ListButtonTogglesTheWindowHeight)
{
    Playing t;
    Form13& p = t.player();
    EXPECT_EQ(p.height(), 2940);
    p.Command1.click();
    EXPECT_EQ(p.height(), 4470);
    EXPECT_EQ(p.client().height, 4095);
    EXPECT_EQ(p.Command1.caption(), "Action List <<");
    p.Command1.click();
    EXPECT_EQ(p.height(), 2940);
    EXPECT_EQ(p.Command1.caption(), "Action List >>");
    p.setHeight(3000);
    p.Command1.click();
    EXPECT_EQ(p.height(), 3000);
}

// Codes from a player's file may be anything: whatever a cell holds, the next
// tick comes, Frame moves on and the game goes on.
TEST(DancePlayer, HostileCodesNeverStopTheDance)
{
    struct Case {
        const char* code;
        int interval;  // after the tick
        bool defaultSound;
    };
    const std::vector<Case> cases = {
        {"Delay: 0", 1, false},   {"Delay: -5", 1, false}, {"Delay", 1, false},   {"Delay: 99999", 9999, false},
        {"<", 100, true},         {"<>", 100, true},       {"<..\\Ow>", 100, true}, {"..\\QDLO", 100, false},
        {"nosuch", 100, false},   {"QDLO/x", 100, false},
    };
    for (const Case& c : cases) {
        DanceGame t;
        t.press("a0");
        t.cell(0) = c.code;
        t.press("l1");
        t.sound.clear();
        t.advance(100);
        EXPECT_EQ(t.frame().num(), 1) << c.code;
        EXPECT_EQ(t.player().Timer1.interval(), c.interval) << c.code;
        EXPECT_EQ(t.poseOf(t.player().Image1), "(layout picture)") << c.code;
        EXPECT_EQ(t.sound.count(SoundEvent::Kind::Default), c.defaultSound ? 1 : 0) << c.code;
        EXPECT_EQ(t.player().List1.listIndex(), 0) << c.code;
        t.advance(std::max(c.interval, tk::kTimerResolutionMs));
        EXPECT_EQ(t.frame().num(), 0) << c.code;  // the end mark came
        EXPECT_FALSE(t.game.ended()) << c.code;
        EXPECT_TRUE(t.dialogs.messages().empty()) << c.code;
    }
}

// An empty dance ticks on the end mark alone: nothing shows, nothing plays.
TEST(DancePlayer, AnEmptyDanceShowsNothing)
{
    DanceGame t;
    t.press("l1");
    t.advance(1000);
    EXPECT_EQ(t.frame().num(), 0);
    EXPECT_EQ(t.poseOf(t.player().Image1), "(layout picture)");
    EXPECT_TRUE(t.sound.events().empty());
    EXPECT_EQ(t.player().List1.items(), std::vector<std::string>{""});
}
