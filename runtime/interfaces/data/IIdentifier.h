#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvarrules_54_0 {

/// One occurrence number per path level, each counting from 1.
using Indices = std::vector<std::int32_t>;

/// The usb number of an occurrence that belongs to no repeating top-level unit.
inline constexpr std::int32_t kNoUsb = -2;

/// Names one occurrence of a field. What it returns by reference lives as long as the identifier.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The field's path, such as "/Anmeldungssteuern/Erstellungsdatum".
    virtual const std::string& getName() const = 0;
    /// For each element of the path, its number among its equally named siblings.
    virtual const Indices& getIndices() const = 0;
    /// The repeating top-level unit that the occurrence belongs to, or `kNoUsb`.
    virtual std::int32_t getUsb() const = 0;
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

}  // namespace tolvarrules_54_0
