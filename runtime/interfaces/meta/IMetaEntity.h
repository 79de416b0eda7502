#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "runtime/interfaces/data/IIdentifier.h"

namespace tolvarrules_54_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

using MetaParameter = std::vector<boost::any>;
using SchluesselMenge = std::set<std::string, std::less<>>;

/// An object of a meta model, which answers values by key. Read them through the typed accessors of MetaKeys.h.
///
/// A finished model never changes: any thread may read it, and what it hands out lives as long as the model.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    /// The admissible keys.
    virtual const SchluesselMenge& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    /// Empty when the key was never set. Throws `SchluesselNichtDefiniertException` when it is not admissible.
    virtual const boost::any& getWert(std::string_view key) const = 0;
};

/// An entity that also answers keys with parameters.
class IParameterizedMetaEntity : public IMetaEntity {
public:
    /// A key that takes no parameters is answered as by `getWert`.
    virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;
};

class IMetaContainer;
class IMetaFeld;

/// The meta model of one data kind and assessment period.
class IMetaDatenartVZApp : public IParameterizedMetaEntity {
public:
    // A check looks fields and containers up for every occurrence. Each of these answers what `getWertParams` answers
    // for its key with the name as the one parameter, and that is what the defaults ask; a model that can answer
    // without the parameter list overrides them. Read them through `findMetaFeld` and its siblings in MetaKeys.h.

    /// "MetaFeld": a path or, for a text that does not begin with '/', a unique name.
    virtual const IMetaFeld* lookUpMetaFeld(std::string_view pathOrUniqueName) const;
    /// "MetaFeldUnique".
    virtual const IMetaFeld* lookUpMetaFeldUnique(std::string_view uniqueName) const;
    /// "MetaContainer".
    virtual const IMetaContainer* lookUpMetaContainer(std::string_view path) const;
};

/// A group element of the payload.
class IMetaContainer : public IParameterizedMetaEntity {};

/// A field of the payload.
class IMetaFeld : public IParameterizedMetaEntity {
public:
    /// The Kennzahl of an occurrence on the paper form; empty when it has none. `indexFeldWert` is the value of the
    /// index field that selects the form row, empty for a field that needs none.
    virtual const std::string& getKennzahl(const Indices& indices, const std::string& indexFeldWert) const = 0;
    /// The Sachbereich of an occurrence, found like its Kennzahl.
    virtual const std::string& getSachbereich(const Indices& indices, const std::string& indexFeldWert) const = 0;
    /// Turns an internal value into its display form, or back. Both pointers may be null.
    /// Throws `FormalUngueltigException` for a value that fails the field's format.
    virtual std::string convert(const std::string& wert, const DarstellungsInformation* darstellung, bool toDisplay,
                                const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace tolvarrules_54_0
