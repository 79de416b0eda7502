#pragma once

#include <cstdint>
#include <string>

namespace vesk::util::platform {

/// The native path of the running program; empty when the system does not tell.
std::string executablePath();

/// The native path of the program or shared library that holds `address`; empty when none does.
std::string modulePath(const void* address);

std::uint32_t processId();

/// The low bits of the processor time that the process has used, in the system's unit.
std::uint32_t processorClock();

}  // namespace vesk::util::platform
