/*
 * Hands out bot names from a shuffled pool that shrinks with each race. Init fills the pool,
 * GetEnemyNames takes names off its front and refills it when too few are left, and the fixed
 * table stays untouched as the source. Both ways of filling go through Refill and Shuffle, which
 * draw on the generator that Rng picks.
 */
#include "game/race/runners/NameController.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

SKYDASH_REGISTER_COMPONENT(NameController);

namespace {

// Short gamer nicknames; two of them appear twice.
const char* const kNames[] = {
    "Nimbus",  "Hunter",  "Vapor",   "Cactus",   "Havoc",    "Fable",   "Sprout",  "Hiccup",  "Iris",    "Whirl",
    "Buzz",    "Yoyo",    "Tofu",    "Zebra",    "Jo-Jo",    "Grit",    "Reef",    "Dahlia",  "Lil Zed", "Sir Dash",
    "Oatmeal", "Panda",   "Ferret",  "Zinger",   "Taco",     "Amber",   "Orbit",   "Zorro",   "Warp",    "Narwhal",
    "Kodiak",  "VIP",     "Mocha",   "Oscar",    "Max3000",  "Inferno", "Bolt",    "Volt",    "Tansy",   "Rascal",
    "Jackal",  "Ivy",     "Blaze",   "Razor",    "Lollipop", "Delta",   "Omega",   "ACE",     "Yeti",    "Ninja",
    "Scorpio", "Wobble",  "Ginger",  "Knight",   "Rebel",    "Pebble",  "Olive",   "AXE",     "Kestrel", "Ghost",
    "Flint",   "Cricket", "Zephyr",  "Gizmo",    "Kipper",   "Peanut",  "Maple",   "Goblin",  "Glitch",  "Mango",
    "Vigor",   "Falcon",  "Wrath",   "Tiger",    "OK",       "Titan",   "Sniper",  "Grumpy",  "Fury",    "Siren",
    "Rex7",    "Spark",   "JAX",     "Puffin",   "Willow",   "Blitz",   "NEO",     "Rocket",  "Kobra",   "PRO",
    "Koala",   "Hydra",   "Gopher",  "Harbor",   "Ocelot",   "YOLO",    "Quartz",  "Bingo",   "Zip-Zap", "Clover",
    "Juno",    "Cosmo",   "Fennel",  "Comet",    "Dune",     "Ziggy",   "Kiwi",    "Phantom", "Hi-Fi",   "Dr Bolt",
    "Flare",   "Zippy",   "Apex",    "Maverick", "Jet23",    "Lynx",    "Indigo",  "EPIC",    "Cobra",   "Nacho",
    "Lichen",  "GG",      "Ultra",   "Rift",     "Bolt88",   "Jester",  "Leo10",   "Fuzzy",   "Yak",     "Lava",
    "Saber",   "ZAP",     "Juniper", "Felix",    "Big Mo",   "Axel",    "BOOM",    "BOSS",    "LEO",     "Marble",
    "Quest",   "Jasper",  "Viper",   "Relic",    "Mosaic",   "Toucan",  "Jumbo",   "OMG",     "TNT",     "Fox360",
    "Dahlia",  "Muffin",  "Bravo",   "Gecko",    "Sage",     "Saffron", "Prism",   "Crux",    "Cannon",  "Drift",
    "Jelly",   "Mirage",  "Breeze",  "Xeno",     "Hazel",    "Rusty",   "Puma",    "Pixel",   "Bandit",  "Elixir",
    "Halo",    "Loki",    "Walrus",  "Mystic",   "Frost",    "MVP",     "Dynamo",  "Pepper",  "Hawk",    "Nova",
    "Quasar",  "KING",    "Wolf",    "ZED",      "Lemur",    "Nitro",   "Waffle",  "Arrow",   "Pickle",  "Lucky",
    "Glacier", "Ignite",  "Neo99",   "Turbo",    "Sable",    "Wizard",  "Alpha",   "Meteor",  "Raven",   "Ace",
    "Vega",    "Echo",    "Diesel",  "Karma",    "Basil",    "Pulse",   "Pogo",    "Flash",   "Tango",   "Jazz",
    "WOW",     "Yarrow",  "Nomad",   "Quill",    "Talon",    "Nugget",  "Onyx",    "Slick",   "Bullet",  "Kraken",
    "Venom",   "Dragon",  "Hornet",  "Dingo",    "Wiggly",   "Atlas",   "Gravity", "Icy",     "Cheetah", "Zed42",
    "Doodle",  "Biscuit", "Raptor",  "Vandal",   "Wombat",   "Unicorn", "Zen",     "Hex",     "Enzo",    "Torque",
    "Dash64",  "Poppy",   "Zeus",    "Yankee",   "Nova7",    "LOL",     "Legend",  "Kai01",   "Cypher",  "Bubbles",
    "ZOE",     "Bim-Bam", "Rogue",   "Thunder",  "Wisp",     "Ember",   "Lotus",   "Acorn",   "Fizz",    "Mantis",
    "Kobra",   "Sierra",  "Badger",  "Nectar",   "Kid Nova", "Jolt",    "Dash",    "Fang",    "Jinx",    "Sonar",
    "Umbra",   "Storm",   "Orchid",  "Ace2",     "Sky9",     "Kryo",    "Otter",   "Thistle", "REX",     "Bolt2",
    "Mr Fox",  "Noodle",  "Lemon",   "Chaos",    "MAX",      "Shadow",  "Vortex",  "KAI",     "Cinder",  "Dusty",
    "Ziggy5",  "Neon",
};

}  // namespace

void NameController::Reflect(platform::TypeBuilder<NameController>& type) {
    type.Field("_nameList", &NameController::_nameList).Field("_nameAvailable", &NameController::_nameAvailable);
}

// Copies the table and leaves the pool empty. A call of GetEnemyNames before Init still works,
// since an empty pool is below ten and gets filled there.
NameController::NameController() : _nameList(std::begin(kNames), std::end(kNames)) {}

// Returns a reference so that draws advance the shared generator; shuffling with a copy would
// leave its state unchanged and repeat the same order the next time.
platform::RandomGenerator& NameController::Rng() {
    if (platform::Host* host = platform::Host::TryCurrent()) return host->Service<Generator>().random;
    // Outside a run (tools): one stream for the process, seeded like the rest.
    static platform::RandomGenerator outsideRun;
    return outsideRun;
}

void NameController::Init() {
    Refill();
}

// Replaces the pool as a whole, so names left over from the last round are dropped and not carried
// into the new one.
void NameController::Refill() {
    _nameAvailable = _nameList;
    Shuffle(_nameAvailable);
}

std::vector<std::string> NameController::GetEnemyNames() {
    // With 292 entries, 29 races take 290 names. The 30th call finds 2 left, drops them and draws
    // from a fresh shuffle, so a name from the race just before can come up again. Entries are
    // unique by position and not by text, so a nickname listed twice can appear twice in one race.
    if (_nameAvailable.size() < kNamesPerRace) Refill();
    // A table with fewer than ten entries gives a shorter list: six entries give six names.
    // Callers should go by the size of the result.
    const size_t count = std::min(kNamesPerRace, _nameAvailable.size());
    // The strings are moved out and leave emptied slots behind, so the erase below has to cover
    // exactly the same range.
    std::vector<std::string> names(std::make_move_iterator(_nameAvailable.begin()),
                                   std::make_move_iterator(_nameAvailable.begin() + static_cast<ptrdiff_t>(count)));
    _nameAvailable.erase(_nameAvailable.begin(), _nameAvailable.begin() + static_cast<ptrdiff_t>(count));
    return names;
}

void NameController::Shuffle(std::vector<std::string>& list) {
    platform::RandomGenerator& rng = Rng();
    // Works from the back. With three entries the first draw picks k from 0 to 2 and swaps it with
    // index 2, the second picks from 0 to 1 and swaps with index 1, and then the loop ends.
    // Lowering n before the swap makes it the last index of the part still open. A list of none or
    // one draws nothing.
    for (size_t n = list.size(); n > 1;) {
        const size_t k = static_cast<size_t>(rng.Next(static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}
