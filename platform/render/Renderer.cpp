/*
 * Lists renderers by scene manager and looks after their material slots. The constructor and
 * destructor keep the list, so a camera can go through AllOf without walking scenes. Slots hold
 * shared materials until Materials swaps in copies; _instances remembers which slots hold such
 * copies, and each slot assignment passes through SetSharedMaterials, which keeps that record in
 * step.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <unordered_map>

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

std::unordered_map<const SceneManager*, std::vector<Renderer*>>& Listed() {
    static std::unordered_map<const SceneManager*, std::vector<Renderer*>> renderers;
    return renderers;
}

}  // namespace

// The object must already be reachable here, as its manager is the key of the list. The key is
// stored so that the destructor finds the same list.
Renderer::Renderer() : _scenes(&Object().Manager()) {
    std::vector<Renderer*>& list = Listed()[_scenes];
    _listed = list.size();
    list.push_back(this);
}

Renderer::~Renderer() {
    auto found = Listed().find(_scenes);
    if (found == Listed().end()) return;
    std::vector<Renderer*>& list = found->second;
    // Removal in constant time by moving the last renderer into the gap: when A leaves [A, B, C],
    // the list becomes [C, B] and C's place changes from 2 to 0. For the last one this is a
    // harmless self-assignment.
    list[_listed] = list.back();
    list[_listed]->_listed = _listed;
    list.pop_back();
    // A manager that has no renderer left may be gone, and another may take its address.
    if (list.empty()) Listed().erase(found);
}

// Returns the list itself, not a copy: making or destroying a renderer of this manager while
// looping over it invalidates the loop.
const std::vector<Renderer*>& Renderer::AllOf(const SceneManager& scenes) {
    static const std::vector<Renderer*> none;
    auto found = Listed().find(&scenes);
    return found == Listed().end() ? none : found->second;
}

bool Renderer::IsDrawable() const {
    return _enabled && Object().IsActiveInHierarchy() && !IsDestroyPending();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // _instances holds plain pointers, and this assignment may free some of those materials. The
    // clean-up below only compares addresses; a stale one left behind could match a new material
    // allocated at the same place and pass it off as this renderer's copy.
    _materials = std::move(materials);
    // Copies that left every slot are no longer this renderer's.
    std::erase_if(_instances, [&](const Material* instance) {
        return std::none_of(_materials.begin(), _materials.end(),
                            [&](const std::shared_ptr<Material>& m) { return m.get() == instance; });
    });
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Works on a copy of the slots so that the change goes through SetSharedMaterials and a
    // replaced instance is forgotten.
    std::vector<std::shared_ptr<Material>> materials = _materials;
    if (materials.empty())
        materials.push_back(std::move(material));
    else
        materials.front() = std::move(material);
    SetSharedMaterials(std::move(materials));
}

// Copies slot by slot, so one shared material in two slots becomes two separate copies.
const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    for (std::shared_ptr<Material>& slot : _materials) {
        if (!slot || IsOwnInstance(slot.get())) continue;
        auto copy = std::make_shared<Material>(*slot);
        copy->SetName(slot->Name() + std::string(kInstanceSuffix));
        _instances.push_back(copy.get());
        slot = std::move(copy);
    }
    return _materials;
}

// Gives every slot its own copy, not just the first.
std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& materials = Materials();
    return materials.empty() ? nullptr : materials.front();
}

bool Renderer::IsOwnInstance(const Material* material) const {
    return material && std::find(_instances.begin(), _instances.end(), material) != _instances.end();
}

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    // Reads the shared slots rather than Materials, so reading the property makes no copies.
    type.Property("enabled", &Renderer::IsEnabled, &Renderer::SetEnabled)
        .Property("materials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Field("shadowCasting", &Renderer::_shadowCasting)
        .Field("receiveShadows", &Renderer::_receiveShadows);
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
}

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>();
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::MeshRenderer);
SKYDASH_REGISTER_COMPONENT(platform::SkinnedMeshRenderer);
