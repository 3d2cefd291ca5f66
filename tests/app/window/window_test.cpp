// The window end to end, drawn offscreen (SDL's offscreen driver over EGL; under xvfb-run
// when that is missing): a screenshot of the first scene, and a recorded session that the
// headless runner replays to the same preferences.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <stb_image.h>

#include "app/headless/package_commands.h"
#include "app/headless/platform_commands.h"
#include "app/headless/script_runner.h"
#include "app/tools.h"
#include "app/window/gl_window.h"
#include "app/window/window_main.h"
#include "window_fixture.h"

namespace sc::app {
namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::path(STEELCITY_BINARY_DIR) / "test-window" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// When this machine has no offscreen GL, runs the current test again under xvfb-run and
// returns its exit status; -1 when that is not possible either.
int RerunUnderXvfb() {
  if (std::getenv("STEELCITY_UNDER_XVFB")) return -1;
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return -1;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string cmd = "STEELCITY_UNDER_XVFB=1 SDL_VIDEODRIVER=x11 xvfb-run -a '" + self +
                    "' --gtest_filter='" + info->test_suite_name() + "." + info->name() + "'";
  return std::system(cmd.c_str());
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("STEELCITY_UNDER_XVFB")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GlWindow probe;
    std::string error;
    if (probe.Open("probe", 64, 64, false, error)) return;
    int status = RerunUnderXvfb();
    if (status < 0) GTEST_SKIP() << "no window possible: " << error << "; no xvfb-run either";
    rerun_ = true;
    EXPECT_EQ(status, 0) << "the test failed under xvfb-run";
  }
  bool rerun_ = false;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* At(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                 4];
  }
};

bool ReadPng(const fs::path& path, Picture& out) {
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &n, 4);
  if (!data) return false;
  out.rgba.assign(data,
                  data + static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  stbi_image_free(data);
  return true;
}

TEST_F(WindowTest, ScreenshotsOfTheFirstSceneAreNeitherBlankNorUniform) {
  if (rerun_) return;
  struct Row {
    const char* what;
    std::string content;  // empty: the game's own content
  } rows[] = {{"the test showcase", test::ContentDir()}, {"the game's first scene", ""}};
  for (const Row& r : rows) {
    fs::path dir = FreshDir(r.content.empty() ? "game" : "showcase");
    Options o;
    o.command = "play";
    o.contentDir = r.content;
    o.dataDir = dir.string();
    o.screenshot = (dir / "shot.png").string();
    o.frames = 3;
    RuntimeConfig config =
        r.content.empty() ? MakeRuntimeConfig(o, "steelcity") : test::TestConfig(o.dataDir);
    ASSERT_EQ(RunWindow(o, config), 0) << r.what;
    Picture p;
    ASSERT_TRUE(ReadPng(o.screenshot, p)) << r.what;
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    // Blank or uniform pictures have one colour; count the distinct ones on a coarse grid.
    std::vector<uint32_t> seen;
    for (int y = 0; y < p.height; y += 7) {
      for (int x = 0; x < p.width; x += 7) {
        const unsigned char* c = p.At(x, y);
        uint32_t key = (c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3);
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
      }
    }
    EXPECT_GE(seen.size(), 12u) << r.what << ": " << seen.size() << " colours";
  }
}

TEST_F(WindowTest, TheShowcaseDrawsItsUiOverTheScene) {
  if (rerun_) return;
  fs::path dir = FreshDir("ui");
  Options o;
  o.contentDir = test::ContentDir();
  o.dataDir = dir.string();
  o.screenshot = (dir / "shot.png").string();
  o.frames = 2;
  ASSERT_EQ(RunWindow(o, test::TestConfig(o.dataDir)), 0);
  Picture p;
  ASSERT_TRUE(ReadPng(o.screenshot, p));
  // The health bar: red at its start, the background after 65 % of its 300 units.
  const unsigned char* bar = p.At(60, 44);
  EXPECT_GT(bar[0], 180);
  EXPECT_LT(bar[1], 80);
  const unsigned char* past = p.At(30 + 230, 44);
  EXPECT_FALSE(past[0] > 180 && past[1] < 80) << "the unfilled part shows no red";
  // The Play button's green; the Locked button dimmed below its own colour.
  const unsigned char* play = p.At(470, 545);
  EXPECT_GT(play[1], play[0] + 40);
  const unsigned char* locked = p.At(640 + 170, 545);
  EXPECT_LT(locked[0], 0.6 * 255 - 20) << "not interactable: dimmed";
}

// Device events waiting when the window opens: a tap of Space, and the window losing focus,
// minimised and restored. They go through the same mapping as a person's.
void PushDeviceEvents() {
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = SDLK_SPACE;
    push(e);
  }
  for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }
}

// What `steelcity run --headless --script` does, with the tests' types registered.
int ReplayHeadless(const std::string& script, const std::string& dataDir, std::string& err) {
  Runtime rt(test::TestConfig(dataDir));
  std::ostringstream out, errors;
  ScriptRunner runner(rt, 60, out, errors);
  AddPlatformCommands(runner, rt);
  AddPackageCommands(runner, rt);
  std::vector<ScriptLine> lines;
  int code = kExitScriptError;
  if (!LoadScript(script, lines, err)) return code;
  if (int pre = runner.RunPrelude(lines, script); pre >= 0) {
    code = pre;
  } else if (rt.Start("")) {
    code = runner.Run(lines, script);
  }
  rt.Quit();
  err += errors.str();
  return code;
}

std::string PrefsShow(const std::string& dataDir) {
  Options show;
  show.command = "prefs show";
  show.dataDir = dataDir;
  std::ostringstream out, err;
  EXPECT_EQ(PrefsCommand(show, out, err), 0) << err.str();
  return out.str();
}

TEST_F(WindowTest, ARecordedSessionReplaysHeadlessToTheSamePreferences) {
  if (rerun_) return;
  fs::path dir = FreshDir("record");
  fs::path script = dir / "drive.play";
  std::ofstream(script) << "frames 2\n"
                           "button Fire1 down\n"
                           "frames 1\n"
                           "button Fire1 up\n"
                           "axis Horizontal 0.5\n"
                           "frames 4\n"
                           "axis Horizontal 0\n"
                           "axis \"Mouse X\" 2.5\n"
                           "key Space down\n"
                           "frames 1\n"
                           "key Space up\n"
                           "tap 520 560\n"  // the Play button, clicked through the UI
                           "frames 3\n"
                           "quit\n";
  PushDeviceEvents();
  Options o;
  o.contentDir = test::ContentDir();
  o.dataDir = (dir / "window").string();
  o.script = script.string();
  o.record = (dir / "recorded.play").string();
  o.frames = 300;  // a budget: lock-step frames, and an end should the script hang
  ASSERT_EQ(RunWindow(o, test::TestConfig(o.dataDir)), 0);
  std::stringstream recorded;
  recorded << std::ifstream(o.record).rdbuf();
  // A real display server may add focus events of its own, in between.
  for (const char* line :
       {"click Canvas/Play\n", "key Space down\nkey Space up\n", "focus lost\n", "pause\n"}) {
    EXPECT_NE(recorded.str().find(line), std::string::npos) << line << " in " << recorded.str();
  }
  EXPECT_EQ(recorded.str().find("tap"), std::string::npos) << "taps are recorded as clicks";

  std::string replayDir = (dir / "replay").string(), err;
  ASSERT_EQ(ReplayHeadless(o.record, replayDir, err), kExitOk) << err;
  std::string window = PrefsShow(o.dataDir);
  EXPECT_EQ(PrefsShow(replayDir), window);
  for (const char* entry : {"\"Fired\": {\"type\": \"int\", \"value\": 1}",
                            "\"Jumps\": {\"type\": \"int\", \"value\": 2}",
                            "\"Clicks\": {\"type\": \"int\", \"value\": 1}",
                            "\"Pauses\": {\"type\": \"int\", \"value\": 1}", "\"ClickFrame\"",
                            "\"LookX\"", "\"FocusLost\""}) {
    EXPECT_NE(window.find(entry), std::string::npos) << entry << " in " << window;
  }
}

}  // namespace
}  // namespace sc::app
