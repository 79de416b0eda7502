#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "comp/veskqov2/services/BasePluginService.h"
#include "util/EmbeddedFile.h"

namespace vesk::qov2 {

/// Hands out embedded schemas as they are stored, that is compressed.
class BaseResolverService final : public BasePluginService<iface::ISchemaResolverService> {
public:
    BaseResolverService(std::unique_ptr<iface::IHostContext> context, std::optional<std::string> mainSchemaName,
                        std::optional<std::string> secondSchemaName, std::optional<std::string> description);

    /// Offers each schema under its file name; of two with one name the first stays. Their bytes are not copied.
    void addSchemas(std::span<const util::EmbeddedFile> schemas);

    bool getMainSchemaName(std::string& name) const override;
    bool getSecondSchemaName(std::string& name) const override;
    bool resolve(const std::string& name, const void*& data, std::size_t& inflatedSize,
                 std::size_t& compressedSize) const override;
    /// "NN" when the service was given none.
    std::string getDescription() const override { return description_.value_or("NN"); }
    std::string getRemark() const override { return {}; }

private:
    std::map<std::string, util::EmbeddedFile> schemas_;
    std::optional<std::string> mainSchemaName_;
    std::optional<std::string> secondSchemaName_;
    std::optional<std::string> description_;
};

}  // namespace vesk::qov2
