/*
 * Mounts a level as one node under a container and answers the shell's questions about it. The
 * constructor turns the level's views into a timeline, plays that in a clip, and then adds the
 * coin panels and the scene, which needs both. The queries afterwards go through the scene to the
 * game's state. The host has to be in place before the timeline, which points at its art.
 */
#include "runtime/level_root.h"

#include "runtime/scene.h"

namespace latchkey::runtime {
namespace {

constexpr int kEndFrame = 86;

// A room numbered 1 stands on frame 3, a zoom numbered 1 on 16 and a close-up numbered 1 on 72.
// The ranges stay apart up to 13 rooms, 56 zooms and 14 close-ups; a 15th close-up would fall on
// the end frame.
int frameOf(const View& view) {
  constexpr int kBeforeRooms = 2;
  constexpr int kBeforeZooms = 15;
  constexpr int kBeforeCloseUps = 71;
  return view.number + (view.kind == ViewKind::room   ? kBeforeRooms
                        : view.kind == ViewKind::zoom ? kBeforeZooms
                                                      : kBeforeCloseUps);
}

// The scene's timeline: the start menu, the set-up, a frame for each view, and the end.
stage::Symbol timelineOf(const Host& host) {
  stage::Symbol timeline{.frames = kEndFrame, .labels = {{"game", 2}, {"end", kEndFrame}}};
  const auto place = [&](const std::string& label, int frame) {
    timeline.labels[label] = frame;
    const double only = frame;
    timeline.children.push_back({.art = &host.art(label), .firstFrame = only, .lastFrame = only});
  };
  place("start", 1);
  for (const auto& [label, view] : host.rules().views) place(label, frameOf(view));
  return timeline;
}

}  // namespace

LevelRoot& LevelRoot::mount(stage::Node& container, Level level, int number, LevelServices services,
                            LevelParent* theParent) {
  auto& node = container.add<stage::Node>();
  return node.attach<LevelRoot>(node,
                                Host{std::move(level), number, std::move(services), theParent});
}

LevelRoot::LevelRoot(stage::Node& node, Host host)
    : node_(node), host_(std::move(host)), timeline_(timelineOf(host_)) {
  // Registered before the first clip is added. Until the scene is attached below, scene_ is null,
  // so clips made by then are not dressed.
  node.onSpawn([this](stage::Clip& clip) {
    if (host_.theParent && !clip.tag("language").empty())
      clip.gotoAndStop(host_.theParent->langvar());
    if (scene_) scene_->dress(clip);
  });
  auto& sceneClip = node.add<stage::Clip>(timeline_, "gameMc");
  auto& panels = node.attach<CoinPanels>(node, host_);
  scene_ = &sceneClip.attach<Scene>(sceneClip, host_, panels);
  onAdded();
}

void LevelRoot::onAdded() const {
  if (!host_.theParent) return;
  host_.services.console.print("parrr-----------" + host_.theParent->textForm());
  host_.theParent->hideLoaderAnim();
}

stage::Clip& LevelRoot::gameMc() const { return scene_->clip(); }

std::vector<std::string> LevelRoot::flagsSet() const {
  std::vector<std::string> names;
  for (const Flag flag : scene_->data().flags) names.push_back(flag.name());
  return names;
}

std::vector<Stack> LevelRoot::stacks() const { return scene_->save().inventory().stacks(); }

}  // namespace latchkey::runtime
