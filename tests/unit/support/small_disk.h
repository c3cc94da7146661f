#pragma once
// A tiny file system of its own (tmpfs) for the faults a test cannot make otherwise: a
// full disk, and a read-only file system that not even root can write to. Mounting needs
// root; where it is refused, Usable() is false and the test skips.
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sora::test {

class SmallDisk {
  public:
    explicit SmallDisk(std::size_t bytes = 64 * 1024) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sora-disk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        const std::string options = "size=" + std::to_string(bytes);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Usable() const { return mounted_; }
    const std::filesystem::path& path() const { return path_; }

    // Takes every free byte with a filler file.
    void Fill() const {
        std::ofstream filler(path_ / ".filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
        filler.close();
        // The last partial block: byte by byte until nothing more fits.
        std::ofstream rest(path_ / ".filler", std::ios::binary | std::ios::app);
        while (rest.put('x') && rest.flush()) {
        }
    }

    void MakeReadOnly() const {
        ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
    }

  private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

}  // namespace sora::test
