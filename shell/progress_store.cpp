/*
 * Loads the player's record and saves it in two parts. Each part has one visitor that pairs keys
 * with fields, and loading and saving both go through it, so a key added there is read and written
 * alike. Construction sets the defaults, reads stored values over them, then clears outdated share
 * flags.
 */
#include "shell/progress_store.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/field.h"
#include "runtime/level_services.h"

namespace latchkey::shell {
namespace {

constexpr int kLevelsOpenAtFirst = 20;
constexpr int kLevelThatOpensNoOther = 31;

// A stored value is converted to its field's type. A list fits neither.
void take(const platform::StoreValue& value, double& field) {
  if (const auto* number = std::get_if<double>(&value)) field = *number;
  if (const auto* flag = std::get_if<bool>(&value)) field = *flag ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&value)) {
    // Text that is no number leaves the field as it was.
    field = runtime::parseNumber(*text).value_or(field);
  }
}

void take(const platform::StoreValue& value, bool& field) {
  // NaN fails the comparison and gives false.
  if (const auto* number = std::get_if<double>(&value)) field = std::abs(*number) > 0;
  if (const auto* flag = std::get_if<bool>(&value)) field = *flag;
  // Judged by length alone: even the text "false" gives true.
  if (const auto* text = std::get_if<std::string>(&value)) field = !text->empty();
}

bool isBalance(const platform::StoreValue& value) {
  const auto* number = std::get_if<double>(&value);
  // Refuses NaN, infinities and negative amounts, and also flags and text, which take() would
  // convert.
  return number && std::isfinite(*number) && *number >= 0;
}

}  // namespace

void ProgressStore::visitBalance(const auto& visit) {
  visit("Index", Index);
  visit("mycoinvar", mycoinvar);
  visit("coinPoint", coinPoint);
}

void ProgressStore::visitRest(const auto& visit) {
  visit("giftDay", giftDay);
  visit("lastFbShare", lastFbShare);
  visit("lastFbInvite", lastFbInvite);
  visit("lastTwShare", lastTwShare);
  visit("lastcommanShare", lastcommanShare);
  for (int level = 1; level <= kRecordedLevels; ++level) {
    const std::string n = std::to_string(level);
    visit("Walkthrough_" + n, Walkthrough.at(level));
    visit("levelCompletedPoints_" + n, levelCompletedPoints.at(level));
    visit("levelopen_" + n, levelopen.at(level));
    visit("flevelopen_" + n, flevelopen.at(level));
    visit("wlevelopen_" + n, wlevelopen.at(level));
  }
  visit("isFacebookAvaiable", isFacebookAvaiable);
  visit("isFacebookAvaiable1", isFacebookAvaiable1);
  visit("isTwitterAvaiable", isTwitterAvaiable);
  visit("commanShare", commanShare);
}

ProgressStore::ProgressStore(platform::Stores& stores, int dayOfMonth)
    : store_(stores.open(runtime::kProgressStoreName)), today_(dayOfMonth) {
  // Opens levels 1 to 20, skipping entry 0. This must precede the reading, so that stored flags
  // win.
  std::fill_n(levelopen.begin() + 1, kLevelsOpenAtFirst, true);
  const auto read = [this](std::string_view key, auto& field) {
    const auto value = store_.get(key);
    // A refused balance keeps its default of 200.
    if (value && (key != "coinPoint" || isBalance(*value))) take(*value, field);
  };
  visitBalance(read);
  visitRest(read);
  checkshare();
}

void ProgressStore::checkshare() {
  // A day never recorded is NaN, which differs from every number, so the flag is cleared even
  // where it starts as true.
  if (lastFbShare != today_) isFacebookAvaiable = false;
  if (lastFbInvite != today_) isFacebookAvaiable1 = false;
  if (lastTwShare != today_) isTwitterAvaiable = false;
  if (lastcommanShare != today_) commanShare = false;
  storeobject1();
}

void ProgressStore::storeobject() {
  visitBalance([this](std::string_view key, double field) { store_.set(key, field); });
  store_.flush();
}

void ProgressStore::storeobject1() {
  visitRest([this](std::string_view key, auto field) { store_.set(key, field); });
  store_.flush();
}

void ProgressStore::finishLevel(int lev) {
  // Replaying an earlier level does not move the counter: with Index 9, finishing level 5 leaves
  // 9, while finishing level 9 gives 10.
  if (Index == lev) Index = lev + 1;
  // The array ends at entry 100 and at() throws beyond it, so lev may be 99 at most.
  if (lev != kLevelThatOpensNoOther) levelopen.at(lev + 1) = true;
  flevelopen.at(lev) = true;
  storeobject1();
  storeobject();
}

}  // namespace latchkey::shell
