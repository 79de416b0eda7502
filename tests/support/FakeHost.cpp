/*
 * Puts the recording fakes behind the factory lookup through which the code under test reaches its
 * host. The factories are plain functions without access to a test's objects, so they find the
 * living `FakeHost` through one file-wide pointer, which its constructor sets and its destructor
 * clears. The objects they give out work directly on that host's state, where the test can read
 * what happened.
 */
#include "tests/support/FakeHost.h"

#include "host/objects/ResultEntry.h"
#include "util/ResultCode.h"

namespace test_support {
namespace {

// Not synchronised and not counted: a second host would replace the first, and the end of either
// would leave no host at all.
FakeHost* currentHost = nullptr;

// Refers to the host's file table, so it must not outlive the `FakeHost` it came from.
struct FakeFileSystemObject : iface::IFileSystemObject {
    FakeFileSystem& fileSystem;
    std::string path;

    explicit FakeFileSystemObject(FakeFileSystem& files) : fileSystem(files) {}

    std::string getPath() const override { return path; }
    void setPath(const std::string& newPath) override { path = newPath; }
    // An existing file at the path is replaced by an empty, writable one. If creation is switched
    // off, the table stays as it was.
    bool create() override {
        if (fileSystem.canCreate) {
            fileSystem.files[path] = {};
            fileSystem.created.push_back(path);
        }
        return fileSystem.canCreate;
    }
    bool remove() override { return fileSystem.files.erase(path) != 0; }
    bool readFile(std::string& content) const override {
        const bool exists = fileSystem.files.contains(path);
        if (exists) {
            content = fileSystem.files.at(path).content;
        }
        return exists;
    }
    // For `Exists` the entry is enough; every other mode also asks for the writable flag, even one
    // meant for reading.
    bool access(iface::AccessMode mode) const override {
        return fileSystem.files.contains(path) &&
               (mode == iface::AccessMode::Exists || fileSystem.files.at(path).writable);
    }
};

// Writes to the current host without a null check, so a host must be alive whenever progress is
// reported.
struct FakeProgress : iface::IProgress {
    void report(iface::ProgressPhase phase, int current, int total) override {
        currentHost->progress.push_back({static_cast<int>(phase), current, total});
    }
};

// The member pointer selects which offer to compare. Without a host the answer is false for every
// offer, including `NoFactory`.
bool offers(Offer FakeHost::*kind, Offer offer) {
    return currentHost != nullptr && currentHost->*kind == offer;
}

// The offer is read at each call, so a factory fetched earlier follows later changes. The settings
// remain the host's property.
const iface::IEinstellungen* getSettings(iface::IHostContext* /*context*/) {
    return offers(&FakeHost::settingsOffer, Offer::Object) ? &currentHost->settings : nullptr;
}

std::unique_ptr<iface::IFileSystemObject> createFileSystemObject(iface::IHostContext* /*context*/) {
    return offers(&FakeHost::fileSystemOffer, Offer::Object)
               ? std::make_unique<FakeFileSystemObject>(currentHost->fileSystem)
               : nullptr;
}

std::unique_ptr<iface::IProgress> createProgress(iface::IHostContext* /*context*/) {
    return offers(&FakeHost::progressOffer, Offer::Object) ? std::make_unique<FakeProgress>() : nullptr;
}

iface::IPluginLogger* getLogger() {
    return currentHost != nullptr && currentHost->hasLogger ? &currentHost->logger : nullptr;
}

// Naming the factory type at the call makes the compiler check the function's signature before the
// cast erases it. The receiver must cast back to that same type before calling. With `NullObject`,
// or without a host, the factory is still handed out and then answers null.
template <typename Factory>
iface::FactoryFunc unlessWithheld(Offer FakeHost::*kind, Factory factory) {
    return offers(kind, Offer::NoFactory) ? nullptr : reinterpret_cast<iface::FactoryFunc>(factory);
}

}  // namespace

// Matches the level exactly: `at(3)` leaves out lines of level 4. The order of logging is kept.
std::vector<std::string> FakeLogger::at(int level) const {
    std::vector<std::string> texts;
    for (const auto& [lineLevel, text] : lines) {
        if (lineLevel == level) {
            texts.push_back(text);
        }
    }
    return texts;
}

int FakeEinstellungen::getString(std::string_view key, std::string& value) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return vesk::util::VESK_GLOBAL_KEINE_DATEN_VORHANDEN;
    }
    value = found->second;
    return vesk::util::VESK_OK;
}

// Any text but "true" counts as false, "TRUE" and "1" included. A missing key leaves `value`
// unchanged.
int FakeEinstellungen::getBool(std::string_view key, bool& value) const {
    std::string text;
    const int result = getString(key, text);
    if (result == vesk::util::VESK_OK) {
        value = text == "true";
    }
    return result;
}

vesk::qov2::QOVNutzdatenListe& FakeRequest::blocks() {
    if (!nutzdaten) {
        nutzdaten = std::make_unique<vesk::qov2::QOVNutzdatenListe>();
    }
    // Throws `std::bad_cast` if a test or step has set a list of another type.
    return dynamic_cast<vesk::qov2::QOVNutzdatenListe&>(*nutzdaten);
}

// Paths count from 1 and the list from 0, so the third block sits at position 2 and gets
// "Nutzdatenblock[3]". The position must be taken before the block is added.
vesk::qov2::QOVDaten& FakeRequest::addBlock(const std::string& ticket) {
    const std::size_t position = blocks().size();
    blocks().add(std::make_unique<vesk::qov2::QOVDaten>("/Tolvar[1]/DatenTeil[1]/Nutzdatenblock[" +
                                                        std::to_string(position + 1) + "]/Nutzdaten[1]"));
    blocks().at(position).setNutzdatenTicket(ticket);
    return blocks().at(position);
}

std::unique_ptr<iface::IResultEntry> FakeResultCollector::createEntry() {
    return std::make_unique<vesk::host::ResultEntry>();
}

void FakeResultCollector::addError(const std::string& ticket, int number, const std::string& text) {
    errors.push_back({.nutzdatenTicket = ticket, .id = std::to_string(number), .message = text});
}

// Takes entries of the type that `createEntry` makes; another implementation of the interface
// throws `std::bad_cast`. The values are copied, so the entry may change or go afterwards.
void FakeResultCollector::addErrorEntry(const iface::IResultEntry& entry) {
    errors.push_back(dynamic_cast<const vesk::host::ResultEntry&>(entry).getValues());
}

void FakeResultCollector::addHintEntry(const iface::IResultEntry& entry) {
    hints.push_back(dynamic_cast<const vesk::host::ResultEntry&>(entry).getValues());
}

FakeHost::FakeHost() {
    currentHost = this;
}

FakeHost::~FakeHost() {
    currentHost = nullptr;
}

}  // namespace test_support

namespace vesk::plugin2::iface {

FactoryFunc getFactoryFuncById(FactoryId id) {
    using namespace test_support;
    switch (id) {
    case FactoryId::Einstellungen:
        return unlessWithheld<EinstellungenFactory>(&FakeHost::settingsOffer, getSettings);
    case FactoryId::FileSystem:
        return unlessWithheld<FileSystemFactory>(&FakeHost::fileSystemOffer, createFileSystemObject);
    case FactoryId::Progress:
        return unlessWithheld<ProgressFactory>(&FakeHost::progressOffer, createProgress);
    case FactoryId::Logger:
        // The logger has no `Offer`: its factory is handed out in every case, and `hasLogger`
        // decides at the call whether it answers null.
        return reinterpret_cast<FactoryFunc>(LoggerFactory{getLogger});
    }
    return nullptr;
}

// GoogleTest finds this function through the namespace of `ResultValues` and uses it to show the
// fields when an expectation fails.
void PrintTo(const ResultValues& values, std::ostream* stream) {
    *stream << values.nutzdatenTicket << " | " << values.feldPfad << " | " << values.lastIndex << " | "
            << values.firstIndex << " | " << values.vordruckZeilennummer << " |";
    for (const auto& [name, wert] : values.indexfelder) {
        *stream << ' ' << name << '=' << wert;
    }
    *stream << " | " << values.usb << " | " << values.privateKennnummer << " | " << values.regelName << " | "
            << values.id << " | " << values.message;
}

}  // namespace vesk::plugin2::iface
