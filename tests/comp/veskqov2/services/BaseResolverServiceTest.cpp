#include <gmock/gmock.h>

#include "comp/veskqov2/services/BaseResolverService.h"

namespace vesk::qov2 {
namespace {

TEST(BaseResolverService, ResolvesOnlyTheExactNameToItsFirstSchema) {
    static constexpr unsigned char kFirst[3] = {};
    static constexpr unsigned char kSecond[5] = {};
    constexpr util::EmbeddedFile kSchemas[] = {{"a.xsd", kFirst, 30}, {"a.xsd", kSecond, 50}};
    BaseResolverService service(nullptr, std::nullopt, std::nullopt, std::nullopt);
    service.addSchemas(kSchemas);

    const void* data = nullptr;
    std::size_t inflatedSize = 0;
    std::size_t compressedSize = 0;
    for (const auto& [name, found] : {std::pair{"a.xsd", true}, {"./a.xsd", false}, {"A.xsd", false}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(service.resolve(name, data, inflatedSize, compressedSize), found);
        EXPECT_EQ(inflatedSize, found ? 30U : 0U);
        EXPECT_EQ(data, kFirst);
        EXPECT_EQ(compressedSize, 3U);
    }
}

TEST(BaseResolverService, AMissingNameLeavesTheCallersTextAlone) {
    const BaseResolverService service(nullptr, std::nullopt, "b.xsd", std::nullopt);
    std::string name;
    EXPECT_TRUE(service.getSecondSchemaName(name));
    EXPECT_FALSE(service.getMainSchemaName(name));
    EXPECT_EQ(name, "b.xsd");
    EXPECT_EQ(service.getDescription(), "NN");
}

}  // namespace
}  // namespace vesk::qov2
