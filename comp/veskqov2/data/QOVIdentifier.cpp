#include "comp/veskqov2/data/QOVIdentifier.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "runtime/interfaces/meta/MetaKeys.h"
#include "runtime/store/IndexVector.h"
#include "runtime/values/ElementPath.h"

namespace vesk::qov2 {
namespace {

std::string indexText(std::int32_t index) {
    return std::to_string(index == rt::kNoSuchIndex ? 0 : index);
}

std::string describeMetaInformation(std::string_view feld) {
    return std::string("Meta-Informationen zum Feld \"").append(feld).append("\"");
}

}  // namespace

QOVIdentifier::QOVIdentifier(std::string path, rt::Indices indices, std::int32_t usb)
    : parts_(std::make_shared<Parts>(Parts{std::move(path), std::move(indices), usb})) {
    requireIndices(*this);
}

QOVIdentifier::QOVIdentifier(const rt::IIdentifier& other)
    : QOVIdentifier(other.getName(), other.getIndices(), other.getUsb()) {}

std::unique_ptr<rt::IIdentifier> QOVIdentifier::clone() const {
    return std::make_unique<QOVIdentifier>(*this);
}

const std::string& QOVIdentifier::getIndexLieferung() const {
    static const std::string kDefault = "DEFAULT";
    return kDefault;
}

bool QOVIdentifier::operator<(const rt::IIdentifier& other) const {
    return IdentifierOrder()(*this, other);
}

bool QOVIdentifier::equals(const rt::IIdentifier& other) const {
    return getName() == other.getName() && getIndices() == other.getIndices() && getUsb() == other.getUsb();
}

void requireIndices(const rt::IIdentifier& identifier) {
    if (identifier.getIndices().empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
}

std::string getFeldName(const rt::IIdentifier& identifier) {
    return std::string(rt::getLastPathElement(identifier.getName()));
}

std::string getRootElementName(const rt::IIdentifier& identifier) {
    const std::string& path = identifier.getName();
    const std::size_t end = path.find('/', 1);
    return end == std::string::npos ? std::string() : path.substr(1, end - 1);
}

std::string getIndexedPath(const rt::IIdentifier& identifier) {
    requireIndices(identifier);
    const std::string_view path = identifier.getName();
    const rt::Indices& indices = identifier.getIndices();

    std::string result;
    std::size_t start = path.find('/');
    for (std::size_t level = 0; start != std::string_view::npos; ++level) {
        const std::size_t end = path.find('/', start + 1);
        result.append(path.substr(start, end - start)).append("[");
        if (end == std::string_view::npos) {
            result += indexText(indices.back());
        } else if (level + 1 < indices.size()) {
            result += indexText(indices[level]);
        } else {
            result += '*';
        }
        result += ']';
        start = end;
    }
    return result;
}

std::string getUsbText(std::int32_t usb) {
    return std::to_string(usb == std::numeric_limits<std::int32_t>::min() ? rt::kNoUsb : usb);
}

std::string getPfadName(std::string_view feld, const rt::IMetaDatenartVZApp& model) {
    try {
        const rt::IMetaFeld* metaFeld = rt::findMetaFeld(model, feld);
        if (metaFeld == nullptr) {
            throw std::runtime_error(describeMetaInformation(feld) + " koennen nicht geladen werden");
        }
        return rt::getProperty(*metaFeld, rt::KEY_PfadName);
    } catch (const boost::bad_any_cast& error) {
        throw std::runtime_error(describeMetaInformation(feld) +
                                 " liegen nicht im richtigen Format vor: " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Es liegen keine entsprechenden " + describeMetaInformation(feld) +
                                 " vor: " + error.what());
    }
}

}  // namespace vesk::qov2
