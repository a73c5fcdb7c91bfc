#pragma once

// The foundation that nearly every file needs, and the precompiled header.

#include <algorithm>
#include <array>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
