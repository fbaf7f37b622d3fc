#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace sw::soak {

// Random input weighted toward real use: menu letters, digits, cursor keys, Enter and Esc, the
// answers Y, N and A, name letters; clicks and drags on every region of the main screen and its
// pop-ups, mostly with the left button. Each event is one line of a headless script.
std::vector<std::string> MakeSoakEvents(uint64_t seed, long count);

}  // namespace sw::soak
