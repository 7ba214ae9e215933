// The mounted discs and their volume labels.

#include "platform/files.h"
#include "platform/system/paths.h"
#include "platform/test_control.h"

#include <mntent.h>

#include <algorithm>

namespace {

std::optional<std::vector<Drive>> offeredDiscs;

// Where the system doesn't know the label, the mount point is usually named after it.
std::string VolumeLabel(const mntent& mount)
{
    const HostPath labels = "/dev/disk/by-label";
    for (const FolderEntry& entry : ListFolder(labels)) {
        if (std::error_code error; std::filesystem::equivalent(labels / entry.sName, mount.mnt_fsname, error))
            return entry.sName;
    }
    return ToProgramPath(HostPath(mount.mnt_dir).filename());
}

std::vector<Drive> MountedDiscs()
{
    std::vector<Drive> aDiscs;
    FILE* pMounts = setmntent("/proc/self/mounts", "r");
    if (!pMounts)
        return aDiscs;
    while (const mntent* pMount = getmntent(pMounts)) {
        if (const std::string_view sType = pMount->mnt_type; sType == "iso9660" || sType == "udf")
            aDiscs.push_back({ToProgramFolder(pMount->mnt_dir), DRIVE_CDROM, VolumeLabel(*pMount)});
    }
    endmntent(pMounts);
    return aDiscs;
}

} // namespace

std::vector<Drive> GetLogicalDrives()
{
    std::vector<Drive> aDrives = offeredDiscs ? *offeredDiscs : MountedDiscs();
    aDrives.insert(aDrives.begin(), {"\\", DRIVE_FIXED, ""});
    return aDrives;
}

void OfferDiscs(std::vector<Drive> aDiscs)
{
    for (Drive& disc : aDiscs)
        disc.sRoot = ToProgramFolder(ToHostPath(disc.sRoot));
    offeredDiscs = std::move(aDiscs);
}
