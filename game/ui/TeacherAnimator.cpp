#include "game/ui/TeacherAnimator.h"

namespace game {

void TeacherAnimator::SetTrigger(const std::string& trigger) {
    triggers.push_back(trigger);
    Play(trigger);
}

const std::string& TeacherAnimator::Current() const {
    static const std::string NONE;
    return triggers.empty() ? NONE : triggers.back();
}

}  // namespace game
