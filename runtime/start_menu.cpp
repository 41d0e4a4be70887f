/*
 * Runs the menu shown before a level and turns its clicks into the start of play. A new game
 * starts at once when nothing is saved, but first opens a box when a save would be lost. Either
 * way ends in continuefun, which takes the menu away and begins play; a new game differs in that
 * the save is erased first.
 */
#include "runtime/start_menu.h"

#include "runtime/scene.h"
#include "stage/leaves.h"

namespace latchkey::runtime {

using stage::Input;

StartMenu::StartMenu(Scene& scene, stage::Clip& menu) : scene_(scene), menu_(menu) {
  menu.field("level_txt").setText(std::to_string(scene.host().number));
  menu.clip("play_btn").onButton(Input::click, [this] { playfun(); });
  menu.clip("continue_btn").onButton(Input::click, [this] { continuefun(); });
  menu.clip("continue_btn").setVisible(scene.save().exists());
  stage::Clip& box = menu.clip("continue_btn1");
  box.hide();
  box.setBlocker(true);
  box.clip("play_btn").onButton(Input::click, [this] { playfun1(); });
  box.clip("continue_btn").onButton(Input::click, [this] { continuefun(); });
  addLinks();
}

void StartMenu::playfun() {
  // With no save there is nothing to lose, so the box is skipped. The click is heard from
  // continuefun then, so this line must stay above the sound.
  if (!scene_.save().exists()) return playfun1();
  scene_.playsound("but1");
  menu_.clip("play_btn").hide();
  menu_.clip("continue_btn").hide();
  menu_.clip("continue_btn1").show();
}

void StartMenu::playfun1() {
  // Erased before play begins, so that the scene finds no save to resume.
  scene_.save().erase();
  continuefun();
}

void StartMenu::continuefun() {
  scene_.playsound("but1");
  menu_.remove();
  scene_.beginPlay();
}

void StartMenu::addLinks() {
  struct OutboundLinkButton {
    std::string_view name;
    const std::string& address;
    bool sounds = true;
  };
  const LevelServices& services = scene_.host().services;
  const LevelLinks& links = services.links;
  for (const OutboundLinkButton& link : {OutboundLinkButton{"more1", links.home},
                                         {"homeBtn", links.home},
                                         {"menubtn", links.home},
                                         {"siteBtn", links.otherSite},
                                         {"makerBtn", links.developer, false},
                                         {"tweeterBtn", links.twitter},
                                         {"googleBtn", links.google},
                                         {"faceBtn", links.facebook}}) {
    // The link is copied, as the list ends with the loop. Its address and the services stay
    // references, so the host's services must outlive these handlers.
    menu_.clip(link.name).onButton(Input::click, [this, link, &services] {
      if (link.sounds) scene_.playsound("but1");
      services.browser.open(link.address);
    });
  }
}

}  // namespace latchkey::runtime
