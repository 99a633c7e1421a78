#pragma once

// The version bytes the unit answers to the version query: module versions 3.9 and 4.0.
// Any other answer is no supported unit.
inline constexpr int Wersja_39 = 0x27;
inline constexpr int Wersja_40 = 0x28;
inline constexpr bool Wersja_Obslugiwana(int v) { return v == Wersja_39 || v == Wersja_40; }
