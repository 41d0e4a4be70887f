#pragma once

#include "shell/context.h"
#include "shell/store_panel.h"
#include "shell/wallet.h"

namespace latchkey::shell {

// The page on which a level is chosen: a strip of numbered doors, seven pages wide.
class LevelGrid {
 public:
  LevelGrid(Context& context, Wallet& wallet, StorePanel& store)
      : context_(context), wallet_(wallet), store_(store) {}

  void enter();
  // Brings the buttons up to date with the progress record, and saves the balance.
  void readdfun();

 private:
  void res();  // shows and arms the arrows that this page has
  void turnPage(stage::Clip& arrow, int step);
  void setUpAlert();
  void showStates();
  void continuefun(int level);  // a press on a level's button
  bool canBeHad(int level) const;
  void alertfun() const;  // tells that a level is not to be had

  double xp() const;  // where the strip rests on this page
  stage::Clip& element(std::string_view path) const { return context_.pages.content().clip(path); }
  stage::Clip& strip() const { return element("dragger/dragger"); }
  stage::Clip& button(int level) const { return strip().clip("S" + std::to_string(level)); }

  Context& context_;
  Wallet& wallet_;
  StorePanel& store_;
  int aa_ = 1;  // the page shown
};

}  // namespace latchkey::shell
