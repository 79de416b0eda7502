/*
 * Gathers a plugin's schemas together with everything they refer to. `collectSchemas` starts from
 * the top-level names that the resolver gives, loads and unpacks each schema, reads the references
 * out of its text and adds those not yet in the list, until no schema is left to read. One failure
 * ends the whole collection with an exception.
 */
#include "host/Schemas.h"

#include <algorithm>
#include <stdexcept>

#include <zlib.h>

#include "util/xml/XmlQueryReader.h"

namespace vesk::host {
namespace {

std::string inflateSchema(const util::EmbeddedFile& file) {
    std::string text(file.inflatedSize, '\0');
    uLongf size = text.size();
    // `size` goes in as the room in `text` and comes back as the number of bytes written. If 1000
    // bytes were announced and only 990 come out, the status is still Z_OK, so the lengths are
    // compared too.
    const int status =
        ::uncompress(reinterpret_cast<Bytef*>(text.data()), &size, file.compressed.data(), file.compressed.size());
    if (status != Z_OK || size != text.size()) {
        throw std::runtime_error(std::string("Das Schema ") + file.name + " kann nicht entpackt werden");
    }
    return text;
}

std::string loadSchema(const std::string& name, const iface::ISchemaResolverService& resolver) {
    const void* data = nullptr;
    std::size_t inflatedSize = 0;
    std::size_t compressedSize = 0;
    // The plugin is asked first, so its schema wins over a header schema of the same name.
    if (resolver.resolve(name, data, inflatedSize, compressedSize)) {
        return inflateSchema({name.c_str(), {static_cast<const unsigned char*>(data), compressedSize}, inflatedSize});
    }
    for (const util::EmbeddedFile& file : getHeaderSchemas()) {
        if (name == file.name) {
            return inflateSchema(file);
        }
    }
    throw std::runtime_error("Das Schema " + name + " ist unbekannt");
}

/// The names of the schemas that `schema` includes or imports.
std::vector<std::string> findReferences(const Schema& schema) {
    using util::xml::XPathQuery;
    XPathQuery root = XPathQuery::createRoot();
    const std::size_t queries[] = {root.addQuery({"/schema/include/@schemaLocation", XPathQuery::kUnlimited}),
                                   root.addQuery({"/schema/import/@schemaLocation", XPathQuery::kUnlimited})};
    const util::xml::XmlResultSet result = util::xml::queryXml(schema.text, root);
    if (result.hasError()) {
        throw std::runtime_error("Das Schema " + schema.name + " ist nicht lesbar: " + result.getErrorText());
    }
    std::vector<std::string> names;
    for (const std::size_t query : queries) {
        for (const std::string& location : result.getStrings(query)) {
            // All schemas lie in one folder.
            names.push_back(location.substr(location.rfind('/') + 1));
        }
    }
    return names;
}

}  // namespace

std::vector<Schema> collectSchemas(const iface::ISchemaResolverService& resolver) {
    std::vector<Schema> schemas;
    const auto add = [&](const std::string& name) {
        // Skipping known names also ends the walk when schemas include each other in a circle.
        if (std::ranges::find(schemas, name, &Schema::name) == schemas.end()) {
            schemas.push_back({name, loadSchema(name, resolver)});
        }
    };
    if (std::string name; resolver.getMainSchemaName(name)) {
        add(name);
    }
    if (std::string name; resolver.getSecondSchemaName(name)) {
        add(name);
    }
    // The list grows while it is walked.
    for (std::size_t next = 0; next < schemas.size();) {
        // The references are complete, as strings of their own, before `add` runs, so it does no
        // harm that `add` may reallocate `schemas`. If A and B are the top-level schemas and A
        // includes C and B, the list becomes A, B, C.
        std::ranges::for_each(findReferences(schemas[next++]), add);
    }
    return schemas;
}

}  // namespace vesk::host
