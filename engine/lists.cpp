/*
 * Finds, reads, splits and writes the list files, and fills the drop-down lists from them or from
 * built-in and generated rows. A fill empties its combos, asks FindListFile for a path, and passes
 * the fields of that file to AddItem; with no file the rows come from the code. The helpers below
 * throw, and Guarded turns the throw into a call of the handler and a false result at the level of
 * the two fill procedures. Saving goes the other way, from lines to Windows-1252 bytes to a
 * whole-file replacement. No state is kept between calls.
 */
#include "engine/lists.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/cp1252.h"
#include "common/safe_write.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr int kErrPermissionDenied = 70;
constexpr int kErrPathFileAccess = 75;

// Turns the errno of a failed open into a numbered error. ENOENT alone does not decide: it becomes
// "Path not found" only when the parent folder does not exist, while a file missing from an
// existing folder falls through to the general access error.
common::AppError FileError(int err, const std::string& path)
{
    if (err == EACCES || err == EPERM || err == EROFS)
        return common::AppError(kErrPermissionDenied, "", "Permission denied");
    if (err == ENOENT && !fs::exists(fs::path(path).parent_path()))
        return common::AppError(common::ErrPathNotFound, "", "Path not found");
    return common::AppError(kErrPathFileAccess, "", "Path/File access error");
}

bool IsRegularFile(const std::string& path)
{
    // With an error_code a path that cannot be queried counts as no regular file; the overload
    // without it would throw a filesystem_error, which Guarded does not catch.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The bytes of a list file: each line in Windows-1252, ended by CR LF.
std::string ListBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += common::ToCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

void CreateFolderOf(const std::string& path)
{
    const fs::path target(path);
    // The result is left unread on purpose of the flow: when the folder could not be made, the
    // write that follows fails and raises the error.
    std::error_code ec;
    if (target.has_parent_path())
        fs::create_directories(target.parent_path(), ec);
}

std::string ReadWhole(const std::string& path)
{
    // Cleared first, so that an errno left by some earlier call cannot pick the message.
    errno = 0;
    // Binary mode hands CR LF on unchanged; ReadListFields deals with the line ends itself.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(errno, path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw common::AppError(common::ErrFileIO);
    return bytes;
}

void Empty(ListTarget* combo)
{
    // A null combo is passed over here and in the other fill helpers, so a caller may leave places
    // in its array empty.
    if (combo)
        combo->Clear();
}

void EmptyWithRemove(ListTarget* combo)
{
    if (combo)
        combo->RemoveItem(0);
}

template <std::size_t N>
void AddToAll(const std::array<ListTarget*, N>& combos, const std::string& item)
{
    for (ListTarget* combo : combos)
        if (combo)
            combo->AddItem(item);
}

// Clear on each, then RemoveItem(0) on each, in the same order.
template <std::size_t N>
void EmptyAll(const std::array<ListTarget*, N>& combos)
{
    for (ListTarget* combo : combos)
        Empty(combo);
    for (ListTarget* combo : combos)
        EmptyWithRemove(combo);
}

// Runs the body and reports whether it got to its end. Work done before a throw stays done, and
// false comes back even when no handler is set. Exception types other than the two caught here
// pass on to the caller.
template <class Body>
bool Guarded(const ListErrorHandler& onError, Body&& body)
{
    try {
        body();
        return true;
    } catch (const common::AppError& e) {
        if (onError)
            onError(e);
    } catch (const std::bad_alloc&) {
        if (onError)
            onError(common::AppError(7, "", "Out of memory"));
    }
    return false;
}

} // namespace

const std::array<const char*, 15> kBuiltInLumber = {
    "1x4|.75|3.5",       "1x6|.75|5.5",        "1x8|.75|7.25",      "1x10|.75|9.25",
    "1x12|.75|11.25",    "5/4x4|1.125|3.5",    "5/4x6|1.125|5.5",   "5/4x8|1.125|7.25",
    "5/4x10|1.125|9.5",  "5/4x12|1.125|11.25", "2x4|1.5|3.5",       "2x6|1.5|5.5",
    "2x8|1.5|7.25",      "2x10|1.5|9.5",       "2x12|1.5|11.25",
};

// Each size above times 25.4, to the whole millimetre: .75" = 19.05, 1.125" = 28.575,
// 1.5" = 38.1, 3.5" = 88.9, 5.5" = 139.7, 7.25" = 184.15, 9.25" = 234.95, 9.5" = 241.3,
// 11.25" = 285.75.
const std::array<const char*, 15> kBuiltInLumberMetric = {
    "1x4|19|89",   "1x6|19|140",   "1x8|19|184",   "1x10|19|235",   "1x12|19|286",
    "5/4x4|29|89", "5/4x6|29|140", "5/4x8|29|184", "5/4x10|29|241", "5/4x12|29|286",
    "2x4|38|89",   "2x6|38|140",   "2x8|38|184",   "2x10|38|241",   "2x12|38|286",
};

const std::array<const char*, 15>& BuiltInLumber(int slopeDenominator)
{
    return slopeDenominator == 12 ? kBuiltInLumber : kBuiltInLumberMetric;
}

const char* LumberFileName(int slopeDenominator)
{
    return slopeDenominator == 12 ? kLumberFile : kLumberMetricFile;
}

const char* SlopeFileName(int slopeDenominator)
{
    return slopeDenominator == 12 ? kSlopeFile : kSlopeMetricFile;
}

std::vector<std::string> GeneratedSlopeRows(int slopeDenominator)
{
    std::vector<std::string> rows;
    if (slopeDenominator == 12) {
        // Sixty rows; the rise r stands both in the display text and in the left value, as in
        // "7/12|7|12".
        for (int r = 1; r <= 60; ++r) {
            const std::string n = std::to_string(r);
            rows.push_back(n + "/12|" + n + "|12");
        }
    } else {
        for (int r = 100; r <= 5000; r += 100) {
            const std::string n = std::to_string(r);
            rows.push_back(n + "/1000|" + n + "|1000");
        }
    }
    return rows;
}

std::vector<std::string> GeneratedDegrees()
{
    std::vector<std::string> rows;
    for (int i = 1; i <= 80; ++i)
        rows.push_back(std::to_string(i));
    return rows;
}

// Each pass of the loop takes one field and the comma or line end after it, so i moves on even for
// an empty field. The text 1/12|1|12, CR LF, "a,b",c gives three fields: 1/12|1|12 then a,b then
// c. A line end that closes the text adds no further field, because the loop stops at i == n.
std::vector<std::string> ReadListFields(std::string_view text)
{
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto atLineEnd = [&](std::size_t k) { return k < n && (text[k] == '\r' || text[k] == '\n'); };
    // Past one line end (CR LF, LF or CR) at k.
    auto skipLineEnd = [&](std::size_t k) {
        // Two separate tests take CR LF as one line end; with a single test the LF would be read
        // as an extra empty line.
        if (k < n && text[k] == '\r')
            ++k;
        if (k < n && text[k] == '\n')
            ++k;
        return k;
    };
    while (i < n) {
        std::string field;
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            // Without a closing quote the rest of the text, line ends included, becomes one field.
            if (close == std::string_view::npos) {
                field.assign(text.substr(i + 1));
                i = n;
            } else {
                field.assign(text.substr(i + 1, close - i - 1));
                i = close + 1;
                while (i < n && text[i] != ',' && !atLineEnd(i))
                    ++i;
            }
        } else {
            const std::size_t start = i;
            while (i < n && text[i] != ',' && !atLineEnd(i))
                ++i;
            field.assign(text.substr(start, i - start));
        }
        fields.push_back(std::move(field));
        if (i < n && text[i] == ',') {
            ++i;
            // A comma at the very end of a line leaves one more (empty) field on that line.
            if (i >= n || atLineEnd(i)) {
                // For "a," at the end of the text the loop would stop with i == n and lose the
                // empty second field, so it is added here.
                fields.emplace_back();
                i = skipLineEnd(i);
            }
        } else {
            i = skipLineEnd(i);
        }
    }
    return fields;
}

bool IsListRecord(std::string_view field)
{
    return field.find('|') != std::string_view::npos;
}

std::string FindListFile(const ListFolders& folders, std::string_view name)
{
    for (const std::string* folder : {&folders.user, &folders.program}) {
        // An empty folder joined with the name would give a bare file name, which is looked up in
        // the current directory.
        if (folder->empty())
            continue;
        const std::string path = (fs::path(*folder) / std::string(name)).string();
        if (IsRegularFile(path))
            return path;
    }
    return {};
}

std::vector<std::string> ReadListFile(const std::string& path)
{
    return ReadListFields(common::FromCp1252(ReadWhole(path)));
}

ListRows ReadListRows(const std::vector<std::string>& fields)
{
    ListRows result;
    for (const std::string& field : fields) {
        // Only spaces count as blank; a field holding just a tab goes to the skipped ones.
        if (field.find_first_not_of(' ') == std::string::npos)
            continue;
        if (std::optional<ListRow> row = SplitListRecord(field))
            result.rows.push_back(std::move(*row));
        else
            result.skipped.push_back(field);
    }
    return result;
}

std::optional<ListRow> SplitListRecord(std::string_view record)
{
    const std::size_t first = record.find('|');
    if (first == std::string_view::npos)
        return std::nullopt;
    // The search starts right after the first bar, so "a||b" gives an empty left value. For
    // "2x8|1.5|7.25" the bars are at 3 and 7, and the left value is the 3 characters from 4.
    const std::size_t second = record.find('|', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    return ListRow{std::string(record.substr(0, first)),
                   std::string(record.substr(first + 1, second - first - 1)),
                   std::string(record.substr(second + 1))};
}

std::string JoinListRow(const ListRow& row)
{
    // Undoes SplitListRecord: further bars in the right value survive the round trip, but one in
    // display or left would move the split, which is why IsListCellText refuses them.
    return row.display + "|" + row.left + "|" + row.right;
}

bool IsListCellText(std::string_view text)
{
    if (text.find_first_of(",\"|\r\n") != std::string_view::npos)
        return false;
    // A character that Windows-1252 lacks does not come back the same from the round trip, so the
    // comparison fails.
    return common::FromCp1252(common::ToCp1252(text)) == text;
}

void WriteListFile(const std::string& path, const std::vector<std::string>& lines)
{
    CreateFolderOf(path);
    common::ReplaceWholeFile(path, ListBytes(lines));
}

void SaveListFile(const std::string& path, const std::string& backupPath,
                  const std::string& previousPath, const std::vector<std::string>& lines)
{
    CreateFolderOf(path);
    common::ReplacingFile list(path);
    list.Write(ListBytes(lines));
    if (!previousPath.empty() && IsRegularFile(previousPath)) {
        // The previous file may be the very file being replaced, so its bytes must be copied
        // before Commit.
        common::ReplaceWholeFile(backupPath, ReadWhole(previousPath));
    } else {
        // Removing a backup that does not exist sets no error; a real failure throws before
        // Commit, so the list file is still the old one.
        std::error_code ec;
        fs::remove(backupPath, ec);
        if (ec)
            throw common::FileWriteError(common::WriteFailureOf(ec.value(), false));
    }
    list.Commit();
}

bool DefaultLumberList(int slopeDenominator, const ListFolders& folders,
                       const LumberCombos& combos, const ListErrorHandler& onError)
{
    // A lumber file that is found but cannot be read is a failure, with no fallback to the
    // built-in sizes. The file is read whole before the first AddItem, so in that case the combos
    // stay empty.
    return Guarded(onError, [&] {
        EmptyAll(combos);
        const std::string path = FindListFile(folders, LumberFileName(slopeDenominator));
        if (!path.empty()) {
            for (const std::string& field : ReadListFile(path))
                if (IsListRecord(field))
                    AddToAll(combos, field);
        } else {
            for (const char* size : BuiltInLumber(slopeDenominator))
                AddToAll(combos, size);
        }
    });
}

bool DefaultSlopeList(int slopeDenominator, const ListFolders& folders,
                      const SlopeCombos& slopes, const DegreeCombos& degrees,
                      const ListErrorHandler& onError)
{
    // The slope combos take the two-step emptying of the two-value combo, the degree combos just
    // Clear.
    bool ok = Guarded(onError, [&] {
        for (ListTarget* combo : slopes) {
            Empty(combo);
            EmptyWithRemove(combo);
        }
        for (ListTarget* combo : degrees)
            Empty(combo);
    });
    if (!ok)
        return false;

    // Degrees: read the file, or write it and add the generated values. A file that cannot
    // be written does not keep the values from the lists.
    const std::string degreesPath = FindListFile(folders, kDegreesFile);
    if (!degreesPath.empty()) {
        ok = Guarded(onError, [&] {
            // Degree rows are plain numbers such as 45, so there is no test for a bar as there is
            // for slopes.
            for (const std::string& field : ReadListFile(degreesPath))
                AddToAll(degrees, field);
        });
        if (!ok)
            return false;
    } else {
        const std::vector<std::string> values = GeneratedDegrees();
        // Guarded on its own, so that a failed write is told to the handler and the fill below
        // still runs.
        const bool written = Guarded(onError, [&] {
            if (folders.user.empty())
                throw common::AppError(common::ErrPathNotFound, "", "Path not found");
            WriteListFile((fs::path(folders.user) / kDegreesFile).string(), values);
        });
        ok = Guarded(onError, [&] {
            for (const std::string& value : values)
                AddToAll(degrees, value);
        });
        // Leaving here skips the slopes, whose combos were emptied above and stay so.
        if (!ok)
            return false;
        // Remembers the failed write for the final result without stopping the slope fill.
        if (!written)
            ok = false;
    }

    // Runs before the two results are joined, so an earlier failed write does not short-circuit
    // it.
    const bool slopesOk = Guarded(onError, [&] {
        const std::string path = FindListFile(folders, SlopeFileName(slopeDenominator));
        if (!path.empty()) {
            for (const std::string& field : ReadListFile(path))
                if (IsListRecord(field))
                    AddToAll(slopes, field);
        } else {
            for (const std::string& row : GeneratedSlopeRows(slopeDenominator))
                AddToAll(slopes, row);
        }
    });
    return ok && slopesOk;
}

} // namespace engine
