#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/veskqov2/steps/IProcessingStep.h"
#include "comp/veskqov2/steps/StepResults.h"

namespace vesk::qov2 {

/// A step of one of the three kinds that owns further steps of that kind and runs them in the order of `add`.
template <typename T>
class Composite : public T {
public:
    void add(std::unique_ptr<T> child) { children_.push_back(std::move(child)); }

    /// A composite does not count itself.
    int countSteps(std::string_view typeName) const override {
        int count = 0;
        for (const auto& child : children_) {
            count += child->countSteps(typeName);
        }
        return count;
    }

protected:
    /// Calls `run(child)` up to the first stopping code and combines the codes.
    template <typename Run>
    int runChildren(const Run& run) const {
        return runUntilStopped(0, children_.size(), [&](std::size_t position) { return run(*children_[position]); });
    }

private:
    std::vector<std::unique_ptr<T>> children_;
};

/// Steps over the whole request, between a begin and an end line in the log.
class ProcessingSteps final : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}

    int run(iface::IDataProcessingRequest& request, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    std::string name_;
};

/// Steps over one block, between a begin and an end line in the log unless the name is empty.
class NutzdatenProcessingSteps final : public Composite<INutzdatenProcessingStep> {
public:
    explicit NutzdatenProcessingSteps(std::string name) : name_(std::move(name)) {}

    int run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& context,
            iface::IResultCollector& results) override;

private:
    std::string name_;
};

/// Comparisons of one pair of blocks, between a begin line and a line with the result in the log.
class NutzdatenComparisons final : public Composite<INutzdatenComparison> {
public:
    explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}

    int compare(const StepContext& context, const QOVDaten& first, const QOVDaten& other) const override;

private:
    std::string name_;
};

}  // namespace vesk::qov2
