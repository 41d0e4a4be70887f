/*
 * Holds in-memory stores, recorders and scripted services, and presents them as one
 * platform::Services. The adverts go in by pointer, so this object must stay alive and in place
 * while those services are used.
 */
#pragma once

#include "platform/memory_stores.h"
#include "platform/services.h"
#include "tests/support/recorders.h"
#include "tests/support/scripted_adverts.h"
#include "tests/support/scripted_network.h"

namespace latchkey::test {

// A whole outside world in memory.
struct FakePlatform {
  platform::Services services() {
    return {stores, audio, browser, console, network, system, &adverts};
  }

  platform::MemoryStores stores;
  RecordingAudio audio;
  RecordingBrowser browser;
  RecordingConsole console;
  ScriptedNetwork network;
  RecordingSystem system;
  ScriptedAdverts adverts;
};

}  // namespace latchkey::test
