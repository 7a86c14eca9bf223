#pragma once
// Shared materials by name: `materials/<name>.json` of the content folder, read once and shared from then on (the
// material the file describes is the asset every renderer that names it draws with). Code may register materials of
// its own. Names are confined to materials/. Main thread only. Form (every member optional):
//   {"shader": "Standard", "floats": {"_Exponent": 1.5}, "colors": {"_Color": [1, 0, 0, 1]},
//    "vectors": {"_Offset": [0, 0, 0, 0]}}

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/ContentFolder.h"
#include "platform/render/Material.h"

namespace Orvane::Libs::JSON {
class JSONNode;
}

namespace platform {

class MaterialLibrary {
public:
    explicit MaterialLibrary(const ContentFolder& content);
    ~MaterialLibrary();
    MaterialLibrary(const MaterialLibrary&) = delete;
    MaterialLibrary& operator=(const MaterialLibrary&) = delete;

    // The one set with SetCurrent, else a process-wide one over ContentFolder::Locate().
    static MaterialLibrary& Current();
    static void SetCurrent(MaterialLibrary* library);

    // A material named `name` from the JSON form above; throws std::invalid_argument naming the faulty member.
    static std::shared_ptr<Material> FromJSON(std::string name, const Orvane::Libs::JSON::JSONNode& root);

    // Null, with an error line naming it and the fault, when missing or malformed (names that would leave
    // materials/ included). Failures are not kept.
    std::shared_ptr<Material> Load(std::string_view name);
    // Replaces one of the same name.
    void Register(std::shared_ptr<Material> material);

private:
    Folder _folder;  // materials/ of the content folder: names cannot leave it
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _materials;
};

}  // namespace platform
