#pragma once

#include <string>
#include <vector>

#include "game/services/Analytics.h"

namespace game {

// Records every analytics event as "name: value, value" and every custom key as "key=value", and
// installs itself while it lives.
class FakeAnalytics : public AnalyticsService {
public:
    FakeAnalytics() { Analytics::SetService(this); }
    ~FakeAnalytics() override { Analytics::SetService(nullptr); }
    FakeAnalytics(const FakeAnalytics&) = delete;
    FakeAnalytics& operator=(const FakeAnalytics&) = delete;

    void Send(const std::string& event, const AnalyticsParams& params) override {
        std::string line = event + ":";
        for (size_t i = 0; i < params.size(); ++i) line += (i ? ", " : " ") + params[i].second;
        events.push_back(line);
    }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        customKeys.push_back(key + "=" + value);
    }

    std::vector<std::string> events;
    std::vector<std::string> customKeys;
};

}  // namespace game
