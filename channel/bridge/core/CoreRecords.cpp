/*
 * Turns an update record's text flag into an enum and withholds the version and address when that
 * enum is None.
 */
#include "channel/bridge/core/CoreRecords.h"

#include "channel/bridge/PayloadText.h"

namespace Zq {

UpdateFlags UpdateInfo::UpdateFlag() const {
    // The match is exact: "1" gives Force, while "01" or "3" falls through to None.
    if (flag == "2") return UpdateFlags::Optional;
    if (flag == "1") return UpdateFlags::Force;
    return UpdateFlags::None;
}

bool UpdateInfo::CanUpdate() const {
    return UpdateFlag() != UpdateFlags::None && !PayloadText::Trim(version).empty() &&
           !PayloadText::Trim(downurl).empty();
}

std::string UpdateInfo::GetDownurl() const {
    return UpdateFlag() == UpdateFlags::None ? std::string() : downurl;
}

std::string UpdateInfo::GetVersion() const {
    return UpdateFlag() == UpdateFlags::None ? std::string() : version;
}

}  // namespace Zq
