/*
 * Keeps the running game and its stored copy in step. The setters change the state in memory and
 * write the matching record in the same call, while sharedfun goes the other way and lets through
 * just the values that fit the level's rules. Pickups and used items both end in restore, which
 * rewrites the slots from the inventory.
 */
#include "runtime/level_save.h"

#include <cmath>

namespace latchkey::runtime {
namespace {

using platform::StoreList;

constexpr int kMostSeconds = 1'000'000'000;
constexpr size_t kTilesOfRebuiltLayout = 50;

// The range is tested as a negated "inside", so that NaN fails too, and before the cast, which is
// undefined for a double that no int can hold.
std::optional<int> wholeNumber(double value, int low, int high) {
  if (!(value >= low && value <= high) || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> wholeNumber(const platform::StoreScalar& value, int low, int high) {
  const double* number = std::get_if<double>(&value);
  return number ? wholeNumber(*number, low, high) : std::nullopt;
}

// The list's first entry is an empty text, so that tile k is at index k.
StoreList layoutRecord(std::vector<int> tiles, size_t length) {
  // Cuts a longer layout and fills a shorter one with 1: tiles 3, 2 at length 4 are stored as "",
  // 3, 2, 1, 1.
  tiles.resize(length, 1);
  StoreList record{std::string()};
  for (const int tile : tiles) record.emplace_back(static_cast<double>(tile));
  return record;
}

}  // namespace

bool LevelSave::exists() const { return sharedobj.get("saved").has_value(); }

void LevelSave::sharedfun() {
  const std::string label = sharedobj.getAs<std::string>("currentlabel").value_or("");
  const View* view = level_.view(label);
  // A close-up or an unknown label leaves the resume view as it was.
  if (view && view->kind != ViewKind::closeUp) data_.currentlabel = label;
  for (const Flag flag : level_.recordSize.allFlags()) {
    if (flag.family == Family::swapvar && !level_.keepsLayouts) continue;
    if (sharedobj.getAs<bool>(flag.name()).value_or(false)) data_.flags.insert(flag);
  }
  if (level_.keepsLayouts) storearrshard();
  timeCount_ =
      wholeNumber(sharedobj.getAs<double>("timeCount").value_or(0), 0, kMostSeconds).value_or(0);
  readInventory();
}

// Appends to the layouts in data_, so these must be empty beforehand. A missing layout is written
// to the store alone and stays empty in memory.
void LevelSave::storearrshard() {
  for (int number = 1; number <= kLayoutCount; ++number) {
    const std::string key = numbered("storearr", number);
    const auto record = sharedobj.getAs<StoreList>(key);
    if (!record) {
      sharedobj.set(key, layoutRecord({}, kTilesOfRebuiltLayout));
      continue;
    }
    // The puzzle that owns the layout decides whether it is a possible one.
    for (size_t tile = 1; tile < record->size() && tile <= kMostTiles; ++tile) {
      // An impossible tile becomes 0, below the lowest frame, instead of being dropped, which
      // would shift all the tiles after it.
      data_.storearr[number].push_back(wholeNumber((*record)[tile], 1, kMostFrames).value_or(0));
    }
  }
}

void LevelSave::readInventory() {
  const int items = static_cast<int>(level_.items.size());
  for (int slot = 1; slot <= itemcount; ++slot) {
    const auto record = sharedobj.getAs<StoreList>(numbered("inv", slot)).value_or(StoreList{});
    // A filled slot reads true, slot, item, count; an empty slot has an empty record and is passed
    // over here.
    if (record.size() < 4) continue;
    const auto item = wholeNumber(record[2], 1, items);
    const auto count = wholeNumber(record[3], 1, RecordSize{}.countOf(Family::obj_taken));
    // An item that turns up in a second slot is ignored, so the first stack stands.
    if (item && count && inventory_.countOf(*item) == 0) inventory_.change(*item, *count);
  }
}

void LevelSave::erase() {
  data_.resets();
  inventory_ = {};
  timeCount_ = 0;
  sharedobj.clear();
}

void LevelSave::set(Flag flag) {
  data_.flags.insert(flag);
  sharedobj.set(flag.name(), true);
  if (flagSet_) flagSet_();
}

void LevelSave::setResumeView(const std::string& label) {
  data_.currentlabel = label;
  sharedobj.set("currentlabel", label);
}

void LevelSave::setLayout(int number, const std::vector<int>& tiles) {
  data_.storearr[number] = tiles;
  sharedobj.set(numbered("storearr", number), layoutRecord(tiles, kMostTiles));
}

void LevelSave::countSecond() { sharedobj.set("timeCount", static_cast<double>(++timeCount_)); }

// The mark that exists() looks for is written last, after the flag and the slots it vouches for.
void LevelSave::take(int item, Flag flag) {
  set(flag);
  inventory_.change(item, 1);
  restore();
  sharedobj.set("saved", std::string("saved"));
}

void LevelSave::useUp(int item, int units) {
  inventory_.change(item, -units);
  restore();
}

// Slots past the last stack get an empty record. With two stacks, slot 3 and up are blanked, which
// clears what a used-up stack left behind.
void LevelSave::restore() {
  const auto& stacks = inventory_.stacks();
  for (int slot = 1; slot <= itemcount; ++slot) {
    StoreList record;
    if (const auto index = static_cast<size_t>(slot - 1); index < stacks.size()) {
      record = {true, static_cast<double>(slot), static_cast<double>(stacks[index].item),
                static_cast<double>(stacks[index].count)};
    }
    sharedobj.set(numbered("inv", slot), std::move(record));
  }
}

}  // namespace latchkey::runtime
