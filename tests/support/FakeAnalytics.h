#pragma once

#include <string>
#include <vector>

#include "game/services/Analytics.h"

namespace game {

// Records every analytics event as "name: arg, arg" and installs itself while it lives.
class FakeAnalytics : public AnalyticsService {
public:
    FakeAnalytics() { Analytics::SetService(this); }
    ~FakeAnalytics() override { Analytics::SetService(nullptr); }
    FakeAnalytics(const FakeAnalytics&) = delete;
    FakeAnalytics& operator=(const FakeAnalytics&) = delete;

    void SendLang(const std::string& systemLanguage, const std::string& lang) override {
        events.push_back("lang: " + systemLanguage + ", " + lang);
    }

    std::vector<std::string> events;
};

}  // namespace game
