/*
 * Runs HasDisplay over a table of display, Wayland and driver strings; a non-empty display or
 * Wayland name is enough on its own, and empty counts the same as null.
 */
#include "app/window/display_check.h"

#include <gtest/gtest.h>

namespace sc::app {
namespace {

TEST(DisplayCheck, NeedsADisplayServerOrTheOffscreenDriverByName) {
  struct Row {
    const char* display;
    const char* wayland;
    const char* driver;
    bool expected;
  } rows[] = {
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},
      {":0", nullptr, nullptr, true},
      {nullptr, "wayland-0", nullptr, true},
      {nullptr, nullptr, "offscreen", true},
      // The dummy driver opens no GL window; x11 without a display cannot connect.
      {nullptr, nullptr, "dummy", false},
      {nullptr, nullptr, "x11", false},
  };
  for (const Row& r : rows) {
    // The dash stands in for null, because streaming a null char pointer is undefined behaviour.
    EXPECT_EQ(HasDisplay(r.display, r.wayland, r.driver), r.expected)
        << (r.display ? r.display : "-") << " " << (r.wayland ? r.wayland : "-") << " "
        << (r.driver ? r.driver : "-");
  }
}

}  // namespace
}  // namespace sc::app
