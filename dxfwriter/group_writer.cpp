#include "dxfwriter/group_writer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "common/cp1252.h"
#include "common/numtext.h"
#include "common/safe_write.h"
#include "dxfwriter/decimal_digits.h"
#include "dxfwriter/dxf_errors.h"

namespace dxfwriter {

namespace form {

namespace {

// A whole number right-aligned in a field of `width` (at most 16) characters, into `out`
// (room for 16); never reads the locale. Answers the length.
std::size_t RightAligned(int value, std::size_t width, char* out)
{
    char field[16];
    std::memset(field, ' ', sizeof field);
    char* p = field + sizeof field;
    unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        *--p = '-';
    }
    const std::size_t length = std::max(static_cast<std::size_t>(field + sizeof field - p), width);
    std::memcpy(out, field + sizeof field - length, length);
    return length;
}

std::optional<std::string> FixedForm(VarNumber n, int minDecimals, int maxDecimals)
{
    if (!std::isfinite(n.value)) {
        return std::nullopt;
    }
    char text[kMaxFixedText];
    return std::string(text, FixedText(n, minDecimals, maxDecimals, text));
}

} // namespace

std::string Code(int code)
{
    char text[16];
    return std::string(text, RightAligned(code, 3, text));
}

std::string Integer(int value)
{
    char text[16];
    return std::string(text, RightAligned(value, 6, text));
}

// One conversion to text and the rounding on its digits, in place: the runtime's "0.00" and
// "0.0###" of the number's own decimal form, without a string on the way.
std::size_t FixedText(VarNumber n, int minDecimals, int maxDecimals, char* out)
{
    // The decimal digits a Single or a Double keeps, correctly rounded from the binary value.
    DecimalDigits converted = ScientificDigits(std::fabs(n.value), n.isSingle ? 7 : 15);
    char* const digits = converted.digits;
    int count = converted.count;
    int exponent = converted.exponent;
    while (count > 0 && digits[count - 1] == '0') {
        --count;
    }

    // Half away from zero at the last decimal shown: the digit after it decides.
    const int keep = exponent + maxDecimals + 1;
    if (keep < count) {
        if (keep < 0) {
            count = 0;
        } else {
            const bool up = digits[keep] >= '5';
            count = keep;
            if (up) {
                int i = count;
                while (i > 0 && digits[i - 1] == '9') {
                    digits[--i] = '0';
                }
                if (i == 0) {
                    std::memmove(digits + 1, digits, static_cast<std::size_t>(count));
                    digits[0] = '1';
                    ++count;
                    ++exponent;
                } else {
                    ++digits[i - 1];
                }
            }
            while (count > 0 && digits[count - 1] == '0') {
                --count;
            }
        }
    }
    if (count == 0) {
        exponent = 0;
    }

    const auto digitAt = [&](int i) { return i >= 0 && i < count ? digits[i] : '0'; };
    char* o = out;
    // A value that rounds to zero shows no minus sign.
    if (count > 0 && std::signbit(n.value)) {
        *o++ = '-';
    }
    if (exponent < 0) {
        *o++ = '0';
    } else {
        for (int i = 0; i <= exponent; ++i) {
            *o++ = digitAt(i);
        }
    }
    int shown = minDecimals;
    for (int d = maxDecimals; d > minDecimals; --d) {
        if (digitAt(exponent + d) != '0') {
            shown = d;
            break;
        }
    }
    if (shown > 0) {
        *o++ = '.';
        for (int d = 1; d <= shown; ++d) {
            *o++ = digitAt(exponent + d);
        }
    }
    return static_cast<std::size_t>(o - out);
}

std::optional<std::string> Size(VarNumber n) { return FixedForm(n, 1, 4); }

std::optional<std::string> Coordinate(VarNumber n) { return FixedForm(n, 2, 2); }

// A NaN or an infinity has no text form.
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

OutputFile::~OutputFile()
{
    Close();
}

OutputFile& OutputFile::Shared()
{
    static OutputFile file;
    return file;
}

void OutputFile::Create(const std::string& path, const void* owner)
{
    // Only a regular file or a new name: a pipe would hold the writer until something reads
    // it, and a device or folder is no drawing.
    try {
        (void)common::WriteTargetOf(path);
    } catch (const common::FileWriteError& e) {
        Raise(WriteFault{e.number(), e.failure()});
    }
    errno = 0;
    std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        const common::WriteFailure failure = common::WriteFailureOf(errno, false);
        Raise(WriteFault{common::WriteFailureNumber(failure), failure});
    }
    // The groups gather in this object's buffer, which goes to the file whole; the stream's
    // own buffer would only copy it again.
    std::setvbuf(f, nullptr, _IONBF, 0);
    pending_ = 0;
    file_ = f;
    owner_ = owner;
    fault_ = {};
}

bool OutputFile::Group(int code, const std::optional<std::string>& value)
{
    char codeLine[16];
    return Group(std::string_view(codeLine, form::RightAligned(code, 3, codeLine)), value);
}

bool OutputFile::Group(std::string_view codeLine, const std::optional<std::string>& value)
{
    if (file_ == nullptr || fault_.number != 0) {
        return false;
    }
    if (!value) {
        // Leaving the group out would hide the fault in a file that reads as whole.
        fault_.number = ErrOverflow;
        return false;
    }
    return Write(codeLine, *value);
}

bool OutputFile::Literal(int code, std::string_view value)
{
    char codeLine[16];
    return Write(std::string_view(codeLine, form::RightAligned(code, 3, codeLine)), value);
}

namespace {

// Room for a group of a code and a number: the code line, a number's text, two line ends.
constexpr std::size_t kNumberGroup = 16 + form::kMaxFixedText + 4;

std::size_t EndLine(char* group, std::size_t size)
{
    group[size] = '\r';
    group[size + 1] = '\n';
    return size + 2;
}

} // namespace

bool OutputFile::Int(int code, int value)
{
    if (file_ == nullptr || fault_.number != 0) {
        return false;
    }
    char group[kNumberGroup];
    std::size_t size = EndLine(group, form::RightAligned(code, 3, group));
    size = EndLine(group, size + form::RightAligned(value, 6, group + size));
    return Put(group, size);
}

bool OutputFile::Fixed(int code, VarNumber value, int minDecimals, int maxDecimals)
{
    if (file_ == nullptr || fault_.number != 0) {
        return false;
    }
    if (!std::isfinite(value.value)) {
        fault_.number = ErrOverflow;
        return false;
    }
    char group[kNumberGroup];
    std::size_t size = EndLine(group, form::RightAligned(code, 3, group));
    size = EndLine(group, size + form::FixedText(value, minDecimals, maxDecimals, group + size));
    return Put(group, size);
}

bool OutputFile::Write(std::string_view codeLine, std::string_view value)
{
    if (file_ == nullptr || fault_.number != 0) {
        return false;
    }
    // Nearly every group fits the stack buffer; a long text takes the member buffer.
    char line[512];
    const std::size_t size = codeLine.size() + value.size() + 4;
    char* group = line;
    if (size > sizeof line) {
        buffer_.resize(size);
        group = buffer_.data();
    }
    char* o = std::copy(codeLine.begin(), codeLine.end(), group);
    *o++ = '\r';
    *o++ = '\n';
    o = std::copy(value.begin(), value.end(), o);
    *o++ = '\r';
    *o++ = '\n';
    return Put(group, size);
}

bool OutputFile::Put(const char* group, std::size_t size)
{
    if (size > sizeof pendingBytes_ - pending_ && !Drain()) {
        return false;
    }
    if (size > sizeof pendingBytes_) {
        return WriteOut(group, size);
    }
    std::memcpy(pendingBytes_ + pending_, group, size);
    pending_ += size;
    return true;
}

bool OutputFile::Drain()
{
    const std::size_t size = pending_;
    pending_ = 0;
    return size == 0 || WriteOut(pendingBytes_, size);
}

bool OutputFile::WriteOut(const char* bytes, std::size_t size)
{
    // The file is this object's alone and the object is used from one thread at a time, so
    // the stream's lock is not taken.
    errno = 0;
    if (fwrite_unlocked(bytes, 1, size, file_) != size) {
        NoteWriteError(errno);
        return false;
    }
    return true;
}

void OutputFile::Flush()
{
    if (file_ == nullptr || fault_.number != 0 || !Drain()) {
        return;
    }
    errno = 0;
    if (std::fflush(file_) != 0) {
        NoteWriteError(errno);
    }
}

WriteFault OutputFile::Close()
{
    if (file_ == nullptr) {
        return {};
    }
    // The groups taken before a failure still go out, as a stream's buffer does at fclose;
    // after a failed write there are none.
    Drain();
    Flush();
    errno = 0;
    if (std::fclose(file_) != 0) {
        NoteWriteError(errno);
    }
    file_ = nullptr;
    owner_ = nullptr;
    pending_ = 0;
    const WriteFault fault = fault_;
    fault_ = {};
    return fault;
}

void OutputFile::NoteWriteError(int err)
{
    if (fault_.number == 0) {
        const common::WriteFailure failure = common::WriteFailureOf(err, true);
        fault_ = {common::WriteFailureNumber(failure), failure};
    }
}

} // namespace dxfwriter
