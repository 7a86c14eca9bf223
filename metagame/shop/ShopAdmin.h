#pragma once
// The back office's side of the catalogue, for the content editor's tools: reads of the back-office catalogue and
// the writes that create or change categories, products, packs and assets on the server, each reply merged into the
// back-office catalogue. Every write is a back-office request, so it needs the member's open session.
//
// Uploaded asset bundles are moved into (or deleted from) the editor's read-only data folder under "medias/". They
// are data: nothing here opens or runs one. The key and id that name a bundle's place come from the server's reply,
// so each must be one plain name segment and the final path must stay inside "medias/".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/FormFile.h"
#include "metagame/shop/ShopCatalogue.h"
#include "metagame/shop/ShopProductPack.h"
#include "metagame/shop/ShopSDK.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopAdmin {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using FormFilePtr = std::shared_ptr<const Backend::FormFile>;

    static constexpr const char* CREATE_CATEGORY_ROUTE = "/admin/shop/category/create";
    static constexpr const char* UPDATE_CATEGORY_ROUTE = "/admin/shop/category/update";
    static constexpr const char* CREATE_PRODUCT_ROUTE = "/admin/shop/product/create";
    static constexpr const char* UPDATE_PRODUCT_ROUTE = "/admin/shop/product/update";
    static constexpr const char* CREATE_PACK_ROUTE = "/admin/product_packs/create";
    static constexpr const char* UPDATE_PACK_ROUTE = "/admin/product_packs/update";
    static constexpr const char* ADD_ASSET_ROUTE = "/admin/shop/product/asset/add";
    static constexpr const char* UPDATE_ASSET_ROUTE = "/admin/shop/product/asset/update";
    static constexpr const char* REMOVE_ASSET_ROUTE = "/admin/shop/product/asset/remove";
    static constexpr const char* ASSET_BUNDLE_TYPE = "assetbundle";
    static constexpr const char* kNotASegment = "Not one plain name segment: ";

    ShopAdmin() = delete;

    static platform::Promise<ShopCataloguePtr> SyncCatalogue() { return ShopSDK::GetCatalogue(true, true, false); }
    static platform::Promise<ShopCataloguePtr> GetCatalogue(bool forceReset = false) {
        return ShopSDK::GetCatalogue(true, forceReset, false);
    }
    static platform::Promise<std::vector<ShopCategoryPtr>> GetCategories() { return ShopSDK::GetCategories(true); }
    static platform::Promise<ShopCategoryPtr> GetCategory(const std::string& categoryId) {
        return ShopSDK::GetCategory(categoryId, true);
    }
    static platform::Promise<ShopProductPtr> GetProduct(const std::string& categoryId, const std::string& productId) {
        return ShopSDK::GetProduct(categoryId, productId, true);
    }

    static platform::Promise<ShopCategoryPtr> CreateCategory(const JSONObjectPtr& categoryJSON);
    static platform::Promise<ShopCategoryPtr> UpdateCategory(const JSONObjectPtr& categoryJSON);
    static platform::Promise<ShopProductPtr> CreateProduct(const JSONObjectPtr& productJSON,
                                                           FormFilePtr file = nullptr);
    static platform::Promise<ShopProductPtr> UpdateProduct(const JSONObjectPtr& productJSON,
                                                           FormFilePtr file = nullptr);
    static platform::Promise<std::shared_ptr<ShopProductPack>> CreateProductPack(const JSONObjectPtr& product,
                                                                                 FormFilePtr file = nullptr);
    static platform::Promise<std::shared_ptr<ShopProductPack>> UpdateProductPack(const JSONObjectPtr& product,
                                                                                 FormFilePtr file = nullptr);
    static platform::Promise<ShopProductPtr> AddAsset(const ShopProductPtr& product, const std::string& assetId,
                                                      const std::string& assetType, FormFilePtr file);
    static platform::Promise<ShopProductPtr> UpdateAsset(const ShopProductPtr& product, const std::string& assetId,
                                                         const std::string& assetType, FormFilePtr file);
    static platform::Promise<ShopProductPtr> RemoveAsset(const ShopProductPtr& product, const std::string& assetId);

    // Moves the upload to "medias/" + asset key + "/" + asset id + ".assetbundle" of the read-only data folder.
    static void MoveAssetBundle(const FormFilePtr& file, const ShopProductPtr& product, const std::string& assetId);
    static void RemoveAssetBundle(const std::optional<std::string>& address);
};

}  // namespace Orvane::Services::MetaGame::Shop
