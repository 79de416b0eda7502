#include "runtime/interfaces/meta/MetaKeys.h"

namespace tolvarrules_54_0 {
namespace {

template <typename T>
std::optional<T> ask(const IParameterizedMetaEntity& entity, std::string_view key, std::string_view parameter) {
    MetaParameter parameters;
    parameters.emplace_back(std::string(parameter));
    boost::any answer = entity.getWertParams(key, parameters);
    if (answer.empty()) {
        return std::nullopt;
    }
    return std::move(boost::any_cast<T&>(answer));
}

template <typename T>
T lookUp(const IMetaDatenartVZApp& model, MetaKey<T> key, std::string_view parameter) {
    return ask<T>(model, key, parameter).value_or(T{});
}

}  // namespace

const IMetaFeld* IMetaDatenartVZApp::lookUpMetaFeld(std::string_view pathOrUniqueName) const {
    return lookUp(*this, KEY_MetaFeld, pathOrUniqueName);
}

const IMetaFeld* IMetaDatenartVZApp::lookUpMetaFeldUnique(std::string_view uniqueName) const {
    return lookUp(*this, KEY_MetaFeldUnique, uniqueName);
}

const IMetaContainer* IMetaDatenartVZApp::lookUpMetaContainer(std::string_view path) const {
    return lookUp(*this, KEY_MetaContainer, path);
}

const IMetaFeld* findMetaFeld(const IMetaDatenartVZApp& model, std::string_view pathOrUniqueName) {
    return model.lookUpMetaFeld(pathOrUniqueName);
}

const IMetaFeld* findMetaFeldUnique(const IMetaDatenartVZApp& model, std::string_view uniqueName) {
    return model.lookUpMetaFeldUnique(uniqueName);
}

const IMetaContainer* findMetaContainer(const IMetaDatenartVZApp& model, std::string_view path) {
    return model.lookUpMetaContainer(path);
}

std::optional<std::string> findAnnotation(const IParameterizedMetaEntity& entity, std::string_view annotation) {
    return ask<std::string>(entity, KEY_Annotation, annotation);
}

TextMap getAnnotatedEntities(const IMetaDatenartVZApp& model, std::string_view annotation) {
    return lookUp(model, KEY_ALL_AnnotatedEntities, annotation);
}

}  // namespace tolvarrules_54_0
