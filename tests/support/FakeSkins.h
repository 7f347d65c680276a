#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/foundation/Controller.h"
#include "game/scene/SkinsController.h"

namespace game {

// Hands out one material per (name, kind, grey) and records every request; registers itself as
// Controller::skins while it lives.
class FakeSkins : public SkinsController {
public:
    FakeSkins() { Controller::skins = this; }
    ~FakeSkins() override { Controller::skins = nullptr; }
    FakeSkins(const FakeSkins&) = delete;
    FakeSkins& operator=(const FakeSkins&) = delete;

    std::shared_ptr<engine::Material> GetSkin(const std::string& name, NpcType type, bool isUnlit = false,
                                              bool isBw = false) override {
        requests.push_back(name + (isBw ? " bw" : "") + (isUnlit ? " unlit" : ""));
        auto& material = materials[{name, type, isBw}];
        if (!material) material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"), name);
        return material;
    }

    std::vector<std::string> requests;
    std::map<std::tuple<std::string, NpcType, bool>, std::shared_ptr<engine::Material>> materials;
};

}  // namespace game
