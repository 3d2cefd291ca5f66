// How a platform screen that waits for the player (a full-screen ad, a consent form) ends
// when nobody answers it. Headless runs without script input rely on it so that a plain run
// never hangs; the desktop front end and scripts that answer themselves switch it off.
#pragma once

namespace sc {

struct AutoAnswer {
  bool enabled = true;
  // Real seconds from the moment the screen opens.
  double delaySeconds = 1.0;
  // The answer given: an ad watched to the end, a consent form accepted.
  bool positive = true;
};

}  // namespace sc
