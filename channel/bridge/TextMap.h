#pragma once
// The dictionaries the channel SDK passes around: texts by text key, or values of any kind (numbers, booleans,
// texts) by text key, both in insertion order, which is the order their Java maps and JSON texts are written in.

#include <string>

#include "platform/android/JavaValue.h"
#include "platform/collections/OrderedMap.h"

namespace Zq {

using TextMap = platform::OrderedMap<std::string, std::string>;
using ValueMap = platform::OrderedMap<std::string, platform::JavaValue>;

}  // namespace Zq
