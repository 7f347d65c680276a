#pragma once

namespace game {

// When the tap challenge's end asks for an interstitial video: after every challenge (ALWAYS),
// only after a won one (ONLY_AFTER_WIN), never (NO, NO_ADS), or never there because the
// EVERYWHERE placement has its own place (EVERYWHERE).
enum class InterstitialType { ALWAYS = 0, ONLY_AFTER_WIN = 1, NO = 2, NO_ADS = 3, EVERYWHERE = 4 };

}  // namespace game
