#include "util/xml/ContentTransformer.h"

#include <algorithm>
#include <utility>

namespace vesk::util::xml {

ContentTransformer::ContentTransformer(std::string_view document, TransformationSet& transformations,
                                       std::string& output)
    : remaining_(document), transformations_(transformations), output_(output) {
    output_.reserve(document.size());
    for (std::size_t index = 0; index < transformations.size(); ++index) {
        matchers_.emplace_back(parsePath(transformations.getPath(index)));
    }
}

void ContentTransformer::push(const PathStep& element) {
    ++depth_;
    for (PathMatcher& matcher : matchers_) {
        matcher.push(element);
        if (selectedDepth_ == 0 && matcher.match() == PathMatch::Full) {
            selectedDepth_ = depth_;
        }
    }
}

void ContentTransformer::pop() {
    if (isSelected()) {
        selectedDepth_ = 0;
    }
    --depth_;
    for (PathMatcher& matcher : matchers_) {
        matcher.pop();
    }
}

bool ContentTransformer::wantsChildren() const {
    return selectedDepth_ == 0 && std::ranges::any_of(matchers_, [](const PathMatcher& matcher) {
               return matcher.canContinueWith(StepKind::Element);
           });
}

void ContentTransformer::transform(const XmlMatch& element, std::string_view qualifiedName,
                                   const WideEncoding* encoding) {
    copyUpTo(element.content.data());
    remaining_.remove_prefix(element.content.size());

    const auto markup = [encoding](std::string_view text) {
        return encoding != nullptr ? encoding->fromUtf8(text) : std::string(text);
    };
    bool emptyTagOpened = false;
    std::string content(element.content);
    for (std::size_t index = 0; index < matchers_.size(); ++index) {
        if (matchers_[index].match() != PathMatch::Full) {
            continue;
        }
        const std::string result = transformations_.getFunction(index).transform(std::exchange(content, {}));
        if (!result.empty() && !emptyTagOpened) {
            const std::string emptyTagEnd = markup("/>");
            if (element.outer.ends_with(emptyTagEnd)) {
                output_.resize(output_.size() - emptyTagEnd.size());
                output_ += markup(">");
                emptyTagOpened = true;
            }
        }
        transformations_.recordPosition(index, {.offset = output_.size(), .length = result.size()});
        output_ += result;
    }
    if (emptyTagOpened) {
        output_ += markup("</" + std::string(qualifiedName) + ">");
    }
}

void ContentTransformer::finish() {
    output_ += std::exchange(remaining_, {});
}

void ContentTransformer::copyUpTo(const char* position) {
    const auto length = static_cast<std::size_t>(position - remaining_.data());
    output_ += remaining_.substr(0, length);
    remaining_.remove_prefix(length);
}

}  // namespace vesk::util::xml
