#include "util/xml/TransformationSet.h"

#include <algorithm>
#include <utility>

namespace vesk::util::xml {
namespace {

class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string replacement) : replacement_(std::move(replacement)) {}

    std::string transform(const std::string& /*content*/) override { return replacement_; }

private:
    std::string replacement_;
};

}  // namespace

std::size_t TransformationSet::add(std::string path, std::string replacement) {
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(std::move(replacement)));
    return add(std::move(path), *ownedFunctions_.back());
}

std::size_t TransformationSet::add(std::string path, ITransformationFunction& function) {
    entries_.push_back({.path = std::move(path), .function = function, .positions = {}});
    return entries_.size() - 1;
}

std::vector<TextPosition> TransformationSet::getPositions(std::size_t index) const {
    return index < entries_.size() ? entries_[index].positions : std::vector<TextPosition>();
}

std::vector<TextPosition> TransformationSet::getPositions(std::string_view path) const {
    const auto entry = std::ranges::find(entries_, path, &Entry::path);
    return entry != entries_.end() ? entry->positions : std::vector<TextPosition>();
}

}  // namespace vesk::util::xml
