// The back office's catalogue writes: they need the member's session, each reply is merged into the back-office
// catalogue, an upload travels as a multipart part, and asset bundles are moved or deleted only inside "medias/".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/RequestHandler.h"
#include "metagame/shop/ShopAdmin.h"
#include "tests/metagame/shop/ShopSupport.h"

namespace {

using Orvane::Services::Backend::FormFile;
using Orvane::Services::Backend::RequestHandler;
using Orvane::Services::MetaGame::Shop::ShopAdmin;
using Orvane::Services::MetaGame::Shop::ShopController;
using Orvane::Services::MetaGame::Shop::ShopProductPtr;
using Orvane::Services::MetaGame::Shop::ShopSDK;
namespace fs = std::filesystem;

class Admin : public shoptest::ShopRun {
protected:
    // The part is backed by a real file, because the bundle tests check whether that file was
    // moved. The name is fixed, so each call writes the same path again.
    std::shared_ptr<const FormFile> Upload(const std::string& content) {
        const fs::path path = folder.Path() / "upload.bin";
        backendtest::WriteFile(path, content);
        return std::make_shared<const FormFile>(path);
    }
    // Answers oak with a single asset, "skin", whose bundle address is the argument. The address
    // is pasted into the JSON as it is, so it must not contain quotes or backslashes.
    static std::string ProductReply(const std::string& address) {
        return R"({"status":1,"data":{"product":{"category_id":"boards","product_id":"oak","level":1,"name":"Oak",)"
               R"("assets":{"skin":{"assetbundle":")" +
               address + R"("}}}}})";
    }
    // Looks the product up again at each call, so a check sees the back-office catalogue as the
    // last merge left it.
    ShopProductPtr AdminOak() { return Value(ShopAdmin::GetProduct("boards", "oak")); }
    fs::path Medias() const { return readOnly.Path() / "medias"; }
};

// The category's reply is prepared before the first attempt, so that attempt can fail only for
// want of a session, and the same reply serves the later one.
TEST_F(Admin, WritesNeedTheMembersSessionAndMergeTheirReplies) {
    const std::string category = R"({"status":1,"data":{"category":{"category_id":"capes","name":"Capes",)"
                                 R"("is_complete":true,"products":[]}}})";
    AnswerShop(ShopAdmin::CREATE_CATEGORY_ROUTE, category);
    EXPECT_EQ(Error(ShopAdmin::CreateCategory(backendtest::Object(R"({"category_id":"capes"})"))),
              RequestHandler::kNotLoggedIn);
    // The refusal comes before anything is sent.
    EXPECT_EQ(ShopRequestsTo(ShopAdmin::CREATE_CATEGORY_ROUTE), 0u);

    OpenMember();
    AnswerShop(ShopAdmin::CREATE_PACK_ROUTE,
               R"({"status":1,"data":{"product_packs":{"category_id":"product_packs","product_id":"gift",)"
               R"("name":"Gift","content":[{"category_id":"boards","product_id":"oak","quantity":1}]}}})");
    auto pack = Value(ShopAdmin::CreateProductPack(backendtest::Object(R"({"product_id":"gift"})"), Upload("icon")));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Content.size(), 1u);
    // The pack is found under its category "product_packs" without a further write, so the merge
    // was finished when the creation resolved.
    EXPECT_EQ(Value(ShopAdmin::GetProduct("product_packs", "gift"))->Name, "Gift") << "merged before answering";
    ASSERT_EQ(SentTo(ShopAdmin::CREATE_PACK_ROUTE).files.size(), 1u);
    EXPECT_EQ(SentTo(ShopAdmin::CREATE_PACK_ROUTE).files[0].content, "icon");

    EXPECT_EQ(
        Value(ShopAdmin::CreateCategory(backendtest::Object(R"({"category_id":"capes","name":"Capes"})")))->CategoryId,
        "capes");
    const auto sent = SentTo(ShopAdmin::CREATE_CATEGORY_ROUTE);
    EXPECT_EQ(sent.Field("category_id"), "capes") << "each key of the object is a form field";
    EXPECT_EQ(sent.Field("name"), "Capes");
    // A new category leaves the back-office catalogue incomplete: read as it stands.
    EXPECT_TRUE(Value(ShopSDK::GetCatalogue(true, false, true))->Catalogue.contains("capes"));
    EXPECT_FALSE(Value(ShopSDK::GetCatalogue(false, false, true))->Catalogue.contains("capes"))
        << "the player's is apart";
}

// One asset goes through its life: a bundle is added, an image is sent for the same asset, then
// the asset is removed. Each step starts from the state left by the one before.
TEST_F(Admin, AnUploadedBundleIsMovedIntoMediasAndRemovedWithItsAsset) {
    OpenMember();
    AnswerShop(ShopAdmin::ADD_ASSET_ROUTE, ProductReply("https://cdn/oak_skin.bundle"));
    auto upload = Upload("bundle bytes");
    auto merged = Value(ShopAdmin::AddAsset(AdminOak(), "skin", "assetbundle", upload));
    ASSERT_TRUE(merged);
    // The merge updates the product already in the catalogue and does not replace it, so pointers
    // held elsewhere see the new data.
    EXPECT_EQ(merged, AdminOak());
    const auto request = SentTo(ShopAdmin::ADD_ASSET_ROUTE);
    EXPECT_EQ(request.Field("source_type"), "assetbundle");
    EXPECT_EQ(request.Field("asset_id"), "skin");
    ASSERT_EQ(request.files.size(), 1u);
    EXPECT_EQ(request.files[0].content, "bundle bytes");
    // The address gives the path: the scheme is dropped, the host becomes a folder and the
    // extension changes, so cdn/oak_skin.bundle ends up as medias/cdn/oak_skin.assetbundle.
    EXPECT_TRUE(fs::exists(Medias() / "cdn" / "oak_skin.assetbundle"));
    // The upload is moved, not copied, so the caller's file is gone after a successful add.
    EXPECT_FALSE(fs::exists(*upload->Path));

    // The reply still names a bundle address although an image is sent, so the move must depend on
    // the source type asked for and not on the reply.
    AnswerShop(ShopAdmin::UPDATE_ASSET_ROUTE, ProductReply("https://cdn/oak_skin.bundle"));
    auto image = Upload("png");
    Value(ShopAdmin::UpdateAsset(AdminOak(), "skin", "image", image));
    EXPECT_TRUE(fs::exists(*image->Path)) << "only bundles are moved";

    AnswerShop(ShopAdmin::REMOVE_ASSET_ROUTE,
               R"({"status":1,"data":{"product":{"category_id":"boards","product_id":"oak","name":"Oak"}}})");
    // The reply no longer lists any asset, so the file to delete has to be worked out from the
    // asset as it was before the merge.
    Value(ShopAdmin::RemoveAsset(AdminOak(), "skin"));
    EXPECT_FALSE(fs::exists(Medias() / "cdn" / "oak_skin.assetbundle"));
}

TEST_F(Admin, ABundleAddressThatLeavesMediasFailsBeforeAnyFileIsTouched) {
    OpenMember();
    // The first address has the parent step in the host's place. The second starts with an
    // ordinary segment and climbs afterwards, so checking only the first segment would let it
    // through.
    for (const char* address : {"https://../oak_skin.bundle", "https://a/../../oak.bundle"}) {
        SCOPED_TRACE(address);
        AnswerShop(ShopAdmin::ADD_ASSET_ROUTE, ProductReply(address));
        auto upload = Upload("bundle bytes");
        const std::string error = Error(ShopAdmin::AddAsset(AdminOak(), "skin", "assetbundle", upload));
        // Searched for within the message, which may carry more text around it.
        EXPECT_NE(error.find(ShopAdmin::kNotASegment), std::string::npos) << error;
        // The failed move leaves the upload where it was, so the caller still has the file.
        EXPECT_TRUE(fs::exists(*upload->Path));
        EXPECT_EQ(AdminOak()->GetAsset("skin")->URLAssetBundle, address) << "the reply was merged first";
        EXPECT_FALSE(fs::exists(readOnly.Path().parent_path() / "oak_skin.assetbundle"));
    }
    // A removal of such an address deletes nothing outside either.
    const fs::path outside = readOnly.Path() / "oak.assetbundle";
    // The file sits exactly where medias/../oak.assetbundle leads, and it must exist beforehand
    // for a wrong deletion to show.
    backendtest::WriteFile(outside, "keep");
    AnswerShop(ShopAdmin::REMOVE_ASSET_ROUTE,
               R"({"status":1,"data":{"product":{"category_id":"boards","product_id":"oak","name":"Oak"}}})");
    // Set directly on the held asset, because the removal takes its path from there; the reply
    // below carries no address.
    AdminOak()->GetAsset("skin")->URLAssetBundle = "https://../oak.bundle";
    EXPECT_NE(Error(ShopAdmin::RemoveAsset(AdminOak(), "skin")), "");
    EXPECT_TRUE(fs::exists(outside));
}

}  // namespace
