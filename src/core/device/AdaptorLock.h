#pragma once

#include <filesystem>
#include <string>

namespace tunerhub {

// One program at a time talks to an adaptor: two that do read each other's replies, and each then
// takes the other's answers for its own. Every program of this user takes a lock named after the
// adaptor's path in one shared folder before it opens the adaptor, keeps it while it uses the
// adaptor, and writes its name and process id into it so that another program can say who holds
// it. The system drops the lock with the process, so a program that crashed leaves nothing behind.
class AdaptorLock {
public:
    // `program` names this program to others: "tunerhub" or "tunerhub-cli".
    AdaptorLock(std::filesystem::path folder, std::string program);
    ~AdaptorLock();
    AdaptorLock(const AdaptorLock&) = delete;
    AdaptorLock& operator=(const AdaptorLock&) = delete;

    struct Claim {
        bool taken = false;
        // When not taken: who holds the adaptor, as it wrote itself down ("tunerhub (process
        // 4242)"); empty when it had not written yet.
        std::string holder;
    };

    // Takes the adaptor at `adaptorPath` for this program; one taken before is given up first.
    // Taking the one already held changes nothing. When no lock can be made at all (no usable
    // folder), the adaptor counts as taken: the program runs unguarded rather than not at all.
    Claim claim(const std::string& adaptorPath);
    // Gives the held adaptor up, if any.
    void release();
    // The adaptor held now; empty when none.
    const std::string& heldPath() const { return m_heldPath; }

    // The lock file of an adaptor: its path made a file name, the same in any letter case, as
    // adaptor paths are compared.
    static std::string lockFileName(const std::string& adaptorPath);
    // What this program writes into a lock it took.
    std::string holderText() const;

private:
    std::filesystem::path m_folder;
    std::string m_program;
    std::string m_heldPath;
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_descriptor = -1;
#endif
};

// The folder of the adaptor locks, the same for every program of this user: "tunerhub" in the
// user's runtime folder (`runtimeFolder`, $XDG_RUNTIME_DIR) when there is one, otherwise a folder
// of this user's in the system's temporary folder.
std::filesystem::path adaptorLockFolder(const char* runtimeFolder);

} // namespace tunerhub
