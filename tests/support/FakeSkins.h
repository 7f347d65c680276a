/*
 * Stands in for the skin source and needs no skin assets. GetSkin logs the request and then looks
 * it up in a map that fills as names are asked for, so a repeated request gets the same material
 * back. GetForLayout answers from lists the test fills in beforehand.
 */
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
    // Clears the pointer whoever is registered, so two of these must not overlap in time.
    ~FakeSkins() override { Controller::skins = nullptr; }
    FakeSkins(const FakeSkins&) = delete;
    FakeSkins& operator=(const FakeSkins&) = delete;

    std::shared_ptr<engine::Material> GetSkin(const std::string& name, NpcType type, bool isUnlit = false,
                                              bool isBw = false) override {
        // A grey, unlit request for "brick" is logged as "brick bw unlit"; the type is not logged.
        requests.push_back(name + (isBw ? " bw" : "") + (isUnlit ? " unlit" : ""));
        // The key leaves out isUnlit, so lit and unlit requests share one material.
        auto& material = materials[{name, type, isBw}];
        if (!material) material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"), name);
        return material;
    }

    void LoadLocationSkins(int location) override { locations.push_back(location); }
    std::vector<std::string> GetForLayout(int index, const std::string& name) const override {
        auto found = layoutSkins.find(name);
        // A list stored under the name wins over the index, even when it is empty.
        if (found != layoutSkins.end()) return found->second;
        return index >= 0 && index < static_cast<int>(typeSkins.size()) ? typeSkins[static_cast<std::size_t>(index)]
                                                                          : std::vector<std::string>{};
    }

    std::vector<std::string> requests;
    std::vector<int> locations;  // every location whose skins were loaded
    std::map<std::string, std::vector<std::string>> layoutSkins;
    std::vector<std::vector<std::string>> typeSkins;
    std::map<std::tuple<std::string, NpcType, bool>, std::shared_ptr<engine::Material>> materials;
};

}  // namespace game
