/*
 * Lets callers that use external names work on a model whose entities carry code names. A lookup
 * turns the requested name into a code name, searches the model and returns the wrapper of the
 * hit. Wrappers hold their names already translated back, and containers list the wrappers of
 * their children. The constructor wraps the listed containers and, through them, everything listed
 * below. Two caches under one mutex give each model entity a single wrapper.
 */
#include "runtime/meta/ebilanz/EBilanzMetaDatenartVZApp.h"

#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "runtime/meta/ebilanz/CodeName.h"
#include "runtime/values/StringMap.h"

namespace tolvarrules_54_0 {
namespace {

const IMetaContainer* wrap(const EBilanzMetaDatenartVZApp& owner, const IMetaContainer* container) {
    return container != nullptr ? &owner.getOrCreateContainer(*container) : nullptr;
}

const IMetaFeld* wrap(const EBilanzMetaDatenartVZApp& owner, const IMetaFeld* feld) {
    return feld != nullptr ? &owner.getOrCreateFeld(*feld) : nullptr;
}

/// Empty for a null list.
template <typename Entity>
std::vector<const Entity*> wrapAll(const EBilanzMetaDatenartVZApp& owner, const std::vector<const Entity*>* list) {
    // Order and length are kept, and a null entry stays null.
    std::vector<const Entity*> wrappers;
    if (list != nullptr) {
        for (const Entity* entity : *list) {
            wrappers.push_back(wrap(owner, entity));
        }
    }
    return wrappers;
}

/// Answers some keys itself and leaves the rest to the entity that it wraps.
template <typename Entity>
class EBilanzMetaEntity : public Entity {
public:
    // An own value may point into the wrapper itself, as the index fields of a container do, and a
    // copy would go on pointing into the original.
    EBilanzMetaEntity(const EBilanzMetaEntity&) = delete;
    EBilanzMetaEntity& operator=(const EBilanzMetaEntity&) = delete;

    const SchluesselMenge& getSchluessel() const override { return wrapped_.getSchluessel(); }
    const std::string& getName() const override { return getProperty(*this, KEY_Name); }
    const boost::any& getWert(std::string_view key) const override {
        // Own values shadow those of the wrapped entity. They are set during construction only, so
        // reading them needs no lock.
        const auto own = ownValues_.find(key);
        return own != ownValues_.end() ? own->second : wrapped_.getWert(key);
    }
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const override {
        return wrapped_.getWertParams(key, parameter);
    }

protected:
    EBilanzMetaEntity(const Entity& wrapped, std::initializer_list<MetaKey<std::string>> nameKeys) : wrapped_(wrapped) {
        for (const MetaKey<std::string> key : nameKeys) {
            setOwnValue(key, fromCodeName(getProperty(wrapped, key)));
        }
    }

    // The key alone fixes T, and the value is converted to it. boost::any_cast matches exact
    // types, so storing the value under its own type could make a later read by this key fail.
    template <typename T>
    void setOwnValue(MetaKey<T> key, const std::type_identity_t<T>& value) {
        ownValues_.emplace(key.text, value);
    }
    const Entity& getWrapped() const { return wrapped_; }

private:
    const Entity& wrapped_;
    StringMap<boost::any> ownValues_;
};

class EBilanzMetaFeld final : public EBilanzMetaEntity<IMetaFeld> {
public:
    explicit EBilanzMetaFeld(const IMetaFeld& feld)
        : EBilanzMetaEntity(feld, {KEY_Name, KEY_UniqueName, KEY_PfadName}) {}

    const std::string& getKennzahl(const Indices& indices, const std::string& indexFeldWert) const override {
        return getWrapped().getKennzahl(indices, indexFeldWert);
    }
    const std::string& getSachbereich(const Indices& indices, const std::string& indexFeldWert) const override {
        return getWrapped().getSachbereich(indices, indexFeldWert);
    }
    std::string convert(const std::string& wert, const DarstellungsInformation* darstellung, bool toDisplay,
                        const IDefdatenSteuernummer* defdaten) const override {
        return getWrapped().convert(wert, darstellung, toDisplay, defdaten);
    }
};

class EBilanzMetaContainer final : public EBilanzMetaEntity<IMetaContainer> {
public:
    EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& owner)
        : EBilanzMetaEntity(container, {KEY_Name, KEY_PfadName}) {
        // The owner wraps the children before this wrapper is complete and in the cache.
        // Containers must therefore not list one another in a cycle, or the recursion would not
        // end.
        setOwnValue(KEY_ContainerListe, wrapAll(owner, findProperty(container, KEY_ContainerListe)));
        setOwnValue(KEY_FelderListe, wrapAll(owner, findProperty(container, KEY_FelderListe)));
        // The property is itself a pointer to a list. If the property is absent or that pointer is
        // null, indexFelder_ stays empty, and readers still get a valid pointer to it.
        if (const auto* indexFelder = findProperty(container, KEY_ContainerIndexFields)) {
            indexFelder_ = wrapAll(owner, *indexFelder);
        }
        setOwnValue(KEY_ContainerIndexFields, &indexFelder_);
    }

private:
    // A member, since the value stored under KEY_ContainerIndexFields is its address.
    FelderListe indexFelder_;
};

// The name "a:b.c" becomes "a__cob__ptc", while a name already in code form comes out unchanged.
std::string codeNameOf(const MetaParameter& parameter) {
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    return toCodeName(boost::any_cast<const std::string&>(parameter.front()));
}

}  // namespace

EBilanzMetaDatenartVZApp::EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& model) : model_(model) {
    containerListe_ = wrapAll(*this, findProperty(model, KEY_ContainerListe));
}

const boost::any& EBilanzMetaDatenartVZApp::getWert(std::string_view key) const {
    return key == KEY_ContainerListe ? containerListe_ : model_.getWert(key);
}

boost::any EBilanzMetaDatenartVZApp::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    // For the three lookups by name, the result holds a pointer to the wrapper, or a null pointer
    // of the same type when the search yields null.
    if (key == KEY_MetaFeld) {
        return wrap(*this, findMetaFeld(model_, codeNameOf(parameter)));
    }
    if (key == KEY_MetaFeldUnique) {
        return wrap(*this, findMetaFeldUnique(model_, codeNameOf(parameter)));
    }
    if (key == KEY_MetaContainer) {
        return wrap(*this, findMetaContainer(model_, codeNameOf(parameter)));
    }
    return model_.getWertParams(key, parameter);
}

const IMetaContainer& EBilanzMetaDatenartVZApp::getOrCreateContainer(const IMetaContainer& container) const {
    const std::scoped_lock lock(mutex_);
    // The reference survives the entries that wrapping the children adds, because std::map does
    // not move its nodes. If the construction throws, the entry stays null and the next call tries
    // again.
    auto& wrapper = container_[&container];
    if (!wrapper) {
        wrapper = std::make_unique<EBilanzMetaContainer>(container, *this);
    }
    return *wrapper;
}

const IMetaFeld& EBilanzMetaDatenartVZApp::getOrCreateFeld(const IMetaFeld& feld) const {
    const std::scoped_lock lock(mutex_);
    auto& wrapper = felder_[&feld];
    if (!wrapper) {
        wrapper = std::make_unique<EBilanzMetaFeld>(feld);
    }
    return *wrapper;
}

}  // namespace tolvarrules_54_0
