#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace vesk::util::xml {

/// Keeps the cost of one scan in proportion to the size of its document. What Xerces does for an element grows with
/// the depth, with the namespace declarations in scope, with the longest attribute list so far and, as its hash
/// function is easily made to collide, with the number of different names. Without limits a megabyte can take minutes.
///
/// Each `admit` operation answers the reason for refusing the document, or null.
class ScanLimits {
public:
    /// For the rest of the document before each step of the scan, since Xerces reads a whole tag before it reports it.
    static const char16_t* admitNextTag(std::string_view rest) {
        // A tag ends in front of the next '<'. Nearly every one is too short to hold too many attributes.
        if (rest.size() <= kMaxAttributes || rest.front() != '<' ||
            rest.substr(1, kMaxAttributes).find('<') != std::string_view::npos) {
            return nullptr;
        }
        return admitLongTag(rest);
    }
    /// For the whole document when its document type begins, which Xerces also reads at one go.
    static const char16_t* admitDocumentType(std::string_view document);

    const char16_t* admitDeclaration(std::u16string_view prefix, std::u16string_view uri);
    void endDeclaration() { --declarationsInScope_; }

    /// `nameId` is the number that Xerces gave the element's name when it first met it.
    const char16_t* admitElement(std::size_t nameId, std::size_t startTagBytes);
    void endElement() { --depth_; }

    /// In UTF-16 units, which a text never has more of than bytes in UTF-8.
    static constexpr std::size_t kMaxNamespaceLength = 512;

    /// Whether names alone can never make the limits refuse a document. `elementNames` is the highest number that
    /// Xerces gave an element's qualified name; it numbers them from 1, so without a document type that is how many
    /// different ones it has met. `declaredNames` counts the different prefixes and namespaces of the declarations. A
    /// scan without Xerces can ask this too.
    static bool namesAreFree(std::size_t elementNames, std::size_t declaredNames) {
        return elementNames + declaredNames <= kFreeNames;
    }

private:
    static constexpr std::size_t kMaxAttributes = 256;
    /// A document with no more different names than this may use them as often as it likes.
    static constexpr std::size_t kFreeNames = 1000;

    /// For a tag that `admitNextTag` cannot pass at a glance.
    static const char16_t* admitLongTag(std::string_view rest);

    std::size_t depth_ = 0;
    std::size_t declarationsInScope_ = 0;
    std::size_t elementNames_ = 0;
    /// The prefixes and the namespaces.
    std::set<std::u16string, std::less<>> declaredNames_;
    /// How many characters Xerces has compared if all names collide.
    std::size_t comparisons_ = 0;
};

}  // namespace vesk::util::xml
