#pragma once
// Small static helpers shared by the game's screens: random texts and percentage draws, the screen rectangle where
// the channel's native advert is placed, prefixed log lines and a few vector shortcuts.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/class/FullTypeName.h"
#include "platform/log/Log.h"

namespace platform {
class RenderTexture;
}

class CommonTools {
public:
    CommonTools() = delete;

    // The native advert's size and position as first computed (0, 0 until then), in screen pixels.
    static inline glm::vec2 nativeSize{0.0f, 0.0f};
    static inline glm::vec2 nativePos{0.0f, 0.0f};

    // `length` characters drawn uniformly from `custom` followed by the sets whose flags are on (digits, lower case,
    // upper case, the 32 ASCII punctuation marks), by a generator seeded from 4 bytes of the system's secure random
    // source. A character of `custom` is a whole UTF-8 sequence, never a part of one. Empty for a length of 0 or
    // less, and for an empty alphabet (every flag off and no custom text), which has nothing to draw from.
    static std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                       std::string_view custom = {});
    // Lower- and upper-case letters.
    static std::string RandomString(int length);
    // Digits only.
    static std::string RandomNumbers(int length);
    // True when a draw in [1, 100] of the engine's generator (both bounds included) is below the percentage.
    static bool RandomProbability(float percentage);

    // Width (screen width / 10) x 9, height width x 0.56, both truncated.
    static glm::vec2 GetNativeAdSize();
    // x centres the advert; y = screen height - (screen height / 10) x ratio - advert height, truncated.
    static glm::vec2 GetNativeAdPos(float ratio = 1.7f);
    // Computed once (while the cached value is still (0, 0)), the cached value afterwards.
    static glm::vec2 NativeAdSize();
    static glm::vec2 NativeAdPos();
    // Width, height, x, y of the cached values, in the order the channel layer takes them.
    static std::array<int32_t, 4> GetNativeAdPosAndSize();

    // Type 0: the text as it stands; 1, 2, 3: behind "=====> ", "@@@@@@ " or "###### "; any other type: nothing.
    static void Log(std::string_view text, int type = 0);

    // An error line "<type's full name> <msg> is null" when the object is missing.
    template <class T>
    static void ShowNullRefErrorLogs(const T* object, std::string_view msg) {
        if (object) return;
        platform::Log::Errorf("{} {} is null", Orvane::Tools::Class::FullTypeName<T>(), msg);
    }

    static glm::vec3 Vector3X(glm::vec3 vector, float x) { return {x, vector.y, vector.z}; }
    static glm::vec3 Vector3Y(glm::vec3 vector, float y) { return {vector.x, y, vector.z}; }
    static glm::vec3 Vector3Z(glm::vec3 vector, float z) { return {vector.x, vector.y, z}; }

    // Kept for its callers; saves nothing.
    static void SaveRenderToTex2D(const platform::RenderTexture* texture, std::string_view path);
};
