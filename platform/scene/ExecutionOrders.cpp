/*
 * Keeps a mutex-guarded map from component type to declared order; a later Set replaces the
 * earlier order of the same type, and Find tells a type never set (nullopt) from one declared with
 * 0.
 */
#include "platform/scene/ExecutionOrders.h"

#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<std::type_index, int> orders;
};

// Function-local, so that registrations running before main find it made.
Table& Orders() {
    static Table table;
    return table;
}

}  // namespace

void ExecutionOrders::Set(std::type_index type, int order) {
    Table& table = Orders();
    std::lock_guard lock(table.mutex);
    table.orders[type] = order;
}

std::optional<int> ExecutionOrders::Find(std::type_index type) {
    Table& table = Orders();
    std::lock_guard lock(table.mutex);
    auto it = table.orders.find(type);
    if (it == table.orders.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
