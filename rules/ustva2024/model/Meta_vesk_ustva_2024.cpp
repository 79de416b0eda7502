/*
 * Builds the one meta model of the 2024 return from constant tables, then attaches the payload
 * writer, the reader and the legal characters. All of this ends before `getInstance` first
 * returns, and callers get only a const reference.
 */
#include "rules/ustva2024/model/Meta_vesk_ustva_2024.h"

#include <array>
#include <memory>

#include "rules/ustva2024/model/Datenart.h"
#include "rules/ustva2024/model/Felder.h"
#include "runtime/qxml/QXMLReader.h"
#include "runtime/qxml/QXMLWriter.h"

namespace vesk_ustva_2024 {

const Meta_vesk_ustva_2024& Meta_vesk_ustva_2024::getInstance() {
    static const Meta_vesk_ustva_2024 kInstance;
    return kInstance;
}

// The base is initialised before `model_`, so it may keep the reference but not use the model yet.
Meta_vesk_ustva_2024::Meta_vesk_ustva_2024()
    : ForwardingMetaDatenartVZApp(model_), model_(kDatenart, std::array{getFeldTabelle()}, kContainer) {
    const std::string root(kDatenart.rootElementName);
    model_.setXMLWriter(std::make_unique<tolvarrules_54_0::QXMLWriter>(model_));
    model_.setXMLReader(std::make_unique<tolvarrules_54_0::QXMLReader>(
        std::string(kDatenart.datenart), root, kDatenart.rootGroupLevelAsRoot, root, /*wrapInNutzdaten=*/false,
        /*readMunoDaten=*/false));
    model_.getMetaDataValidierung().setLegalCharRanges(kLegalChars);
}

}  // namespace vesk_ustva_2024
