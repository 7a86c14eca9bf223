/*
 * Sends catalogue edits to the server, folds each reply into the back-office catalogue and keeps
 * the local asset bundle files in step. A write runs through Write, which decodes the reply, and
 * then through the merge function for its type. Asset writes add a file step after the merge,
 * which moves or deletes a bundle. Bundle places are worked out by BundlePath alone, so its checks
 * cover both the move and the removal.
 */
#include "metagame/shop/ShopAdmin.h"

#include <filesystem>

#include "backend/DataLoader.h"
#include "backend/Media.h"
#include "core/web/StreamingAssets.h"
#include "platform/files/ConfinePath.h"

namespace Orvane::Services::MetaGame::Shop {

using Backend::DataLoader;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectPtr;
namespace fs = std::filesystem;

namespace {

// Shared request for the writes: dataKey names the part of the reply that is decoded as T, and the
// file, which may be null, goes along with the parameters.
template <class T>
platform::Promise<std::shared_ptr<T>> Write(const char* route, const char* dataKey, const JSONObjectPtr& parameters,
                                            ShopAdmin::FormFilePtr file) {
    return DataLoader::GetOne<T>(route, dataKey, parameters, {}, true, {}, true, false, false, true, std::move(file));
}

platform::Promise<ShopCategoryPtr> MergeCategory(platform::Promise<ShopCategoryPtr> reply) {
    return reply.Then([](const ShopCategoryPtr& category) {
        // A reply without a category fails the chain here, before the catalogue is fetched.
        if (!category) throw std::runtime_error("The reply holds no category");
        return ShopSDK::GetCatalogue(true, false, true).Then([category](const ShopCataloguePtr& catalogue) {
            catalogue->AddCategory(category, true);
            return category;
        });
    });
}

// Resolves to what AddProduct hands back, not to the decoded reply, so later steps work on the
// catalogue's result.
platform::Promise<ShopProductPtr> MergeProduct(platform::Promise<ShopProductPtr> reply) {
    return reply.Then([](const ShopProductPtr& product) {
        if (!product) throw std::runtime_error("The reply holds no product");
        return ShopSDK::GetCatalogue(true, false, true).Then([product](const ShopCataloguePtr& catalogue) {
            return catalogue->AddProduct(product, true);
        });
    });
}

// The merge is awaited, so that a failed merge or save is seen by the caller.
platform::Promise<std::shared_ptr<ShopProductPack>> MergePack(
    platform::Promise<std::shared_ptr<ShopProductPack>> reply) {
    return reply.Then([](const std::shared_ptr<ShopProductPack>& pack) {
        if (!pack) throw std::runtime_error("The reply holds no product pack");
        return ShopSDK::GetCatalogue(true, false, true).Then([pack](const ShopCataloguePtr& catalogue) {
            // AddProduct yields a plain ShopProductPtr; the captured pack is returned instead so
            // the caller keeps the pack type.
            return catalogue->AddProduct(pack, true).Then([pack](const ShopProductPtr&) { return pack; });
        });
    });
}

// The three ids that name an asset on the server. AssetWrite adds "source_type" to them, while
// RemoveAsset sends them as they are.
JSONObjectPtr AssetParameters(const ShopProduct& product, const std::string& assetId) {
    auto parameters = JSONObject::Make();
    parameters->Add("category_id", product.CategoryId);
    parameters->Add("product_id", product.ProductId);
    parameters->Add("asset_id", assetId);
    return parameters;
}

// Throws unless the text can stand as a single folder or file name. "sword_01" passes; an empty
// text, "..", "a/b" and "a\b" are refused. A null character is refused as well, since system calls
// taking C strings would end the path there.
void RequireSegment(const std::string& what, const std::string& text) {
    const bool plain = !text.empty() && text != "." && text != ".." && text.find_first_of("/\\") == std::string::npos &&
                       text.find('\0') == std::string::npos;
    if (!plain) throw std::runtime_error(ShopAdmin::kNotASegment + what + " \"" + text + "\"");
}

// The bundle file of an address inside the read-only folder's "medias/", or nothing for an address that names none.
std::optional<fs::path> BundlePath(const std::string& address) {
    const auto infos = DevTools::Media::GetAssetBundleInfos(address);
    if (!infos) return std::nullopt;
    RequireSegment("asset key", infos->assetKey);
    RequireSegment("asset id", infos->assetId);
    const fs::path medias =
        fs::path(Tools::Engine::StreamingAssets::StreamingAssetsPath()) / DevTools::Media::PATH_TO_CACHED_MEDIAS;
    // Key "hats" and id "h1" give "hats/h1.assetbundle" under the media folder.
    const fs::path path = platform::ConfinePath(medias, fs::path(infos->assetKey) / (infos->assetId + ".assetbundle"));
    // Links on the way are resolved as well: the final place must still lie under "medias/".
    const std::string root = fs::weakly_canonical(medias).string() + "/";
    // The slash at the end of root matters: without it a sibling folder such as "medias-old" would
    // pass the prefix test. weakly_canonical accepts a path whose last parts do not exist yet, so
    // this also works before the first move.
    if (fs::weakly_canonical(path).string().rfind(root, 0) != 0)
        throw std::runtime_error("The asset bundle path leaves the media folder: " + address);
    return path;
}

// Empty both for an asset the product does not have and for one without a bundle address; callers
// treat the two alike.
std::optional<std::string> BundleAddress(const ShopProduct& product, const std::string& assetId) {
    auto asset = product.GetAsset(assetId);
    return asset ? asset->URLAssetBundle : std::nullopt;
}

platform::Promise<ShopProductPtr> AssetWrite(const char* route, const ShopProductPtr& product,
                                             const std::string& assetId, const std::string& assetType,
                                             ShopAdmin::FormFilePtr file) {
    if (!product) return platform::Promise<ShopProductPtr>::Rejected(platform::MakeError("No product"));
    auto parameters = AssetParameters(*product, assetId);
    parameters->Add("source_type", assetType);
    // The file is passed on as a copy of the shared pointer because the continuation needs it
    // again for the move.
    return MergeProduct(Write<ShopProduct>(route, "product", parameters, file))
        .Then([file, assetId, assetType](const ShopProductPtr& merged) {
            // The address is taken from the merged product, since the server's reply is what names
            // the bundle's place. If the move throws, the server write and the merge have already
            // happened.
            if (assetType == ShopAdmin::ASSET_BUNDLE_TYPE) ShopAdmin::MoveAssetBundle(file, merged, assetId);
            return merged;
        });
}

}  // namespace

platform::Promise<ShopCategoryPtr> ShopAdmin::CreateCategory(const JSONObjectPtr& categoryJSON) {
    // Update follows the same path with its own route; the JSON is passed on as given.
    return MergeCategory(Write<ShopCategory>(CREATE_CATEGORY_ROUTE, "category", categoryJSON, nullptr));
}

platform::Promise<ShopCategoryPtr> ShopAdmin::UpdateCategory(const JSONObjectPtr& categoryJSON) {
    return MergeCategory(Write<ShopCategory>(UPDATE_CATEGORY_ROUTE, "category", categoryJSON, nullptr));
}

platform::Promise<ShopProductPtr> ShopAdmin::CreateProduct(const JSONObjectPtr& productJSON, FormFilePtr file) {
    return MergeProduct(Write<ShopProduct>(CREATE_PRODUCT_ROUTE, "product", productJSON, std::move(file)));
}

platform::Promise<ShopProductPtr> ShopAdmin::UpdateProduct(const JSONObjectPtr& productJSON, FormFilePtr file) {
    return MergeProduct(Write<ShopProduct>(UPDATE_PRODUCT_ROUTE, "product", productJSON, std::move(file)));
}

platform::Promise<std::shared_ptr<ShopProductPack>> ShopAdmin::CreateProductPack(const JSONObjectPtr& product,
                                                                                 FormFilePtr file) {
    return MergePack(Write<ShopProductPack>(CREATE_PACK_ROUTE, "product_packs", product, std::move(file)));
}

platform::Promise<std::shared_ptr<ShopProductPack>> ShopAdmin::UpdateProductPack(const JSONObjectPtr& product,
                                                                                 FormFilePtr file) {
    return MergePack(Write<ShopProductPack>(UPDATE_PACK_ROUTE, "product_packs", product, std::move(file)));
}

platform::Promise<ShopProductPtr> ShopAdmin::AddAsset(const ShopProductPtr& product, const std::string& assetId,
                                                      const std::string& assetType, FormFilePtr file) {
    return AssetWrite(ADD_ASSET_ROUTE, product, assetId, assetType, std::move(file));
}

platform::Promise<ShopProductPtr> ShopAdmin::UpdateAsset(const ShopProductPtr& product, const std::string& assetId,
                                                         const std::string& assetType, FormFilePtr file) {
    return AssetWrite(UPDATE_ASSET_ROUTE, product, assetId, assetType, std::move(file));
}

platform::Promise<ShopProductPtr> ShopAdmin::RemoveAsset(const ShopProductPtr& product, const std::string& assetId) {
    if (!product) return platform::Promise<ShopProductPtr>::Rejected(platform::MakeError("No product"));
    // Read before the request, because the product that comes back may no longer list the asset.
    const std::optional<std::string> address = BundleAddress(*product, assetId);
    return MergeProduct(Write<ShopProduct>(REMOVE_ASSET_ROUTE, "product", AssetParameters(*product, assetId), nullptr))
        .Then([address](const ShopProductPtr& merged) {
            // Runs after the merge, so a refused or failed request leaves the local file in place.
            RemoveAssetBundle(address);
            return merged;
        });
}

void ShopAdmin::MoveAssetBundle(const FormFilePtr& file, const ShopProductPtr& product, const std::string& assetId) {
    // Does nothing when there is no upload, when the upload has no file on disk, or when there is
    // no product to take an address from.
    if (!file || !file->Path || !product) return;
    const std::optional<std::string> address = BundleAddress(*product, assetId);
    if (!address) return;
    const std::optional<fs::path> target = BundlePath(*address);
    if (!target) return;
    // A rename does not create missing folders, so the asset key's folder has to exist first.
    fs::create_directories(target->parent_path());
    std::error_code renamed;
    // The error_code form reports failure without throwing, which lets the copy below take over.
    // Rename replaces an existing file, and overwrite_existing keeps the copy to the same rule, so
    // an updated bundle takes the old one's place.
    fs::rename(*file->Path, *target, renamed);
    if (renamed) {
        // Another file system: copied, then the upload removed.
        fs::copy_file(*file->Path, *target, fs::copy_options::overwrite_existing);
        // Reached only when the copy has succeeded, since copy_file throws on failure; the upload
        // is not lost.
        fs::remove(*file->Path);
    }
}

void ShopAdmin::RemoveAssetBundle(const std::optional<std::string>& address) {
    if (!address) return;
    const std::optional<fs::path> target = BundlePath(*address);
    // A bundle that was never stored locally is simply passed over, and a folder at that place is
    // left alone.
    if (target && fs::is_regular_file(*target)) fs::remove(*target);
}

}  // namespace Orvane::Services::MetaGame::Shop
