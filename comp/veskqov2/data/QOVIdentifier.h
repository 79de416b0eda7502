#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "comp/veskqov2/Namespaces.h"
#include "host/api/IPrintIdentifier.h"
#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {
class IMetaDatenartVZApp;
}  // namespace tolvarrules_54_0

namespace vesk::qov2 {

/// Names one occurrence of a field, for the rule runtime and for the host's renderer alike. A value that never
/// changes, with at least one index: the constructors throw `std::invalid_argument` otherwise. Copies share their
/// memory; an identifier that was moved from may only be assigned to.
class QOVIdentifier final : public rt::IIdentifier, public iface::IPrintIdentifier {
public:
    QOVIdentifier(std::string path, rt::Indices indices, std::int32_t usb = rt::kNoUsb);
    explicit QOVIdentifier(const rt::IIdentifier& other);

    const std::string& getName() const override { return parts_->path; }
    const rt::Indices& getIndices() const override { return parts_->indices; }
    std::int32_t getUsb() const override { return parts_->usb; }
    std::unique_ptr<rt::IIdentifier> clone() const override;
    /// Always "DEFAULT".
    const std::string& getIndexLieferung() const override;

    /// Orders by the bytes of the path, then by usb, then by the indices; a proper prefix comes first.
    bool operator<(const rt::IIdentifier& other) const;
    bool equals(const rt::IIdentifier& other) const;

private:
    struct Parts {
        std::string path;
        rt::Indices indices;
        std::int32_t usb;
    };

    std::shared_ptr<const Parts> parts_;
};

/// The order of `QOVIdentifier::operator<` over any identifiers, so that a map is searched without copying the key.
struct IdentifierOrder {
    using is_transparent = void;

    template <typename Left, typename Right>
    bool operator()(const Left& left, const Right& right) const {
        if (const int order = left.getName().compare(right.getName()); order != 0) {
            return order < 0;
        }
        if (left.getUsb() != right.getUsb()) {
            return left.getUsb() < right.getUsb();
        }
        return left.getIndices() < right.getIndices();
    }
};

/// Throws `std::invalid_argument` for an identifier without any index.
void requireIndices(const rt::IIdentifier& identifier);

/// The text after the last '/' of the path; the whole path when it has none.
std::string getFeldName(const rt::IIdentifier& identifier);

/// The first element of a path that has further ones, such as "Anmeldungssteuern"; otherwise empty.
std::string getRootElementName(const rt::IIdentifier& identifier);

/// The path with an index behind each element, such as "/p[1]/q[*]/r[2]". The last element takes the last index, the
/// others take the remaining ones in order and "*" when none is left. "No such index" is shown as 0. Empty for a path
/// without '/'.
std::string getIndexedPath(const rt::IIdentifier& identifier);

/// A usb number in decimal; the smallest possible one is shown like `rt::kNoUsb`.
std::string getUsbText(std::int32_t usb);

/// The path of the field with this name. Throws `std::runtime_error` when the model cannot tell.
std::string getPfadName(std::string_view feld, const rt::IMetaDatenartVZApp& model);

}  // namespace vesk::qov2
