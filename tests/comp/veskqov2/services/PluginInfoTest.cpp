#include <gmock/gmock.h>

#include "comp/veskqov2/services/PluginInfo.h"
#include "tests/support/ScriptedValidator.h"
#include "tests/support/SyntheticModel.h"

namespace vesk::qov2 {
namespace {

struct DescribedValidator : test_support::ScriptedValidator {
    using ScriptedValidator::ScriptedValidator;

    std::map<std::string, boost::any> infos;

    boost::any getInfo(const std::string& key) const override {
        return infos.contains(key) ? infos.at(key) : boost::any();
    }
};

TEST(PluginInfo, NamesTheVersionOfADataKindWithoutPeriodAndSkipsWhatIsNoText) {
    const test_support::SyntheticModel model;
    DescribedValidator validator(model.datenart());
    validator.infos = {{"Version", 3},
                       {"BranchUrsprung", std::string("neu")},
                       {"Datenart", std::string()},
                       {"VZ", std::string("2024")},
                       {"AppVersion", std::string("7")}};
    iface::PluginInfo expected{{"Branch-Information", "neu"}, {"QOV Runtime-Version", "54_0"}};
    EXPECT_EQ(makePluginInfo(validator), expected);

    validator.infos["VZbasiert"] = false;
    expected["Version"] = "7";
    EXPECT_EQ(makePluginInfo(validator), expected);
}

}  // namespace
}  // namespace vesk::qov2
