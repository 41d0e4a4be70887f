#include "shell/quit_dialog.h"

namespace latchkey::shell {
namespace {

using stage::Input;

constexpr Point kOnPage{400, 260};
constexpr Point kBelowPage{400, 1200};
constexpr int kQuitQuestion = 1;
constexpr int kLeaveQuestion = 2;

}  // namespace

QuitDialog::QuitDialog(const Context& context, LevelHost& host)
    : context_(context), host_(host), panel_(context, "gamesClose_mc") {
  putAway();
  // A level that ends, or is let go, while the dialog asks to leave it takes the question with it:
  // a yes must never do more than the dialog says.
  host_.whenReleased([this] {
    if (panel_->frame() == kLeaveQuestion) putAway();
  });
}

void QuitDialog::ask(Opener opener) {
  panel_->gotoAndStop("refresh");  // an empty frame, so that the texts are made anew
  panel_->gotoAndStop(context_.pages.on(Page::game) ? kLeaveQuestion : kQuitQuestion);
  panel_->setPosition(kOnPage);
  panel_->clip("yes_btn").onButton(Input::release, [this, opener] { answerYes(opener); });
  panel_->clip("no_btn").onButton(Input::release, [this] { putAway(); });
}

void QuitDialog::answerYes(Opener opener) {
  putAway();
  if (context_.pages.on(Page::game)) {
    host_.leaveFor(Page::levelpage1);
  } else if (opener == Opener::backKey) {
    context_.services.system.exit();
  }
}

void QuitDialog::putAway() { panel_->setPosition(kBelowPage); }

}  // namespace latchkey::shell
