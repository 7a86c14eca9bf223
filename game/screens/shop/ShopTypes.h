/*
 * Defines the shop's enumerations with explicit numbers and, for each of them, a
 * platform::EnumNames table pairing its values with their names. The numbers matter outside this
 * header: a town's value is used as a list index when a page is sorted.
 */
#pragma once
// The enumerations of the skin shop: an item's derived status, how a locked item is unlocked, the page a social
// item opens, and the town type that both the module's and the game's fields of an item use.

#include "platform/reflect/EnumNames.h"

namespace Orvane::Vorp::Shop {

// Locked is also the status a new ShopSpecificRenderItem starts with.
enum class ShopItemStatus { Locked = 0, Unlocked = 1, Selected = 2, Preview = 3 };

enum class ShopItemType { Normal = 0, Rewarded = 1, MultiRewarded = 2, Social = 3 };

enum class ShopItemSocialNetwork { Orvane = 0, Facebook = 1, Twitter = 2, Instagram = 3, Youtube = 4 };

// ShopPageOrganizer indexes TownTypeSort with these values, so Tokyo reads the entry at index 4.
// Renumbering a town would send its cells to another section. Rewarded, not Default, is 0, so a
// cell without a usable item shares Rewarded's entry.
enum class TownType {
    Rewarded = 0,
    Default = 1,
    NewYork = 2,
    Paris = 3,
    Tokyo = 4,
    Rio = 5,
    Shanghai = 6,
    Native = 7,
    Coins = 8,
    Premium = 9
};

}  // namespace Orvane::Vorp::Shop

// Stands outside the shop namespace because a template can be specialised only in a namespace that
// encloses its own.
template <>
struct platform::EnumNames<Orvane::Vorp::Shop::ShopItemStatus> {
    using E = Orvane::Vorp::Shop::ShopItemStatus;
    static constexpr platform::EnumEntry<E> Entries[] = {
        {E::Locked, "Locked"}, {E::Unlocked, "Unlocked"}, {E::Selected, "Selected"}, {E::Preview, "Preview"}};
};

template <>
struct platform::EnumNames<Orvane::Vorp::Shop::ShopItemType> {
    using E = Orvane::Vorp::Shop::ShopItemType;
    static constexpr platform::EnumEntry<E> Entries[] = {
        {E::Normal, "Normal"}, {E::Rewarded, "Rewarded"}, {E::MultiRewarded, "MultiRewarded"}, {E::Social, "Social"}};
};

template <>
struct platform::EnumNames<Orvane::Vorp::Shop::ShopItemSocialNetwork> {
    using E = Orvane::Vorp::Shop::ShopItemSocialNetwork;
    static constexpr platform::EnumEntry<E> Entries[] = {{E::Orvane, "Orvane"},
                                                         {E::Facebook, "Facebook"},
                                                         {E::Twitter, "Twitter"},
                                                         {E::Instagram, "Instagram"},
                                                         {E::Youtube, "Youtube"}};
};

// A new town needs an entry here as well as in the enumeration; the compiler does not check that
// the two agree.
template <>
struct platform::EnumNames<Orvane::Vorp::Shop::TownType> {
    using E = Orvane::Vorp::Shop::TownType;
    static constexpr platform::EnumEntry<E> Entries[] = {
        {E::Rewarded, "Rewarded"}, {E::Default, "Default"}, {E::NewYork, "NewYork"},   {E::Paris, "Paris"},
        {E::Tokyo, "Tokyo"},       {E::Rio, "Rio"},         {E::Shanghai, "Shanghai"}, {E::Native, "Native"},
        {E::Coins, "Coins"},       {E::Premium, "Premium"}};
};
