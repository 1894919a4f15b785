#pragma once
// Random draws of the tests' own: SplitMix64 and what is drawn from it. The standard library's
// distributions differ between libraries, and a seed must replay the same draws everywhere.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sparvik_test {

class Draw {
public:
    explicit Draw(uint64_t seed) : state_(seed) {}
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // lo to hi, both included.
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    double Real(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    bool Chance(double p) { return Unit() < p; }
    template <class T>
    const T& Pick(const std::vector<T>& from)
    {
        return from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))];
    }
    template <class T>
    void Shuffle(std::vector<T>& v)
    {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(Int(0, static_cast<int>(i) - 1))]);
    }

private:
    uint64_t state_;
};

} // namespace sparvik_test
