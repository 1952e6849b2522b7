#include "probe_window.h"

#include <gtest/gtest.h>

#include <fstream>

using probe::Probe;
using tk::testing::SoundEvent;
using tk::testing::TestGame;

namespace {

class Widgets : public tk::Window {
public:
    static constexpr std::string_view kName = "Widgets";
    explicit Widgets(tk::Game& g) : Window(g, "Widgets", {.client = {0, 0, 6000, 6000}})
    {
        Bar.onChange = [this] { changes.push_back(Bar.value()); };
        Entry.onClick = [this] { ++entryClicks; };
    }
    tk::Image Plain{*this, "Plain", {0, 0, 100, 100}};
    tk::Image Stretched{*this, "Stretched", {0, 0, 465, 465}, {.stretch = true}};
    tk::OptionButton Option1{*this, "Option1", {0, 0, 1000, 255}, {.caption = "Hopscotch"}};
    tk::OptionButton Option2{*this, "Option2", {0, 300, 1000, 255}, {.caption = "Chubs", .value = true}};
    tk::OptionButton Option3{*this, "Option3", {0, 600, 1000, 255}, {.caption = "Spunky"}};
    tk::ListBox List1{*this, "List1", {0, 1000, 3000, 840}};
    tk::ScrollBar Bar{*this, "Bar", {0, 2000, 3000, 255}, {.min = 1, .max = 100, .value = 1, .largeChange = 5}};
    tk::MediaObject OLE1{*this, "OLE1", {7320, 4440, 1455, 1215}, {.link = "C:\\QuibboImg\\tune.mid"}};
    tk::FileDialog Dialog{*this, "Dialog", {.title = "Save", .fileName = "ShinDig1.qbx", .initDir = "c:\\quibboimg\\"}};
    tk::Menu Events{*this, "menu1", {.caption = "&Events", .enabled = false}};
    tk::Menu Entry{Events, "menu2", {.caption = "&Feed"}};

    std::vector<int> changes;
    int entryClicks = 0;
};

}  // namespace

// An image that is not stretched takes each picture's size; a stretched one keeps its own.
TEST(Controls, ImageSizeFollowsThePictureUnlessStretched)
{
    TestGame t;
    tk::testing::writeBmp(t.assetDir() / "RaceQuibbo1.bmp", 52, 45);
    Widgets& w = t.game.window<Widgets>();
    w.Plain.setLeft(480);
    w.Plain.loadPicture("c:\\QuibboImg\\RaceQuibbo1.bmp");
    EXPECT_EQ(w.Plain.rect().left, 480);
    EXPECT_EQ(w.Plain.width(), 780);
    EXPECT_EQ(w.Plain.height(), 675);

    w.Stretched.loadPicture("c:\\quibboimg\\racequibbo1.bmp");
    EXPECT_EQ(w.Stretched.width(), 465);
    EXPECT_EQ(w.Stretched.height(), 465);
}

// Frame pictures are loaded at every tick: after the first, a load is a cache hit.
TEST(Controls, PicturesAreReadOncePerName)
{
    TestGame t;
    tk::testing::writeBmp(t.assetDir() / "normal.bmp", 31, 31);
    Widgets& w = t.game.window<Widgets>();
    for (int i = 0; i < 5; ++i) w.Plain.loadPicture(i % 2 ? "c:\\quibboimg\\normal.bmp" : "C:\\QuibboImg\\Normal.bmp");
    EXPECT_EQ(t.fakePictures.fileLoads(), 1);
}

TEST(Controls, OptionButtonsOfAWindowFormOneGroup)
{
    TestGame t;
    Widgets& w = t.game.window<Widgets>();
    w.Option3.choose();
    EXPECT_FALSE(w.Option1.value());
    EXPECT_FALSE(w.Option2.value());
    EXPECT_TRUE(w.Option3.value());
    w.Option1.setValue(true);
    EXPECT_FALSE(w.Option3.value());
}

// The list rules the dance editor and player rely on.
TEST(Controls, ListBoxRowsAndSelection)
{
    TestGame t;
    tk::ListBox& l = t.game.window<Widgets>().List1;
    for (const char* row : {"a", "b", "c"}) l.addItem(row);
    EXPECT_EQ(l.listCount(), 3);
    EXPECT_EQ(l.list(3), "");
    EXPECT_EQ(l.list(-1), "");
    EXPECT_EQ(l.listIndex(), -1);

    l.setListIndex(2);
    l.setListIndex(7);  // no such row: the selection stays
    EXPECT_EQ(l.listIndex(), 2);
    l.removeItem(0);
    EXPECT_EQ(l.listIndex(), 1);
    EXPECT_EQ(l.list(1), "c");
    l.removeItem(1);
    EXPECT_EQ(l.listIndex(), -1);
    l.setListIndex(0);
    l.setListIndex(-1);
    EXPECT_EQ(l.listIndex(), -1);
    l.clear();
    EXPECT_EQ(l.listCount(), 0);
}

TEST(Controls, ScrollBarStaysInRangeAndReportsEveryChange)
{
    TestGame t;
    Widgets& w = t.game.window<Widgets>();
    w.Bar.pageByPlayer(+1);
    w.Bar.stepByPlayer(+1);
    w.Bar.stepByPlayer(-1);
    w.Bar.scrollByPlayer(500);
    w.Bar.scrollByPlayer(100);  // no change, no event
    w.Bar.setMax(40);
    EXPECT_EQ(w.changes, (std::vector<int>{6, 7, 6, 100, 40}));
    w.Bar.setMax(0);  // below the minimum: the range runs 0 to 1
    EXPECT_EQ(w.Bar.value(), 1);
}

TEST(Controls, EntriesOfADisabledMenuCannotBeChosen)
{
    TestGame t;
    Widgets& w = t.game.window<Widgets>();
    w.Entry.click();
    EXPECT_EQ(w.entryClicks, 0);
    w.Events.setEnabled(true);
    w.Entry.click();
    EXPECT_EQ(w.entryClicks, 1);
    EXPECT_EQ(w.height(), 6000 + 120 + 285 + 285);
}

TEST(Controls, MediaObjectPlaysItsLinkedFileOnVerbZero)
{
    TestGame t;
    Widgets& w = t.game.window<Widgets>();
    w.OLE1.doVerb(0);
    EXPECT_EQ(t.sound.count(SoundEvent::Kind::Music), 0);  // missing: nothing plays
    std::ofstream(t.assetDir() / "tune.mid") << "MThd";
    w.OLE1.doVerb(1);
    w.OLE1.doVerb(0);
    ASSERT_EQ(t.sound.count(SoundEvent::Kind::Music), 1);
    EXPECT_EQ(t.sound.events().back().file, "tune.mid");
}

// The dialog starts in the asset folder; a cancel changes nothing, a choice
// becomes the next starting name.
TEST(Controls, FileDialogReportsCancelAndKeepsTheChosenName)
{
    TestGame t;
    Widgets& w = t.game.window<Widgets>();
    EXPECT_FALSE(w.Dialog.showSave());
    EXPECT_EQ(w.Dialog.fileName(), "ShinDig1.qbx");
    ASSERT_EQ(t.dialogs.fileRequests().size(), 1u);
    EXPECT_TRUE(t.dialogs.fileRequests()[0].save);
    EXPECT_EQ(t.dialogs.fileRequests()[0].folder, t.assetDir());

    t.dialogs.chooseNext(std::filesystem::path("/tmp/dance.qbx"));
    EXPECT_TRUE(w.Dialog.showOpen());
    EXPECT_EQ(w.Dialog.fileName(), "/tmp/dance.qbx");
    EXPECT_FALSE(t.dialogs.fileRequests()[1].save);
    EXPECT_EQ(t.dialogs.fileRequests()[1].title, "Save");
}

// Like a message box, the file dialog opens over the windows as the handler
// left them, not as the last event did.
TEST(Controls, TheScreenIsUpToDateWhenTheFileDialogOpens)
{
    TestGame t;
    Widgets& w = t.game.window<Widgets>();
    const int before = t.view.syncs();
    t.game.dispatch([&] { w.Dialog.showOpen(); });
    EXPECT_EQ(t.view.syncs(), before + 2);  // once before the dialog, once after the event
}

// Loops that do not yield ask for a drawing after each step; the points a window
// draws stay on its surface by pixel.
TEST(Controls, PointsAndDrawRequests)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    p.show();
    p.pset(150, 300, 0x0000FF);
    p.pset(151, 299, 0x00FF00);
    p.pset(600, 600, 0xFFFFFF);
    EXPECT_EQ(p.points().size(), 2u);
    EXPECT_EQ(p.points().at({10, 20}), qb::Color(0x00FF00));
    for (int i = 0; i < 3; ++i) p.refresh();
    EXPECT_EQ(t.view.drawsOf("Probe"), 3);
}

// A trail erased point by point in the back colour must not pile up points that
// the view paints forever; on a window with its own picture the point must stay,
// or the picture would show through where the code painted the back colour.
TEST(Controls, APointInTheBackColourRemovesThePointUnlessTheWindowHasAPicture)
{
    TestGame t;
    t.fakePictures.addEmbedded("art", 10, 10);
    Probe& p = t.game.window<Probe>();
    const tk::Color back = p.backColor();
    p.pset(150, 300, 0x0000FF);
    const auto revision = p.revision();
    p.pset(150, 300, back);
    EXPECT_TRUE(p.points().empty());
    EXPECT_GT(p.revision(), revision);

    const auto erased = p.revision();
    p.pset(150, 300, back);  // nothing there: nothing changes
    p.pset(450, 450, back);
    EXPECT_TRUE(p.points().empty());
    EXPECT_EQ(p.revision(), erased);

    p.setPicture(t.game.layoutPicture("art"));
    p.pset(150, 300, back);
    EXPECT_EQ(p.points().at({10, 20}), back);
}
