#pragma once
// The media cache's runs: the backend run against the loopback HTTPS server with its temporary read-only folder, the
// media store addresses and the picture host set, and helpers that put cached images and bundles in that folder.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/MediaAddressSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/render/Texture2D.h"
#include "tests/backend/BackendRun.h"

namespace backendtest {

inline constexpr const char* kLongStore = "https://storage.example.com/prod-media";
inline constexpr const char* kShortStore = "https://prod-media.example.com";

// A 4 x 2 image as PNG.
inline std::vector<uint8_t> SmallPng() {
    platform::Texture2D texture(4, 2);
    texture.SetPixel(1, 1, platform::Color(0, 1, 0, 1));
    return texture.EncodeToPNG();
}

class MediaRunFixture : public BackendRunFixture {
protected:
    MediaRunFixture() {
        auto addresses = std::make_shared<Orvane::Services::DevTools::MediaAddressSettings>();
        addresses->ProductionStorageLongAddress = kLongStore;
        addresses->ProductionStorageShortAddress = kShortStore;
        addresses->StagingStorageLongAddress = "https://storage.example.com/stage-media";
        addresses->StagingStorageShortAddress = "https://stage-media.example.com";
        addresses->ProfilePictureHost = "https://graph.example.com";
        Orvane::Services::DevTools::MediaAddressSettings::SetInstance(addresses);
    }
    ~MediaRunFixture() override { Orvane::Services::DevTools::MediaAddressSettings::SetInstance(nullptr); }

    // A read-only file, with the folders on its way.
    void Put(const std::filesystem::path& relative, const std::string& content) {
        std::filesystem::create_directories((readOnly / relative).parent_path());
        WriteFile(readOnly / relative, content);
    }
    // "medias/" + id + ".json" holding the image with its suffix.
    void PutImage(const std::string& id, const std::string& image64, const std::string& suffix = "") {
        Put("medias/" + id + ".json", R"([{"suffix":")" + suffix + R"(","image64":")" + image64 + R"("}])");
    }
    void PutImage(const std::string& id) { PutImage(id, platform::Base64::Encode(SmallPng())); }

    // The server's address of a path, and the media id it gives.
    std::string ServerUrl(const std::string& path) const { return server.Url(path); }
    std::string ServerId(const std::string& pathWithoutExtension) const {
        return "127.0.0.1:" + std::to_string(server.Port()) + pathWithoutExtension;
    }

    void ServeBytes(const std::string& path, std::string body, int status = 200) {
        server.On("GET", path, [status, body = std::move(body)](const ReceivedRequest&) {
            LoopbackReply reply;
            reply.status = status;
            reply.body = body;
            reply.contentType = "application/octet-stream";
            return reply;
        });
    }

    size_t GetsOf(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests()) count += request.method == "GET" && request.path == path;
        return count;
    }
};

}  // namespace backendtest
