#pragma once

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/veskqov2/data/QOVNutzdatenListe.h"
#include "comp/veskqov2/steps/IProcessingStep.h"
#include "host/api/Factories.h"
#include "tests/support/FakeDefdatenHost.h"

// The host's objects as recording fakes, with their state open to the test. Link the CMake target `fake_host`.
//
//     FakeHost host;
//     host.request.addBlock("1").setEmpfaenger("9181");
//     EXPECT_EQ(host.run(step), VESK_OK);
//     EXPECT_THAT(host.logger.at(4), IsEmpty());

namespace test_support {

namespace iface = vesk::plugin2::iface;

struct FakeLogger : iface::IPluginLogger {
    /// (level, text)
    using Line = std::pair<int, std::string>;

    std::vector<Line> lines;
    int lowestLevel = 0;

    void log(iface::LogLevel level, std::string_view text) override {
        lines.emplace_back(static_cast<int>(level), text);
    }
    bool isEnabled(iface::LogLevel level) const override { return static_cast<int>(level) >= lowestLevel; }

    /// The texts of one level.
    std::vector<std::string> at(int level) const;
};

/// Delivers the keys of `values` and no others; a truth value is true as "true".
struct FakeEinstellungen : iface::IEinstellungen {
    std::map<std::string, std::string, std::less<>> values;

    int getString(std::string_view key, std::string& value) const override;
    int getBool(std::string_view key, bool& value) const override;
};

/// What the host's file-system objects work on; nothing touches the disk.
struct FakeFileSystem {
    struct File {
        std::string content = {};
        bool writable = true;
    };

    std::map<std::string, File> files;
    bool canCreate = true;
    /// Every path that `create` made, whether or not it was removed since.
    std::vector<std::string> created;
};

struct FakeVerarbeitung : iface::IVerarbeitung {
    std::string name = "UStVA";
    std::string empfaengerId;
    std::string empfaenger;

    std::string getName() const override { return name; }
    void setEmpfaengerId(const std::string& text) override { empfaengerId = text; }
    void setEmpfaenger(const std::string& text) override { empfaenger = text; }
};

struct FakeTransferDaten : iface::ITransferDaten {
    std::string dateinamensteil;
    std::string uebermittlungszeitpunkt;
    std::string herstellerId = "12345";
    std::string testmerker = "1";
    std::string hashcode;
    std::string versandart;
    bool signiert = false;

    std::string getDateinamensteil() const override { return dateinamensteil; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    bool istSigniert() const override { return signiert; }
};

/// At first a test case that asks for errors and hints and is neither sent nor printed.
struct FakeParameters : iface::IProcessingParameters {
    FakeVerarbeitung verarbeitung;
    FakeTransferDaten transferDaten;
    bool validate = true;
    bool checkHints = true;
    bool send = false;
    bool skipReleaseDateCheck = false;
    bool testfall = true;
    bool print = false;
    bool vorschau = false;
    std::string outputFileName;
    std::string fusstext;
    const void* otherOutput = nullptr;

    FakeVerarbeitung& getVerarbeitung() override { return verarbeitung; }
    const FakeTransferDaten& getTransferDaten() const override { return transferDaten; }
    bool shouldValidate() const override { return validate; }
    bool shouldCheckHints() const override { return checkHints; }
    bool shouldSend() const override { return send; }
    bool shouldSkipReleaseDateCheck() const override { return skipReleaseDateCheck; }
    bool isTestfall() const override { return testfall; }
    bool shouldPrint() const override { return print; }
    bool isVorschau() const override { return vorschau; }
    std::string getOutputFileName() const override { return outputFileName; }
    std::string getFusstext() const override { return fusstext; }
    const void* getOtherOutput() const override { return otherOutput; }
};

/// At first a request that has not been read.
struct FakeRequest : iface::IDataProcessingRequest {
    std::string xml;
    FakeParameters parameters;
    std::unique_ptr<iface::INutzdaten> nutzdaten;
    std::string_view datenTeil;

    const std::string& getXmlDaten() const override { return xml; }
    FakeParameters& getProcessingParameters() override { return parameters; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> blocks) override { nutzdaten = std::move(blocks); }
    void setDatenTeil(std::string_view span) override { datenTeil = span; }

    /// The list of blocks; an empty one is made when the request has none.
    vesk::qov2::QOVNutzdatenListe& blocks();
    /// Appends a block that has only its ticket and its path.
    vesk::qov2::QOVDaten& addBlock(const std::string& ticket);
};

/// Keeps the findings in the order reported. Those of `addError` have their number as the id.
struct FakeResultCollector : iface::IResultCollector {
    std::vector<iface::ResultValues> errors;
    std::vector<iface::ResultValues> hints;

    std::unique_ptr<iface::IResultEntry> createEntry() override;
    void addError(const std::string& ticket, int number, const std::string& text) override;
    void addCompleteError(const iface::ResultValues& values) override { errors.push_back(values); }
    void addErrorEntry(const iface::IResultEntry& entry) override;
    void addHintEntry(const iface::IResultEntry& entry) override;
};

/// How the host answers when it is asked for one kind of object.
enum class Offer { Object, NullObject, NoFactory };

/// Stands behind `getFactoryFuncById` while it lives; one at a time, on one thread. Without one, every factory
/// answers null.
struct FakeHost {
    /// (phase, current, total)
    using Progress = std::array<int, 3>;

    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    FakeLogger logger;
    FakeEinstellungen settings;
    FakeFileSystem fileSystem;
    std::vector<Progress> progress;

    bool hasLogger = true;
    /// `QovLoggerAdapter` keeps the first factory for the rest of the process: use `NullObject` wherever one is made.
    Offer settingsOffer = Offer::Object;
    Offer fileSystemOffer = Offer::Object;
    Offer progressOffer = Offer::Object;

    FakeRequest request;
    FakeDefdatenHost defdaten;
    FakeResultCollector results;
    iface::IHostContext context;
    vesk::qov2::StepContext stepContext{&context, &defdaten};

    /// Runs a step with the objects above.
    int run(vesk::qov2::IProcessingStep& step) { return step.run(request, stepContext, results); }
    int run(vesk::qov2::INutzdatenProcessingStep& step, vesk::qov2::QOVDaten& block) {
        return step.run(request.parameters, block, stepContext, results);
    }
};

}  // namespace test_support

namespace vesk::plugin2::iface {

void PrintTo(const ResultValues& values, std::ostream* stream);

}  // namespace vesk::plugin2::iface
