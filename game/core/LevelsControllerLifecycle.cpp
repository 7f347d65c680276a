// The application going to the background and coming back: the local notifications, the
// lifetime reports and the catch-up of the time away.
#include "game/construction/Sequence.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/services/Ad.h"
#include "game/services/Analytics.h"
#include "game/services/NotificationController.h"
#include "game/services/RemoteConfig.h"

namespace game {

void LevelsController::OnApplicationPause(bool paused) {
    GameController* game = Controller::game;
    if (paused) {
        SaveOnLeaving();
        // Without the server's time the run cannot date the reminders: none are left behind.
        if (IsStarted() && game) game->UpdateNotifications();
        Analytics::SendAppLifetimePause();
        Analytics::SendHardCurrency(game ? game->Hard() : 0);
        return;
    }
    if (game) game->RemoveAllNotifications();
    Analytics::SendAppLifetimeResume();
    // A video on screen holds game time itself; the catch-up waits for the next resume.
    if (IsStarted() && !Ad::IsPlaying()) ResumeAfterPause();
    Analytics::Resume();
    NotificationController::CheckIfAppWasOpenedFromNotification();
}

void LevelsController::OnApplicationQuit() {
    SaveOnLeaving();
    Analytics::SendAppLifetimeQuit();
}

// The queued floors and the rest of the current one, built at the offline rate.
void LevelsController::UpdateCurrentFloorNotification() {
    double blocks = static_cast<double>(levels.Count()) * averageFloorBlocksCount;
    const Sequence* sequence = Controller::sequence;
    if (sequence && sequence->HasNext()) blocks += sequence->GetCountToEnd();
    const double seconds = blocks / blocksPerSecondOffline;
    if (seconds > MIN_TIME_FOR_NOTIFICATION && Controller::notifications) {
        Controller::notifications->ScheduleQueueEndNotification(static_cast<float>(seconds));
    }
}

void LevelsController::SetRemindersSettings() {
    if (Controller::notifications) Controller::notifications->configNotifications = RemoteConfig::GetNotifications();
}

}  // namespace game
