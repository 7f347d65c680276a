#pragma once

// The timed boosts the level controller owns and ticks every frame.
#include "game/bonuses/DoubleMoneyFeature.h"
#include "game/bonuses/DoubleSpeedFeature.h"
#include "game/bonuses/DroneFeature.h"
#include "game/bonuses/HoldManagerFeature.h"
#include "game/bonuses/SpeedFeature.h"
