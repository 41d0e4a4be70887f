/*
 * Runs the hint button and the box that shows a hint page. enter() decides for each view whether
 * the button shows. A press opens the page at once if it has been bought, and otherwise goes
 * through the coin panel, whose callback records the purchase and then opens the page.
 */
#include "runtime/hints.h"

#include "runtime/scene.h"

namespace latchkey::runtime {

Hints::Hints(Scene& scene, stage::Clip& chrome)
    : scene_(scene),
      hint_btn(chrome.clip("hint_btn")),
      hintbox(scene.clip().add<stage::Clip>(scene.host().chrome("hintbox"), "hintbox")),
      page_(hintbox.clip("page").add<stage::Node>()) {
  hint_btn.hide();
  hint_btn.clip("mc").onButton(stage::Input::click, [this] { hintviewfun(); });
  hintbox.hide();
  hintbox.setBlocker(true);
  hintbox.clip("clo").onButton(stage::Input::click, [this] { hintbox.hide(); });
  page_.setInputEnabled(false);
}

void Hints::enter(const View& view) {
  const Data& data = scene_.data();
  // An empty condition always holds, so without the separate test for an empty `until` a hint that
  // has none would never show.
  hint_btn.setVisible(view.hint && data.holds(view.hint->when) &&
                      (view.hint->until.empty() || !data.holds(view.hint->until)));
}

void Hints::hintviewfun() {
  const View* view = scene_.view();
  if (!view || !scene_.host().theParent) return;
  // In a view numbered 4 the purchase is kept as zoomhint4.
  const Flag bought{Family::zoomhint, view->number};
  if (scene_.data().isSet(bought)) return showPage(*view);
  // The callback keeps the view in which the button was pressed, so that view must outlive the
  // offer.
  scene_.panels().offerHint([this, view, bought] {
    scene_.save().set(bought);
    showPage(*view);
  });
}

void Hints::showPage(const View& view) {
  scene_.playsound("but2");
  // The holder stays and only its content is replaced; otherwise pages would pile up.
  page_.removeChildren();
  page_.add<stage::Clip>(scene_.host().art(hintPageOf(view)));
  hintbox.show();
}

}  // namespace latchkey::runtime
