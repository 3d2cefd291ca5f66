/*
 * Adds the component types of the robot's powers to the registry it is given, in one fixed pass
 * without conditions or state of its own.
 */
#include "game/robot_city/abilities/register_powers.h"

#include "engine/core/type_info.h"
#include "game/robot_city/abilities/arm_gun.h"
#include "game/robot_city/abilities/body_effects.h"
#include "game/robot_city/abilities/camera_lock_handler.h"
#include "game/robot_city/abilities/camera_rotate.h"
#include "game/robot_city/abilities/kick_boxing_handler.h"
#include "game/robot_city/abilities/octopus_form.h"
#include "game/robot_city/abilities/octopus_power_handler.h"
#include "game/robot_city/abilities/pick.h"
#include "game/robot_city/abilities/player_robot.h"
#include "game/robot_city/abilities/power_hits.h"
#include "game/robot_city/abilities/spinning_parts.h"
#include "game/robot_city/abilities/tornado.h"
#include "game/robot_city/abilities/transformations.h"
#include "game/robot_city/abilities/translate_towards_robot.h"

namespace sc::game {

// Nothing here discovers types by itself, so a new power component needs both its include above
// and an Add line below.
void RegisterRobotPowersTypes(sc::Registry& registry) {
  // The base is added ahead of the punch and the kick derived from it. Their own Describe bodies
  // are empty, so `_sphereCollider` is described by PowerLimb alone.
  registry.Add<PowerLimb>();
  registry.Add<PowerPunch>();
  registry.Add<PowerKick>();
  registry.Add<PowerStick>();
  registry.Add<KickBoxingHandler>();
  registry.Add<Tornado>();
  registry.Add<OctopusPowerHandler>();
  registry.Add<OctopusForm>();
  registry.Add<CameraLockHandler>();
  registry.Add<CameraRotate>();
  // This type is also attached in code: RobotArms::Fit adds one to each launcher.
  registry.Add<ArmGun>();
  registry.Add<ArmStretching>();
  registry.Add<PlayerRobot>();
  registry.Add<RobotArms>();
  registry.Add<Pick>();
  // Pick looks for this type on the body it throws, and throws without it if there is none.
  registry.Add<Effects>();
  registry.Add<TranslateTowardsRobot>();
  registry.Add<GenericRotation>();
  registry.Add<RotatorX>();
  registry.Add<wheelRotation>();
  registry.Add<SwimHandler>();
  registry.Add<RootMotionScript>();
  registry.Add<CullDistance>();
  registry.Add<TransformEnemyToDog>();
  registry.Add<DeadDragon>();
  registry.Add<DragonSpawner>();
  registry.Add<AnimationEventHandler>();
  registry.Add<TransformAnimationHandler>();
}

}  // namespace sc::game
