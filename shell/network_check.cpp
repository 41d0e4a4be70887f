/*
 * Keeps the no-network notice in step with a monitor of the probe address. Each network change
 * starts a new monitor, and its reports set available_ and show or hide the notice.
 */
#include "shell/network_check.h"

#include <string>

#include "shell/loader_anim.h"
#include "shell/panel.h"

namespace latchkey::shell {

void NetworkCheck::init1() {
  if (context_.settings.probeUrl.empty()) return;
  // Watches before the first probe, so that a change during it is noticed.
  changes_ = context_.services.network.watchChanges([this] { onNetworkChange(); });
  netConnection();
}

void NetworkCheck::netConnection() {
  if (context_.settings.probeUrl.empty()) return;
  // The new request takes the old one's place, so one monitor is held however often the network
  // changes.
  monitor_ = context_.services.network.monitor(
      context_.settings.probeUrl, [this](bool available) { announceStatus(available); });
}

void NetworkCheck::translate() { showLanguage(netcheck_, context_.choices.langvar); }

void NetworkCheck::onNetworkChange() {
  context_.services.console.print("network change");
  netConnection();
}

void NetworkCheck::announceStatus(bool available) {
  context_.services.console.print(std::string("Status change. Current status: ") +
                                  (available ? "true" : "false"));
  available_ = available;
  if (available) {
    netcheck_.hide();
  } else {
    showUnavailable();
  }
}

void NetworkCheck::showUnavailable() {
  if (context_.pages.on(Page::game)) {
    const LoaderAnim loader(context_.pages.content());
    // A visible loader means that the level is still awaited.
    if (!loader.visible()) return;  // a level that has arrived needs no network
    loader.offerRetry();
  }
  netcheck_.show();
}

}  // namespace latchkey::shell
