#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::util::xml {

/// Maps the raw content of an element to its new content, which is inserted without escaping.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    virtual std::string transform(const std::string& content) = 0;
};

/// Where a replacement stands in the output text.
struct TextPosition {
    std::size_t offset = 0;
    std::size_t length = 0;

    bool operator==(const TextPosition&) const = default;
};

/// The elements whose content `runXmlQueryPass` replaces, each given by a query path, and where the replacements went.
///
/// Content is replaced whole, so an element inside a replaced one is not transformed. If several entries select one
/// element, their results follow each other and only the first entry sees the content.
class TransformationSet {
public:
    /// Adds an entry that replaces the content by a fixed text, and returns its index.
    std::size_t add(std::string path, std::string replacement);

    /// Adds an entry with the caller's function, which must outlive the set, and returns its index.
    std::size_t add(std::string path, ITransformationFunction& function);

    std::size_t size() const { return entries_.size(); }

    /// These three take the index of an existing entry.
    const std::string& getPath(std::size_t index) const { return entries_.at(index).path; }
    ITransformationFunction& getFunction(std::size_t index) const { return entries_.at(index).function; }
    void recordPosition(std::size_t index, TextPosition position) { entries_.at(index).positions.push_back(position); }

    /// The replacements of an entry in document order; empty if there is no such entry.
    std::vector<TextPosition> getPositions(std::size_t index) const;
    std::vector<TextPosition> getPositions(std::string_view path) const;

private:
    struct Entry {
        std::string path;
        ITransformationFunction& function;
        std::vector<TextPosition> positions;
    };

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

}  // namespace vesk::util::xml
