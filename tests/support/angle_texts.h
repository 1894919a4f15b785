#pragma once
// The texts a degree list shows beside rises the tests use: the angle's Single to seven digits
// where that text reads back as the Single and, typed, as the rise; else the fewest digits of
// the angle that do (a digit or two more, never the fifteen that run past the list's edge).
// Worked by hand: the angle atan(rise / run) x 57.29577951308238, the rise of a text typed
// run x tan(a x 3.14159265358979 / 180), both kept as float32 (the rezude's Single).

namespace sparvik_test {

// 1/12: atan(1/12) = 4.76364169072618, Single 4.76364183; "4.763642" reads as that Single, but
// 12 tan 4.763642 = 1.000000065 is the Single 1.0000001; "4.7636417" gives 1.000000002, so 1.
inline constexpr const char* kAngleOf1Over12 = "4.7636417";
// 3/12: atan(1/4) = 14.0362434679265, Single 14.0362434; "14.03624" reads as 14.0362396
// (rise 2.9999992); "14.036243" reads as the Single and gives 2.9999999, so 3.
inline constexpr const char* kAngleOf3Over12 = "14.036243";
// 4/12: atan(1/3) = 18.434948822922, Single 18.4349480; "18.43495" and "18.434949" read as
// 18.4349499; "18.4349488" reads as the Single and gives 3.99999999, so 4.
inline constexpr const char* kAngleOf4Over12 = "18.4349488";
// 5/12: atan(5/12) = 22.6198649480405, Single 22.6198654; "22.61987" reads as 22.6198692
// (rise 5.0000012), "22.61986" as 22.6198597; "22.619865" reads as the Single and gives
// 5.00000001, so 5.
inline constexpr const char* kAngleOf5Over12 = "22.619865";
// 6/12: atan(1/2) = 26.565051177078, Single 26.5650520; "26.56505" and "26.565051" read as
// 26.5650501; "26.5650512" reads as the Single and gives 6.000000006, so 6.
inline constexpr const char* kAngleOf6Over12 = "26.5650512";
// 8/12: atan(2/3) = 33.6900675259798, Single 33.6900673; "33.69007" reads as 33.6900711 (rise
// 8.00000075); "33.690068" reads as the Single and gives 8.00000014, so 8.
inline constexpr const char* kAngleOf8Over12 = "33.690068";
// 9/12: atan(3/4) = 36.8698976458441, Single 36.8698959; "36.8699" and "36.869898" read as
// 36.8698997; "36.8698976" reads as the Single and gives 8.99999998, so 9.
inline constexpr const char* kAngleOf9Over12 = "36.8698976";
// 10/12: atan(5/6) = 39.8055710922652, Single 39.8055725; "39.80557" reads as 39.8055687;
// "39.805571" reads as the Single and gives 9.99999997, so 10.
inline constexpr const char* kAngleOf10Over12 = "39.805571";
// 29/12: atan(29/12) = 67.520565602897, Single 67.5205688; "67.52057" reads as it but gives
// 29.0000063, the Single 29.0000057; "67.520566" gives 29.0000006, so 29.
inline constexpr const char* kAngleOf29Over12 = "67.520566";
// 414/1000: atan(0.414) = 22.4895549421309, Single 22.4895554; "22.48956" reads as 22.4895592,
// "22.48955" as 22.4895496; "22.489555" reads as the Single and gives 414.0000012, so 414.
inline constexpr const char* kAngleOf414Over1000 = "22.489555";
// 2414/1000: atan(2.414) = 67.49820791137, Single 67.4982071; "67.49821" reads as it but gives
// 2414.00025; "67.498208" gives 2414.0000106, the Single 2414.
inline constexpr const char* kAngleOf2414Over1000 = "67.498208";

} // namespace sparvik_test
