#pragma once

#include <cstddef>
#include <string>

#include "host/api/IHostContext.h"

// The services that a plugin implements and the host calls. Each is used by one thread at a time; different
// instances may run at once.

namespace vesk::plugin2::iface {

class IDataProcessingRequest;
class IDefdatenHost;
class IPrintService;
class IResultCollector;

/// What all services share. The host owns a service and deletes it through its interface.
class IPluginService {
public:
    virtual ~IPluginService() = default;

    /// The context that the service was made with and owns; null when it was given none.
    virtual IHostContext* getContext() = 0;
    virtual const IHostContext* getContext() const = 0;
};

/// Reads, checks and prints transfer envelopes. Keeps nothing from one call to the next: the blocks travel in the
/// request.
class ITolvarDataProcessingService : public IPluginService {
public:
    /// Reads the request's envelope. On success, and only then, the request has received the blocks.
    virtual int read(IDataProcessingRequest& request) = 0;
    /// Writes the blocks as an envelope again. A plugin may refuse with VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT.
    virtual int write(IDataProcessingRequest* request) = 0;
    /// Turns the blocks into another format. A plugin may refuse with VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT.
    virtual int convert(IDataProcessingRequest* request) = 0;
    /// Checks and enriches the blocks that were read. VESK_GLOBAL_PRUEF_FEHLER and VESK_GLOBAL_HINWEISE say that all
    /// blocks were checked and `results` has the findings; any other code but 0 says that the check broke off, with
    /// the reason in the log. Without `defdaten` the answer is VESK_GLOBAL_INTERNER_FEHLER.
    virtual int process(IDataProcessingRequest& request, const IDefdatenHost* defdaten, IResultCollector& results) = 0;
    /// Has `printService` render one PDF per block, up to the first that fails.
    virtual int print(IDataProcessingRequest& request, const IDefdatenHost* defdaten, IPrintService& printService) = 0;
};

/// Describes how the host may process the data kind, by keys such as "datenArt" and "allowPrinting".
class IProcessingInfoService : public IPluginService {
public:
    /// False for an unknown key; `value` then stays as it is.
    virtual bool getProperty(const std::string& key, std::string& value) const = 0;
    /// Adds a property to this instance. A key that is already there keeps its value.
    virtual void setProperty(const std::string& key, const std::string& value) = 0;
};

/// Hands out the XML schemas of the data kind.
class ISchemaResolverService : public IPluginService {
public:
    /// The schema of the whole envelope. False when there is none; `name` then stays as it is.
    virtual bool getMainSchemaName(std::string& name) const = 0;
    /// A further top-level schema, answered in the same way.
    virtual bool getSecondSchemaName(std::string& name) const = 0;
    /// The schema with exactly this file name, as a zlib stream that is valid while the plugin is loaded. For an
    /// unknown name: false, `inflatedSize` is 0 and the other two stay as they are.
    virtual bool resolve(const std::string& name, const void*& data, std::size_t& inflatedSize,
                         std::size_t& compressedSize) const = 0;
    /// The data kind and the version of its schemas, for people.
    virtual std::string getDescription() const = 0;
    /// A remark to go with the description; may be empty.
    virtual std::string getRemark() const = 0;
};

/// Lists the values that are offered for fields which also admit other values.
class ISelectListService : public IPluginService {
public:
    /// Appends a "VeskGetAuswahlListen" document for one field, or for all when `feld` is empty.
    /// VESK_GLOBAL_KEINE_DATEN_VORHANDEN when the field is unknown or `xml` stays empty.
    virtual int getSelectList(const std::string& feld, std::string& xml) const = 0;
};

}  // namespace vesk::plugin2::iface
