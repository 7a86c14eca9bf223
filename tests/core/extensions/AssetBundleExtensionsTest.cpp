/*
 * Checks name lookups in an asset bundle, both direct and through a request that finishes on a
 * later frame. The returned bool speaks only for the name, while the out parameter carries the
 * asset if it has the requested type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/extensions/AssetBundleExtensions.h"
#include "platform/loop/Host.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

using Orvane::Tools::Extensions::AssetBundleExtensions;

TEST(AssetBundleExtensionsTest, ALoadSaysWhetherTheBundleHasTheNameAndGivesTheAssetOfThatType) {
    platform::Host host;
    platform::AssetBundle bundle("avatars");
    auto frame = std::make_shared<platform::Texture2D>(2, 2);
    bundle.Add("frame", frame);
    bundle.Add("glow", std::make_shared<platform::Material>("UI/Glow"));

    std::shared_ptr<platform::Texture2D> texture;
    EXPECT_TRUE(AssetBundleExtensions::TryGetObject(&bundle, "frame", texture));
    EXPECT_EQ(texture, frame);
    // Callers must check the pointer as well as the result, since a Material found under the name
    // gives true with a null texture.
    EXPECT_TRUE(AssetBundleExtensions::TryGetObject(&bundle, "glow", texture)) << "the name is there";
    EXPECT_EQ(texture, nullptr) << "but it is no texture";
    // The variable is filled again first, so the null below proves that a miss overwrites what the
    // caller held.
    texture = frame;
    EXPECT_FALSE(AssetBundleExtensions::TryGetObject(&bundle, "missing", texture));
    EXPECT_EQ(texture, nullptr);
    EXPECT_FALSE(AssetBundleExtensions::TryGetObject(nullptr, "frame", texture));

    std::shared_ptr<platform::AssetBundleRequest> request;
    EXPECT_FALSE(AssetBundleExtensions::TryGetObjectAsync(&bundle, "missing", request));
    EXPECT_EQ(request, nullptr);
    ASSERT_TRUE(AssetBundleExtensions::TryGetObjectAsync(&bundle, "frame", request));
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Asset<platform::Texture2D>(), nullptr) << "not before it is done";
    // One host frame is what completes the request, and until then Asset gives null even for the
    // right type.
    host.StepFrames(1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset<platform::Texture2D>(), frame);
    EXPECT_EQ(request->Asset<platform::Material>(), nullptr);
}
