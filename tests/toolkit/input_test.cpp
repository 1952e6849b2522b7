#include "probe_window.h"

#include <gtest/gtest.h>

using probe::Probe;
using tk::testing::TestGame;

// Hit-testing in twips: the frontmost visible label or image under the point
// takes the click; shapes and hidden images let it through to the window.
TEST(Input, AClickGoesToTheFrontmostVisibleLabelOrImage)
{
    struct Case {
        qb::Twips x, y;
        const char* control;  // nullptr: the window's own click
    };
    const Case cases[] = {
        {100, 100, nullptr},     // only the opaque ground shape
        {400, 400, "Behind"},    // the image behind, outside the front one
        {1000, 1000, "Front"},   // both images: the front one wins
        {1499, 1499, "Front"},   // last twip inside
        {1500, 1500, nullptr},   // first twip outside
        {2100, 400, nullptr},    // a hidden image
        {2100, 2300, nullptr},   // the lamp shape
        {2100, 1600, "Caption"}, // a label
        {3700, 1000, "Dots(1)"}, // an element of a control array
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        TestGame t;
        Probe& p = t.game.window<Probe>();
        p.clickAt(c.x, c.y);
        if (c.control) {
            EXPECT_EQ(p.clicked, std::vector<std::string>{c.control});
            EXPECT_EQ(p.windowClicks, 0);
        } else {
            EXPECT_TRUE(p.clicked.empty());
            EXPECT_EQ(p.windowClicks, 1);
        }
    }
}

TEST(Input, TypedCharactersReachKeyPress)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    for (char c : std::string("qwQ8")) p.typeChar(c);
    EXPECT_EQ(p.keys, (std::vector<char>{'q', 'w', 'Q', '8'}));
}

// Run-time elements copy element 0, start hidden and lie in front of it.
TEST(Input, ControlArrayElementsMadeAtRunTimeCopyElementZero)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    tk::Image& made = p.Dots.load(5);
    EXPECT_FALSE(made.visible());
    EXPECT_EQ(made.left(), 3600);
    EXPECT_EQ(made.index(), 5);
    EXPECT_EQ(made.name(), "Dots");
    made.setVisible(true);

    p.clickAt(3700, 400);
    EXPECT_EQ(p.clicked, std::vector<std::string>{"Dots(5)"});

    const std::vector<tk::Drawn*> order = p.drawnBackToFront();
    const auto at = [&](const tk::Drawn* d) { return std::find(order.begin(), order.end(), d) - order.begin(); };
    EXPECT_EQ(at(&made), at(&p.Dot0) + 1);

    p.Dots.unload(5);
    EXPECT_FALSE(p.Dots.exists(5));
    EXPECT_EQ(p.drawnBackToFront().size(), order.size() - 1);
    p.clickAt(3700, 400);
    EXPECT_EQ(p.clicked.back(), "Dots(0)");
}
