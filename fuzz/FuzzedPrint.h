#pragma once

#include <cstddef>
#include <string>

namespace vesk::fuzz {

/// Reads, processes and prints an envelope through host and plugin, into a temporary folder that is removed again, and
/// aborts if the result code, the findings, the log and the files contradict each other. The plugin stays loaded.
///
/// `druckvorlage` is the setting of that name. The low bits of `variant` choose the options, such as preview or live.
void printEnvelope(std::string envelope, const std::string& druckvorlage, std::size_t variant);

}  // namespace vesk::fuzz
