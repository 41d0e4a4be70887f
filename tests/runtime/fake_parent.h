/*
 * Answers a level's questions from public fields that a test may set beforehand, and appends a
 * word to calls for a price, update, store or earn request, so their order can be read afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/level_parent.h"

namespace latchkey::runtime {

// Writes down what a level asks of its shell.
class FakeParent final : public LevelParent {
 public:
  double coinPoint() const override { return coins; }
  // Nothing stops coins from going below zero: 200 less 250 leaves -50.
  void lowerCoinPoint(int price) override {
    coins -= price;
    calls.emplace_back("lower");
  }
  void Updatefun() override { calls.emplace_back("update"); }
  void storeobject1() override { calls.emplace_back("store"); }
  void purchaseEarn() override { calls.emplace_back("earn"); }
  bool soundfx() const override { return effectsOff; }
  int langvar() const override { return language; }
  void hideLoaderAnim() override { loading = false; }
  std::string textForm() const override { return "shell"; }

  double coins = 200;
  bool effectsOff = false;
  int language = 1;
  bool loading = true;
  std::vector<std::string> calls;
};

}  // namespace latchkey::runtime
