#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vx {

inline constexpr int kTicketSlots = 10;

// The settings record at the start of "Einstellungen.vxo": 3152 bytes.
//    0 2560  Dateien       ten length-prefixed 255-character ticket paths
// 2560  512  -             two further slots no operation uses
// 3072    4  -
// 3076    1  Gewinnreihen  1 = look for new draws at start
// 3077    1  -
// 3078    1  Updates       1 = look for a new program version at start
// 3079   13  -
// 3092    6  ComboTyp      tip-generator type preset per game (0..9)
// 3098    6  ComboWie      tip-generator method preset per game (0..3)
// 3104   48  -
// Reserved bytes are kept exactly as read.
struct TEinstellungen
{
    static constexpr int Size = 3152;

    std::array<std::array<std::uint8_t, 256>, kTicketSlots> Dateien{};
    std::array<std::uint8_t, 512> reserved1{};
    std::array<std::uint8_t, 4> reserved2{};
    std::uint8_t Gewinnreihen = 0;
    std::uint8_t reserved3 = 0;
    std::uint8_t Updates = 0;
    std::array<std::uint8_t, 13> reserved4{};
    std::array<std::uint8_t, 6> ComboTyp{};
    std::array<std::uint8_t, 6> ComboWie{};
    std::array<std::uint8_t, 48> reserved5{};

    bool operator==(const TEinstellungen &) const = default;
};

static_assert(sizeof(TEinstellungen) == 3152 && offsetof(TEinstellungen, Gewinnreihen) == 3076
              && offsetof(TEinstellungen, Updates) == 3078 && offsetof(TEinstellungen, ComboTyp) == 3092
              && offsetof(TEinstellungen, ComboWie) == 3098);

} // namespace vx
