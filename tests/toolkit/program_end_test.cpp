#include "probe_window.h"

#include <gtest/gtest.h>

#include <fstream>

using probe::Probe;
using tk::testing::SoundEvent;
using tk::testing::TestGame;

// Ending the program unwinds the handler that waits in a message box too:
// nothing after the end runs, not even the code after that box.
TEST(ProgramEnd, StopsEveryLaterHandlerAndTheCodeAfterAnOpenBox)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    p.show();
    p.Ticker.onTimer = [&] { t.game.end(); };
    p.Ticker.setEnabled(true);
    bool afterBox = false;
    p.Front.onClick = [&] {
        t.game.msgBox("Face it");
        afterBox = true;
    };
    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] { t.advance(600); });

    p.Front.click();
    EXPECT_TRUE(t.game.ended());
    EXPECT_FALSE(afterBox);

    p.Caption.onClick = [&] { afterBox = true; };
    p.Caption.click();
    p.clickAt(100, 100);
    EXPECT_FALSE(afterBox);
    EXPECT_EQ(p.windowClicks, 0);
}

// A broken installation stops the game with a message naming the file; a
// missing sound only plays the default sound.
TEST(ProgramEnd, MissingPictureEndsWithAMessageNamingTheFile)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    bool after = false;
    p.Front.onClick = [&] {
        t.game.playSound("c:\\quibboimg\\beep.wav");
        EXPECT_FALSE(t.game.ended());
        p.Front.loadPicture("c:\\quibboimg\\Born1.bmp");
        after = true;
    };
    p.Front.click();

    EXPECT_TRUE(t.game.ended());
    EXPECT_FALSE(after);
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].text, "File not found: " + (t.assetDir() / "Born1.bmp").string());
    EXPECT_EQ(t.dialogs.messages()[0].title, "Quibbotron");
    EXPECT_EQ(t.sound.count(SoundEvent::Kind::Default), 1);
}

TEST(ProgramEnd, APictureFileThatDoesNotDecodeEndsTheGame)
{
    TestGame t;
    std::ofstream(t.assetDir() / "broken.bmp") << "not a picture";
    Probe& p = t.game.window<Probe>();
    p.Front.onClick = [&] { p.Front.loadPicture("c:\\quibboimg\\broken.bmp"); };
    p.Front.click();
    EXPECT_TRUE(t.game.ended());
    EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>{"Invalid picture: " + (t.assetDir() / "broken.bmp").string()});
}

// A picture named by the player's input may be missing, outside the asset folder
// or broken: the load says no, the image keeps its picture and the game goes on.
TEST(ProgramEnd, APictureLoadThatMayFailKeepsTheGameAndThePicture)
{
    TestGame t;
    tk::testing::writeBmp(t.assetDir() / "Good.bmp", 52, 45);
    std::ofstream(t.assetDir() / "broken.bmp") << "not a picture";
    Probe& p = t.game.window<Probe>();
    p.Front.onClick = [&] {
        EXPECT_TRUE(p.Front.tryLoadPicture("c:\\quibboimg\\good.bmp"));
        const tk::PicturePtr good = p.Front.picture();
        ASSERT_NE(good, nullptr);
        for (const char* name : {"c:\\quibboimg\\nosuch.bmp", "c:\\quibboimg\\broken.bmp",
                                 "c:\\quibboimg\\..\\Good.bmp", "c:\\quibboimg\\sub/Good.bmp", "d:\\Good.bmp"}) {
            EXPECT_FALSE(p.Front.tryLoadPicture(name)) << name;
            EXPECT_EQ(p.Front.picture(), good) << name;
        }
    };
    p.Front.click();
    EXPECT_FALSE(t.game.ended());
    EXPECT_TRUE(t.dialogs.messages().empty());
}
