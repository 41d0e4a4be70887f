#pragma once

#include "platform/application.h"
#include "runtime/level_parent.h"
#include "runtime/package.h"
#include "shell/context.h"
#include "shell/language_panel.h"
#include "shell/level_grid.h"
#include "shell/level_host.h"
#include "shell/options_panel.h"
#include "shell/quit_dialog.h"
#include "stage/stage.h"

namespace latchkey::shell {

// All that the shell is made from. It outlives the shell.
struct Assets {
  runtime::Package shell;   // its scene and the music
  runtime::Package chrome;  // what all levels share
  runtime::PuzzleKinds kinds;
};

// The whole game, as a front end runs it. It joins the shell's parts to each other, to the pages'
// buttons, and to the hosted level.
class Main final : public platform::Application, private runtime::LevelParent {
 public:
  Main(const platform::Services& services, Settings settings, const Assets& assets);
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  void advance(platform::Elapsed elapsed) override { stage_.advance(elapsed); }
  void pointer(platform::PointerAction action, Point at) override;
  void backKey() override;
  void focusChanged(bool focused) override;
  void idleChanged(bool idle) override { setPlayerPresent(!idle); }
  bool needsRedraw() const override { return stage_.needsDrawing(); }
  void draw(platform::Canvas& canvas) override { stage_.draw(canvas); }
  std::optional<platform::Elapsed> nextWake() const override;
  bool showsHandCursor() const override { return stage_.showsHandCursor(); }

  // For tools that look on.
  const stage::Stage& stage() const { return stage_; }
  std::string_view page() const { return context_.pages.name(); }
  double coinPoint() const override { return context_.progress.coinPoint; }
  runtime::LevelRoot* level() const { return host_.level(); }

 private:
  void lowerCoinPoint(int price) override { context_.progress.coinPoint -= price; }
  void Updatefun() override { wallet_.Updatefun(); }
  void storeobject1() override { context_.progress.storeobject1(); }
  void purchaseEarn() override { store_.purchaseEarn(); }
  bool soundfx() const override { return context_.choices.soundfx; }
  int langvar() const override { return context_.choices.langvar; }
  void hideLoaderAnim() override;
  std::string textForm() const override { return "Main"; }

  void enterSplash();
  void enterMainPage();
  void enterGrid();
  void enterGame();
  void onButton(std::string_view path, stage::Input input, stage::Handler handler) const;

  void continue_btnfun();  // leaves the splash page
  void nexttxtfunm();      // the language panel has been closed
  void earn_btfun();       // opens the store panel
  void walkthrough_Func() const;
  void levelSelectfun() { host_.leaveFor(Page::levelpage1); }
  void menubtfun() { host_.leaveFor(Page::mainpage); }
  void setPlayerPresent(bool present);

  stage::Stage stage_;
  Context context_;
  Music music_;
  Wallet wallet_{context_};
  RewardedVideo video_{context_, wallet_};
  NetworkCheck networkCheck_{context_};
  StorePanel store_;
  LevelGrid grid_{context_, wallet_, store_};
  LevelHost host_;
  LanguagePanel languagePanel_;
  OptionsPanel options_;
  QuitDialog quitDialog_{context_, host_};
};

}  // namespace latchkey::shell
