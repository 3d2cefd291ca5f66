// The play scene's speedometer (PlayerCarSpecsHandler): arc colour and fill, needle clamp,
// and the speed and gear readouts of the car package's player vehicle.
#include "game/robot_city/player_car_specs_handler.h"
#include "packages/car_physics/car_scene_manager.h"
#include "tests/game/robot_city/robot_city_world.h"

namespace sc::game::testing {
namespace {

// The table test calls ReadRpmGauge directly and compares the fill, colour and needle angle it
// returns. The fixture tests instead run a PlayerCarSpecsHandler in a world and read back the
// texts, arc and needle it writes. The handler gets its car through the CarSceneManager, so when a
// test calls SetActivePlayerVehicle relative to Frames decides what the readouts show. The alpha
// given to ReadRpmGauge must come back unchanged in the colour, which is why the expected colours
// share this constant.
constexpr float kAlpha = 0.5f;
constexpr Color kGreen{0, 1, 0, kAlpha};
constexpr Color kYellow{1, 1, 0, kAlpha};
constexpr Color kRed{1, 0, 0, kAlpha};

// The first four numbers go into ReadRpmGauge, the rest are expected. Fill is rpm over maxRpm held
// to 0..1, and the needle goes from minRotation to maxRotation by that share, then is held to
// -250..0. For 2793 of 7000 the fill is 0.399 and the needle 0.399 x -245 = -97.755.
struct GaugeCase {
  const char* name;
  float rpm, maxRpm, minRotation, maxRotation;
  float fill;
  Color color;
  float needleDeg;
};

void PrintTo(const GaugeCase& c, std::ostream* os) { *os << c.name; }

class RpmGaugeTable : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(RpmGaugeTable, ColourFillAndNeedle) {
  const GaugeCase& c = GetParam();
  const RpmGauge g = ReadRpmGauge(c.rpm, c.maxRpm, c.minRotation, c.maxRotation, kAlpha);
  EXPECT_FLOAT_EQ(g.fill, c.fill);
  EXPECT_EQ(g.color, c.color);
  EXPECT_FLOAT_EQ(g.needleDeg, c.needleDeg);
}

// Both colour limits are inclusive and have a row on each side: 0.399 is green and 0.4 yellow,
// 0.659 yellow and 0.66 red. A maximum of 0 has to give an empty arc instead of a division by
// zero. The two needle rows push past the stops: -300 is held at -250 and 30 at 0.
INSTANTIATE_TEST_SUITE_P(
    Speedometer, RpmGaugeTable,
    ::testing::Values(GaugeCase{"Idle", 0, 7000, 0, -245, 0, kGreen, 0},
                      GaugeCase{"JustBelowYellow", 2793, 7000, 0, -245, 0.399f, kGreen, -97.755f},
                      GaugeCase{"YellowFrom40", 2800, 7000, 0, -245, 0.4f, kYellow, -98},
                      GaugeCase{"JustBelowRed", 4613, 7000, 0, -245, 0.659f, kYellow, -161.455f},
                      GaugeCase{"RedFrom66", 4620, 7000, 0, -245, 0.66f, kRed, -161.7f},
                      GaugeCase{"Full", 7000, 7000, 0, -245, 1, kRed, -245},
                      GaugeCase{"OverRevClampsToFull", 9000, 7000, 0, -245, 1, kRed, -245},
                      GaugeCase{"NegativeClampsToZero", -500, 7000, 0, -245, 0, kGreen, 0},
                      GaugeCase{"NeedleStopsAtMinus250", 7000, 7000, 0, -300, 1, kRed, -250},
                      GaugeCase{"NeedleNeverAboveZero", 0, 7000, 30, -245, 0, kGreen, 0},
                      GaugeCase{"NoMaximumReadsAsStill", 0, 0, 0, -245, 0, kGreen, 0},
                      GaugeCase{"NoMaximumWhileRevving", 3000, 0, 0, -245, 0, kGreen, 0}),
    [](const ::testing::TestParamInfo<GaugeCase>& info) { return info.param.name; });

class SpeedometerTest : public RobotCityWorld {
 protected:
  // No car is made active here, so each test picks the moment the speedometer can find one.
  void SetUp() override {
    cars = world.CreateObject("Cars").AddComponent<pkg::CarSceneManager>();
    SceneObject& carObject = world.CreateObject("Car");
    car = carObject.AddComponent<pkg::CarController>();
    car->canControl = false;
  }
  // The speedometer with every part; shown at once.
  PlayerCarSpecsHandler& Speedometer() {
    SceneObject& o = world.CreateObject("Speedometer");
    // The object stays inactive until its parts are assigned, so the handler does not start with
    // half of its fields empty.
    o.SetActive(false);
    meter = o.AddComponent<PlayerCarSpecsHandler>();
    meter->SpeedText = speed = world.CreateObject("Speed", &o).AddComponent<Text>();
    meter->GearCount = gear = world.CreateObject("Gear", &o).AddComponent<Text>();
    meter->RpmFillingImage = arc = world.CreateObject("Arc", &o).AddComponent<Image>();
    needle = &world.CreateObject("Needle", &o);
    meter->Needle = needle->AddComponent<RectTransform>();
    o.SetActive(true);
    return *meter;
  }
  // Turns a 0..360 reading into a signed angle: 237.5 becomes -122.5, comparable with the gauge's
  // negative degrees.
  float NeedleDeg() const {
    float z = needle->LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  pkg::CarSceneManager* cars = nullptr;
  pkg::CarController* car = nullptr;
  PlayerCarSpecsHandler* meter = nullptr;
  Text* speed = nullptr;
  Text* gear = nullptr;
  Image* arc = nullptr;
  SceneObject* needle = nullptr;
};

TEST_F(SpeedometerTest, ReadsTheCarAfterItMoved) {
  cars->SetActivePlayerVehicle(car);
  Speedometer();
  car->minEngineRpm = 3500;  // idles at half the maximum of 7000
  // Forward speed is in metres per second, hence the 3.6: 99.9 km/h is 27.75. In gears, 99.9 /
  // 36.7 is about 2.7, which falls in the third.
  car->SetForwardSpeed(99.9f / 3.6f);
  Frames(1);
  EXPECT_EQ(speed->text, "100");  // rounded, the car has slowed a little below 99.9
  EXPECT_EQ(gear->text, "3");     // 36.7 km/h per gear
  car->SetForwardSpeed(0);
  Frames(15);  // the rev counter settles on idle
  EXPECT_EQ(speed->text, "0");
  EXPECT_EQ(gear->text, "1");
  // Idle at 3500 of 7000 fills half the arc, which lies in the yellow band from 0.4 to 0.66, and
  // half of -245 puts the needle at -122.5.
  EXPECT_FLOAT_EQ(arc->fillAmount, 0.5f);
  EXPECT_EQ(arc->color, kYellow);
  EXPECT_NEAR(NeedleDeg(), -122.5f, 1e-3f);
}

TEST_F(SpeedometerTest, WithoutACarItWaitsAFrameOnceOneIsActive) {
  Speedometer();
  Frames(2);
  EXPECT_EQ(speed->text, "");
  cars->SetActivePlayerVehicle(car);
  Frames(1);  // takes the car and stops there
  EXPECT_EQ(speed->text, "");
  Frames(1);
  EXPECT_EQ(speed->text, "0");
  EXPECT_EQ(gear->text, "1");
}

TEST_F(SpeedometerTest, MissingPartsAreSkipped) {
  cars->SetActivePlayerVehicle(car);
  SceneObject& o = world.CreateObject("Bare");
  o.SetActive(false);
  auto* bare = o.AddComponent<PlayerCarSpecsHandler>();
  // The needle is the one part set; both texts and the arc stay null, so the frames below also
  // check that updating copes without them.
  bare->Needle = world.CreateObject("Needle", &o).AddComponent<RectTransform>();
  o.SetActive(true);
  car->SetForwardSpeed(20);
  Frames(3);
  // Without the arc the needle is not turned either.
  EXPECT_EQ(bare->Needle->Object().LocalEulerAngles(), Vec3::Zero());
}

}  // namespace
}  // namespace sc::game::testing
