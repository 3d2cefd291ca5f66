/*
 * Runs the save command on real files to check when it may overwrite one, and that a failed write
 * gives status 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/tools.h"

namespace sc::app {
namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

TEST(SaveTool, NewKeepsAnExistingFileUnlessForcedAndFailsWritesWithStatusTwo) {
  fs::path dir = fs::path(STEELCITY_BINARY_DIR) / "tools-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path file = dir / "save.dat";
  std::ofstream(file) << "progress";
  Options o;
  o.command = "save new";
  o.file = file.string();
  std::ostringstream out, err;
  EXPECT_EQ(SaveCommand(o, out, err), 2);
  EXPECT_NE(err.str().find("--force"), std::string::npos) << err.str();
  EXPECT_EQ(Read(file), "progress");

  // The same options with force set must now succeed and replace the old text.
  o.force = true;
  EXPECT_EQ(SaveCommand(o, out, err), 0) << err.str();
  EXPECT_NE(Read(file), "progress");

  // The parent folder cannot be made, because such is created below as a plain file. Creating the
  // path must therefore fail, even for root.
  o.file = (dir / "no" / "such" / "folder" / "save.dat").string();
  fs::create_directories(dir / "no");
  std::ofstream(dir / "no" / "such") << "a file in the way";
  EXPECT_EQ(SaveCommand(o, out, err), 2) << "an I/O error, not a failed expectation";
}

}  // namespace
}  // namespace sc::app
