// Composing the dance: adding, deleting and clearing entries, and the counters.

#include "shindig/action_code.h"
#include "shindig/form12.h"

namespace shindig {

// A full list takes no more entries, so cell 50 stays the end mark; the press
// does nothing at all, not even its preview or its sound.
void Form12::addAction(int index)
{
    if (full()) return;
    const ActionButton& a = kActions[index];
    if (kindOf(a.code) == CodeKind::Sound)
        game().playSound(soundFile(a.code));
    else
        Image1.loadPicture(poseFile(a.code));
    addEntry(a.row, a.code);
}

void Form12::addDelay(int index)
{
    if (full()) return;
    const DelayButton& d = kDelays[index];
    addEntry(d.row, std::string("Delay: ") + d.ms);
}

void Form12::addEntry(const char* row, qb::Value code)
{
    List1.addItem(row);
    UpdateItemCounts();
    codes_.ActionCodes[static_cast<std::size_t>(List1.listCount() - 1)] = std::move(code);
}

void Form12::UpdateItemCounts()
{
    const int rows = List1.listCount();
    const int left = kMaxEntries - rows;
    Label2[1].setCaption(std::to_string(rows));
    Label2[3].setCaption(std::to_string(left));
    List1.setListIndex(rows - 1);
    Label2[3].setForeColor(left <= kFewLeft ? qb::colors::red : qb::colors::black);
}

void Form12::deleteItem()
{
    const int k = List1.listIndex();
    if (k < 0) return;
    for (int i = k; i < kMaxEntries; ++i)
        codes_.ActionCodes[static_cast<std::size_t>(i)] = codes_.ActionCodes[static_cast<std::size_t>(i + 1)];
    List1.removeItem(k);
    UpdateItemCounts();
}

void Form12::clearList()
{
    List1.clear();
    codes_.ActionCodes.fill(qb::Value{});
    UpdateItemCounts();
}

}  // namespace shindig
