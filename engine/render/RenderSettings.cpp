/*
 * Holds the single settings object, created on the first call.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::Main() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
