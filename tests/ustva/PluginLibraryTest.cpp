/*
 * Loads the built plugin with dlopen for each test and reaches it only through its exported C
 * functions. A test looks up a factory by name, hands it a counted context and works with the
 * service through the host interfaces, while fakes take the place of the host and its print
 * service. Every service has to be gone before the fixture unloads the library, because its code
 * lies in there. The teardown then checks that no context is left and that the library has really
 * gone from the process.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "host/api/Plugin.h"
#include "host/api/print/FormatConditionalAssignmentPredicate.h"
#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/IteratorAttendant.h"
#include "host/api/print/ObjectFactory.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakePrintService.h"
#include "util/ResultCode.h"

// These tests know the plugin as a host does: through the built library and its exports.

namespace vesk::ustva {
namespace {

using namespace testing;
using namespace util;

// These texts serve both as names for dlsym and as the export names expected in the registrations
// and in the symbol list.
constexpr const char* kDataProcessingExport = "vesk_plugin_get_dataprocessing_service_ustva";
constexpr const char* kProcessingInfoExport = "vesk_plugin_get_processinginformation_service_ustva";
constexpr const char* kSchemaResolverExport = "vesk_plugin_get_schema_resolver_service_ustva";
constexpr const char* kSelectListExport = "vesk_plugin_get_selectlistservice_ustva";

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// in the comparisons that follow.
std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct RecordingPluginHost : iface::IPluginHost {
    using Registration = std::tuple<int, std::string, std::string, iface::PluginInfo>;

    std::vector<std::string> versions;
    std::vector<Registration> registrations;

    // A later call replaces the three texts, whereas registrations pile up in the order of the
    // calls.
    void setVersionInfo(const std::string& product, const std::string& file, const std::string& extra) override {
        versions = {product, file, extra};
    }
    void registerService(iface::ServiceId id, const std::string& exportName, const std::string& pluginName,
                         const iface::PluginInfo& info) override {
        // The id is kept as an int so that the expected registrations can be written with plain
        // numbers.
        registrations.emplace_back(static_cast<int>(id), exportName, pluginName, info);
    }
};

class PluginLibrary : public Test {
protected:
    struct Context : iface::IHostContext {
        // Counts itself in the fixture's counter and out again when deleted. The counter is held
        // by reference and must outlive the context.
        explicit Context(int& counter) : alive(++counter) {}
        ~Context() override { --alive; }

        int& alive;
    };

    void SetUp() override {
        // RTLD_NOW resolves all functions at once, so an unresolved symbol fails here and not in
        // the middle of a test. RTLD_LOCAL keeps the plugin's symbols out of later lookups by
        // other libraries.
        library = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
    }

    void TearDown() override {
        EXPECT_EQ(contextsAlive, 0) << "A service has not deleted its context.";
        // The request outlives the service that filled it. Its payload has to go before dlclose,
        // since a destructor that lies in the library could not run once the library is unmapped.
        host.request.nutzdaten.reset();
        // GoogleTest calls TearDown even after a fatal failure in SetUp, so the handle may still
        // be null here.
        if (library != nullptr) {
            dlclose(library);
            // With RTLD_NOLOAD, dlopen loads nothing and returns a handle only if the library is
            // still in the process. Null therefore proves that dlclose has unloaded it.
            EXPECT_EQ(dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "The plugin has stayed loaded.";
        }
    }

    template <typename Func>
    Func find(const char* name) {
        // dlsym returns null for an unknown name. The callers use the result at once, so a missing
        // export ends the test program instead of failing one expectation.
        return reinterpret_cast<Func>(dlsym(library, name));
    }

    template <typename Service>
    std::unique_ptr<Service> create(const char* exportName) {
        // The context passes to the service as a raw pointer, and the fixture does not delete it.
        // The count in TearDown shows whether the service did.
        return std::unique_ptr<Service>(
            find<iface::ServiceFactoryFunc<Service>>(exportName)(new Context(contextsAlive)));
    }

    test_support::FakeHost host;
    void* library = nullptr;
    int contextsAlive = 0;
};

TEST_F(PluginLibrary, ExportsItsEntryPointsAndBeyondThemOnlyTypeInformation) {
    std::FILE* symbols = popen(NM_PATH " --dynamic --defined-only --demangle '" PLUGIN_PATH "'", "r");
    ASSERT_NE(symbols, nullptr);
    std::vector<std::string> functions;
    char kind = 0;
    char name[1024];
    // A line of nm reads address, kind, name. The address is skipped and not counted, so a full
    // line gives 2. The width 1023 leaves room for the terminating zero in the buffer.
    while (std::fscanf(symbols, "%*s %c %1023[^\n]", &kind, name) == 2) {
        // T marks a global function in the code section. Anything else must be type information,
        // which has to be visible for casts and exceptions across the library boundary.
        if (kind == 'T') {
            functions.emplace_back(name);
        } else {
            // Kind u is a unique global symbol. The dynamic linker keeps a library that defines
            // one loaded for good, which would break the unloading that TearDown checks.
            EXPECT_NE(kind, 'u') << name;
            EXPECT_THAT(name, MatchesRegex("typeinfo (name )?for vesk::(plugin2::iface|print2)::[A-Za-z0-9]+"));
        }
    }
    EXPECT_EQ(pclose(symbols), 0);
    EXPECT_THAT(functions,
                UnorderedElementsAre("vesk_plugin2_initialize", "vesk_plugin_get_types", kDataProcessingExport,
                                     kProcessingInfoExport, kSchemaResolverExport, kSelectListExport,
                                     "vesk_ustva_2024::ErzeugeTRValidator_vesk_ustva_2024()",
                                     StartsWith("vesk_ustva_2024::ReleaseTRValidator_vesk_ustva_2024(")));
}

TEST_F(PluginLibrary, RegistersItsFourServicesAnewEachTime) {
    const iface::PluginInfo info{{"Datenart", "UStVA"},
                                 {"Label-Information", "3.0"},
                                 {"QOV Runtime-Version", "54_0"},
                                 {"Veranlagungszeitraum", "2024"}};
    iface::PluginInfo withPrint = info;
    // Only the data processing service, registered last, announces these two further entries.
    withPrint.insert({{"Druckvorlage-Information", "2024_ustva.xml*3.0"}, {"QOV Paketbezeichnung", ""}});
    const std::vector<RecordingPluginHost::Registration> expected{{1, kSelectListExport, "UStVA_2024", info},
                                                                  {4, kProcessingInfoExport, "UStVA_2024", info},
                                                                  {7, kSchemaResolverExport, "UStVA_2024", info},
                                                                  {2, kDataProcessingExport, "UStVA_2024", withPrint}};
    // The second round uses the same loaded library with a new host, so state left over from the
    // first call would show as missing or doubled registrations.
    for (int call = 0; call < 2; ++call) {
        RecordingPluginHost pluginHost;
        EXPECT_TRUE(find<iface::InitializeFunc>(iface::kInitializeExport)(&pluginHost));
        EXPECT_THAT(pluginHost.versions, ElementsAre("43, 2, 4, 0", "2025, 43, 2, 4", "42.0.0.0"));
        EXPECT_EQ(pluginHost.registrations, expected);
    }

    // The list starts with a 9 to show that the plugin appends its type 2 and leaves existing
    // entries alone.
    std::list<int> types{9};
    find<iface::GetTypesFunc>(iface::kGetTypesExport)(types);
    EXPECT_THAT(types, ElementsAre(9, 2));
}

TEST_F(PluginLibrary, ReadsAndProcessesAnEnvelope) {
    const auto service = create<iface::ITolvarDataProcessingService>(kDataProcessingExport);
    EXPECT_THAT(host.logger.at(1), ElementsAre("TolvarDataProcessingService instanziiert"));
    host.request.xml = contentOf(EXAMPLE_DIR "/voranmeldung.xml");
    ASSERT_EQ(service->read(host.request), VESK_OK);
    EXPECT_EQ(service->process(host.request, &host.defdaten, host.results), VESK_OK);
    EXPECT_THAT(host.results.errors, IsEmpty());
    EXPECT_THAT(host.logger.at(1), Contains("Beginne Verarbeitung von UStVA-Verarbeitung"));
    EXPECT_EQ(host.request.parameters.verarbeitung.empfaenger, "BY");

    // The same request succeeded just before with definition data, so the null pointer alone
    // causes this result.
    EXPECT_EQ(service->process(host.request, nullptr, host.results), VESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_EQ(service->write(nullptr), VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT);
    EXPECT_EQ(service->convert(nullptr), VESK_GLOBAL_FUNKTION_NICHT_ERLAUBT);
}

TEST_F(PluginLibrary, HandsThePrintServiceItsTemplateItsClassesAndTheBlock) {
    const auto service = create<iface::ITolvarDataProcessingService>(kDataProcessingExport);
    host.request.xml = contentOf(EXAMPLE_DIR "/voranmeldung.xml");
    ASSERT_EQ(service->read(host.request), VESK_OK);

    test_support::FakePrintService printService;
    // The fake runs this function inside service->print below, while the template, the factory and
    // the data are at hand.
    printService.print = [](const test_support::FakePrintService::Call& call) {
        EXPECT_THAT(call.druckvorlage, AllOf(StartsWith("<?xml"), EndsWith("</veskprint>\n")));
        EXPECT_THAT(call.properties, Contains(Pair("datenArt", "UStVA")));
        EXPECT_TRUE(call.factory.create<print2::FormatFixationExternalClass>("UStVAVorbereitung"));
        for (const char* name : {"BasicIteratorAttendant", "PropertyPublisherAttendant"}) {
            EXPECT_TRUE(call.factory.create<print2::IteratorAttendant>(name)) << name;
        }
        for (const char* name : {"Bedingung_nichtFuerFABestimmt", "Bedingung_istVorschau"}) {
            EXPECT_TRUE(call.factory.create<print2::FormatConditionalAssignmentPredicate>(name)) << name;
        }
        std::shared_ptr<iface::IPrintDatenIterator> kz81;
        const bool found =
            call.daten.createIteratorAt("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", kz81);
        // Without a match kz81 stays null. The empty string then fails the comparison instead of
        // the null pointer being followed.
        EXPECT_EQ(found ? call.daten.getKennzahl(*kz81->getIdentifier()) : "", "81");
        return 0;
    };
    EXPECT_EQ(service->print(host.request, &host.defdaten, printService), VESK_OK);
    EXPECT_THAT(printService.outputNames, SizeIs(1));
}

TEST_F(PluginLibrary, ServesItsThreeSchemasCompressed) {
    const auto service = create<iface::ISchemaResolverService>(kSchemaResolverExport);
    std::string mainName;
    EXPECT_TRUE(service->getMainSchemaName(mainName));
    // The failed call must also leave the text alone, since mainName is compared and used as the
    // main schema's name afterwards.
    EXPECT_FALSE(service->getSecondSchemaName(mainName));
    EXPECT_EQ(mainName, "tolvar11_UStVA_2024_extern.xsd");
    EXPECT_EQ(service->getDescription(), "UStVA (3.0-43.2-1)");

    for (const char* name : {mainName.c_str(), "UStVA-2024.xsd", "UStVA-2024-Nutzdaten.xsd"}) {
        const void* data = nullptr;
        std::size_t inflatedSize = 0;
        std::size_t compressedSize = 0;
        ASSERT_TRUE(service->resolve(name, data, inflatedSize, compressedSize)) << name;
        // The announced size must be exact: if it is too small, uncompress reports an error, and
        // if it is too large, zero bytes remain at the end and the comparison with the source file
        // fails.
        std::string schema(inflatedSize, '\0');
        uLongf size = schema.size();
        EXPECT_EQ(
            uncompress(reinterpret_cast<Bytef*>(schema.data()), &size, static_cast<const Bytef*>(data), compressedSize),
            Z_OK);
        EXPECT_EQ(schema, contentOf(std::string(SCHEMA_DIR "/") + name));
    }
}

TEST_F(PluginLibrary, HasPropertiesButNoSelectLists) {
    std::string text;
    // The service is a temporary and dies at the end of the statement, well before the library is
    // unloaded.
    EXPECT_EQ(create<iface::ISelectListService>(kSelectListExport)->getSelectList("", text),
              VESK_GLOBAL_KEINE_DATEN_VORHANDEN);
    EXPECT_TRUE(create<iface::IProcessingInfoService>(kProcessingInfoExport)->getProperty("datenArt", text));
    EXPECT_EQ(text, "UStVA");
}

}  // namespace
}  // namespace vesk::ustva
