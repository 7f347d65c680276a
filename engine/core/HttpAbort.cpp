#include "engine/core/HttpAbort.h"

#include <curl/curl.h>

namespace engine {

void HttpAbort::Abort() {
    aborted.store(true);
    // Under the lock the handle cannot be freed meanwhile; a wake-up sent before the transfer
    // starts waiting is kept, so it cannot be lost either.
    std::lock_guard lock(mutex);
    if (multi) curl_multi_wakeup(static_cast<CURLM*>(multi));
}

void HttpAbort::Attach(void* handle) {
    std::lock_guard lock(mutex);
    multi = handle;
}

}  // namespace engine
