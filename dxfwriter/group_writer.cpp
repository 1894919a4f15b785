#include "dxfwriter/group_writer.h"

#include <cerrno>
#include <charconv>
#include <cmath>

#include "common/cp1252.h"
#include "common/numtext.h"
#include "dxfwriter/dxf_errors.h"

namespace dxfwriter {

namespace form {

namespace {

// A whole number right-aligned in a field; never reads the locale.
std::string RightAligned(int value, std::size_t width)
{
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec; // an int always fits 16 characters
    std::string text(digits, end);
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

// The value whose 15-digit decimal form is the number's own decimal form: for a Single its
// 7 significant digits.
double DecimalValue(VarNumber n)
{
    if (!n.isSingle) {
        return n.value;
    }
    const std::string text = common::GeneralNumber(n.value, common::kSingleDigits, '.');
    double value = n.value;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::string Code(int code) { return RightAligned(code, 3); }

std::string Integer(int value) { return RightAligned(value, 6); }

// A NaN or an infinity has no form in a DXF file (the writer fails the file on it).

std::optional<std::string> Size(VarNumber n)
{
    if (!std::isfinite(n.value)) {
        return std::nullopt;
    }
    return common::FormatPattern(DecimalValue(n), "0.0###", '.');
}

std::optional<std::string> Coordinate(VarNumber n)
{
    if (!std::isfinite(n.value)) {
        return std::nullopt;
    }
    return common::FormatPattern(DecimalValue(n), "0.00", '.');
}

std::optional<std::string> Plain(VarNumber n)
{
    if (!std::isfinite(n.value)) {
        return std::nullopt;
    }
    return common::NumberText(n.value, n.isSingle ? common::kSingleDigits : common::kDoubleDigits) +
           " ";
}

std::string Text(std::string_view utf8)
{
    std::string bytes = common::ToCp1252(utf8);
    for (char& c : bytes) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return bytes;
}

} // namespace form

OutputFile& OutputFile::Shared()
{
    static OutputFile file;
    return file;
}

void OutputFile::Create(const std::string& path, const void* owner)
{
    errno = 0;
    std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        const int err = errno;
        Raise(err == ENOENT || err == ENOTDIR ? ErrPathNotFound : ErrPathFileAccess);
    }
    file_ = f;
    owner_ = owner;
    writeError_ = 0;
}

bool OutputFile::Group(int code, const std::optional<std::string>& value)
{
    return Group(form::Code(code), value);
}

bool OutputFile::Group(std::string_view codeLine, const std::optional<std::string>& value)
{
    if (file_ == nullptr || writeError_ != 0 || !value) {
        return false;
    }
    buffer_.assign(codeLine);
    buffer_ += "\r\n";
    buffer_ += *value;
    buffer_ += "\r\n";
    errno = 0;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        NoteWriteError(errno);
        return false;
    }
    return true;
}

bool OutputFile::Number(int code, const std::optional<std::string>& text)
{
    if (file_ != nullptr && writeError_ == 0 && !text) {
        writeError_ = ErrOverflow;
    }
    return Group(code, text);
}

void OutputFile::Flush()
{
    if (file_ == nullptr || writeError_ != 0) {
        return;
    }
    errno = 0;
    if (std::fflush(file_) != 0) {
        NoteWriteError(errno);
    }
}

int OutputFile::Close()
{
    if (file_ == nullptr) {
        return 0;
    }
    Flush();
    errno = 0;
    if (std::fclose(file_) != 0) {
        NoteWriteError(errno);
    }
    file_ = nullptr;
    owner_ = nullptr;
    const int err = writeError_;
    writeError_ = 0;
    return err;
}

void OutputFile::NoteWriteError(int err)
{
    if (writeError_ == 0) {
        writeError_ = (err == ENOSPC || err == EDQUOT) ? ErrDiskFull : ErrDeviceIO;
    }
}

} // namespace dxfwriter
