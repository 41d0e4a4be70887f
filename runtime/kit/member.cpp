/*
 * A member rests on the frame of its first open phase, with that phase's puzzle entered, or on its
 * last frame once it has ended. playOn leaves the puzzle, picks the next phase and starts the
 * clip; onFramePlayed runs the actions of the frames passed, and on the target frame calls arrive,
 * which enters the next puzzle or runs the ending. While moving_ is set, drops and further calls
 * of playOn are refused. restore sets the starting phase from the saved flags, once.
 */
#include "runtime/kit/member.h"

#include <utility>

#include "runtime/scene.h"

namespace latchkey::runtime {
namespace {

// However few frames an opening has, a lid or a door is seen to move for this long.
constexpr stage::Duration kShortestOpening = std::chrono::milliseconds(450);

// Those of a member inside wait for that member's own end.
void releaseRewards(const stage::Node& holder) {
  for (const auto& child : holder.children()) {
    if (!child->tag("reward").empty()) child->setInputEnabled(true);
    if (!child->behaviour<Member>()) releaseRewards(*child);
  }
}

}  // namespace

Member::Member(Scene& scene, stage::Clip& clip, const MemberRules& rules)
    : scene_(scene), clip_(clip), rules_(rules) {
  // Kept in the order of the phases, so that one index serves both lists.
  for (const Phase& phase : rules.phases) puzzles_.push_back(phase.make({*this, phase}));
  const auto watch = [this](int frame) {
    clip_.onFrame(frame, [this, frame] { onFramePlayed(frame); });
  };
  // The frame of phase 0 needs no watch here, since playOn always heads for a later phase or the
  // end.
  for (size_t phase = 1; phase <= endIndex(); ++phase) watch(frameOf(phase));
  for (const auto& [frame, actions] : rules.onFrames) watch(frame);
}

int Member::frameOf(size_t phase) const {
  return phase < endIndex() ? rules_.phases[phase].frame : rules_.lastFrame;
}

bool Member::isDone(size_t phase) const {
  const auto& flags = rules_.phases[phase].flags;
  // A phase without flags never counts as done.
  return !flags.empty() && scene_.data().allSet(flags);
}

size_t Member::firstOpenFrom(size_t phase) const {
  while (phase < endIndex() && isDone(phase)) ++phase;
  return phase;
}

void Member::restore() {
  if (std::exchange(restored_, true) || clip_.removed()) return;
  const size_t last = endIndex() - 1;
  // What looking at the view has just done is seen happening there, once.
  const auto& flags = rules_.phases[last].flags;
  const bool replays = isDone(last) && !clip_.isScenery() &&
                       (rules_.phases[last].replays || scene_.setByEntry(flags));
  // With 3 phases and the last one done, this is 2 for a replay and 3 otherwise, even if an
  // earlier phase is open. With only phase 0 done it is 1.
  const size_t phase = replays ? last : isDone(last) ? endIndex() : firstOpenFrom(0);
  clip_.gotoAndStop(frameOf(phase));
  arrive(phase);
  if (replays) playOn();
}

bool Member::offer(const Drop& drop) {
  return !moving_ && phase_ < endIndex() && !clip_.isScenery() && puzzles_[phase_]->take(drop);
}

void Member::playOn() {
  if (moving_ || phase_ == endIndex() || clip_.removed()) return;
  const Phase& left = rules_.phases[phase_];
  puzzles_[phase_]->leave();
  // The phase stays as it is and the clip does not play, since the way on is another view.
  if (!left.leadsTo.empty()) return scene_.showView(left.leadsTo);
  puzzles_[phase_]->showDone();
  // Set before the clip plays, because onFramePlayed takes its target from phase_.
  phase_ = firstOpenFrom(phase_ + 1);
  // Phases may share a frame. There is nothing to play then, so the arrival is made directly.
  if (frameOf(phase_) == clip_.frame()) return arrive(phase_);
  moving_ = true;
  if (rules_.lasts > kShortestOpening) {
    clip_.playOver(left.playsFrom, frameOf(phase_), rules_.lasts);
  } else {
    clip_.play(left.playsFrom, frameOf(phase_), kShortestOpening);
  }
}

void Member::onFramePlayed(int frame) {
  if (!moving_) return;
  const auto actions = rules_.onFrames.find(frame);
  if (actions != rules_.onFrames.end() && !clip_.isScenery()) scene_.run(actions->second);
  // The actions above may have removed the clip, and then there is no arrival.
  if (frame == frameOf(phase_) && !clip_.removed()) arrive(phase_);
}

void Member::arrive(size_t phase) {
  moving_ = false;
  phase_ = phase;
  showPhases();
  if (clip_.isScenery()) return scene_.wakeMembers();
  if (phase > 0) scene_.memberCameToRest();
  if (phase < endIndex()) {
    puzzles_[phase]->enter();
  } else {
    reachEnd();
  }
  scene_.wakeMembers();
}

// The present phase comes last, since another may use the same names on other frames.
void Member::showPhases() {
  for (size_t other = 0; other < endIndex(); ++other) {
    if (other < phase_) puzzles_[other]->showDone();
    if (other > phase_) puzzles_[other]->showFresh();
  }
  if (phase_ < endIndex()) puzzles_[phase_]->showFresh();
}

void Member::reachEnd() {
  releaseRewards(clip_);
  scene_.run(rules_.ended);
  if (!rules_.rewinds || clip_.removed()) return;
  clip_.gotoAndStop(frameOf(0));
  // Runs inside the arrival at the end, and makes phase 0 playable again.
  arrive(0);
}

}  // namespace latchkey::runtime
