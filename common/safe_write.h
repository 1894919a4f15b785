#pragma once
// The one way every writer of the programs puts a file on the disk (projects, settings, list
// files, memory files, DXF and PDF files, export.wmf): the target is checked before anything
// is opened, the bytes go to a temporary file beside it, and only a complete file takes its
// place. A failure leaves the user's file byte for byte and no temporary file behind.
//
// - Only a regular file or a new name is written. A folder, a pipe, a device or a socket in
//   its place is refused (a pipe would hold the writer until something reads it); so are a
//   file the user may not write, a missing folder and a folder the user may not write. The
//   new file is made in the folder, so a folder the user may not write is the reason given
//   whether its file may be written or not (a folder made read-only with its files, a
//   read-only disk); a file the user may not write is the reason only in a folder that may.
// - A symbolic link is followed to the file it names (a relative link from the link's own
//   folder), and the new file is written beside that file: the link stays a link.
// - The temporary file is ".<name>.sparvik-XXXXXX" beside the target. One left by a program
//   that was killed while writing is removed the next time that target is written, when it
//   is older than the running program and no live process has it open.
// - Every failure is a FileWriteError: the runtime's error number, and its standard text
//   followed by the reason in the user's words, from the one table of write failures.

#include <string>
#include <string_view>

#include "common/error.h"

namespace common {

enum class WriteFailure {
    NotAFile,      // a folder, a pipe, a device or a socket stands at the name
    FileLocked,    // the file may not be written
    NoFolder,      // the folder does not exist
    FolderLocked,  // the folder may not be written
    DiskFull,      // no room (a full disk, a quota, the file-size limit)
    DeviceError,   // the bytes could not be written
    TemporaryGone, // the temporary file was removed before the rename
    AccessError,   // any other failure
};

// The error number of a failure ("61" for DiskFull) and its reason ("the disk is full").
int WriteFailureNumber(WriteFailure failure);
const char* WriteFailureReason(WriteFailure failure);

// The failure an errno means. `writing`: it came while the bytes were written, where an
// unknown error is a device error; elsewhere it is an access error.
WriteFailure WriteFailureOf(int err, bool writing);

// A failed write: the AppError of its number, described by the standard text and the reason
// ("Path/File access error: it is a device or a folder, not a file"), so a message that shows
// the number and the description tells why.
class FileWriteError : public AppError {
public:
    explicit FileWriteError(WriteFailure failure, std::string source = {});
    WriteFailure failure() const noexcept { return failure_; }
    const char* reason() const noexcept { return WriteFailureReason(failure_); }

private:
    WriteFailure failure_;
};

// The file a write of `path` lands in: links followed. Raises FileWriteError when that file
// cannot be written, without opening anything.
std::string WriteTargetOf(const std::string& path, const std::string& source = {});

// The temporary-name form: ".<name>.sparvik-" followed by six letters or digits. A name too
// long for the form is cut, the same way for making and for finding one.
std::string TemporaryNamePrefix(std::string_view fileName);
bool IsTemporaryNameOf(std::string_view entry, std::string_view fileName);

// Removes the temporary files of `target` (a path WriteTargetOf gave) that outlived the
// program that wrote them: older than this process, of its user, open by no live process.
void RemoveStaleTemporaries(const std::string& target);
// Removes the temporary files of `target` of this user that no live process has open,
// however new: for a writer that holds the target's lock, beside which a writer can only have
// lost its own (a writer closes its temporary file when it is written, right before it looks
// whether the lock is still its own), so the one that lost it can no longer rename.
void RemoveClosedTemporaries(const std::string& target);

// The start of a process in seconds since the epoch, as the clean-up compares it with a
// file's time: the kernel tells it as `startTicks` clock ticks (`ticksPerSecond` a second)
// after a boot at `bootTime`, cut down to its tick, so the end of that tick is taken. A file
// a killed writer left a moment before the next program started is then older than it.
double ProcessStartFromBoot(double bootTime, unsigned long long startTicks, long ticksPerSecond);

// A new file for `path`, written under a temporary name beside the target and put in its
// place by Commit. Made: the target checked, stale temporaries removed, the temporary file
// created (and held open, so it is never taken for a stale one). Destroyed or discarded
// without Commit: the temporary file is removed and the target left as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& path, std::string source = {});
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The file that will be replaced (links followed) and the temporary file, which a writer
    // that opens files by name (the DXF writer, the PDF printer) may write instead of Write.
    const std::string& Target() const { return target_; }
    const std::string& TemporaryPath() const { return temp_; }

    void Write(std::string_view bytes);
    // For a writer that opens the file by name and does not tell a failed write: the
    // temporary file it left is cut short. Raises the FileWriteError of why, asked of the disk
    // by a write past the file's end (a full disk, a quota or the size limit refuse it);
    // DeviceError when that write goes through. The temporary file is removed.
    [[noreturn]] void FailCutShort();
    // The bytes on the disk, the permissions of the file replaced (a new file those of the
    // umask), the file closed: all of Commit but the rename, for a writer that must look,
    // as late as it can, whether the file is still its to replace.
    void Flush();
    // Flush (unless done), then the rename over the target. TemporaryGone when the temporary
    // file was removed meanwhile (by a writer that took the file's lock over).
    void Commit();
    void Discard();

private:
    [[noreturn]] void Fail(WriteFailure failure);

    std::string source_;
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    unsigned mode_ = 0;
    bool keepMode_ = false;
};

// `bytes` as the whole new content of `path`, through a ReplacingFile.
void ReplaceWholeFile(const std::string& path, std::string_view bytes, const std::string& source = {});

} // namespace common
