#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "host/api/IPrintDaten.h"
#include "host/api/print/DataSetServiceVESKDataImpl.h"
#include "host/api/print/FormatState.h"

// What the renderer shows to a fixation, a condition or an attendant, with its state open to the test.
//
//     FakePrintState state;
//     state.globals->setStringVariable("vesk.betriebsmodus", "2");
//     state.dataSet->add("/Anmeldungssteuern/DatenLieferant/Ort", "München");
//     state.dataSet->printDaten = &daten;

namespace test_support {

namespace iface = vesk::plugin2::iface;
namespace print2 = vesk::print2;

/// Answers values by path and knows no meta data. The two references must outlive it.
struct FakePrintDaten : iface::IPrintDaten {
    FakePrintDaten(const iface::IProcessingParameters& processingParameters, const iface::INutzdatenblock& nutzdaten)
        : parameters(processingParameters), block(nutzdaten) {}

    const iface::IProcessingParameters& parameters;
    const iface::INutzdatenblock& block;
    const iface::IDefdatenHost* defdaten = nullptr;
    /// By path.
    std::map<std::string, std::string> values;
    /// By (field, value).
    std::map<std::pair<std::string, std::string>, std::string> screenTexts;
    std::string outputName;

    std::string getWert(const iface::IPrintIdentifier& feld) const override {
        return getWertZuFeldname(feld.getName());
    }
    std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override { return nullptr; }
    std::string getXPath(const iface::IPrintIdentifier& feld) const override { return feld.getName(); }
    std::string getKennzahl(const iface::IPrintIdentifier& /*feld*/) const override { return {}; }
    std::string getFeldtyp(const iface::IPrintIdentifier& /*feld*/) const override { return "String"; }
    std::string getSachbereich(const iface::IPrintIdentifier& /*feld*/) const override { return {}; }
    std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const override {
        const auto found = screenTexts.find({feldname, wert});
        return found != screenTexts.end() ? found->second : wert;
    }
    std::string getSonderdruck(const iface::IPrintIdentifier& /*feld*/) const override { return {}; }
    std::string getFormat(const iface::IPrintIdentifier& /*feld*/) const override { return {}; }
    std::int32_t getNachkommastellen(const iface::IPrintIdentifier& /*feld*/) const override { return -1; }
    std::string getReferenzId(const iface::IPrintIdentifier& /*feld*/) const override { return {}; }
    bool isReserved12() const override { return false; }
    bool isReserved13() const override { return false; }
    bool isW29DV() const override { return true; }
    bool hasReferenzIds() const override { return false; }
    const iface::IProcessingParameters& getProcessingParameters() const override { return parameters; }
    const iface::IDefdatenHost* getDefdaten() const override { return defdaten; }
    const iface::INutzdatenblock& getNutzdatenblock() const override { return block; }
    bool createIteratorAt(const std::string& /*pfad*/,
                          std::shared_ptr<iface::IPrintDatenIterator>& /*iterator*/) const override {
        return false;
    }
    bool hasWert(const std::string& pfad) const override { return values.contains(pfad); }
    bool findPfadName(const std::string& /*feldname*/, std::string& /*pfad*/) const override { return false; }
    std::int32_t getBlockIndex() const override { return 0; }
    std::int32_t getBlockAnzahl() const override { return 1; }
    std::string getOutputName() const override { return outputName; }
    void setSbKzUnterdrueckt(bool /*unterdrueckt*/) override {}
    std::string getWertZuFeldname(const std::string& feldname) const override {
        const auto found = values.find(feldname);
        return found != values.end() ? found->second : std::string();
    }
};

/// At first without fields and without print data.
struct FakeDataSet : print2::DataSetServiceVESKDataImpl {
    std::map<std::string, print2::BaseIntrusivePtr<print2::DataField>, std::less<>> fields;
    iface::IPrintDaten* printDaten = nullptr;

    /// Adds a field that has only its path and its value.
    void add(const std::string& path, const std::string& wert) {
        fields[path] = std::make_shared<print2::DataField>(print2::DataField::Content{.kennung = path, .wert = wert});
    }

    iface::IPrintDaten* getPrintDaten() const override { return printDaten; }
    print2::BaseIntrusivePtr<print2::DataField> getDataField(std::string_view path) const override {
        const auto found = fields.find(path);
        return found != fields.end() ? found->second : nullptr;
    }
};

/// At first at the start of a block, with empty stores. Set a member to null to take it away.
struct FakePrintState : print2::FormatState {
    using Store = print2::BaseIntrusivePtr<print2::FormatStateVariables>;

    Store globals = std::make_shared<print2::FormatStateVariables>(0);
    Store block = std::make_shared<print2::FormatStateVariables>(1, globals);
    Store local = block;
    print2::BaseIntrusivePtr<FakeDataSet> dataSet = std::make_shared<FakeDataSet>();

    /// Opens a new local store, as the renderer does for every field.
    void startField() { local = std::make_shared<print2::FormatStateVariables>(2, block); }

    Store getVariables(print2::variable_scope_t scope) const override {
        return scope == print2::variable_scope_t::Global ? globals : local;
    }
    Store getBlockVariables(print2::variable_scope_t scope) const override {
        return scope == print2::variable_scope_t::Global ? globals : block;
    }
    print2::BaseIntrusivePtr<print2::BaseObject> getService(std::string_view name) const override {
        return name == FakeDataSet::getDataSetServiceName() ? dataSet : nullptr;
    }
};

}  // namespace test_support
