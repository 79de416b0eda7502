// Nearly every change of random bytes leaves a document ill-formed, and it then gets no further than the parser. So
// most mutations here keep to the markup. They know nothing of any one kind of document.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kNone = std::string::npos;

/// libFuzzer's own mutation, which also draws on the dictionary.
std::string mutateBytes(std::string text) {
    constexpr std::size_t kMaxGrowth = 128;
    const std::size_t size = text.size();
    text.resize(size + kMaxGrowth);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

struct Range {
    std::size_t begin;
    std::size_t end;
};

/// One mutation of one document. Its scan is rough: where it errs, the result is merely ill-formed.
class XmlMutator {
public:
    XmlMutator(std::string& document, unsigned seed) : document_(document), random_(seed) { scan(); }

    /// False if the document is left to a mutation of its bytes.
    bool mutate() {
        if (elements_.empty() || values_.empty()) {
            return false;
        }
        const Range element = pick(elements_);
        switch (random_() % 8) {
        case 0:
            return false;
        case 1:
            replace(contents_.empty() || random_() % 4 != 0 ? element : pick(contents_), {});
            break;
        case 2:
            document_.insert(random_() % 2 == 0 ? element.end : pick(elements_).end, read(element));
            break;
        case 3:
            document_.insert(element.end, drawElement());
            break;
        case 4:
            replace(pick(values_), read(pick(values_)));
            break;
        case 5:
            replace(pick(values_), mutateBytes({}));
            break;
        default:
            const Range value = pick(values_);
            replace(value, mutateBytes(read(value)));
        }
        return true;
    }

private:
    void scan() {
        std::vector<Range> startTags;
        for (std::size_t begin = document_.find('<'); begin != kNone;) {
            const std::size_t last = document_.find('>', begin);
            if (last == kNone) {
                break;
            }
            addTag({begin, last + 1}, startTags);
            begin = document_.find('<', last);
        }
    }

    void addTag(Range tag, std::vector<Range>& startTags) {
        const char kind = document_[tag.begin + 1];
        if (kind == '/' && !startTags.empty()) {
            const Range start = startTags.back();
            startTags.pop_back();
            elements_.push_back({start.begin, tag.end});
            const bool hasChildren = document_.find('<', start.end) != tag.begin;
            (hasChildren ? contents_ : values_).push_back({start.end, tag.begin});
        } else if (kind != '/' && kind != '!' && kind != '?') {
            addAttributeValues(tag);
            (document_[tag.end - 2] == '/' ? elements_ : startTags).push_back(tag);
        }
    }

    void addAttributeValues(Range tag) {
        std::size_t begin = kNone;
        for (std::size_t i = tag.begin; i < tag.end; ++i) {
            if (document_[i] == '"' && begin == kNone) {
                begin = i + 1;
            } else if (document_[i] == '"') {
                values_.push_back({begin, i});
                begin = kNone;
            }
        }
    }

    /// A piece of markup from the dictionary, which libFuzzer offers only as one mutation among others.
    static std::string drawElement() {
        constexpr int kAttempts = 50;
        for (int i = 0; i < kAttempts; ++i) {
            if (std::string text = mutateBytes({}); text.starts_with('<') && text.ends_with('>')) {
                return text;
            }
        }
        return {};
    }

    Range pick(const std::vector<Range>& ranges) { return ranges[random_() % ranges.size()]; }
    std::string read(Range range) const { return document_.substr(range.begin, range.end - range.begin); }
    void replace(Range range, const std::string& text) {
        document_.replace(range.begin, range.end - range.begin, text);
    }

    std::string& document_;
    std::minstd_rand random_;
    std::vector<Range> elements_;
    /// Of the elements with children.
    std::vector<Range> contents_;
    /// The values of attributes, and the contents of elements without children.
    std::vector<Range> values_;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::string document(data, data + size);
    if (!XmlMutator(document, seed).mutate() || document.empty() || document.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(document, data);
    return document.size();
}
