/*
 * Entering a view adds a fresh layer to it, with one marker for each of the view's marker rules. A
 * click on the magnifier stores the view's highlighter flag and plays the button, whose frame 3
 * aims and flashes the markers and whose frame 6 rewinds it. The layer belongs to the view's node,
 * so enter must run for each view shown before its markers can flash.
 */
#include "runtime/hot_spot_highlighter.h"

#include "runtime/scene.h"

namespace latchkey::runtime {
namespace {

constexpr int kFlashFrame = 3;
constexpr int kLastFrame = 6;

// Puts the marker over its element, and hides it when that is spent or out of sight.
void aim(stage::Clip& marker, const Marker& rules, const stage::Node& view, const Data& data) {
  const stage::Node* element = nullptr;
  // The visit goes on after a match, so of several shown nodes with this name the last one visited
  // counts.
  view.visit([&](const stage::Node& node) {
    if (node.name() == rules.over && node.onShow()) element = &node;
  });
  marker.setVisible(element && (rules.until.empty() || !data.holds(rules.until)));
  if (element) marker.setPosition(element->bounds().centre());
}

}  // namespace

HotSpotHighlighter::HotSpotHighlighter(Scene& scene, stage::Clip& chrome)
    : scene_(scene), button_(chrome.clip("highlighter")) {
  button_.hide();
  button_.clip("mc").onButton(stage::Input::click, [this] {
    const View* view = scene_.view();
    if (!view || !view->highlighter) return;
    scene_.playsound("draw");
    scene_.save().set(*view->highlighter);
    if (!button_.playing()) button_.play(2, kLastFrame);
  });
  button_.onFrame(kFlashFrame, [this] { flashMarkers(); });
  button_.onFrame(kLastFrame, [this] {
    scene_.data().enabletrue();
    button_.gotoAndStop(1);
  });
}

void HotSpotHighlighter::enter(const View& view, stage::Node& viewNode) {
  button_.gotoAndStop(1);
  button_.setVisible(view.highlighter.has_value());
  markers_ = &viewNode.add<stage::Node>();
  markers_->setInputEnabled(false);
  for (const Marker& rules : view.markers) {
    auto& marker = markers_->add<stage::Clip>(scene_.host().chrome("marker"), rules.name);
    aim(marker, rules, viewNode, scene_.data());
  }
}

void HotSpotHighlighter::flashMarkers() {
  if (!scene_.view()) return;
  for (const Marker& rules : scene_.view()->markers) {
    stage::Clip& marker = markers_->clip(rules.name);
    // Aimed again, since play since the entry may have spent the marker, or moved or hidden its
    // element.
    aim(marker, rules, *markers_->parent(), scene_.data());
    marker.gotoAndPlay(2);
  }
}

}  // namespace latchkey::runtime
