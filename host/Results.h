#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include "host/Namespaces.h"
#include "host/api/IResultCollector.h"
#include "host/api/Plugin.h"

// What the host hands to its callers. These are plain values that stay valid when the plugin is unloaded.
namespace vesk::host {

/// A result code of util/ResultCodes.def with what the operation had produced when it ended.
template <typename Value>
struct Answer {
    int code = 0;
    Value value = {};

    bool operator==(const Answer&) const = default;
};

enum class Severity { Error, Hint };

struct Finding {
    Severity severity;
    /// A finding that has only a number and a text has that number as its id.
    iface::ResultValues values;

    bool operator==(const Finding&) const = default;
};

struct CheckReport {
    /// In the order reported.
    std::vector<Finding> findings;
    /// How many more there were than fit into memory in proportion to the envelope. They count for the result code.
    std::size_t omittedFindings = 0;
    /// The recipient of the whole envelope, such as "BY", and its kind, "L"; empty when the check broke off.
    std::string empfaenger;
    std::string empfaengerId;

    bool operator==(const CheckReport&) const = default;
};

struct Schema {
    /// The file name by which the other schemas refer to it.
    std::string name;
    std::string text;
};

struct SchemaSet {
    std::string description;
    /// The schema of the whole envelope comes first.
    std::vector<Schema> schemas;
};

struct ServiceRegistration {
    iface::ServiceId id;
    std::string exportName;
    std::string pluginName;
    iface::PluginInfo info;
};

/// What a plugin has told the host about itself.
struct PluginDescription {
    std::string productVersion;
    std::string fileVersion;
    std::string extraVersion;
    std::list<int> types;
    /// In the order of registration.
    std::vector<ServiceRegistration> services;
};

}  // namespace vesk::host
