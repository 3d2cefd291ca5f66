// Scene loading: building 2,000 objects with components from a file, against only parsing
// the same file with the JSON library.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/scene/scene_manager.h"

namespace {

// Holds one field each of int, float, string, vector and object reference, so a load decodes
// several kinds of value. The described field names must match the keys under "fields" in
// WriteBigScene.
class BenchProp : public sc::Component {
  SC_COMPONENT(BenchProp, sc::Component)
 public:
  int hits = 0;
  float speed = 0;
  std::string label;
  sc::Vec3 offset;
  sc::Ref<sc::SceneObject> target;
  static void Describe(sc::TypeBuilder<BenchProp>& t) {
    SC_FIELD(t, hits);
    SC_FIELD(t, speed);
    SC_FIELD(t, label);
    SC_FIELD(t, offset);
    SC_FIELD(t, target);
  }
};

// content/scenes/{build.json, Big.json} in a temporary folder, written once.
std::string WriteBigScene() {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / "steelcity_bench_scene";
  fs::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Big"]})";
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < 2000; ++i) {
    nlohmann::json o = {{"name", "Obj" + std::to_string(i)},
                        {"position", {i * 1.5, 0, i % 17}},
                        {"tag", i % 3 ? "Untagged" : "Pickup"}};
    // Every object targets Obj0, except Obj0 itself, which targets Obj1. So the first object's
    // reference names an object that comes later in the file.
    o["components"] = {{{"type", "BenchProp"},
                        {"fields",
                         {{"hits", i},
                          {"speed", i * 0.25},
                          {"label", "prop number " + std::to_string(i)},
                          {"offset", {1, 2, 3}},
                          {"target", i ? "Obj0" : "Obj1"}}}}};
    objects.push_back(o);
  }
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // path is returned.
  std::ofstream(root / "scenes" / "Big.json") << nlohmann::json{{"objects", objects}}.dump(1);
  return root.string();
}

const std::string& BigSceneRoot() {
  // The static runs the write on the first call, whichever benchmark makes it; later calls reuse
  // the path.
  static const std::string root = WriteBigScene();
  return root;
}

void BM_SceneParse_2000(benchmark::State& state) {
  std::string file = BigSceneRoot() + "/scenes/Big.json";
  for (auto _ : state) {
    // Opening and reading the file are inside the timed loop, so the result is file access plus
    // parsing.
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The last two arguments make the parser throw on bad input and skip comments.
    auto doc = nlohmann::json::parse(buffer.str(), nullptr, true, true);
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_SceneParse_2000)->Unit(benchmark::kMillisecond);

void BM_SceneLoad_2000(benchmark::State& state) {
  // Declared before the world, which is given its address, so it is destroyed after the world.
  sc::Registry registry;
  registry.Add<BenchProp>();
  sc::World world(&registry);
  sc::ContentPaths paths;
  paths.root = BigSceneRoot();
  auto& scenes = static_cast<sc::SceneManager&>(
      world.AddService(std::make_unique<sc::SceneManager>(world, registry, paths)));
  scenes.LoadBuildList();
  for (auto _ : state) {
    // Index 0 is Big, the only entry in build.json.
    scenes.LoadScene(0);
    state.PauseTiming();
    world.UnloadSceneObjects();  // the next load starts from an empty scene
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SceneLoad_2000)->Unit(benchmark::kMillisecond);

}  // namespace
