#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/coin_panels.h"
#include "runtime/effects.h"
#include "runtime/host.h"
#include "runtime/level_save.h"
#include "stage/clip.h"

namespace latchkey::runtime {

class Member;
struct Drop;

// The level's scene, gameMc: it goes from the start menu through the views to the end, and is what
// puzzles and chrome talk to.
class Scene : public stage::Behaviour {
 public:
  Scene(stage::Clip& clip, const Host& host, CoinPanels& panels);
  ~Scene() override;

  stage::Clip& clip() const { return clip_; }
  const Host& host() const { return host_; }
  CoinPanels& panels() const { return panels_; }
  LevelSave& save() { return save_; }
  const Data& data() const { return save_.data(); }
  Effects& effects() { return effects_; }
  void playsound(std::string_view effect) { effects_.playsound(effect); }

  // Leaves the start menu for the "game" frame, and from there for the resume view.
  void beginPlay();
  // Ends the level.
  void removel1();

  // Null outside play.
  const View* view() const { return view_; }
  void showView(const std::string& label);
  // Readies a clip that a timeline has just made: hotspots, collectables, conditional pictures.
  void dress(stage::Clip& made) const;
  // Starts the members that have come into the view, with it or on a frame of another member.
  void wakeMembers();
  void memberCameToRest();
  void showByFlags() const;
  // Whether the entry of the view shown is what set these flags, all of them now set.
  bool setByEntry(const std::vector<Flag>& flags) const;
  void run(const std::vector<Action>& actions);

  // Picks an item up.
  void clickFunction(int item, Flag flag);
  // Takes one unit of an item out of the inventory.
  void rearrange1(int item) { useUp(item, 1); }
  // Takes the whole stack out.
  void visiblefalse(int item) { useUp(item, save_.inventory().countOf(item)); }
  // Lets the members of the view shown try a dropped item.
  void offer(const Drop& drop);

 private:
  struct Play;

  // Starts play, a moment after the "game" frame.
  void startfun();
  // Acts on a tap by the name of what was tapped.
  void zoomfun(const stage::PointerEvent& tap);
  void enterView(const View& view);
  // Of the view shown. They last until the end of the turn.
  std::vector<Member*> members() const;
  bool showsNow(const stage::Node& node) const;
  void perform(const Action& action);
  void useUp(int item, int units);

  stage::Clip& clip_;
  const Host& host_;
  CoinPanels& panels_;
  LevelSave save_;
  Effects effects_;
  std::unique_ptr<Play> play_;  // from the "game" frame on
  const View* view_ = nullptr;
  stage::Node* viewNode_ = nullptr;
  std::vector<Flag> setOnEntry_;  // by the entry of the view shown, that were not set before
  int nestedViews_ = 0;
};

}  // namespace latchkey::runtime
