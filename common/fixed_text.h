#pragma once
// Texts put together when the program is compiled, so a message that names a bound is written
// from the bound's own constant and still stands as a plain `const char*` in a table.

#include <cstddef>

namespace common {

template <std::size_t N>
struct FixedText {
    char chars[N + 1]{};

    constexpr FixedText() = default;
    constexpr FixedText(const char (&text)[N + 1])
    {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
    constexpr const char* c_str() const { return chars; }
    static constexpr std::size_t size() { return N; }
};

template <std::size_t M>
FixedText(const char (&)[M]) -> FixedText<M - 1>;

template <std::size_t A, std::size_t B>
constexpr FixedText<A + B> operator+(const FixedText<A>& a, const FixedText<B>& b)
{
    FixedText<A + B> joined;
    for (std::size_t i = 0; i < A; ++i)
        joined.chars[i] = a.chars[i];
    for (std::size_t i = 0; i < B; ++i)
        joined.chars[A + i] = b.chars[i];
    return joined;
}

template <std::size_t A, std::size_t M>
constexpr FixedText<A + M - 1> operator+(const FixedText<A>& a, const char (&b)[M])
{
    return a + FixedText<M - 1>(b);
}

template <std::size_t M, std::size_t B>
constexpr FixedText<M - 1 + B> operator+(const char (&a)[M], const FixedText<B>& b)
{
    return FixedText<M - 1>(a) + b;
}

namespace detail {

constexpr std::size_t DigitCount(long long value)
{
    std::size_t count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

} // namespace detail

// A whole number that is not negative in its decimal digits: WholeText<32767>() is "32767".
template <long long Value>
constexpr FixedText<detail::DigitCount(Value)> WholeText()
{
    static_assert(Value >= 0);
    FixedText<detail::DigitCount(Value)> text;
    long long rest = Value;
    for (std::size_t i = detail::DigitCount(Value); i-- > 0; rest /= 10)
        text.chars[i] = static_cast<char>('0' + rest % 10);
    return text;
}

} // namespace common
