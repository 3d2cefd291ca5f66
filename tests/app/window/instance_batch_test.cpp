/*
 * Checks how draw items are packed into a flat float array for instancing, and how a material name
 * becomes a surface and colour. Pack lays the items out in one run per shape with the shadow
 * casters leading, and Range gives a run's start, length and number of casters. A new Pack
 * replaces the earlier contents.
 */
#include "app/window/instance_batch.h"

#include <gtest/gtest.h>

#include "app/window/name_color.h"
#include "app/window/surface_look.h"

namespace sc::app {
namespace {

// The red value doubles as a label: it goes into both the colour and the x size, so a test can
// tell which item landed where.
DrawItem Item(ShapeKind shape, bool casts, float red) {
  DrawItem item;
  item.shape = shape;
  item.castShadow = casts;
  item.color = {red, 0, 0, 1};
  item.surface = Surface::Facade;
  item.size = {red, 2, 3};
  return item;
}

// An instance takes kInstanceFloats floats, with red at offset 25; the tests below find the
// surface at 29 and the x size at 30.
float Red(const InstanceBatch& b, int instance) { return b.Data()[instance * kInstanceFloats + 25]; }

// The shadow pass draws only the leading casters of each group, so an item out of place
// would either cast a shadow it should not or lose its own.
TEST(InstanceBatch, GroupsByShapeWithCastersFirst) {
  const std::vector<DrawItem> items = {
      Item(ShapeKind::Sphere, false, 0.1f), Item(ShapeKind::Cube, false, 0.2f),
      Item(ShapeKind::Sphere, true, 0.3f),  Item(ShapeKind::Cube, true, 0.4f),
      Item(ShapeKind::Cube, true, 0.5f),
  };
  InstanceBatch batch;
  batch.Pack(items);
  ASSERT_EQ(batch.Data().size(), items.size() * kInstanceFloats);
  const InstanceRange& cubes = batch.Range(ShapeKind::Cube);
  const InstanceRange& spheres = batch.Range(ShapeKind::Sphere);
  EXPECT_EQ(cubes.first, 0);
  EXPECT_EQ(cubes.count, 3);
  EXPECT_EQ(cubes.casters, 2);
  EXPECT_EQ(spheres.first, 3);
  EXPECT_EQ(spheres.count, 2);
  EXPECT_EQ(spheres.casters, 1);
  EXPECT_EQ(batch.Range(ShapeKind::Cylinder).count, 0);
  // The casting cubes 0.4 and 0.5 keep their input order ahead of 0.2, which casts nothing; the
  // spheres follow from index 3, again with the caster first.
  const float expected[] = {0.4f, 0.5f, 0.2f, 0.3f, 0.1f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Red(batch, i), expected[i]) << "instance " << i;
  // Surface and size ride behind the colour: the window rows are laid out by them.
  EXPECT_FLOAT_EQ(batch.Data()[29], static_cast<float>(Surface::Facade));
  EXPECT_FLOAT_EQ(batch.Data()[30], 0.4f);
}

TEST(InstanceBatch, RepackingStartsAfresh) {
  InstanceBatch batch;
  batch.Pack({Item(ShapeKind::Cube, true, 0.1f), Item(ShapeKind::Cube, true, 0.2f)});
  batch.Pack({Item(ShapeKind::Sphere, true, 0.7f)});
  // Had the two cubes of the first call stayed, the array would be three times this long and the
  // sphere would not start at 0.
  EXPECT_EQ(batch.Data().size(), static_cast<size_t>(kInstanceFloats));
  EXPECT_EQ(batch.Range(ShapeKind::Cube).count, 0);
  EXPECT_EQ(batch.Range(ShapeKind::Sphere).first, 0);
  EXPECT_FLOAT_EQ(Red(batch, 0), 0.7f);
}

TEST(SurfaceLook, KnownMaterialsGetTheirSurfaceAndOthersTheirHashedColour) {
  const struct {
    const char* name;
    Surface surface;
  } cases[] = {{"concrete", Surface::Facade}, {"glass", Surface::Glass},
               {"road_line", Surface::Dashed}, {"pavement", Surface::Paving},
               {"lamp", Surface::Glow},        {"robot_eye", Surface::Glow},
               {"asphalt", Surface::Plain}};
  // A known name can still be Plain, as asphalt is, so that surface alone does not mark a name as
  // unknown.
  for (const auto& c : cases) EXPECT_EQ(LookForMaterial(c.name).surface, c.surface) << c.name;
  const SurfaceLook other = LookForMaterial("Wood");
  EXPECT_EQ(other.surface, Surface::Plain);
  const Color hashed = ColorForName("Wood");
  EXPECT_FLOAT_EQ(other.color.r, hashed.r);
  EXPECT_FLOAT_EQ(other.color.b, hashed.b);
  EXPECT_EQ(LookForMaterial("concretE").surface, Surface::Plain) << "names are exact";
}

}  // namespace
}  // namespace sc::app
