#include "comp/veskqov2/services/BaseResolverService.h"

#include <utility>

namespace vesk::qov2 {
namespace {

bool deliver(const std::optional<std::string>& text, std::string& target) {
    if (text) {
        target = *text;
    }
    return text.has_value();
}

}  // namespace

BaseResolverService::BaseResolverService(std::unique_ptr<iface::IHostContext> context,
                                         std::optional<std::string> mainSchemaName,
                                         std::optional<std::string> secondSchemaName,
                                         std::optional<std::string> description)
    : BasePluginService(std::move(context)),
      mainSchemaName_(std::move(mainSchemaName)),
      secondSchemaName_(std::move(secondSchemaName)),
      description_(std::move(description)) {}

void BaseResolverService::addSchemas(std::span<const util::EmbeddedFile> schemas) {
    for (const util::EmbeddedFile& schema : schemas) {
        schemas_.try_emplace(schema.name, schema);
    }
}

bool BaseResolverService::getMainSchemaName(std::string& name) const {
    return deliver(mainSchemaName_, name);
}

bool BaseResolverService::getSecondSchemaName(std::string& name) const {
    return deliver(secondSchemaName_, name);
}

bool BaseResolverService::resolve(const std::string& name, const void*& data, std::size_t& inflatedSize,
                                  std::size_t& compressedSize) const {
    inflatedSize = 0;
    const auto found = schemas_.find(name);
    if (found == schemas_.end()) {
        return false;
    }
    const util::EmbeddedFile& schema = found->second;
    data = schema.compressed.data();
    inflatedSize = schema.inflatedSize;
    compressedSize = schema.compressed.size();
    return true;
}

}  // namespace vesk::qov2
