#pragma once

#include <string>

namespace game {

// The analytics events the game sends. The platform services install the real sender; tests
// install a recording one. Each event is one operation with its named parameters.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // "lang": the system language's English name and the chosen table's language name.
    virtual void SendLang(const std::string& systemLanguage, const std::string& lang) = 0;
};

// Static access to the installed analytics sender; events are dropped while none is installed.
class Analytics {
public:
    // Installs the sender (not owned; it must outlive its use) or removes it with nullptr.
    static void SetService(AnalyticsService* service) { service_ = service; }
    static AnalyticsService* Service() { return service_; }

    static void SendLang(const std::string& systemLanguage, const std::string& lang) {
        if (service_) service_->SendLang(systemLanguage, lang);
    }

private:
    static inline AnalyticsService* service_ = nullptr;
};

}  // namespace game
