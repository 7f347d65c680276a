/*
 * Maps triggers to three clips, with "Teach" for unlisted names, and records each trigger before
 * looking for an animator, so the history grows even without a figure.
 */
#include "game/ui/TeacherAnimator.h"

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

std::string_view TeacherAnimator::ClipFor(std::string_view trigger) {
    if (trigger == "ActionsNothing") return "Idle";
    if (trigger == "ShutUp") return "Point";
    return "Teach";
}

void TeacherAnimator::SetTrigger(const std::string& trigger) {
    triggers.push_back(trigger);
    if (auto* animator = GetGameObject().GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger(ClipFor(trigger));
}

const std::string& TeacherAnimator::Current() const {
    // Static because Current returns a reference.
    static const std::string NONE;
    return triggers.empty() ? NONE : triggers.back();
}

}  // namespace game
