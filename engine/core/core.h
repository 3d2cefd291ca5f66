// Everything a component needs: include this from component headers.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
