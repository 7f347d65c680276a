#pragma once

#include <filesystem>

namespace tools {

// The scenery's pictures, painted from noise with fixed seeds, into TEXTURES/Scenery/:
//   grass, moon_dust, rock       tiling ground and rock surfaces (256 x 256, 128 x 128 for rock)
//   earth, earth_clouds          the Earth seen from space (1024 x 512, wrapping east to west) and
//                                its cloud cover, white with the cover in alpha before any
//                                threshold, wrapping both ways (the shader tiles it close up)
//   moon, mars                   the Moon and Mars (512 x 256)
//   planet_detail                what the land shows close up, tiling (256 x 256)
//   haze                         a round glow, white, its strength in alpha (256 x 256)
// Previews of the planets go to `previews`.
void WriteSceneryTextures(const std::filesystem::path& textures, const std::filesystem::path& previews);

} // namespace tools
