#pragma once

#include <memory>
#include <vector>

#include "runtime/kit/member_rules.h"
#include "runtime/kit/puzzle.h"
#include "stage/clip.h"

namespace latchkey::runtime {

class Scene;

// Takes one clip of the view shown through its phases. It is made afresh on every visit, and finds
// its place from the flags. As scenery, seen from another view, it only takes on the right look.
class Member : public stage::Behaviour {
 public:
  Member(Scene& scene, stage::Clip& clip, const MemberRules& rules);

  Scene& scene() const { return scene_; }
  stage::Clip& clip() const { return clip_; }
  const std::string& name() const { return rules_.name; }

  // Finds its place. Only the first call counts.
  void restore();
  // Whether the member took the dropped item.
  bool offer(const Drop& drop);
  // Leaves the phase that it rests in. It does nothing while the member moves, or at its end.
  void playOn();

 private:
  size_t endIndex() const { return rules_.phases.size(); }
  int frameOf(size_t phase) const;
  bool isDone(size_t phase) const;
  size_t firstOpenFrom(size_t phase) const;
  void onFramePlayed(int frame);
  void arrive(size_t phase);
  void showPhases();
  void reachEnd();

  Scene& scene_;
  stage::Clip& clip_;
  const MemberRules& rules_;
  std::vector<std::unique_ptr<Puzzle>> puzzles_;  // one for each phase
  size_t phase_ = 0;                              // where it rests, or is going
  bool restored_ = false;
  bool moving_ = false;
};

}  // namespace latchkey::runtime
