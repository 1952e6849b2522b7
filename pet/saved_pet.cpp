// The one saved pet: money, energy, strength, droppings and age, each with its
// type, in records 1 to 5 of "c:\quibboimg\data.dat".
//
// Unlike the first version of the game, a load that finds no saved pet, or a
// file it cannot read as one, changes nothing and says so (that load used to
// wipe the pet and report success), and a file error is shown without ending
// the game. A load only reads the file, so a read-only saved pet loads.

#include "common/record_file.h"
#include "pet/form1.h"

#include <cmath>
#include <filesystem>

namespace pet {

namespace {

constexpr const char* kSavedPet = "c:\\quibboimg\\data.dat";
constexpr int kRecords = 5;

constexpr int kCrapsRecord = 3;  // from 0
constexpr double kMostCraps = 4;  // the fourth dropping kills

// What Save writes: four finite numbers (or empty), the droppings among them a
// whole number from 0 to 4, and the age as a text. Anything else would show as "NAN%" or
// leave a pet that can no longer die.
bool isSavedPet(const std::vector<std::optional<qb::Value>>& records)
{
    for (int i = 0; i < kRecords; ++i) {
        const std::optional<qb::Value>& r = records[static_cast<std::size_t>(i)];
        if (!r) return false;
        const bool isAge = i == kRecords - 1;
        if (isAge ? !r->isText() : r->isText()) return false;
        if (!r->isNumber()) continue;
        if (!std::isfinite(r->num())) return false;
        const double n = r->num();
        if (i == kCrapsRecord && (n < 0 || n > kMostCraps || n != std::floor(n))) return false;
    }
    return true;
}

}  // namespace

void Form1::save()
{
    const qb::Value age = qb::Value::text(Age.caption());
    const std::filesystem::path file = *game().assets().locate(kSavedPet);
    if (const auto error = qb::writeRecords(file, {pet_.Money, pet_.Energy, pet_.Strength, pet_.Craps, age})) {
        game().msgBox("The pet could not be saved: " + *error);
        return;
    }
    game().msgBox("Done Saving.");
}

void Form1::load()
{
    const std::filesystem::path file = *game().assets().locate(kSavedPet);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        game().msgBox("There is no saved pet to load.");
        return;
    }
    const auto read = qb::readRecords(file, kRecords);
    if (const std::string* error = std::get_if<std::string>(&read)) {
        game().msgBox("The saved pet could not be loaded: " + *error);
        return;
    }
    if (std::get<qb::RecordsRead>(read).fileSize == 0) {
        game().msgBox("There is no saved pet to load.");
        return;
    }
    const std::vector<std::optional<qb::Value>>& r = std::get<qb::RecordsRead>(read).records;
    if (!isSavedPet(r)) {
        game().msgBox("The saved pet could not be read.");
        return;
    }
    pet_.Money = *r[0];
    pet_.Energy = *r[1];
    pet_.Strength = *r[2];
    pet_.Craps = *r[3];
    Age.setCaption(r[4]->str());
    game().msgBox("Done Loading.");
}

}  // namespace pet
