#include "pet_game.h"

#include "common/record_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

using pet::Form1;
using pettest::PetGame;
using qb::Value;
namespace fs = std::filesystem;

namespace {

struct SavingPet : PetGame {
    SavingPet()
    {
        random.push(0.0f);  // WhenDeath 10
        game.show<Form1>();
        advance(3000);
    }
    Form1& f() { return form1(); }
    fs::path saved() const { return assetDir() / "data.dat"; }
    std::string lastMessage() const { return dialogs.messages().empty() ? "" : dialogs.messages().back().text; }

    struct Snapshot {
        Value money, energy, strength, craps;
        std::string age;
    };
    Snapshot snapshot()
    {
        return {vars().Money, vars().Energy, vars().Strength, vars().Craps, f().Age.caption()};
    }
    void expectUnchanged(const Snapshot& s)
    {
        EXPECT_TRUE(vars().Money.sameAs(s.money));
        EXPECT_TRUE(vars().Energy.sameAs(s.energy));
        EXPECT_TRUE(vars().Strength.sameAs(s.strength));
        EXPECT_TRUE(vars().Craps.sameAs(s.craps));
        EXPECT_EQ(f().Age.caption(), s.age);
    }
};

void writeFile(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A saved pet of five records, each given by its first bytes (tag, value).
std::vector<std::uint8_t> savedPet(const std::vector<std::vector<std::uint8_t>>& records)
{
    std::vector<std::uint8_t> bytes(5 * qb::kRecordLength, 0);
    for (std::size_t i = 0; i < records.size(); ++i)
        std::copy(records[i].begin(), records[i].end(), bytes.begin() + static_cast<long>(i * qb::kRecordLength));
    return bytes;
}

const std::vector<std::uint8_t> kAge{8, 0, 1, 0, '3'};
const std::vector<std::uint8_t> kTwo{2, 0, 2, 0};

}  // namespace

// Save, change everything, Load: every value comes back with its type.
TEST(SavedPet, SaveAndLoadGiveBackEveryValueWithItsType)
{
    SavingPet t;
    t.vars().Money = 95;
    t.vars().Energy = 47.3;
    t.vars().Strength = 50;
    t.f().Age.setCaption("7");
    t.f().menusave.click();
    EXPECT_EQ(t.lastMessage(), "Done Saving.");

    t.vars().Money = 1;
    t.vars().Energy = 2;
    t.vars().Strength = 3;
    t.vars().Craps = 2;
    t.f().Age.setCaption("9");
    t.f().menuload.click();
    EXPECT_EQ(t.lastMessage(), "Done Loading.");
    EXPECT_TRUE(t.vars().Money.sameAs(Value::integer(95)));
    EXPECT_TRUE(t.vars().Energy.sameAs(Value(47.3)));
    EXPECT_TRUE(t.vars().Strength.sameAs(Value::integer(50)));
    EXPECT_TRUE(t.vars().Craps.isEmpty());  // saved before the first dropping
    EXPECT_EQ(t.f().Age.caption(), "7");
    EXPECT_EQ(fs::file_size(t.saved()), 5 * qb::kRecordLength);
}

// A saved pet written by hand in the record layout loads, and the game picks
// the values up: the check-up shows the droppings and tests the new values.
TEST(SavedPet, AFileWrittenByHandLoads)
{
    SavingPet t;
    std::vector<std::uint8_t> bytes(5 * qb::kRecordLength, 0);
    const auto put = [&](int record, std::vector<std::uint8_t> b) {
        std::copy(b.begin(), b.end(), bytes.begin() + (record - 1) * static_cast<long>(qb::kRecordLength));
    };
    put(1, {2, 0, 250, 0});           // Money, 16-bit 250
    put(2, {4, 0, 0, 0, 0x48, 0x42}); // Energy, single 50
    put(3, {2, 0, 60, 0});            // Strength 60
    put(4, {2, 0, 3, 0});             // Craps 3
    put(5, {8, 0, 2, 0, '1', '2'});   // Age "12"
    writeFile(t.saved(), bytes);

    t.f().menuload.click();
    EXPECT_EQ(t.lastMessage(), "Done Loading.");
    EXPECT_TRUE(t.vars().Money.sameAs(Value::integer(250)));
    EXPECT_TRUE(t.vars().Energy.sameAs(Value::single(50)));
    EXPECT_EQ(t.f().Age.caption(), "12");
    t.advance(1000);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.f().Crapy[i].visible());
    // Loaded past the age of death (10): the pet no longer dies of age.
    t.advance(10 * 60000);
    EXPECT_EQ(t.f().Age.caption(), "22");
    EXPECT_TRUE(t.f().DataLbl.caption().empty());
}

// A load that finds no saved pet, or a file that is not one, leaves the pet as
// he is, creates nothing and says why.
TEST(SavedPet, ALoadThatCannotReadASavedPetChangesNothing)
{
    struct Case {
        const char* what;
        std::optional<std::vector<std::uint8_t>> file;  // nullopt: no file at all
        const char* message;
    };
    std::vector<std::uint8_t> fourRecords(4 * qb::kRecordLength, 0);
    std::vector<std::uint8_t> numberAsAge(5 * qb::kRecordLength, 0);
    numberAsAge[4 * qb::kRecordLength] = 2;
    std::vector<std::uint8_t> textAsMoney(5 * qb::kRecordLength, 0);
    textAsMoney[0] = 8;
    textAsMoney[4 * qb::kRecordLength] = 8;
    std::vector<std::uint8_t> badTag(5 * qb::kRecordLength, 0);
    badTag[2 * qb::kRecordLength] = 77;
    badTag[4 * qb::kRecordLength] = 8;
    const std::vector<std::uint8_t> nanSingle{4, 0, 0, 0, 0xC0, 0x7F};
    const std::vector<std::uint8_t> infiniteDouble{5, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x7F};
    const Case cases[] = {
        {"no file", std::nullopt, "There is no saved pet to load."},
        {"money not a number", savedPet({nanSingle, kTwo, kTwo, kTwo, kAge}), "The saved pet could not be read."},
        {"infinite energy", savedPet({kTwo, infiniteDouble, kTwo, kTwo, kAge}), "The saved pet could not be read."},
        {"strength not a number", savedPet({kTwo, kTwo, nanSingle, kTwo, kAge}), "The saved pet could not be read."},
        {"100 droppings", savedPet({kTwo, kTwo, kTwo, {2, 0, 100, 0}, kAge}), "The saved pet could not be read."},
        {"-1 droppings", savedPet({kTwo, kTwo, kTwo, {2, 0, 0xFF, 0xFF}, kAge}), "The saved pet could not be read."},
        {"half a dropping", savedPet({kTwo, kTwo, kTwo, {4, 0, 0, 0, 0x20, 0x40}, kAge}), "The saved pet could not be read."},
        {"an empty file", std::vector<std::uint8_t>{}, "There is no saved pet to load."},
        {"four records", fourRecords, "The saved pet could not be read."},
        {"a number for the age", numberAsAge, "The saved pet could not be read."},
        {"a text for the money", textAsMoney, "The saved pet could not be read."},
        {"a record that does not decode", badTag, "The saved pet could not be read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavingPet t;
        if (c.file) writeFile(t.saved(), *c.file);
        t.vars().Energy = 47.3;
        t.f().Age.setCaption("4");
        const auto before = t.snapshot();
        t.f().menuload.click();
        EXPECT_EQ(t.lastMessage(), c.message);
        t.expectUnchanged(before);
        EXPECT_EQ(fs::exists(t.saved()), c.file.has_value());
        t.advance(2000);
        EXPECT_TRUE(t.f().DataLbl.caption().empty());  // the pet lives on
    }
}

// A saved pet that cannot be written or read (a folder or a named pipe stands
// in its place) is reported with its reason; nothing changes, nothing is said
// to be saved, and the game goes on.
TEST(SavedPet, FileErrorsAreShownAndTheGameGoesOn)
{
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
        std::string reason;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "Not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavingPet t;
        c.make(t.saved());
        const auto before = t.snapshot();
        const std::string why = c.reason + " (" + t.saved().string() + ")";

        t.f().menusave.click();
        EXPECT_EQ(t.lastMessage(), "The pet could not be saved: " + why);
        t.f().menuload.click();
        EXPECT_EQ(t.lastMessage(), "The saved pet could not be loaded: " + why);
        t.expectUnchanged(before);
        EXPECT_FALSE(t.game.ended());
    }
}

// The folder itself gone: both commands say so and nothing of the pet changes.
TEST(SavedPet, AMissingFolderIsReported)
{
    SavingPet t;
    const auto before = t.snapshot();
    fs::remove_all(t.assetDir());
    t.f().menusave.click();
    EXPECT_NE(t.lastMessage().find("No such file or directory"), std::string::npos) << t.lastMessage();
    t.f().menuload.click();
    EXPECT_EQ(t.lastMessage(), "There is no saved pet to load.");
    t.expectUnchanged(before);
    EXPECT_FALSE(t.game.ended());
}

// Activities under way go on with the loaded values; a loaded fourth dropping kills.
TEST(SavedPet, LoadedValuesTakeEffectAtOnce)
{
    SavingPet t;
    t.vars().Craps = 4;
    t.vars().Energy = 80;
    t.f().menusave.click();  // the second between a fourth dropping and its check-up
    t.vars().Craps = 0;
    t.vars().Energy = 50;
    t.f().menu3.click();
    t.advance(500);
    t.f().menuload.click();
    t.advance(100);
    EXPECT_NEAR(t.vars().Energy.num(), 79.7, 1e-9);
    t.advance(400);
    EXPECT_EQ(t.f().DataLbl.caption(), "Reason of Death: Fecal Contamanation");
}
