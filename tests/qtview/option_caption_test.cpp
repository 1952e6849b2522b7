#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "qtview/word_wrap.h"
#include "toolkit/testing/test_game.h"
#include "toolkit/toolkit.h"

#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Answers : public tk::Window {
public:
    static constexpr std::string_view kName = "Answers";
    explicit Answers(tk::Game& game)
        : Window(game, std::string(kName), {.caption = "Answers", .client = {1500, 1500, 2445, 1500}})
    {
    }
    tk::OptionButton Short{*this, "Short", {0, 0, 2430, 225}, {.caption = "Now, you just SHUP!", .value = true}};
    tk::OptionButton Long{*this, "Long", {0, 420, 2430, 435}, {.caption = "Yes, kind sir here is all my money."}};
};

}  // namespace

// A caption too long for its button's width takes a second line instead of
// running out of sight; one that fits stays on one line.
TEST(ViewOptionCaption, ALongCaptionWrapsWithinItsButton)
{
    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = {}, .pictures = &pictures}};
    qtview::QtView view;
    t.game.setView(&view);
    Answers& w = t.game.window<Answers>();
    w.show();
    QWidget* top = view.topLevelOf(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));

    auto* shortOne = top->findChild<QRadioButton*>("Short");
    auto* longOne = top->findChild<QRadioButton*>("Long");
    ASSERT_TRUE(shortOne && longOne);
    EXPECT_EQ(shortOne->text(), "Now, you just SHUP!");

    const QStringList lines = longOne->text().split('\n');
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.join(' '), "Yes, kind sir here is all my money.");
    QStyleOptionButton opt;
    opt.initFrom(longOne);
    const int room = longOne->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, longOne).width();
    for (const QString& line : lines) EXPECT_LE(longOne->fontMetrics().horizontalAdvance(line), room) << line.toStdString();
}

// Lines break at spaces only; a word wider than the room keeps a line of its own,
// and an access key's ampersand takes no room.
TEST(ViewOptionCaption, WrapBreaksAtSpacesOnly)
{
    const QFontMetrics m(QFont("Liberation Sans", 10));
    const int ab = m.horizontalAdvance("ab");
    EXPECT_EQ(qtview::wrapWords("ab ab ab", m, m.horizontalAdvance("ab ab")), "ab ab\nab");
    EXPECT_EQ(qtview::wrapWords("abcdef ab", m, ab), "abcdef\nab");
    EXPECT_EQ(qtview::wrapWords("&ab ab", m, m.horizontalAdvance("ab ab")), "&ab ab");
    EXPECT_EQ(qtview::wrapWords("", m, ab), "");
}
