#pragma once
// The game's single store-page opener: opens the store page of an app by its package id.

#include <string>

class AppstoreHandler {
public:
    AppstoreHandler() = delete;

    static void openAppInStore(const std::string& id);
};
