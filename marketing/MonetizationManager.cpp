/*
 * The constructor guards itself with an atomic exchange, so even racing threads get one instance
 * through.
 */
#include "marketing/MonetizationManager.h"

#include <atomic>
#include <stdexcept>

MonetizationManager::MonetizationManager() {
    static std::atomic<bool> made{false};
    if (made.exchange(true)) throw std::logic_error(kSecondInstanceError);
}
