/*
 * Moves the cells of a shop page out of the first section's content into the section that their
 * item's town maps to, then switches off the related objects of sections left without children.
 * The sections, the town map and the optional child checker are reflected fields. SetupUI takes
 * cells from the first section alone, so they must already be there when it runs.
 */
#include "game/screens/shop/ShopPageOrganizer.h"

#include <algorithm>

#include "game/screens/shop/SubShopItem.h"
#include "game/screens/shop/SubShopItemUI.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_STRUCT(ShopPageOrganizer::ContentsGroup);
SKYDASH_REGISTER_COMPONENT(ShopPageOrganizer);

void ShopPageOrganizer::ContentsGroup::Reflect(platform::TypeBuilder<ContentsGroup>& type) {
    type.Field("content", &ContentsGroup::content).Field("relationObjs", &ContentsGroup::relationObjs);
}

void ShopPageOrganizer::Reflect(platform::TypeBuilder<ShopPageOrganizer>& type) {
    type.Field("contentsGroups", &ShopPageOrganizer::contentsGroups)
        .Field("TownTypeSort", &ShopPageOrganizer::TownTypeSort)
        .Field("CheckIsChildZero", &ShopPageOrganizer::CheckIsChildZero);
}

void ShopPageOrganizer::SetupUI(const Orvane::Vorp::Shop::ShopPage& /*page*/) {
    if (contentsGroups.empty() || !contentsGroups.front().content) return;
    platform::SceneObject& first = *contentsGroups.front().content;
    // Gathered before anything moves, because SetParent below can change the child list being
    // walked.
    std::vector<Orvane::Vorp::Shop::ShopItemUI*> cells;
    for (size_t i = 0; i < first.ChildCount(); ++i) {
        if (auto* cell = first.Child(i).GetComponent<Orvane::Vorp::Shop::ShopItemUI>()) cells.push_back(cell);
    }
    const int last = static_cast<int>(contentsGroups.size()) - 1;
    for (Orvane::Vorp::Shop::ShopItemUI* cell : cells) {
        const auto item = std::dynamic_pointer_cast<SubShopItem>(cell->item());
        // A cell whose item is missing or is not a SubShopItem is treated as town 0.
        const size_t town = item ? static_cast<size_t>(item->TownType) : 0;
        const int wanted = town < TownTypeSort.size() ? TownTypeSort[town] : 0;
        // With three sections last is 2, so a mapped 7 becomes 2 and a mapped -1 becomes 0. The
        // early return on an empty list keeps last from going below 0.
        const ContentsGroup& section = contentsGroups[static_cast<size_t>(std::clamp(wanted, 0, last))];
        if (!section.content) continue;
        cell->Object().SetParent(section.content.Get(), false);
        if (CheckIsChildZero && section.content.Get() == &CheckIsChildZero->Object())
            CheckIsChildZero->listChilds.emplace_back(&cell->Object());
    }
    // Runs after the moves, since emptiness is judged by the final child count. Any child keeps a
    // section's related objects on, not just a cell.
    for (const ContentsGroup& section : contentsGroups) {
        if (section.relationObjs.empty() || !section.content || section.content->ChildCount() > 0) continue;
        for (const auto& related : section.relationObjs) {
            if (related) related->SetActive(false);
        }
    }
}
