#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "runtime/values/QOVValue.h"

namespace tolvarrules_54_0 {

/// A text as a rule value. The empty text is no value.
class QOVString final : public QOVValue {
public:
    QOVString(std::string text, bool unknown, bool invalid)
        : text_(std::move(text)), unknown_(unknown), invalid_(invalid) {}

    /// The text of a field that was not given.
    static QOVString unknown() { return {{}, true, false}; }

    /// The text of a field that is formally wrong.
    static QOVString invalid() { return {{}, false, true}; }

    bool isInvalid() const override { return invalid_; }
    bool isUnknown() const override { return unknown_; }
    bool hasValue() const override { return !text_.empty(); }

    const std::string& getText() const { return text_; }

    /// The three-way comparison of the texts by bytes; the state plays no part.
    int compare(const QOVString& other) const { return text_.compare(other.text_); }

    /// The concatenation: unknown when both are, invalid when either is.
    QOVString operator+(const QOVString& other) const {
        return {text_ + other.text_, unknown_ && other.unknown_, invalid_ || other.invalid_};
    }

    /// The concatenation, which stays unknown only when nothing is added.
    QOVString operator+(std::string_view text) const {
        return {text_ + std::string(text), unknown_ && text.empty(), invalid_};
    }

private:
    std::string text_;
    bool unknown_;
    bool invalid_;
};

}  // namespace tolvarrules_54_0
