#pragma once
// What a camera draws: a component holding the materials an object is drawn with, an enabled flag and shadow
// settings. Nothing is drawn; a camera lists the enabled renderers of active objects on its layers, with their
// materials, in its render record.
//
// Materials come shared or per renderer, as in the engine. SharedMaterials are the assets themselves: changing one
// changes every renderer that uses it. Materials() gives this renderer's own copies, made on first asking (named
// "<name> (Instance)") and kept in the slots from then on, so later calls return the same copies.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/scene/Component.h"

namespace platform {

class SceneManager;
template <class T>
class TypeBuilder;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    static void Reflect(TypeBuilder<Renderer>& type);

    static constexpr std::string_view kInstanceSuffix = " (Instance)";

    ~Renderer() override;

    // Every renderer on an object of the scene manager's scenes, whatever its state, in no set order: what a camera
    // looks through instead of walking the scenes.
    static const std::vector<Renderer*>& AllOf(const SceneManager& scenes);

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // Enabled, on an object active in the hierarchy.
    bool IsDrawable() const;

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    // Replaces the first slot (adding one when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copies of every slot (empty slots stay empty).
    const std::vector<std::shared_ptr<Material>>& Materials();
    // Assigns the slots; materials that are copies this renderer made stay its own, the others count as shared.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    // The own copy of the first slot, or null.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Whether a material is a copy this renderer made.
    bool IsOwnInstance(const Material* material) const;

    ShadowCastingMode ShadowCasting() const { return _shadowCasting; }
    void SetShadowCasting(ShadowCastingMode mode) { _shadowCasting = mode; }
    bool ReceivesShadows() const { return _receiveShadows; }
    void SetReceivesShadows(bool receive) { _receiveShadows = receive; }

    // The sorting layer a 3D text or sprite is drawn in, by name; "" is the default layer.
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }

    // An empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }

protected:
    Renderer();

private:
    const SceneManager* _scenes;  // whose AllOf list holds it
    size_t _listed = 0;           // its place there; a renderer leaving moves the last one into its place
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<const Material*> _instances;  // copies this renderer made
    bool _enabled = true;
    ShadowCastingMode _shadowCasting = ShadowCastingMode::On;
    bool _receiveShadows = true;
    MaterialPropertyBlock _block;
    std::string _sortingLayerName;
};

// A renderer of a static mesh.
class MeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& type);
};

// A renderer of a mesh deformed by bones (the runners' skins).
class SkinnedMeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& type);
};

}  // namespace platform
