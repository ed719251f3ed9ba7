#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace vx {

inline constexpr int kTicketFields = 6;

// A ticket as stored in a ".qtk" file: one record of 79 single bytes.
//   0 60  Z        six blocks of 10 numbers, block f-1 = field f
//  60  6  kenotyp  type 2..10 per field, 0 = field not in use
//  66  6  einsatz  stake code 1..4 per field, 0 = no stake
//  72  6  plus     Plus 5 ticket number, length-prefixed (0..5 digits)
//  78  1  mit      1 = takes part in Plus 5
struct TSchein
{
    static constexpr int Size = 79;

    std::array<std::uint8_t, 60> Z{};
    std::array<std::uint8_t, 6> kenotyp{};
    std::array<std::uint8_t, 6> einsatz{};
    std::array<std::uint8_t, 6> plus{};
    std::uint8_t mit = 0;

    bool operator==(const TSchein &) const = default;
};

static_assert(sizeof(TSchein) == 79 && offsetof(TSchein, kenotyp) == 60 && offsetof(TSchein, einsatz) == 66
              && offsetof(TSchein, plus) == 72 && offsetof(TSchein, mit) == 78);

// The entry form of a ticket: one flag per number and field.
struct TScheinBool
{
    std::array<std::array<std::uint8_t, 70>, kTicketFields> Z{};
    std::array<std::int32_t, kTicketFields> Anz{};
    std::array<std::int32_t, kTicketFields> typ{};
    std::array<std::int32_t, kTicketFields> Einsatz{};
    QString Plus5;
    bool mit = false;

    bool operator==(const TScheinBool &) const = default;
};

} // namespace vx
